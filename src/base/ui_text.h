#pragma once
// The texts the core puts before the user (messages, questions, status and
// score lines) go through uiText(context, english). The desktop program sets
// a translator at start, so they come out in the user's language; elsewhere
// (the command line, the core's tests) they stay as written.
//
// Texts kept in tables are marked with VANTO_TEXT_NOOP(context, english) and
// handed to uiText where they are shown. The translation tools pick up both
// forms, as they do Qt's own markers.
//
// Texts with values use %1, %2, ... so a translation can put them where its
// language wants them: formatText(uiText("Library", "%1 of %2"), {a, b}).

#include <initializer_list>
#include <string>
#include <string_view>

#define VANTO_TEXT_NOOP(context, english) english

namespace vanto {

// Gives the text in the user's language; must be safe to call from any thread.
using UiTextTranslator = std::string (*)(const char* context, const char* english);

// nullptr puts the texts back as written.
void setUiTextTranslator(UiTextTranslator translator);

std::string uiText(const char* context, const char* english);

// pattern with %1..%9 replaced by the arguments in order, as QString::arg
// does; a marker without an argument and any other '%' stay as they are.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace vanto
