#include "ui/reports/previewform.h"

#include "core/numtext/numtext.h"
#include "core/prefs/preferenceset.h"
#include "print/render.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/kvtmessages.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/prefs/applyprefs.h"
#include "ui/reports/pageview.h"

#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace vezaza {

namespace {

constexpr double minimumZoom = 5;
constexpr double maximumZoom = 1000;

// The number a field's text holds, written as the user types numbers (locale separators);
// nothing for text that is not a number.
std::optional<long double> ReadNumber(const QString &typed, bool whole) {
  const TFormatSettings &fs = FormatSettings();
  QString text = typed.trimmed();
  text.remove(QChar::fromLatin1(fs.ThousandSeparator));
  const QString point = QRegularExpression::escape(QString(QChar::fromLatin1(fs.DecimalSeparator)));
  const QString pattern = whole ? QStringLiteral("^\\+?\\d+$")
                                : QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)$").arg(point);
  if (!QRegularExpression(pattern).match(text).hasMatch())
    return std::nullopt;
  return TextToReal(text.toStdString());
}

// A zoom that fits `available` pixels, rounded down to a tenth so the page fits whole.
double FittingZoom(double available, double atFullSize) {
  return std::floor(1000 * available / atFullSize) / 10;
}

} // namespace

TKVTRPPreviewForm::TKVTRPPreviewForm(TRepSys &repSys, const std::vector<TReportPage> &pages,
                                     QWidget *parent)
    : QDialog(parent), RepSys(repSys), Pages(pages) {
  setObjectName(QStringLiteral("KVTRPPreviewForm"));
  setWindowTitle(repSys.TitlePreview);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  View = new TPageView;
  Scroll = new QScrollArea;
  Scroll->setObjectName(QStringLiteral("PageScroll"));
  Scroll->setAccessibleName(QStringLiteral("Page"));
  Scroll->setWidget(View);
  Scroll->setAlignment(Qt::AlignCenter);
  Scroll->setBackgroundRole(QPalette::Dark);
  HorizontalRuler = new TPreviewRuler(Qt::Horizontal, View);
  VerticalRuler = new TPreviewRuler(Qt::Vertical, View);
  auto *pageArea = new QGridLayout;
  pageArea->setSpacing(0);
  pageArea->addWidget(HorizontalRuler, 0, 1);
  pageArea->addWidget(VerticalRuler, 1, 0);
  pageArea->addWidget(Scroll, 1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QToolBar *bar1 = CreateToolBar1();
  QToolBar *bar2 = CreateToolBar2();
  layout->addWidget(bar1);
  layout->addWidget(bar2);
  ApplyPreferencesToChildren(bar1, PreferenceSet());
  ApplyPreferencesToChildren(bar2, PreferenceSet());
  layout->addLayout(pageArea, 1);
  for (QWidget *w : {static_cast<QWidget *>(Scroll), static_cast<QWidget *>(ZoomEdit),
                     static_cast<QWidget *>(PageEdit), Scroll->viewport()})
    w->installEventFilter(this);
  for (QScrollBar *bar : {Scroll->horizontalScrollBar(), Scroll->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, &TKVTRPPreviewForm::UpdateRulers);
  auto *help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &TKVTRPPreviewForm::HelpBtnClick);

  // The preview starts from its settings every time.
  const TPreviewSettings &settings = RepSys.SystemPreview;
  resize(settings.FormWidth, settings.FormHeight);
  if (settings.Maximised)
    setWindowState(Qt::WindowMaximized);
  SetRulers(settings.Rulers);
  SetZoom(settings.ZoomFactor);
  ShowPage(1);
  Scroll->setFocus();
}

QToolButton *TKVTRPPreviewForm::AddButton(QToolBar *bar, const char *name, const QString &text,
                                          void (TKVTRPPreviewForm::*slot)()) {
  auto *button = new QToolButton;
  button->setObjectName(QLatin1String(name));
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  if (PreferenceSet().HintState != 0)
    button->setToolTip(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
  connect(button, &QToolButton::clicked, this, slot);
  bar->addWidget(button);
  return button;
}

QToolBar *TKVTRPPreviewForm::CreateToolBar1() {
  auto *bar = new QToolBar;
  bar->setObjectName(QStringLiteral("ToolBar1"));
  using F = TKVTRPPreviewForm;
  AddButton(bar, "SBZoomIn", QStringLiteral("Zoom In"), &F::SBZoomInClick);
  AddButton(bar, "SBZoomOut", QStringLiteral("Zoom Out"), &F::SBZoomOutClick);
  AddButton(bar, "SBZoomPageWidth", QStringLiteral("Zoom Page Width"), &F::SBZoomPageWidthClick);
  AddButton(bar, "SBZoomPage", QStringLiteral("Zoom Whole Page"), &F::SBZoomPageClick);
  bar->addSeparator();
  AddButton(bar, "SBPrevPage", QStringLiteral("Prev Page"), &F::SBPrevPageClick);
  AddButton(bar, "SBNextPage", QStringLiteral("Next Page"), &F::SBNextPageClick);
  bar->addSeparator();
  const bool canPrint = RepSys.Has(soAllowPrintFromPreview) && RepSys.PrinterInstalled();
  AddButton(bar, "SBPrint", QStringLiteral("Print Now!"), &F::SBPrintClick)->setEnabled(canPrint);
  AddButton(bar, "SBOpt", QStringLiteral("Printer Options\nthen Print"), &F::SBOptClick)
      ->setEnabled(canPrint);
  AddButton(bar, "SBSavePdf", QStringLiteral("Save as PDF\u2026"), &F::SBSavePdfClick);
  bar->addSeparator();
  AddButton(bar, "HelpBtn", QStringLiteral("Help"), &F::HelpBtnClick);
  AddButton(bar, "SBDone", QStringLiteral("Done"), &F::accept);
  return bar;
}

QToolBar *TKVTRPPreviewForm::CreateToolBar2() {
  auto *bar = new QToolBar;
  bar->setObjectName(QStringLiteral("ToolBar2"));
  auto *ruler = new QToolButton;
  ruler->setObjectName(QStringLiteral("RulerBtn"));
  ruler->setText(QStringLiteral("&Ruler"));
  ruler->setPopupMode(QToolButton::InstantPopup);
  if (PreferenceSet().HintState != 0)
    ruler->setToolTip(QStringLiteral("Change Ruler Display"));
  auto *menu = new QMenu(ruler);
  auto *group = new QActionGroup(menu);
  const std::pair<QString, TRulerType> choices[] = {
      {QStringLiteral("&No Rulers"), rtNone},
      {QStringLiteral("Rulers in &Inches"), rtInches},
      {QStringLiteral("Rulers in &cms"), rtCentimetres}};
  for (const auto &[text, units] : choices) {
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(units == RepSys.SystemPreview.Rulers);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, units = units] { SetRulers(units); });
  }
  ruler->setMenu(menu);
  bar->addWidget(ruler);
  CreateFields(bar);
  return bar;
}

