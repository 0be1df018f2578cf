#pragma once
// TryPlayWindow ("Try Play In New Window"): a modeless, resizable window
// with its own board that starts from the position of the main record's
// selected item. Left clicks play trial moves, a right click steps back;
// Begin, Previous, Next, End and Resume step through the entries; Save
// keeps the tried line as a variation of the record at the start node.
// The record itself changes only through Save.
//
// In pattern mode (the library's position search) the same window starts on
// an empty 19-line board titled "Please Input Play(Fuseki)"; Resume reads
// "Clear", Save is hidden and the search controls are shown: No Match
// Order, No Match Black, No Match White, Search Steps (1 to 500, checked
// when Search closes the window) and Search. The rules live in the
// session (board/try_play_session.h).
#include <QDialog>
#include <functional>
#include <vector>

#include "board/try_play_session.h"
#include "library/position_pattern.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QLabel;

namespace vanto {
class BoardEditor;
class UserPrompt;
namespace board_ui {
class BoardView;
}
}  // namespace vanto

namespace vanto::tools_ui {

class TryPlayWindow : public QDialog {
    Q_OBJECT
public:
    // Try play from the editor's selected item.
    TryPlayWindow(BoardEditor& editor, UserPrompt& prompt, QWidget* parent = nullptr);
    // Pattern entry for the position search.
    explicit TryPlayWindow(UserPrompt& prompt, QWidget* parent = nullptr);
    ~TryPlayWindow() override;

    bool patternMode() const { return editor_ == nullptr; }
    TryPlaySession& session() { return session_; }
    board_ui::BoardView* boardView() const { return board_; }
    QPushButton* beginButton() const { return begin_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* endButton() const { return end_; }
    QPushButton* resumeButton() const { return resume_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* searchButton() const { return search_; }
    QCheckBox* noMatchOrderBox() const { return noOrder_; }
    QCheckBox* noMatchBlackBox() const { return noBlack_; }
    QCheckBox* noMatchWhiteBox() const { return noWhite_; }
    QLineEdit* searchStepsEdit() const { return steps_; }

    // Played after every replay when set (the main board's stone sound).
    void setStoneSound(std::function<void()> sound) { stoneSound_ = std::move(sound); }

    // The pattern after Search: the entered stones in order, and the options.
    std::vector<library::IndexedMove> patternStones() const;
    library::PatternOptions patternOptions() const;

    // Keeps the tried line in the record (the Save button); false, after
    // saying why, when there is nothing new or the record is another now.
    bool saveLine();
    // Search: checks Search Steps and closes the window with the pattern.
    void acceptPattern();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texts in the current language.
    void retranslateUi();
    void build();
    void showPosition();
    void step(void (TryPlaySession::*move)());

    BoardEditor* editor_ = nullptr;
    UserPrompt& prompt_;
    TryPlaySession session_;
    uint64_t recordContent_ = 0;  // the record the start path came from
    board_ui::BoardView* board_ = nullptr;
    QPushButton* begin_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* resume_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QCheckBox* noOrder_ = nullptr;
    QCheckBox* noBlack_ = nullptr;
    QCheckBox* noWhite_ = nullptr;
    QLabel* stepsLabel_ = nullptr;
    QLineEdit* steps_ = nullptr;
    std::function<void()> stoneSound_;
};

}  // namespace vanto::tools_ui
