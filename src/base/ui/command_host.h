#pragma once
// CommandHost: the frame's commands as panes, bars and context menus see
// them. Whatever a pane's button or menu item does goes through
// dispatchCommand; its enabled and checked state comes from commandState.

#include "base/command_state.h"

class QAction;

namespace vanto::base_ui {

class CommandHost {
public:
    virtual ~CommandHost() = default;
    // The state of a command; disabled when nobody owns it.
    virtual CommandState commandState(int id) const = 0;
    virtual void dispatchCommand(int id) = 0;
    // Asks for one refresh of every command surface on the next turn of the event loop.
    virtual void requestCommandRefresh() = 0;
    // The menu action of a command, for context menus that show it too; null when it has none.
    virtual QAction* commandAction(int id) const = 0;
};

}  // namespace vanto::base_ui
