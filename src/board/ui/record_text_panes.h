#pragma once
// RecordTextPanes: the comment pane and the node-name box, bound to the
// board editor. They show the current item's comment and node name, decoded
// from the record's character set; what the user types goes back into the
// record, encoded again, when the panes are written back: on the view
// timer's ticks and before any command, click or selection moves away from
// the item shown. In counting mode the comment pane shows the count, which
// is never written back.

#include <QObject>
#include <QString>

#include "board/board_editor.h"

class QLineEdit;
class QPlainTextEdit;

namespace vanto::record_ui {
class RecordCharset;
}

namespace vanto::board_ui {

class RecordTextPanes : public QObject, public EditorObserver {
    Q_OBJECT
public:
    RecordTextPanes(BoardEditor& editor, const record_ui::RecordCharset& charset, QPlainTextEdit& comment,
                    QLineEdit& nameBox, QObject* parent = nullptr);
    ~RecordTextPanes() override;

    // Both panes, the node name first (the timer's order).
    void writeBack();
    void writeBackNodeName();
    void writeBackComment();

    void editorChanged(const EditorChanges& changes) override;

    // While network play uses the comment pane as its chat pane, the pane
    // shows no comments and nothing it holds goes into the record.
    void setCommentPaneBorrowed(bool borrowed);

private:
    void showComment(ItemHandle item);
    void showText(const QString& text);
    void showNodeName();

    BoardEditor& editor_;
    const record_ui::RecordCharset& charset_;
    QPlainTextEdit& comment_;
    QLineEdit& nameBox_;
    ItemHandle commentItem_ = kNoItem;  // the item whose comment the pane shows
    QString shownComment_;              // the pane's text when shown or last written
    ItemHandle nameItem_ = kNoItem;     // the item whose name the box shows
    QString shownName_;                 // the box's text when shown or last written
    bool borrowed_ = false;
};

}  // namespace vanto::board_ui
