#include "ui/support/aboutbox.h"

#include "core/prefs/preferenceset.h"
#include "core/system/systemfacts.h"
#include "core/system/version.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/kvturl.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/windowplace.h"
#include "ui/pictures/glyphs.h"
#include "ui/pictures/pictures.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vezaza {

namespace {

constexpr int IconSize = 55;
constexpr int ImageSize = 84;

// Returns the same pointer with its own type, so creating, naming and assigning a widget fit in
// one expression.
template <class W> W *Named(W *widget, const char *name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QString FromStd(const std::string &text) {
  return QString::fromStdString(text);
}

// Read-only text in the tool-tip colours.
QPlainTextEdit *InfoBox(const char *name) {
  auto *box = Named(new QPlainTextEdit, name);
  box->setReadOnly(true);
  QPalette pal = box->palette();
  pal.setColor(QPalette::Base, ToQColor(clInfoBk));
  pal.setColor(QPalette::Text, ToQColor(clInfoText));
  box->setPalette(pal);
  return box;
}

QLabel *BoldCentred(const char *name) {
  auto *label = Named(new QLabel, name);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The program's picture: a density with the area between two bounds shaded.
QPixmap ProgramPicture(qreal ratio) {
  // Six pixels less than the label leaves room for its box frame: 84 gives a 78 by 78 picture.
  const int inner = ImageSize - 6;
  return BitmapsPicture(3, QSize(inner, inner), ratio);
}

// Two small range pictures side by side, beside the buttons.
class TPictureStrip : public QWidget {
public:
  // Two 22-pixel cells with a 3-pixel gap: the cells start at x 0 and 25, so the second ends at
  // 47, the width set here.
  TPictureStrip() { setFixedSize(2 * 22 + 3, 22); }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int pictures[] = {1, 2};
    for (int i = 0; i < 2; ++i) {
      const QRectF cell(i * 25, 0, 22, 22);
      painter.setPen(QColor(255, 255, 255, 90));
      painter.setBrush(QColor(255, 255, 255, 235));
      // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is not smeared
      // across two pixels.
      painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
      // The picture sits 2 pixels in from the sides and 3 from the top and bottom, in an 18 by 16
      // area.
      PaintBitmapsPicture(painter, pictures[i], cell.adjusted(2, 3, -2, -3));
    }
  }
};

} // namespace

TAboutBox2::TAboutBox2(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox2"));
  setWindowTitle(QStringLiteral("KVT About Box"));
  setWindowIcon(TKVTDataLite().AppIcon());
  CreateControls();
  SetSystemInformation(FromStd(SystemInformationText(ReadSystemFacts())));
  Comments->setPlainText(FromStd(ProgramComments()));
  ProductName->SetFontColour(ToQColor(PreferenceSet().HeadingColour));
  ProductName->setText(FromStd(vezaza::ProductName()));
  Version->setText(QStringLiteral("Version: ") + FromStd(GetProgramVersion()));
  Copyright->setText(FromStd(LegalCopyright()));
  // Alt+X anywhere in the box acts as OK; a plain X does nothing.
  auto *altX = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_X), this);
  connect(altX, &QShortcut::activated, this, &TAboutBox2::OKButtonClick);
  // Taken after every field is filled, so the hint reflects the real text. A hint of 300 by 400
  // becomes 325 by 400; the size is never smaller than the design.
  const QSize fitted = minimumSizeHint().expandedTo(QSize(DesignWidth, DesignHeight));
  setFixedSize(fitted);
}

void TAboutBox2::CreateControls() {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(9, 9, 9, 9);
  layout->setSpacing(9);
  layout->addWidget(CreatePanel(), 1);
  Stats = InfoBox("Stats");
  Stats->setAccessibleName(QStringLiteral("System information"));
  Stats->setLineWrapMode(QPlainTextEdit::NoWrap);
  // No scroll bars: SetSystemInformation makes the box big enough for all of its text.
  Stats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Stats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(Stats);
  layout->addWidget(CreateButtonRow());
}

QWidget *TAboutBox2::CreatePanel() {
  auto *panel = Named(new QFrame, "Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(0xF3, 0xF5, 0xFA));
  panel->setPalette(pal);

  ProductName = Named(new TKVTLabel, "ProductName");
  ProductName->SetLabelStyle(lsRecessed);
  ProductName->SetTransparent(true);
  QFont heading(QStringLiteral("MS Sans Serif"));
  heading.setPixelSize(16);
  heading.setBold(true);
  ProductName->setFont(heading);
  ProductName->setAlignment(Qt::AlignCenter);

  ProgramIcon = Named(new QLabel, "ProgramIcon");
  ProgramIcon->setFixedSize(IconSize, IconSize);
  ProgramIcon->setPixmap(TKVTDataLite().AppIcon().pixmap(QSize(IconSize, IconSize)));
  Version = BoldCentred("Version");
  Copyright = BoldCentred("Copyright");
  Copyright->setWordWrap(true);
  auto *titles = new QVBoxLayout;
  titles->addWidget(Version);
  titles->addWidget(Copyright);
  auto *iconRow = new QHBoxLayout;
  iconRow->addWidget(ProgramIcon, 0, Qt::AlignTop);
  iconRow->addLayout(titles, 1);

  Comments = InfoBox("Comments");
  Comments->setAccessibleName(QStringLiteral("Comments"));
  Comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // At least as tall as the program picture beside it.
  Comments->setMinimumSize(120, ImageSize);
  Image1 = Named(new QLabel, "Image1");
  Image1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Image1->setFixedSize(ImageSize, ImageSize);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setAutoFillBackground(true);
  Image1->setPixmap(ProgramPicture(devicePixelRatioF()));
  auto *descriptionRow = new QHBoxLayout;
  descriptionRow->addWidget(Comments, 1);
  descriptionRow->addWidget(Image1, 0, Qt::AlignTop);

  auto *layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(ProductName);
  layout->addLayout(iconRow);
  layout->addLayout(descriptionRow, 1);
  return panel;
}

QWidget *TAboutBox2::CreateButtonRow() {
  auto *row = new QWidget;
  EmailBtn = Named(new QPushButton(QStringLiteral("&EMail KVT")), "EmailBtn");
  WebBtn = Named(new QPushButton(QStringLiteral("KVT &Web Site")), "WebBtn");
  OKButton = Named(new QPushButton(QStringLiteral("OK")), "OKButton");
  for (QPushButton *b : {EmailBtn, WebBtn})
    b->setCursor(Qt::PointingHandCursor);
  OKButton->setDefault(true);
  OKButton->setFixedWidth(70);
  connect(EmailBtn, &QPushButton::clicked, this, &TAboutBox2::EmailBtnClick);
  connect(WebBtn, &QPushButton::clicked, this, &TAboutBox2::WebBtnClick);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox2::OKButtonClick);
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new TPictureStrip);
  layout->addStretch();
  layout->addWidget(EmailBtn);
  layout->addWidget(WebBtn);
  layout->addWidget(OKButton);
  return row;
}

