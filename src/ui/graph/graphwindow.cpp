/*
 * Shows a single graph window for the program and the canvas that paints the figure inside it.
 * ShowGraph makes the window on its first call and places it from the stored place, or else beside
 * the main window through PlaceBesideMain. Every later Follow or FollowGraph turns an analysis
 * state into a model, which the canvas lays out and paints at its current size. Copy and Save draw
 * that same model as a raster picture, an SVG or a PDF at the canvas's size. The window writes its
 * place to the settings whenever it hides and when it is destroyed while visible, and the
 * constructor reads it back.
 */
#include "ui/graph/graphwindow.h"

#include "core/analysis/analysisstate.h"
#include "core/graph/graphsvg.h"
#include "ui/controls/kvtmessages.h"
#include "ui/graph/graphpaint.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace vezaza {

namespace {

// The one graph window. A QPointer turns null once the window is destroyed, for instance along
// with the main window that owns it, so the next ShowGraph makes a new window and FollowGraph does
// nothing in the meantime.
QPointer<TGraphWindow> &TheWindow() {
  static QPointer<TGraphWindow> window;
  return window;
}

// The least size of the window itself; ReadPlace also rejects stored places smaller than this.
constexpr QSize MinimumGraphSize{420, 320};
// The size of pictures made before the canvas has been shown, since until then it has no real
// size.
constexpr QSize PictureSizeBeforeShown{720, 480};

enum TGraphFormat { gfPng, gfJpeg, gfSvg, gfPdf };

// The format a file's name asks for by its ending, in any case; none for any other ending.
std::optional<TGraphFormat> GraphFormatOf(const QString &fileName) {
  const QString ending = QFileInfo(fileName).suffix().toLower();
  if (ending == QLatin1String("png"))
    return gfPng;
  if (ending == QLatin1String("jpg") || ending == QLatin1String("jpeg"))
    return gfJpeg;
  if (ending == QLatin1String("svg"))
    return gfSvg;
  if (ending == QLatin1String("pdf"))
    return gfPdf;
  return std::nullopt;
}

// The choices of the Save dialog and the ending each gives a name typed without one.
constexpr const char *SaveFilters[][2] = {{"PNG picture (*.png)", "png"},
                                          {"JPEG picture (*.jpg *.jpeg)", "jpg"},
                                          {"SVG drawing (*.svg)", "svg"},
                                          {"PDF document (*.pdf)", "pdf"}};

// Maps a Save dialog caption back to its ending, e.g. "SVG drawing (*.svg)" gives svg. A caption
// not found in SaveFilters gives png.
QString EndingOfFilter(const QString &filter) {
  for (const auto &[caption, ending] : SaveFilters)
    if (filter == QLatin1String(caption))
      return QString::fromLatin1(ending);
  return QStringLiteral("png");
}

} // namespace

TGraphCanvas::TGraphCanvas(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraphCanvas"));
  // paintEvent fills the whole rectangle white before drawing, so Qt does not need to clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(300, 200);
}

void TGraphCanvas::SetModel(const TGraphModel &model) {
  model_ = model;
  // update only schedules a repaint; the layout is worked out in paintEvent at whatever size the
  // canvas has by then.
  update();
}

void TGraphCanvas::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // The layout is redone on every paint, so resizing the window rescales the figure without
  // building a new model.
  PaintGraphScene(painter, LayOutGraph(model_, width(), height()));
}

