#include "ui/calculator/calcform.h"

#include "core/numtext/numtext.h"
#include "core/prefs/preferenceset.h"
#include "core/stats/errors.h"
#include "ui/calculator/calcsettings.h"
#include "ui/controls/kvtmessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>

#include <memory>

namespace vezaza {

namespace {

// Typed characters and the buttons they press.
struct TCharKey {
  char ch;
  const char *button;
};
constexpr TCharKey CharKeys[] = {
    {'(', "LeftBracketBtn"}, {')', "RightBracketBtn"}, {'*', "MultiplyBtn"}, {'+', "AddBtn"},
    {'-', "SubtractBtn"},    {'/', "DivideBtn"},       {'0', "ZeroBtn"},     {'1', "OneBtn"},
    {'2', "TwoBtn"},         {'3', "ThreeBtn"},        {'4', "FourBtn"},     {'5', "FiveBtn"},
    {'6', "SixBtn"},         {'7', "SevenBtn"},        {'8', "EightBtn"},    {'9', "NineBtn"},
    {'A', "AllClearBtn"},    {'C', "ClearBtn"},
};

// The caption of a history item: its position (the accelerator) before the text.
QString HistoryCaption(std::size_t index, const std::string &text) {
  const QString number = QString::number(index + 1);
  const QString marked = number.size() == 1 ? QLatin1Char('&') + number
                                            : number.left(1) + QLatin1Char('&') + number.mid(1);
  // An "&" of the text itself shows as it is, not as a mark.
  return marked + QLatin1Char(' ') +
         QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

TDOREzuvForm::TDOREzuvForm(QWidget *parent) : QDialog(parent) {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(CalcDefaultTitle));
  setFixedSize(155, 242);
  showHints_ = PreferenceSet().HintState != 0;
  CreateControls();
  CreateMenus();
  ConnectWindowButtons();
  engine_.OnBeep = [] { QApplication::beep(); };
  ReadSettings();
  Refresh();
  qApp->installEventFilter(this);
}

TDOREzuvForm::~TDOREzuvForm() {
  qApp->removeEventFilter(this);
  WriteSettings();
}

void TDOREzuvForm::ReadSettings() {
  // What is not stored keeps the engine's and the spin box's starting values, which are
  // TCalcSettings' own.
  const TCalcSettings s = ReadCalcSettings(TCalcSettings{});
  engine_.SetRadians(s.Radians);
  // The spin box keeps it within 0..18 and hands a change on to the engine (DecimalsChange).
  decimals_->setValue(s.Decimals);
  engine_.SetMemory(s.Memory);
  engine_.SetUseThousandsSep(s.UseThousandsSep);
  history_.Assign(ReadCalcHistory());
}

void TDOREzuvForm::WriteSettings() {
  TCalcSettings s;
  s.Radians = engine_.Radians();
  s.Decimals = decimals_->value();
  s.Memory = engine_.Memory();
  s.UseThousandsSep = engine_.UseThousandsSep();
  WriteCalcSettings(s);
  WriteCalcHistory(history_.Entries());
}

void TDOREzuvForm::Start(long double value) {
  engine_.Start(value);
  Refresh();
}

QAbstractButton *TDOREzuvForm::Button(const char *name) const {
  return buttons_.at(name);
}

void TDOREzuvForm::Refresh() {
  valueDisplay_->setText(QString::fromStdString(engine_.ValueDisplay()));
  memoryDisplay_->setText(QString::fromStdString(engine_.MemoryDisplay()));
  Button("RadBtn")->setText(engine_.Radians() ? QStringLiteral("rad") : QStringLiteral("deg"));
  thousandsItem_->setChecked(engine_.UseThousandsSep());
}

void TDOREzuvForm::CreateMenus() {
  historyMenu_ = new QMenu(this);
  historyMenu_->setObjectName(QStringLiteral("HistoryPM"));
  optionsMenu_ = new QMenu(this);
  optionsMenu_->setObjectName(QStringLiteral("OptionsPM"));
  thousandsItem_ = optionsMenu_->addAction(QStringLiteral("Use &Thousands Separator"));
  thousandsItem_->setObjectName(QStringLiteral("ThousandsItem"));
  thousandsItem_->setCheckable(true);
  connect(thousandsItem_, &QAction::triggered, this, &TDOREzuvForm::ThousandsItemClick);
  optionsMenu_->addSeparator();
  QAction *minimize = optionsMenu_->addAction(QStringLiteral("&Minimize"));
  minimize->setObjectName(QStringLiteral("MinimizeItem"));
  connect(minimize, &QAction::triggered, this, &TDOREzuvForm::MinimizeItemClick);
  QAction *close = optionsMenu_->addAction(QStringLiteral("&Close"));
  close->setObjectName(QStringLiteral("CloseItem"));
  connect(close, &QAction::triggered, this, &QDialog::accept);
}

void TDOREzuvForm::ConnectWindowButtons() {
  const std::pair<const char *, void (TDOREzuvForm::*)()> handlers[] = {
      {"CopyBtn", &TDOREzuvForm::CopyBtnClick},
      {"PasteBtn", &TDOREzuvForm::PasteBtnClick},
      {"CancelBtn", &TDOREzuvForm::CancelBtnClick},
      {"ExitBtn", &TDOREzuvForm::ExitBtnClick},
      {"EqualsBtn", &TDOREzuvForm::EqualsBtnClick},
      {"RightBracketBtn", &TDOREzuvForm::RightBracketBtnClick},
      {"HistoryBtn", &TDOREzuvForm::HistoryBtnClick},
      {"OptionsBtn", &TDOREzuvForm::OptionsBtnClick},
  };
  for (const auto &[name, handler] : handlers)
    connect(Button(name), &QAbstractButton::clicked, this, handler);
  connect(decimals_, &QSpinBox::valueChanged, this, &TDOREzuvForm::DecimalsChange);
}

void TDOREzuvForm::CopyBtnClick() {
  QApplication::clipboard()->setText(QString::fromStdString(engine_.Copy()));
}

void TDOREzuvForm::PasteBtnClick() {
  const QMimeData *data = QApplication::clipboard()->mimeData();
  if (!data || !data->hasText())
    return;
  engine_.Paste(data->text().toStdString());
  Refresh();
}

void TDOREzuvForm::CancelBtnClick() {
  cancelled_ = true;
  reject();
}

void TDOREzuvForm::ExitBtnClick() {
  cancelled_ = false;
  accept();
}

// The result goes into the history with its full value; a failed calculation adds nothing.
void TDOREzuvForm::EqualsBtnClick() {
  engine_.Equals();
  if (engine_.ValueDisplay() != ErrorDisplayText)
    history_.Add(engine_.ValueDisplay(), engine_.CurrentValue().value_or(0));
  Refresh();
}

// The only key whose failure reaches the window: the error state is shown, then the
// failure's message in the application's error box.
void TDOREzuvForm::RightBracketBtnClick() {
  try {
    engine_.RightBracket();
    Refresh();
  } catch (const EGeneralError &e) {
    Refresh();
    ErrorMessage(e.Message());
  }
}

void TDOREzuvForm::DecimalsChange(int value) {
  engine_.SetDecimals(value);
  Refresh();
}

void TDOREzuvForm::HistoryBtnClick() {
  historyMenu_->clear();
  const auto &items = history_.Entries();
  for (std::size_t i = 0; i < items.size(); ++i) {
    QAction *item = historyMenu_->addAction(HistoryCaption(i, items[i].Text));
    connect(item, &QAction::triggered, this,
            [this, value = items[i].Value] { HistoryItemClick(value); });
  }
  if (!items.empty())
    historyMenu_->addSeparator();
  QAction *clear = historyMenu_->addAction(QStringLiteral("C&lear History"));
  clear->setObjectName(QStringLiteral("ClearHistoryItem"));
  clear->setEnabled(!items.empty());
  connect(clear, &QAction::triggered, this, [this] { history_.Clear(); });
  QWidget *button = Button("HistoryBtn");
  historyMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TDOREzuvForm::HistoryItemClick(long double value) {
  engine_.PickHistory(value);
  Refresh();
}

void TDOREzuvForm::OptionsBtnClick() {
  QWidget *button = Button("OptionsBtn");
  optionsMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TDOREzuvForm::ThousandsItemClick() {
  engine_.ToggleThousandsSep();
  Refresh();
}

void TDOREzuvForm::MinimizeItemClick() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && !qobject_cast<QMenu *>(w))
      w->showMinimized();
}

QAbstractButton *TDOREzuvForm::KeyboardButton(const QKeyEvent &event) const {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  if (mods == Qt::ControlModifier) {
    if (key == Qt::Key_Insert || key == Qt::Key_C)
      return Button("CopyBtn");
    if (key == Qt::Key_V)
      return Button("PasteBtn");
    return key == Qt::Key_X ? Button("ExitBtn") : nullptr;
  }
  if (mods == Qt::ShiftModifier && key == Qt::Key_Insert)
    return Button("PasteBtn");
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return nullptr;
  if (key == Qt::Key_Backspace)
    return Button("BackSpaceBtn");
  if (key == Qt::Key_Return || key == Qt::Key_Enter)
    return Button("EqualsBtn");
  if (key == Qt::Key_Escape)
    return Button("ExitBtn");
  const QString text = event.text();
  if (text.size() != 1 || text[0].unicode() > 0x7F)
    return nullptr;
  const char ch = static_cast<char>(text[0].unicode());
  if (ch == FormatSettings().DecimalSeparator)
    return Button("PointBtn");
  for (const TCharKey &k : CharKeys)
    if (k.ch == ch)
      return Button(k.button);
  return nullptr;
}

// Sees every key before the control with the focus does (and lets it through afterwards,
// except the keys that close the window and the clipboard keys, which always serve the
// display: the Decimals box would otherwise copy its own number over the display's text, or
// take a pasted number as its value), and hides the hints when they are switched off.
bool TDOREzuvForm::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ToolTip)
    return false;
  auto *widget = qobject_cast<QWidget *>(watched);
  if (!widget || widget->window() != this)
    return false;
  if (type == QEvent::ToolTip)
    return !showHints_;
  // A key travels from the focused control up to the window; act on its first delivery.
  if (widget != (focusWidget() ? focusWidget() : this))
    return false;
  QAbstractButton *button = KeyboardButton(*static_cast<QKeyEvent *>(event));
  if (!button)
    return false;
  button->click();
  return button == Button("ExitBtn") || button == Button("CopyBtn") || button == Button("PasteBtn");
}

bool ShowCalculator(const std::string &caption, long double &value, QWidget *parent) {
  auto form = std::make_unique<TDOREzuvForm>(parent ? parent : QApplication::activeWindow());
  if (!caption.empty())
    form->setWindowTitle(QString::fromStdString(caption));
  form->Start(value);
  form->exec();
  if (const auto current = form->Engine().CurrentValue())
    value = *current;
  const bool result = !form->Cancelled();
  form.reset(); // writes the settings
  return result;
}

} // namespace vezaza
