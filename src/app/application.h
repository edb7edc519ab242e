// The program's composition root. The application object titles the program "DIV OZU
// Rerozeva" and catches every error that leaves an event handler, showing it in the default
// error report instead of ending the program. PrepareProgram sets up what every window
// shares; CreateMainWindow builds the main window and hands it what it needs: the commands
// that open the other windows and the program's preference record.
//
// The hooks tests put in place of message boxes, beeps and the desktop opener
// (ui/controls/testseams.h) are left empty here: the program uses the real ones.
#pragma once

#include "ui/main/pdfmainform.h"

#include <QApplication>

#include <memory>

namespace vezaza {

inline constexpr const char *ApplicationTitleText = "DIV OZU Rerozeva";

class TVezazaApplication : public QApplication {
public:
  TVezazaApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};

// Everything the program sets up before its main window: names, locale separators, tips,
// the program's folder and the report windows.
void PrepareProgram();

// The main window as the program starts it: given the commands that open the calculator,
// the lists, the reports, the preferences dialog, the about box and the documents, and the
// program's one preference record (PreferenceSet()), which its preferences dialog edits.
std::unique_ptr<TPDFMainForm> CreateMainWindow();

} // namespace vezaza
