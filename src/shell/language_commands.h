#pragma once
// The Language menu: English, 日本語, 한국어 and 繁體中文. The current
// language is checked and disabled; a language whose translation file is
// missing is reported and the language stays.

#include "base/command_state.h"

namespace vanto {
class UserPrompt;
}
namespace vanto::app_ui {
class LanguageSwitcher;
}

namespace vanto::shell {

class LanguageCommands : public CommandStateProvider {
public:
    LanguageCommands(app_ui::LanguageSwitcher& switcher, UserPrompt& prompt);

    std::optional<CommandState> commandState(int id) const override;
    bool executeCommand(int id) override;

private:
    app_ui::LanguageSwitcher& switcher_;
    UserPrompt& prompt_;
};

}  // namespace vanto::shell
