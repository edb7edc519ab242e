// The program's help entry points. Every help button, F1 and the Help menu go through these
// functions; they open the help window (one for the whole program) on a topic or on one of
// its tabs. Tests put a handler in place that records the requests instead.
#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace vezaza {

enum THelpTab { htContents, htIndex, htFind };

enum THelpCommand {
  hrContext,   // show the page of a context number
  hrContents,  // show the contents page
  hrTopicsTab, // open the help window on its Contents or Index tab
  hrFinder,    // open the help window on its Find tab
};

struct THelpRequest {
  THelpCommand Command = hrContents;
  int Context = 0;           // hrContext only
  THelpTab Tab = htContents; // hrTopicsTab and hrFinder
  bool operator==(const THelpRequest &) const = default;
};

// Shows the page of a help context number (the contents page for 0 and unknown numbers).
void ShowHelpContext(int context);
// Shows the contents page.
void ShowHelpContents();
// Opens the help window on its Contents or Index tab, keeping the page on display.
void ShowHelpTopicsTab(THelpTab tab);
// Opens the help window on its Find tab.
void ShowHelpFinder();

using THelpRequestHandler = std::function<void(const THelpRequest &)>;

// Puts `handler` in place of the help window and returns the handler it replaces; an empty
// handler puts the help window back.
THelpRequestHandler SetHelpRequestHandler(THelpRequestHandler handler);

// Records every help request while it lives (for tests); restores the previous handler.
class THelpRequestRecorder {
public:
  THelpRequestRecorder();
  ~THelpRequestRecorder();
  THelpRequestRecorder(const THelpRequestRecorder &) = delete;
  THelpRequestRecorder &operator=(const THelpRequestRecorder &) = delete;
  const std::vector<THelpRequest> &Requests() const { return requests_; }

private:
  std::vector<THelpRequest> requests_;
  THelpRequestHandler previous_;
};

// The help context a control carries (0 when none was given).
void SetHelpContext(QWidget *control, int context);
int HelpContextOf(const QWidget *control);

} // namespace vezaza
