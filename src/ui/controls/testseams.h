// The hooks a test puts in place of what a test run cannot do with real windows: answer a
// message box, type into a prompt, hear a beep, open a document on the desktop or pick a
// colour in the full colour dialog. This is the one place they are kept.
//
// Every hook is empty in the program, which then uses the real thing; nothing in the program
// sets one (its entry, app/application.cpp, leaves them all empty). A test sets the hooks it
// needs and empties them again when it is done; `TestSeams() = {}` empties them all.
//
// Hooks that cannot be kept here stay beside their modules, because those modules sit in a
// lower layer or in a folder of the same rank and cannot include this header:
//  - the help window: SetHelpRequestHandler and THelpRequestRecorder (ui/help/helpsystem.h);
//  - the installed printers: SetPrinterLister (print/repsys.h);
//  - the clock the report footers read: SetReportClock (print/pageframe.h).
// The locale separators (FormatSettings, core/numtext/numtext.h) and the owner's name
// (SetOwnerName, core/system/sysinfo.h) are values the program reads, which tests set
// directly. Return moving the focus out of a numeric field is an option of each field
// (TKVTEdit3Model::SetReturnMovesFocus), not a hook.
#pragma once

#include "core/numtext/colour.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/kvturl.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace vezaza {

// Stands in for the full colour dialog: given the colour to start from, it returns the colour
// chosen, or nothing for Cancel.
using TColourDialog = std::function<std::optional<TColor>(TColor initial, QWidget *parent)>;

struct TTestSeams {
  // Replaces the modal message boxes of ConfirmMessage, InfoMessage, WarningMessage and
  // ErrorMessage (ui/controls/kvtmessages.h), and so every error report of the windows. Set
  // by the window tests, the reliability tests and the application test to record the boxes
  // and answer them (the whole-program tests answer the real boxes).
  TMessageHandler Messages;
  // Replaces the one-line prompt of InputInteger (the N of the list commands). Set by the
  // message tests.
  TInputHandler IntegerPrompt;
  // Replaces the warning beep of a key a numeric field refuses (TKVTEdit3). Set by the edit
  // field tests to count the beeps.
  std::function<void()> EditBeep;
  // Replaces the desktop opener behind OpenUrl (ui/controls/kvturl.h): web addresses, mail
  // and documents. Set by the about box and message tests to record what would be opened.
  TOpener DesktopOpener;
  // Replaces the full colour dialog a colour picker opens (ui/prefs/colourpicker.h). Set by
  // the preferences dialog tests to choose a colour.
  TColourDialog ColourDialog;
  // Hears every text the program announces to screen readers (Announce, ui/controls/
  // accessnames.h) besides the accessibility bridge, which a test run has no bus for. Set by
  // the accessibility tests.
  std::function<void(QWidget *control, const std::string &text)> Announcements;
};

// The process's hooks, all empty at start.
TTestSeams &TestSeams();

} // namespace vezaza
