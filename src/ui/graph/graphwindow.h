// The "Graph" window: the current distribution drawn to scale with the region of the answer
// shaded, the bounds marked and the answer written on it. Modeless and resizable; it keeps
// its place under "\Software\RIV Eravodevoza\VOVErizu\VEZAZA", section "Graph", and opens
// beside the main window the first time. The main window hands it the analysis state after
// every Calculate and every change of selection. Copy, Save… and Close (or Esc); F1 shows its
// help page.
#pragma once

#include "core/graph/graphmodel.h"

#include <QImage>
#include <QRect>
#include <QWidget>

class QPushButton;

namespace vezaza {

class AnalysisState;

inline constexpr const char *GraphSection = "Graph";

// The figure itself, painted at whatever size the window gives it.
class TGraphCanvas : public QWidget {
  Q_OBJECT
public:
  explicit TGraphCanvas(QWidget *parent = nullptr);
  void SetModel(const TGraphModel &model);
  const TGraphModel &Model() const { return model_; }
  QSize sizeHint() const override { return {720, 480}; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TGraphModel model_;
};

class TGraphWindow : public QWidget {
  Q_OBJECT
public:
  explicit TGraphWindow(QWidget *parent = nullptr);
  ~TGraphWindow() override;

  // Redraws the graph for the state's distribution, parameters, range, bounds and answer.
  void Follow(const AnalysisState &state);
  void FollowInput(const TGraphInput &input);
  const TGraphModel &Model() const { return canvas_->Model(); }

  // The figure at the size it has on the screen (720 by 480 before the window is shown).
  QImage Picture() const;
  // Writes the figure in the format the name's ending asks for: a PNG picture (.png), a JPEG
  // picture (.jpg, .jpeg), an SVG drawing (.svg) or a PDF document (.pdf); any other ending is
  // refused. The file is written beside its place and renamed into it once every byte is
  // written, so a failed save leaves a file that was there as it was. False on failure, with
  // the reason in `why`.
  bool SaveToFile(const QString &fileName, QString *why = nullptr) const;

  void CopyBtnClick();
  // Asks for the file's name and saves; a failure shows "Cannot write <name>: <reason>".
  void SaveBtnClick();

protected:
  void hideEvent(QHideEvent *event) override;

private:
  // The stored place; false when there is none (or it no longer fits a screen).
  bool ReadPlace();
  bool placed_ = false;
  friend void ShowGraph(QWidget *, const AnalysisState &);
  void WritePlace();

  QSize PictureSize() const;

  TGraphCanvas *canvas_ = nullptr;
  QPushButton *copyBtn_ = nullptr;
  QPushButton *saveBtn_ = nullptr;
  QPushButton *closeBtn_ = nullptr;
  // Where Save… opens: the folder of the last save, at first the user's pictures folder.
  QString saveFolder_;
};

// Where the graph window goes the first time it opens, in frame rectangles (a window with its
// border and title bar), given the room of the main window's screen: beside the main window,
// level with it, on the side with room for the preferred size; else narrowed to the room of
// the wider side; else below or above it; else the main window moves aside so that the two
// stand next to each other, centred in the room. On a screen too small for both the graph
// keeps to the screen's edge on the wider side.
struct TGraphPlace {
  QRect Graph;
  QPoint MainAt; // the main window's frame, moved only when it has to make room
};
TGraphPlace PlaceBesideMain(const QRect &room, const QRect &main, QSize preferred, QSize least);

// Creates the single graph window (owned by the main window) or brings it to the front, and
// shows the state's graph in it.
void ShowGraph(QWidget *mainWindow, const AnalysisState &state);
// Redraws the graph window for the state when it is open; does nothing otherwise.
void FollowGraph(const AnalysisState &state);
// The graph window, or null when none has been made.
TGraphWindow *GraphWindow();

} // namespace vezaza
