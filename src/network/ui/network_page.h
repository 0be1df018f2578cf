#pragma once
// The network page of the variation-tree pane: "Our Move" or "Opponent
// Move", and the buttons of the network commands (the same ids as the
// Network menu), enabled by the same rules.

#include <QWidget>
#include <functional>
#include <vector>

#include "base/command_state.h"

class QLabel;
class QPushButton;

namespace vanto::net_ui {

class NetworkPage : public QWidget {
    Q_OBJECT
public:
    using StateOf = std::function<CommandState(int)>;
    using Run = std::function<void(int)>;
    NetworkPage(StateOf stateOf, Run run, QWidget* parent = nullptr);

    // The turn text and the buttons' states, now.
    void refresh(const QString& turnText);
    QLabel* turnLabel() const { return turn_; }
    QPushButton* button(int id) const;

private:
    StateOf stateOf_;
    QLabel* turn_ = nullptr;
    std::vector<std::pair<int, QPushButton*>> buttons_;
};

}  // namespace vanto::net_ui
