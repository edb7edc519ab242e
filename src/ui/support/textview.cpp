#include "ui/support/textview.h"

#include "print/pageframe.h"
#include "print/repsys.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/windowplace.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace vezaza {

namespace {

constexpr int ButtonWidth = 85;
constexpr int ButtonHeight = 26;
constexpr int PrintBtnLeft = 11;
constexpr int TabColumns = 8;

// Tabs become spaces up to the next multiple of eight columns, as the viewer shows them.
QString ExpandTabs(const QString &line) {
  QString out;
  for (const QChar c : line) {
    if (c == QLatin1Char('\t'))
      out += QString(TabColumns - out.size() % TabColumns, QLatin1Char(' '));
    else
      out += c;
  }
  return out;
}

// A line wider than the writing area is broken at its last space that fits, else at the last
// character that fits; every piece but the last keeps its trailing break point.
QStringList FitToWidth(const QString &line, const TCanvasFont &font, double width) {
  QStringList pieces;
  QString rest = line;
  while (TextWidth(font, rest) > width && rest.size() > 1) {
    // The longest start that fits (at least one character), by bisection.
    qsizetype fit = 1, tooLong = rest.size();
    while (tooLong - fit > 1) {
      const qsizetype mid = (fit + tooLong) / 2;
      (TextWidth(font, rest.left(mid)) <= width ? fit : tooLong) = mid;
    }
    const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), fit - 1);
    const qsizetype cut = space > 0 ? space + 1 : fit;
    pieces << rest.left(cut);
    rest = rest.mid(cut);
  }
  pieces << rest;
  return pieces;
}

} // namespace

TTFViewForm::TTFViewForm(const QString &fileName, const QString &caption, QWidget *parent)
    : QDialog(parent), FileName(fileName) {
  setObjectName(QStringLiteral("TFViewForm"));
  setWindowTitle(caption.isEmpty() ? fileName : caption);
  CreateControls();
  setMinimumSize(PrintBtnLeft + 2 * ButtonWidth + 3 * Border, ButtonHeight + 80);
  resize(DesignClientWidth, DesignClientHeight);
}

void TTFViewForm::CreateControls() {
  TF = new QPlainTextEdit(this);
  TF->setObjectName(QStringLiteral("TF"));
  TF->setAccessibleName(QStringLiteral("Document text"));
  TF->setReadOnly(true);
  // Read-only but with a caret and selection by mouse and keyboard.
  TF->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  TF->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(10);
  TF->setFont(fixed);
  TF->setTabStopDistance(TabColumns * QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')));

  CloseBtn = new QPushButton(QStringLiteral("&OK"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  PrintBtn = new QPushButton(QStringLiteral("Print"), this);
  PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
  PrintBtn->setToolTip(QStringLiteral("Print Text File"));
  connect(PrintBtn, &QPushButton::clicked, this, &TTFViewForm::PrintBtnClick);
  for (QPushButton *b : {CloseBtn, PrintBtn})
    b->resize(ButtonWidth, ButtonHeight);
}

bool TTFViewForm::LoadFile() {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  // One byte past the limit tells a file that is too large, whatever size it claims.
  const QByteArray bytes = file.read(MaxFileSize + 1);
  if (bytes.size() > MaxFileSize)
    return false;
  // A file that opens but cannot be read (a failing disk, a special file) is not shown empty.
  if (file.error() != QFileDevice::NoError)
    return false;
  QString text = QString::fromUtf8(bytes);
  text.remove(QLatin1Char('\r'));
  TF->setPlainText(text);
  Lines = text.split(QLatin1Char('\n'));
  // A final line break ends the last line; it does not begin another.
  if (!Lines.isEmpty() && Lines.last().isEmpty())
    Lines.removeLast();
  PrintBtn->show();
  return true;
}

void TTFViewForm::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int w = width();
  const int h = height();
  CloseBtn->move(w - CloseBtn->width() - Border, h - CloseBtn->height() - Border);
  PrintBtn->move(PrintBtnLeft, h - PrintBtn->height() - Border);
  TF->setGeometry(Border, Border, w - 2 * Border, h - CloseBtn->height() - 3 * Border);
}

void TTFViewForm::PrintTextFile(TReportCanvas &report) const {
  const QString heading = windowTitle(); // the page frame cuts it to 255 characters
  PrintPageFrame(report, heading);
  const double width = report.GetSectionRight() - report.GetSectionLeft();
  for (const QString &line : Lines) {
    for (const QString &piece : FitToWidth(ExpandTabs(line), report.CurrentFont(), width)) {
      if (report.LinesLeft() < 2) {
        report.NewPage();
        PrintPageFrame(report, heading);
      }
      report.PrintLine(piece);
    }
  }
}

// The viewer closes once the report has finished, whether it was printed, previewed or
// cancelled at its setup.
void TTFViewForm::PrintBtnClick() {
  setResult(QDialog::Accepted);
  RunReport(
      windowTitle(), [this](TReportCanvas &report) { PrintTextFile(report); }, this);
  accept();
}

void ShowTextFile(const std::string &fileName, const std::string &caption, QWidget *parent) {
  const QString name = QString::fromStdString(fileName);
  if (!QFileInfo(name).isFile()) {
    WarningMessage("File Not Found!");
    return;
  }
  if (const qint64 size = QFileInfo(name).size(); size > TTFViewForm::MaxFileSize) {
    ErrorMessage(QStringLiteral("Cannot show %1: the file is %2 MB, more than the %3 MB the text "
                                "viewer opens")
                     .arg(name)
                     .arg(static_cast<double>(size) / (1 << 20), 0, 'f', 1)
                     .arg(TTFViewForm::MaxFileSize >> 20)
                     .toStdString());
    return;
  }
  TTFViewForm form(name, QString::fromStdString(caption), parent);
  if (!form.LoadFile()) {
    WarningMessage("Cannot read file");
    return;
  }
  CentreOnScreen(&form);
  form.exec();
}

} // namespace vezaza