void TKVTRPPreviewForm::CreateFields(QToolBar *bar) {
  ZoomEdit = new TKVTEdit3;
  ZoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
  ZoomEdit->SetEditType(etPosReal);
  ZoomEdit->SetDecimals(4);
  PageEdit = new TKVTEdit3;
  PageEdit->setObjectName(QStringLiteral("PageEdit"));
  PageEdit->SetEditType(etPositive);
  PageEdit->SetDecimals(4);
  if (PreferenceSet().HintState != 0) {
    ZoomEdit->setToolTip(QStringLiteral("Enter Zoom Percentage"));
    PageEdit->setToolTip(QStringLiteral("Enter Page Number"));
  }
  for (TKVTEdit3 *edit : {ZoomEdit, PageEdit})
    edit->setMaximumWidth(80);
  ZoomEdit->Model().OnExit = [this] { ZoomFieldExit(); };
  PageEdit->Model().OnExit = [this] { PageFieldExit(); };
  auto *zoomLabel = new QLabel(QStringLiteral(" &Zoom %: "));
  zoomLabel->setBuddy(ZoomEdit);
  auto *pageLabel = new QLabel(QStringLiteral(" P&age #: "));
  pageLabel->setBuddy(PageEdit);
  PageLabel = new QLabel(QStringLiteral("Page 1 of 1"));
  PageLabel->setObjectName(QStringLiteral("PageLabel"));
  bar->addWidget(zoomLabel);
  bar->addWidget(ZoomEdit);
  bar->addWidget(pageLabel);
  bar->addWidget(PageEdit);
  bar->addSeparator();
  bar->addWidget(PageLabel);
}

void TKVTRPPreviewForm::ShowPage(int page) {
  if (Pages.empty())
    return;
  page = std::clamp(page, 1, PageCount());
  if (page != Current) {
    Current = page;
    View->SetPage(&Pages[Current - 1]);
    UpdateRulers();
  }
  UpdatePageDisplay();
}

void TKVTRPPreviewForm::UpdatePageDisplay() {
  PageLabel->setText(QStringLiteral("Page %1 of %2").arg(Current).arg(PageCount()));
  PageEdit->SetFieldText(IntegerToText(Current));
}