TGraphWindow::TGraphWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("GraphForm"));
  setWindowTitle(QStringLiteral("Graph"));
  setMinimumSize(MinimumGraphSize);
  canvas_ = new TGraphCanvas(this);
  copyBtn_ = new QPushButton(QStringLiteral("Copy"), this);
  copyBtn_->setObjectName(QStringLiteral("CopyBtn"));
  copyBtn_->setToolTip(QStringLiteral("Copy the graph to the clipboard"));
  saveBtn_ = new QPushButton(QStringLiteral("Save\u2026"), this);
  saveBtn_->setObjectName(QStringLiteral("SaveBtn"));
  saveBtn_->setToolTip(
      QStringLiteral("Save the graph as a PNG or JPEG picture, an SVG drawing or a PDF document"));
  closeBtn_ = new QPushButton(QStringLiteral("Close"), this);
  closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
  closeBtn_->setToolTip(QStringLiteral("Close the graph window (Esc)"));
  connect(copyBtn_, &QPushButton::clicked, this, &TGraphWindow::CopyBtnClick);
  connect(saveBtn_, &QPushButton::clicked, this, &TGraphWindow::SaveBtnClick);
  // close hides the window, and hideEvent then stores its place, so Close, Esc and the title bar
  // all save the place the same way.
  connect(closeBtn_, &QPushButton::clicked, this, &QWidget::close);
  // Esc closes the window and F1 shows its help page, whichever of its controls has the focus.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
          [] { ShowHelpContext(hcGraphWindow); });
  // Stores the context as a property on the window, where HelpContextOf reads it back.
  SetHelpContext(this, hcGraphWindow);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copyBtn_);
  buttons->addWidget(saveBtn_);
  buttons->addSpacing(12);
  buttons->addWidget(closeBtn_);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  // Stretch factor 1 gives the canvas all the height that the button row does not take.
  layout->addWidget(canvas_, 1);
  layout->addLayout(buttons);
  // The default size. It stays when ReadPlace finds no usable stored place, and ShowGraph then
  // derives the first placement from it.
  resize(760, 560);
  // Read last so that a stored place overrides the default size. placed_ tells ShowGraph whether
  // it still has to place the window beside the main window.
  placed_ = ReadPlace();
}

TGraphWindow::~TGraphWindow() {
  // Only a visible window writes its place here; a hidden one already wrote it in hideEvent.
  if (isVisible())
    WritePlace();
}

void TGraphWindow::Follow(const AnalysisState &state) {
  FollowInput(GraphInputOf(state));
}

void TGraphWindow::FollowInput(const TGraphInput &input) {
  canvas_->SetModel(BuildGraph(input));
}

QSize TGraphWindow::PictureSize() const {
  // Before the window is first shown the canvas has no real size, so pictures are 720 by 480.
  // After that they match what is on the screen.
  return canvas_->isVisible() ? canvas_->size() : PictureSizeBeforeShown;
}

QImage TGraphWindow::Picture() const {
  return GraphPicture(Model(), PictureSize());
}

bool TGraphWindow::SaveToFile(const QString &fileName, QString *why) const {
  // Sets the reason only when the caller asked for one and always yields false, so each failure
  // path can simply return it.
  const auto fail = [why](const QString &reason) {
    if (why)
      *why = reason;
    return false;
  };
  const std::optional<TGraphFormat> format = GraphFormatOf(fileName);
  if (!format)
    return fail(QStringLiteral("a graph is saved as a PNG picture (.png), a JPEG picture (.jpg), "
                               "an SVG drawing (.svg) or a PDF document (.pdf)"));
  // QSaveFile writes to a temporary file beside the name and renames it over the name only on
  // commit.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    return fail(file.errorString());
  // One size serves every format, so SVG and PDF are laid out exactly as the picture on the
  // screen.
  const QSize size = PictureSize();
  bool written = false;
  switch (*format) {
  case gfPng:
    written = Picture().save(&file, "PNG");
    break;
  case gfJpeg:
    // JPEG has no transparency, so the image is first made opaque 32-bit RGB. 92 is the quality on
    // Qt's scale of 0 to 100.
    written = Picture().convertToFormat(QImage::Format_RGB32).save(&file, "JPEG", 92);
    break;
  case gfSvg: {
    // The SVG text is made from the laid-out scene rather than from the raster picture, so it
    // stays a drawing.
    const std::string svg = GraphSvg(LayOutGraph(Model(), size.width(), size.height()));
    // A short write counts as a failure. The sizes are compared as qint64, the type that write
    // returns.
    written =
        file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
    break;
  }
  case gfPdf:
    written = WriteGraphPdf(file, Model(), size);
    break;
  }
  // Nothing replaces the file at the name unless every write went through; the temporary
  // file is removed otherwise.
  if (!written) {
    // A device error takes precedence as the reason. Otherwise the format writer itself failed,
    // e.g. an encoder returned false without any file error.
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : QStringLiteral("the picture could not be made");
    file.cancelWriting();
    return fail(reason);
  }
  // commit can still fail, e.g. when the rename over the name is refused, and its reason is then
  // returned.
  if (!file.commit())
    return fail(file.errorString());
  return true;
}

void TGraphWindow::CopyBtnClick() {
  // The same picture that Save writes for a PNG: the canvas's size, or 720 by 480 before the
  // window is shown.
  QGuiApplication::clipboard()->setImage(Picture());
}

