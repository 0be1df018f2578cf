#pragma once
// The four 16x14 pictures of the library lists, drawn once, by number: 0 unread, 1 read
// (teaching records), 2 marked (a game record with comments, a bookmarked
// teaching record), 3 plain.

#include <QIcon>

namespace vanto::library_ui {

enum RecordIcon { kIconUnread = 0, kIconRead = 1, kIconMarked = 2, kIconPlain = 3 };

const QIcon& recordIcon(RecordIcon which);

}  // namespace vanto::library_ui
