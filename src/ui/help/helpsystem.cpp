/*
 * Routes every help request either to a replaceable handler or to the single help window. Each
 * public entry point packs its arguments into a THelpRequest, and Dispatch sends it on.
 * SetHelpRequestHandler swaps the handler, and the recorder uses that to collect requests for as
 * long as it lives. Controls carry their context number in a dynamic property.
 */
#include "ui/help/helpsystem.h"

#include "ui/help/helptopics.h"
#include "ui/help/helpwindow.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace vezaza {

namespace {

// The dynamic property that holds a control's help context.
constexpr const char *HelpContextProperty = "helpContext";

void OpenInHelpWindow(const THelpRequest &request) {
  THelpWindow *window = THelpWindow::Instance();
  switch (request.Command) {
  case hrContext:
    // Unknown context numbers land on the contents page through HelpPageForContext.
    window->ShowPage(QString::fromStdString(HelpPageForContext(request.Context)));
    break;
  case hrContents:
    window->ShowPage(HelpContentsPage);
    break;
  case hrTopicsTab:
  case hrFinder:
    window->ShowTab(request.Tab);
    break;
  }
  // Brings the window forward after its page or tab has been set.
  window->Present();
}

THelpRequestHandler &CurrentHandler() {
  static THelpRequestHandler handler;
  return handler;
}

void Dispatch(const THelpRequest &request) {
  // A set handler replaces the window entirely, and the window is not opened.
  if (CurrentHandler())
    CurrentHandler()(request);
  else
    OpenInHelpWindow(request);
}

} // namespace

void ShowHelpContext(int context) {
  Dispatch({hrContext, context, htContents});
}

void ShowHelpContents() {
  Dispatch({hrContents, 0, htContents});
}

void ShowHelpTopicsTab(THelpTab tab) {
  Dispatch({hrTopicsTab, 0, tab});
}

void ShowHelpFinder() {
  Dispatch({hrFinder, 0, htFind});
}

THelpRequestHandler SetHelpRequestHandler(THelpRequestHandler handler) {
  THelpRequestHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

THelpRequestRecorder::THelpRequestRecorder()
    : previous_(SetHelpRequestHandler(
          [this](const THelpRequest &request) { requests_.push_back(request); })) {}

THelpRequestRecorder::~THelpRequestRecorder() {
  SetHelpRequestHandler(std::move(previous_));
}

void SetHelpContext(QWidget *control, int context) {
  control->setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QWidget *control) {
  // A control without the property yields 0, and so does a null control.
  return control ? control->property(HelpContextProperty).toInt() : 0;
}

} // namespace vezaza