void TGraphWindow::SaveBtnClick() {
  QStringList filters;
  for (const auto &[caption, ending] : SaveFilters)
    filters << QString::fromLatin1(caption);
  // Only the first Save in a window's life chooses the starting folder. It is the platform's
  // pictures folder when one is named and exists, otherwise the home folder.
  if (saveFolder_.isEmpty()) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    saveFolder_ = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
  }
  // Opens at graph.png in that folder, matching the first filter, PNG.
  QFileDialog dialog(this, QStringLiteral("Save Graph"),
                     QDir(saveFolder_).filePath(QStringLiteral("graph.png")),
                     filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an ending takes the chosen format's, before the dialog asks whether
  // to replace a file of that name.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // The dialog is its own connection context, so the connection ends with the dialog when this
  // method returns.
  connect(&dialog, &QFileDialog::filterSelected, &dialog,
          [&dialog](const QString &filter) { dialog.setDefaultSuffix(EndingOfFilter(filter)); });
  // A cancelled dialog, or one accepted with no file, saves nothing and leaves saveFolder_
  // unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  QString name = dialog.selectedFiles().constFirst();
  // Adds the chosen filter's ending when the name still has none, e.g. "result" under the SVG
  // filter becomes "result.svg". A name with some other ending keeps it, and SaveToFile refuses
  // endings it does not know.
  if (QFileInfo(name).suffix().isEmpty())
    name += QLatin1Char('.') + EndingOfFilter(dialog.selectedNameFilter());
  QString why;
  // Only a successful save moves the starting folder to the saved file's folder.
  if (SaveToFile(name, &why))
    saveFolder_ = QFileInfo(name).absolutePath();
  else
    ErrorMessage(QStringLiteral("Cannot write %1: %2").arg(name, why).toStdString());
}

void TGraphWindow::hideEvent(QHideEvent *event) {
  // Written on every hide, including Close and Esc, before the base class handles the event.
  WritePlace();
  QWidget::hideEvent(event);
}

// A stored place is used when its size is not below the window's least and its centre lies on
// a screen, so a place kept from a larger desktop never hides the window.
bool TGraphWindow::ReadPlace() {
  const SettingsStore store(ApplicationKey);
  const auto left = store.ReadInteger(GraphSection, "Left");
  const auto top = store.ReadInteger(GraphSection, "Top");
  const auto width = store.ReadInteger(GraphSection, "Width");
  const auto height = store.ReadInteger(GraphSection, "Height");
  // All four values must be stored; if any is missing, the window keeps its default size and has
  // no stored place.
  if (!left || !top || !width || !height)
    return false;
  const QRect place(static_cast<int>(*left), static_cast<int>(*top), static_cast<int>(*width),
                    static_cast<int>(*height));
  if (place.width() < MinimumGraphSize.width() || place.height() < MinimumGraphSize.height())
    return false;
  // E.g. a place stored at left 2500 on a second monitor that is no longer attached has its centre
  // on no screen and is ignored.
  if (!QGuiApplication::screenAt(place.center()))
    return false;
  // Size first, then position, both as stored; move sets the frame's corner, which is the corner
  // pos reported when the place was written.
  resize(place.size());
  move(place.topLeft());
  return true;
}

void TGraphWindow::WritePlace() {
  SettingsStore store(ApplicationKey);
  store.WriteInteger(GraphSection, "Left", pos().x());
  store.WriteInteger(GraphSection, "Top", pos().y());
  store.WriteInteger(GraphSection, "Width", width());
  store.WriteInteger(GraphSection, "Height", height());
  store.Flush();
}

