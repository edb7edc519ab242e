// The program's modal message boxes and its one-line integer prompt. Every box and prompt
// shows the normal arrow cursor while it is open and restores the previous cursor after.
// Boxes are titled with the application title, except the confirmation box ("Confirm").
//
// Tests replace the real dialogs through TestSeams() (ui/controls/testseams.h); the cursor
// rule holds around the test's handlers as well.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vezaza {

enum class TMessageKind { Confirmation, Information, Warning, Error };

// Yes and No; true for Yes (No, Escape and the close box give false).
bool ConfirmMessage(const std::string &text);
// One OK button each; true when closed with OK.
bool InfoMessage(const std::string &text);
bool WarningMessage(const std::string &text);
// The error box also carries the default error report.
bool ErrorMessage(const std::string &text);

// Asks for a whole number. The text starts empty for 0, else as the value; Cancel or OK on an
// empty text gives false and leaves value alone; OK on any other text stores its number (0
// when it is none, clamped to 32 bits, thousands separators allowed) and gives true.
bool InputInteger(const std::string &caption, const std::string &prompt, std::int32_t &value);

// The application title that boxes carry ("DIV OZU Rerozeva" in the program). Kept apart
// from Qt's application display name, which the window system would add to every window
// caption.
void SetApplicationTitle(const std::string &title);
const std::string &ApplicationTitle();

// What stands in for the boxes in tests (TTestSeams::Messages): returns what the box would,
// true for Yes or OK.
using TMessageHandler = std::function<bool(TMessageKind kind, const std::string &text)>;
// What stands in for the prompt in tests (TTestSeams::IntegerPrompt): returns the text
// accepted with OK, or std::nullopt for Cancel.
using TInputHandler = std::function<std::optional<std::string>(
    const std::string &caption, const std::string &prompt, const std::string &initialText)>;

} // namespace vezaza
