// The "Graph" window: the current distribution drawn to scale with the region of the answer
// shaded, the bounds marked and the answer written on it. Modeless and resizable; it keeps
// its place under "\Software\RIV Eravodevoza\VOVErizu\VEZAZA", section "Graph". The main
// window hands it the analysis state after every Calculate and every change of selection.
#pragma once

#include "core/graph/graphmodel.h"

#include <QImage>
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
  // Writes the figure as SVG when the name ends in ".svg", otherwise as PNG; false on failure.
  bool SaveToFile(const QString &fileName) const;

  void CopyBtnClick();
  void SaveBtnClick();

protected:
  void hideEvent(QHideEvent *event) override;

private:
  // The stored place; false when there is none (or it no longer fits a screen).
  bool ReadPlace();
  bool placed_ = false;
  friend void ShowGraph(QWidget *, const AnalysisState &);
  void WritePlace();

  TGraphCanvas *canvas_ = nullptr;
  QPushButton *copyBtn_ = nullptr;
  QPushButton *saveBtn_ = nullptr;
};

// Creates the single graph window (owned by the main window) or brings it to the front, and
// shows the state's graph in it.
void ShowGraph(QWidget *mainWindow, const AnalysisState &state);
// Redraws the graph window for the state when it is open; does nothing otherwise.
void FollowGraph(const AnalysisState &state);
// The graph window, or null when none has been made.
TGraphWindow *GraphWindow();

} // namespace vezaza
