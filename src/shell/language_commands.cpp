/*
 * Handles only the command ids that app::languageOfCommand recognizes; for any other id it returns
 * nullopt or false, leaving the id to other providers. The state comes from the current language.
 * Running a command goes through the switcher.
 */
#include "shell/language_commands.h"

#include "app/language_choice.h"
#include "app/ui/language_switcher.h"
#include "base/user_prompt.h"

namespace vanto::shell {

LanguageCommands::LanguageCommands(app_ui::LanguageSwitcher& switcher, UserPrompt& prompt)
    : switcher_(switcher), prompt_(prompt) {}

std::optional<CommandState> LanguageCommands::commandState(int id) const {
    if (!app::languageOfCommand(id)) return std::nullopt;
    return app::languageCommandState(id, switcher_.current());
}

bool LanguageCommands::executeCommand(int id) {
    if (!app::languageOfCommand(id)) return false;
    const app::LanguageSwitch result = switcher_.runCommand(id);
    // Other outcomes pass without a message; the command counts as handled either way.
    if (result.outcome == app::LanguageSwitch::Outcome::FileMissing) prompt_.message("", result.message);
    return true;
}

}  // namespace vanto::shell
