#include "ui/graph/graphwindow.h"

#include "core/analysis/analysisstate.h"
#include "core/graph/graphsvg.h"
#include "ui/controls/kvtmessages.h"
#include "ui/graph/graphpaint.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace vezaza {

namespace {

QPointer<TGraphWindow> &TheWindow() {
  static QPointer<TGraphWindow> window;
  return window;
}

constexpr QSize MinimumGraphSize{420, 320};
constexpr QSize PictureSizeBeforeShown{720, 480};

} // namespace

TGraphCanvas::TGraphCanvas(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraphCanvas"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(300, 200);
}

void TGraphCanvas::SetModel(const TGraphModel &model) {
  model_ = model;
  update();
}

void TGraphCanvas::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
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
  saveBtn_->setToolTip(QStringLiteral("Save the graph as a PNG picture or an SVG drawing"));
  connect(copyBtn_, &QPushButton::clicked, this, &TGraphWindow::CopyBtnClick);
  connect(saveBtn_, &QPushButton::clicked, this, &TGraphWindow::SaveBtnClick);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copyBtn_);
  buttons->addWidget(saveBtn_);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(canvas_, 1);
  layout->addLayout(buttons);
  resize(760, 560);
  placed_ = ReadPlace();
}

TGraphWindow::~TGraphWindow() {
  if (isVisible())
    WritePlace();
}

void TGraphWindow::Follow(const AnalysisState &state) {
  FollowInput(GraphInputOf(state));
}

void TGraphWindow::FollowInput(const TGraphInput &input) {
  canvas_->SetModel(BuildGraph(input));
}

QImage TGraphWindow::Picture() const {
  const QSize size = canvas_->isVisible() ? canvas_->size() : PictureSizeBeforeShown;
  return GraphPicture(Model(), size);
}

bool TGraphWindow::SaveToFile(const QString &fileName) const {
  if (!fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
    return Picture().save(fileName, "PNG");
  const QSize size = canvas_->isVisible() ? canvas_->size() : PictureSizeBeforeShown;
  const std::string svg = GraphSvg(LayOutGraph(Model(), size.width(), size.height()));
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  return file.write(svg.data(), static_cast<qint64>(svg.size())) ==
             static_cast<qint64>(svg.size()) &&
         file.flush();
}

void TGraphWindow::CopyBtnClick() {
  QGuiApplication::clipboard()->setImage(Picture());
}

void TGraphWindow::SaveBtnClick() {
  QString filter;
  QString name = QFileDialog::getSaveFileName(
      this, QStringLiteral("Save Graph"), QStringLiteral("graph.png"),
      QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg)"), &filter);
  if (name.isEmpty())
    return;
  if (!name.contains(QLatin1Char('.')))
    name +=
        filter.startsWith(QStringLiteral("SVG")) ? QStringLiteral(".svg") : QStringLiteral(".png");
  if (!SaveToFile(name))
    ErrorMessage(QStringLiteral("Cannot write %1").arg(name).toStdString());
}

void TGraphWindow::hideEvent(QHideEvent *event) {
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
  if (!left || !top || !width || !height)
    return false;
  const QRect place(static_cast<int>(*left), static_cast<int>(*top), static_cast<int>(*width),
                    static_cast<int>(*height));
  if (place.width() < MinimumGraphSize.width() || place.height() < MinimumGraphSize.height())
    return false;
  if (!QGuiApplication::screenAt(place.center()))
    return false;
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

void ShowGraph(QWidget *mainWindow, const AnalysisState &state) {
  QPointer<TGraphWindow> &window = TheWindow();
  if (!window) {
    window = new TGraphWindow(mainWindow);
    // First opening: beside the main window where the screen has room, else over it.
    if (!window->placed_ && mainWindow) {
      const QRect main = mainWindow->frameGeometry();
      const QScreen *screen = mainWindow->screen();
      const QRect room = screen ? screen->availableGeometry() : QRect();
      QPoint at(main.right() + 8, main.top());
      if (room.isValid() && at.x() + window->width() > room.right())
        at.setX(std::max(room.left(), room.right() - window->width()));
      window->move(at);
    }
  }
  window->Follow(state);
  window->show();
  window->raise();
  window->activateWindow();
}

void FollowGraph(const AnalysisState &state) {
  if (TGraphWindow *window = TheWindow())
    window->Follow(state);
}

TGraphWindow *GraphWindow() {
  return TheWindow();
}

} // namespace vezaza
