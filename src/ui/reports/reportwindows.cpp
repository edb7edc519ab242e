/*
 * Connects the report system's four override hooks to the program's own windows. Each hook turns
 * its owner object into a parent widget, then runs a modal dialog, creates the status window or
 * shows the error box. InstallReportWindows assigns all four hooks at once.
 */
#include "ui/reports/reportwindows.h"

#include "ui/controls/kvtmessages.h"
#include "ui/reports/previewform.h"
#include "ui/reports/setupform.h"
#include "ui/reports/statusform.h"

namespace vezaza {

namespace {
// qobject_cast gives null for a null or non-widget owner, so the window then opens without a
// parent.
QWidget *OwnerWindow(QObject *owner) {
  return qobject_cast<QWidget *>(owner);
}
} // namespace

bool RepSysOverrideSetup(TRepSys &repSys, TSetupMode mode, int pageCount, QObject *owner) {
  TKVTRPSetupForm form(repSys, mode, pageCount, OwnerWindow(owner));
  return form.exec() == QDialog::Accepted;
}

std::unique_ptr<IReportStatus> RepSysOverrideStatus(TRepSys &repSys, QObject *owner) {
  return std::make_unique<TKVTRPStatusForm>(repSys.TitleStatus, OwnerWindow(owner));
}

void RepSysOverridePreview(TRepSys &repSys, const std::vector<TReportPage> &pages, QObject *owner) {
  TKVTRPPreviewForm form(repSys, pages, OwnerWindow(owner));
  form.exec();
}

void RepSysOverrideFailure(TRepSys &, const QString &text, QObject *) {
  ErrorMessage(text.toStdString());
}

void InstallReportWindows(TRepSys &repSys) {
  repSys.OverrideSetup = RepSysOverrideSetup;
  repSys.OverrideStatus = RepSysOverrideStatus;
  repSys.OverridePreview = RepSysOverridePreview;
  repSys.OverrideFailure = RepSysOverrideFailure;
}

} // namespace vezaza
