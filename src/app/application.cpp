/*
 * Builds the application object, the set-up every window shares, and the main window. notify wraps
 * Qt's event dispatch so that an exception leaving a handler becomes an error report instead of
 * ending the program. PrepareProgram needs the QApplication to exist and runs before
 * CreateMainWindow. The main window's commands capture the preference record by reference, so they
 * read its current HighPrecision each time they run.
 */
#include "app/application.h"

#include "core/prefs/preferenceset.h"
#include "core/system/sysinfo.h"
#include "ui/calculator/calcform.h"
#include "ui/controls/accessnames.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/localeinit.h"
#include "ui/main/commandguard.h"
#include "ui/main/pdfmainform.h"
#include "ui/prefs/hints.h"
#include "ui/prefs/prefform.h"
#include "ui/prefs/settingsstore.h"
#include "ui/reports/mainreports.h"
#include "ui/reports/reportwindows.h"
#include "ui/reports/statlistform.h"
#include "ui/support/aboutbox.h"
#include "ui/support/textview.h"

#include <stdexcept>

namespace vezaza {

TVezazaApplication::TVezazaApplication(int &argc, char **argv) : QApplication(argc, argv) {}

// After a caught exception, false tells Qt the event went unhandled; the error is shown through
// the same ReportError that GuardedCommand uses.
bool TVezazaApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &e) {
    ReportError(e);
  } catch (...) {
    ReportError(std::runtime_error("Unexpected error"));
  }
  return false;
}

void PrepareProgram() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(OrganisationName));
  QCoreApplication::setApplicationName(QStringLiteral("VOVErizu"));
  SetApplicationTitle(ApplicationTitleText);
  InitLocaleSeparators();
  InstallHintHandling();
  InstallAccessibleNames();
  SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  InstallReportWindows(RepSys());
  // The report system's printer is released when the event loop is about to end.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { RepSys().ReleasePrinter(); });
}

namespace {

// What the main window's menus and buttons run to open the program's other windows; the
// preferences dialog edits `preferences`.
TMainWindowCommands MainWindowCommandsFor(TPreferenceSet &preferences) {
  TMainWindowCommands commands;
  commands.ShowCalculator = [](const std::string &caption, long double &value) {
    return ShowCalculator(caption, value);
  };
  commands.ShowPreferences = [&preferences] { ShowPreferencesDialog(preferences); };
  // With the high-precision preference the tables come from the high-precision functions and
  // the lists hold the exact values.
  commands.ShowList = [&preferences](int listKind, int n) {
    ShowStatList(listKind, n, preferences.HighPrecision);
  };
  commands.PrintAnswer = [](const AnalysisState &state, QWidget *owner) {
    PrintAnswer(state, owner);
  };
  // As with the lists, HighPrecision is read when a table is printed, not when the commands are
  // built, so a change made in the preferences dialog applies to the next print.
  commands.PrintNormalTable = [&preferences](QWidget *owner) {
    PrintNormal(owner, preferences.HighPrecision);
  };
  commands.PrintCriticalTTable = [&preferences](QWidget *owner) {
    PrintCriticalT(owner, preferences.HighPrecision);
  };
  commands.ShowAbout = [] { ShowAboutBox(); };
  commands.ShowTextFile = [](const std::string &file, const std::string &caption) {
    ShowTextFile(file, caption);
  };
  return commands;
}

} // namespace

std::unique_ptr<TPDFMainForm> CreateMainWindow() {
  TPreferenceSet &preferences = PreferenceSet();
  // The commands and the window get the same record, so the dialog's edits reach both.
  return std::make_unique<TPDFMainForm>(MainWindowCommandsFor(preferences), preferences);
}

} // namespace vezaza