namespace {

// Where the tabs after a line's label end, with tab stops every `width` pixels.
int TabEndColumn(const QString &line, int width,
                 const std::function<int(const QString &)> &labelWidth) {
  // A line without a tab gets -1, which both callers treat as a line with no value column.
  const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
  if (firstTab < 0)
    return -1;
  int x = labelWidth(line.left(firstTab));
  // Each consecutive tab moves to the next stop strictly beyond x. With width 40, a label 50 wide
  // ends at 80 after one tab and at 120 after two; a label exactly 80 wide jumps to 120.
  for (qsizetype i = firstTab; i < line.size() && line[i] == QLatin1Char('\t'); ++i)
    x = (x / width + 1) * width;
  return x;
}

} // namespace

int AligningTabWidth(const QStringList &lines,
                     const std::function<int(const QString &)> &labelWidth, int minimum,
                     int maximum) {
  // Starting at 1 or more keeps TabEndColumn from dividing by zero.
  for (int width = std::max(minimum, 1); width <= maximum; ++width) {
    int column = -1;
    bool aligned = true;
    for (const QString &line : lines) {
      const int x = TabEndColumn(line, width, labelWidth);
      if (x < 0)
        continue;
      // column holds the first tabbed line's end. Lines without a tab neither break nor set the
      // alignment, so a list with no tabs counts as aligned at the first width. Example: with a
      // low minimum, labels 30 and 70 wide with one tab each first agree at width 71, where both
      // end at 71.
      aligned = aligned && (column < 0 || x == column);
      column = x;
    }
    if (aligned)
      return width;
  }
  // Reached only when no width up to maximum aligns the lines, or when maximum is below minimum.
  return std::max(minimum, 1);
}

// The box is as wide as the longest line and as high as all lines, so nothing scrolls.
void TAboutBox2::SetSystemInformation(const QString &text) {
  const QFontMetrics fm(Stats->font());
  const auto measure = [&fm](const QString &s) { return fm.horizontalAdvance(s); };
  const QStringList lines = text.split(QLatin1Char('\n'));
  const int tab =
      AligningTabWidth(lines, measure, fm.averageCharWidth() * 4, fm.averageCharWidth() * 40);
  Stats->setTabStopDistance(tab);
  Stats->setPlainText(text);
  int widest = 0;
  for (const QString &line : lines) {
    const int column = TabEndColumn(line, tab, measure);
    const QString value = line.mid(line.lastIndexOf(QLatin1Char('\t')) + 1);
    // A tabbed line is as wide as its tab end plus the text after its last tab; a line without a
    // tab is measured whole.
    widest = std::max(widest, column < 0 ? measure(line) : column + measure(value));
  }
  // Frame width and document margin count on both sides. With frame width 1, margin 4 and 8 lines
  // at 16-pixel spacing, the height is 128 + 10 + 2 = 140.
  const int frame =
      2 * (Stats->frameWidth() + static_cast<int>(Stats->document()->documentMargin()));
  Stats->setMinimumWidth(widest + frame + 4);
  Stats->setFixedHeight(static_cast<int>(lines.size()) * fm.lineSpacing() + frame + 2);
}

void TAboutBox2::EmailBtnClick() {
  // When OpenUrl reports failure, the user gets a warning and the box stays open.
  if (!OpenUrl(usMailto, SupportEmailAddress))
    WarningMessage("Default Mailer not found");
}

void TAboutBox2::WebBtnClick() {
  if (!OpenUrl(usHttp, SupportWebSite))
    WarningMessage("Default Browser not found");
}

void TAboutBox2::OKButtonClick() {
  accept();
}

// A navy gradient behind the panel and the buttons.
void TAboutBox2::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  QLinearGradient gradient(0, 0, 0, height());
  gradient.setColorAt(0, QColor(0x2A, 0x44, 0x86));
  gradient.setColorAt(1, QColor(0x0B, 0x16, 0x3E));
  painter.fillRect(rect(), gradient);
}

bool ShowAboutBox(QWidget *parent) {
  TAboutBox2 box(parent);
  // Centred before exec so it opens in place. Alt+X and OK both accept and make the result true;
  // closing it any other way gives false.
  CentreOnScreen(&box);
  return box.exec() == QDialog::Accepted;
}

} // namespace vezaza