void TKVTRPPreviewForm::SetZoom(double percent) {
  percent = std::clamp(percent, minimumZoom, maximumZoom);
  if (percent != ZoomPercent) {
    ZoomPercent = percent;
    View->SetZoom(percent);
    UpdateRulers();
  }
  ZoomEdit->SetFieldText(RealToFixedText(ZoomPercent, 1));
}

void TKVTRPPreviewForm::SetRulers(TRulerType units) {
  RulerUnits = units;
  HorizontalRuler->setVisible(units != rtNone);
  VerticalRuler->setVisible(units != rtNone);
  HorizontalRuler->SetUnits(units);
  VerticalRuler->SetUnits(units);
}

void TKVTRPPreviewForm::UpdateRulers() {
  HorizontalRuler->update();
  VerticalRuler->update();
}

QSize TKVTRPPreviewForm::PagePixelsAt100() const {
  if (Pages.empty())
    return {1, 1};
  const TReportPage &page = Pages[std::max(Current, 1) - 1];
  return QSize(qMax(1, qRound(page.Width * View->logicalDpiX())),
               qMax(1, qRound(page.Height * View->logicalDpiY())));
}

void TKVTRPPreviewForm::SBZoomInClick() {
  SetZoom(ZoomPercent + RepSys.SystemPreview.ZoomStep);
}

void TKVTRPPreviewForm::SBZoomOutClick() {
  SetZoom(ZoomPercent - RepSys.SystemPreview.ZoomStep);
}

void TKVTRPPreviewForm::SBZoomPageWidthClick() {
  // The page will be taller than the view: leave room for the vertical scroll bar.
  const int room =
      Scroll->maximumViewportSize().width() - Scroll->verticalScrollBar()->sizeHint().width();
  SetZoom(FittingZoom(room, PagePixelsAt100().width()));
}

void TKVTRPPreviewForm::SBZoomPageClick() {
  const QSize room = Scroll->maximumViewportSize();
  const QSize page = PagePixelsAt100();
  SetZoom(
      std::min(FittingZoom(room.width(), page.width()), FittingZoom(room.height(), page.height())));
}

void TKVTRPPreviewForm::SBPrevPageClick() {
  ShowPage(Current - 1);
}

void TKVTRPPreviewForm::SBNextPageClick() {
  ShowPage(Current + 1);
}

// A print that did not happen has been reported (the error box); the preview then stays open
// with its pages, to print again or save as PDF. Otherwise it closes.
void TKVTRPPreviewForm::SBPrintClick() {
  if (RepSys.Has(soAllowPrintFromPreview) && !RepSys.PrintPages(Pages, this) &&
      !RepSys.PrintFailure().isEmpty())
    return;
  accept();
}

void TKVTRPPreviewForm::SBOptClick() {
  if (RepSys.Has(soAllowPrintFromPreview) && RepSys.Allows(ssAllowPreviewSetup) &&
      RepSys.OverrideSetup && RepSys.OverrideSetup(RepSys, smPrintRange, PageCount(), this)) {
    const bool printed = RepSys.PrintPages(Pages, this);
    // The chosen pages belong to this print only; the next report prints all pages again.
    RepSys.SystemPrinter.PrintAllPages();
    if (!printed && !RepSys.PrintFailure().isEmpty())
      return;
  }
  accept();
}

void TKVTRPPreviewForm::SBSavePdfClick() {
  const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                                    RepSys.TitlePreview + QStringLiteral(".pdf"),
                                                    QStringLiteral("PDF files (*.pdf)"));
  if (file.isEmpty())
    return;
  std::string why;
  if (!WriteReportPdf(Pages, QFile::encodeName(file).toStdString(), RepSys.TitlePreview, &why))
    ErrorMessage(QStringLiteral("Cannot write %1: %2")
                     .arg(file, QString::fromLocal8Bit(why.c_str()))
                     .toStdString());
}

void TKVTRPPreviewForm::HelpBtnClick() {
  ShowHelpContext(hcReportPreview);
}

// Leaving the zoom field (or Enter): a number other than the current zoom becomes the zoom;
// anything else leaves it, and the field shows the zoom again.
void TKVTRPPreviewForm::ZoomFieldExit() {
  const std::optional<long double> zoom = ReadNumber(ZoomTyped, false);
  if (zoom && !SameReal(*zoom, ZoomPercent))
    SetZoom(static_cast<double>(*zoom));
  else
    ZoomEdit->SetFieldText(RealToFixedText(ZoomPercent, 1));
}

