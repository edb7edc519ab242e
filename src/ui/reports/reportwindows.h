// The program's own setup, status and preview windows and its error box put in place of the
// report system's defaults through its override hooks.
#pragma once

#include "print/repsys.h"

namespace vezaza {

// Shows the setup window modally; false when it is cancelled.
bool RepSysOverrideSetup(TRepSys &repSys, TSetupMode mode, int pageCount, QObject *owner);
// Creates the status window; it shows with the first status text and closes when destroyed.
std::unique_ptr<IReportStatus> RepSysOverrideStatus(TRepSys &repSys, QObject *owner);
// Shows the preview window modally on the held pages.
void RepSysOverridePreview(TRepSys &repSys, const std::vector<TReportPage> &pages, QObject *owner);
// Shows why a print did not happen in the program's error box.
void RepSysOverrideFailure(TRepSys &repSys, const QString &text, QObject *owner);

// Installs the three windows and the error box as the report system's hooks.
void InstallReportWindows(TRepSys &repSys);

} // namespace vezaza