// Tries in order: the preferred size on the right of the main window, then on its left; the wider
// side narrowed, if it is at least least wide; below or above; the two windows side by side with
// the main window moved; and finally against the screen's edge.
TGraphPlace PlaceBesideMain(const QRect &room, const QRect &main, QSize preferred, QSize least) {
  constexpr int gap = 8;
  // Never larger than the room. This also keeps the clamps below valid, because their upper bound
  // can never fall below their lower bound.
  const int width = std::min(preferred.width(), room.width());
  const int height = std::min(preferred.height(), room.height());
  const int roomRight = room.left() + room.width(), roomBottom = room.top() + room.height();
  const int mainRight = main.left() + main.width(), mainBottom = main.top() + main.height();
  // The free width on each side, each leaving a gap of 8 pixels. E.g. a room spanning 0 to 1920
  // with main spanning 100 to 900 gives rightRoom 1012 and leftRoom 92.
  const int rightRoom = roomRight - (mainRight + gap), leftRoom = main.left() - gap - room.left();
  const int belowRoom = roomBottom - (mainBottom + gap), aboveRoom = main.top() - gap - room.top();
  // Level with the main window as far as the room allows.
  const int top = std::clamp(main.top(), room.top(), roomBottom - height);
  const auto right = [&](int w) {
    return TGraphPlace{{mainRight + gap, top, w, height}, main.topLeft()};
  };
  const auto left = [&](int w) {
    return TGraphPlace{{main.left() - gap - w, top, w, height}, main.topLeft()};
  };
  // With the numbers above and width 780, the right side fits: the graph spans 908 to 1688, at top
  // 50.
  if (rightRoom >= width)
    return right(width);
  if (leftRoom >= width)
    return left(width);
  const int side = std::max(rightRoom, leftRoom);
  // Neither side takes the full width, so the wider side is used narrowed to its room, provided
  // that is at least least wide.
  if (side >= least.width())
    return rightRoom >= leftRoom ? right(rightRoom) : left(leftRoom);
  // Below or above uses the full width, shifted to stay inside the room; only the height is cut to
  // the free space.
  if (std::max(belowRoom, aboveRoom) >= least.height()) {
    const int x = std::clamp(main.left(), room.left(), roomRight - width);
    if (belowRoom >= aboveRoom)
      return {{x, mainBottom + gap, width, std::min(height, belowRoom)}, main.topLeft()};
    const int h = std::min(height, aboveRoom);
    return {{x, main.top() - gap - h, width, h}, main.topLeft()};
  }
  // The room left for the graph when both windows stand side by side, e.g. a room 1280 wide and a
  // main window 800 wide give min(780, 472) = 472.
  const int narrowed = std::min(width, room.width() - main.width() - gap);
  if (narrowed >= least.width()) {
    // Centres the pair: with the numbers above, (1280 - (800 + 8 + 472)) / 2 = 0, so the main
    // window moves to the room's left and the graph starts at 808.
    const int mainLeft = room.left() + (room.width() - (main.width() + gap + narrowed)) / 2;
    return {{mainLeft + main.width() + gap, top, narrowed, height}, {mainLeft, main.top()}};
  }
  // No arrangement fits, so the width is at least least and at most width, placed against the
  // room's edge on the wider side.
  const int w = std::min(std::max(side, least.width()), width);
  return {{rightRoom >= leftRoom ? roomRight - w : room.left(), top, w, height}, main.topLeft()};
}

void ShowGraph(QWidget *mainWindow, const AnalysisState &state) {
  QPointer<TGraphWindow> &window = TheWindow();
  if (!window) {
    window = new TGraphWindow(mainWindow);
    // Without a main window or its screen, the window keeps its default or stored place.
    const QScreen *screen = mainWindow ? mainWindow->screen() : nullptr;
    if (!window->placed_ && screen) {
      // The graph window's border is taken to be the main window's, as it has none before
      // it is first shown.
      const QRect frame = mainWindow->frameGeometry(), inner = mainWindow->geometry();
      // The border's thickness on each side, taken as the frame minus the client geometry.
      const QMargins border(inner.left() - frame.left(), inner.top() - frame.top(),
                            frame.right() - inner.right(), frame.bottom() - inner.bottom());
      // PlaceBesideMain works in frame rectangles, so sizes are grown by the border on the way in
      // and shrunk again on the way out.
      const TGraphPlace place =
          PlaceBesideMain(screen->availableGeometry(), frame, window->size().grownBy(border),
                          window->minimumSize().grownBy(border));
      // A maximised or full-screen main window is never moved, even when PlaceBesideMain asks for
      // it.
      const bool fixed = mainWindow->isMaximized() || mainWindow->isFullScreen();
      if (place.MainAt != frame.topLeft() && !fixed)
        mainWindow->move(place.MainAt);
      window->resize(place.Graph.size().shrunkBy(border));
      window->move(place.Graph.topLeft());
    }
  }
  // The model follows the state before show, so the very first paint already shows the current
  // graph.
  window->Follow(state);
  window->show();
  window->raise();
  window->activateWindow();
}

void FollowGraph(const AnalysisState &state) {
  // The QPointer converts to a raw pointer, which is null once the window is gone.
  if (TGraphWindow *window = TheWindow())
    window->Follow(state);
}

TGraphWindow *GraphWindow() {
  return TheWindow();
}

} // namespace vezaza