// Leaving the page field (or Enter): a whole number other than the current page shows that
// page; the same page is not redrawn.
void TKVTRPPreviewForm::PageFieldExit() {
  const std::optional<long double> page = ReadNumber(PageTyped, true);
  if (page && *page != Current)
    ShowPage(static_cast<int>(std::min<long double>(*page, PageCount())));
  else
    UpdatePageDisplay();
}

bool TKVTRPPreviewForm::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && HandleScrollKey(static_cast<QKeyEvent *>(event)))
    return true;
  if (event->type() == QEvent::Wheel && watched == Scroll->viewport() &&
      HandleWheel(static_cast<QWheelEvent *>(event)))
    return true;
  if (event->type() == QEvent::FocusOut) {
    // Keep the typed text: the field reformats it before telling us it was left.
    if (watched == ZoomEdit)
      ZoomTyped = ZoomEdit->text();
    else if (watched == PageEdit)
      PageTyped = PageEdit->text();
  }
  return QDialog::eventFilter(watched, event);
}

void TKVTRPPreviewForm::keyPressEvent(QKeyEvent *event) {
  if (!HandleScrollKey(event))
    QDialog::keyPressEvent(event);
}

// Shows a page scrolled to its top or its bottom.
void TKVTRPPreviewForm::TurnTo(int page, bool atBottom) {
  ShowPage(page);
  QScrollBar *v = Scroll->verticalScrollBar();
  v->setValue(atBottom ? v->maximum() : 0);
}

// Ctrl+wheel zooms by the zoom step a notch. The plain wheel scrolls the page (the scroll
// area does that) until the page ends; one more notch there turns to the next page's top or
// the previous page's bottom.
bool TKVTRPPreviewForm::HandleWheel(const QWheelEvent *event) {
  const int delta = event->angleDelta().y();
  if (delta == 0)
    return false;
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier) {
    const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
    SetZoom(ZoomPercent + notches * RepSys.SystemPreview.ZoomStep);
    return true;
  }
  if (mods != Qt::NoModifier)
    return false;
  const QScrollBar *v = Scroll->verticalScrollBar();
  if (delta < 0 && v->value() >= v->maximum() && Current < PageCount())
    TurnTo(Current + 1, false);
  else if (delta > 0 && v->value() <= v->minimum() && Current > 1)
    TurnTo(Current - 1, true);
  else
    return false;
  return true;
}

// The keyboard table: Page Up/Down, Home, End, Up and Down plain or with Ctrl; Left and Right
// with Ctrl by a scroll step, with Ctrl+Shift by the view's width. Plain Left and Right stay
// with the fields for moving the caret. Page Down at the bottom of a page turns to the next
// page's top, Page Up at the top to the previous page's bottom; Home goes to the top of the
// first page, End to the bottom of the last.
bool TKVTRPPreviewForm::HandleScrollKey(const QKeyEvent *event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool plainOrCtrl = mods == Qt::NoModifier || mods == Qt::ControlModifier;
  const bool ctrl = mods == Qt::ControlModifier;
  const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  QScrollBar *v = Scroll->verticalScrollBar();
  QScrollBar *h = Scroll->horizontalScrollBar();
  const int viewHeight = Scroll->viewport()->height(), viewWidth = Scroll->viewport()->width();
  const int key = event->key();
  if (plainOrCtrl && key == Qt::Key_PageUp && v->value() <= 0 && Current > 1)
    TurnTo(Current - 1, true);
  else if (plainOrCtrl && key == Qt::Key_PageUp)
    v->setValue(std::max(0, v->value() - viewHeight));
  else if (plainOrCtrl && key == Qt::Key_PageDown && v->value() >= v->maximum() &&
           Current < PageCount())
    TurnTo(Current + 1, false);
  else if (plainOrCtrl && key == Qt::Key_PageDown)
    v->setValue(std::min(v->maximum(), v->value() + viewHeight));
  else if (plainOrCtrl && key == Qt::Key_Home)
    TurnTo(1, false);
  else if (plainOrCtrl && key == Qt::Key_End)
    TurnTo(PageCount(), true);
  else if (plainOrCtrl && (key == Qt::Key_Up || key == Qt::Key_Down))
    v->setValue(v->value() + (key == Qt::Key_Up ? -1 : 1) * v->singleStep());
  else if ((ctrl || ctrlShift) && (key == Qt::Key_Left || key == Qt::Key_Right))
    h->setValue(h->value() + (key == Qt::Key_Left ? -1 : 1) * (ctrl ? h->singleStep() : viewWidth));
  else
    return false;
  return true;
}

} // namespace vezaza
