#include "library/ui/record_icons.h"

#include <array>

namespace vanto::library_ui {

const QIcon& recordIcon(RecordIcon which) {
    static const std::array<QIcon, 4> icons = [] {
        std::array<QIcon, 4> made;
        const char* const names[] = {":/icons/record-unread.svg", ":/icons/record-read.svg",
                                     ":/icons/record-marked.svg", ":/icons/record-plain.svg"};
        for (size_t i = 0; i < made.size(); ++i) made[i] = QIcon(names[i]);
        return made;
    }();
    return icons[static_cast<size_t>(which)];
}

}  // namespace vanto::library_ui
