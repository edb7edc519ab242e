#include "ui/reports/statlistform.h"

#include "core/prefs/preferenceset.h"
#include "print/repsys.h"
#include "print/statlist.h"
#include "ui/controls/qtcolour.h"
#include "ui/reports/waitform.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cstdlib>

namespace vezaza {

// Draws the list's grid lines in its own colour.
class TGridStyle : public QProxyStyle {
public:
  QColor Colour;

  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *returnData) const override {
    if (hint == SH_Table_GridLineColor)
      return static_cast<int>(Colour.rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

namespace {

constexpr int numberColumnWidth = 65;
constexpr int valueColumnWidth = 248;
constexpr int headerHeight = 17;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int buttonInset = 8;
// Room around a cell's text: the item's own margins, the grid line and a little air.
constexpr int cellPadding = 12;

// The rows "i|value" as two columns, split at the first "|"; a row without one shows its
// whole text under "N".
class TStatListModel : public QAbstractTableModel {
public:
  explicit TStatListModel(const std::vector<std::string> &rows, QObject *parent)
      : QAbstractTableModel(parent), Rows(rows) {}

  int rowCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
  }
  int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 2; }

  QVariant data(const QModelIndex &index, int role) const override {
    if (role == Qt::TextAlignmentRole)
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !index.isValid())
      return {};
    const std::string &row = Rows[static_cast<std::size_t>(index.row())];
    const std::size_t bar = row.find('|');
    if (index.column() == 0)
      return QString::fromStdString(row.substr(0, bar));
    return bar == std::string::npos ? QString() : QString::fromStdString(row.substr(bar + 1));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
      return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("N") : QStringLiteral("Value");
  }

private:
  const std::vector<std::string> &Rows;
};

// The list view; Ctrl+C copies the rows selected (all of them after Ctrl+A) as tab-separated
// lines instead of the text of the current cell.
class TStatListView : public QTableView {
public:
  TStatListView(const std::vector<std::string> &rows, QWidget *parent)
      : QTableView(parent), Rows(rows) {}

protected:
  void keyPressEvent(QKeyEvent *event) override {
    if (!event->matches(QKeySequence::Copy)) {
      QTableView::keyPressEvent(event);
      return;
    }
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<std::string> copied;
    copied.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex &index : selected)
      copied.push_back(Rows[static_cast<std::size_t>(index.row())]);
    if (!copied.empty())
      QApplication::clipboard()->setText(QString::fromStdString(RowsAsTabText(copied)));
    event->accept();
  }

private:
  const std::vector<std::string> &Rows;
};

// The system's grey-text colour. Where that grey is too light to show on the list's
// background (some desktop styles use a pale grey for disabled text), a grey halfway between
// it and the text colour.
QColor GridColour(const QColor &background, const QColor &text) {
  constexpr int leastContrast = 64;
  const QColor grey = ToQColor(clGrayText);
  if (std::abs(grey.lightness() - background.lightness()) >= leastContrast)
    return grey;
  return QColor((grey.red() + text.red()) / 2, (grey.green() + text.green()) / 2,
                (grey.blue() + text.blue()) / 2);
}

QPushButton *Button(const char *name, const QString &caption, QWidget *parent) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->resize(buttonWidth, buttonHeight);
  return button;
}

} // namespace

TStatListForm::TStatListForm(TListKind listKind, int n, std::vector<std::string> rows,
                             QWidget *parent)
    : QDialog(parent), Kind(listKind), ListRows(std::move(rows)) {
  setObjectName(QStringLiteral("StatListForm"));
  setWindowTitle(QString::fromStdString(ListCaption(listKind, n)));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  setFixedSize(ClientWidth, ClientHeight);
  LB = CreateList();
  const int buttonTop = ListHeight + (ClientHeight - ListHeight - buttonHeight) / 2;
  PrintBtn = Button("PrintBtn", QStringLiteral("Print"), this);
  PrintBtn->move(buttonInset, buttonTop);
  CopyAllBtn = Button("CopyAllBtn", QStringLiteral("Copy All"), this);
  CopyAllBtn->move((ClientWidth - buttonWidth) / 2, buttonTop);
  CopyAllBtn->setToolTip(QStringLiteral("Copy the whole list to the clipboard"));
  OKBtn = Button("OKBtn", QStringLiteral("OK"), this);
  OKBtn->move(ClientWidth - buttonInset - buttonWidth, buttonTop);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &TStatListForm::accept);
  connect(PrintBtn, &QPushButton::clicked, this, &TStatListForm::PrintBtnClick);
  connect(CopyAllBtn, &QPushButton::clicked, this, &TStatListForm::CopyAllBtnClick);
  CentreOnScreen(this);
}

QTableView *TStatListForm::CreateList() {
  auto *list = new TStatListView(ListRows, this);
  list->setObjectName(QStringLiteral("LB"));
  list->setAccessibleName(QStringLiteral("List"));
  list->setGeometry(0, 0, ClientWidth, ListHeight);
  GridStyle = new TGridStyle;
  GridStyle->setParent(list);
  list->setStyle(GridStyle);
  list->setModel(new TStatListModel(ListRows, list));
  list->setShowGrid(true);
  list->setGridStyle(Qt::SolidLine);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setWordWrap(false);
  // The columns normally fit the view; a font too wide for it scrolls rather than cuts.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Every row is one line high: the view never measures the rows, so long lists open and
  // scroll at once.
  QHeaderView *rowsHeader = list->verticalHeader();
  rowsHeader->hide();
  rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
  rowsHeader->setDefaultSectionSize(list->fontMetrics().height() + 4);
  QHeaderView *heads = list->horizontalHeader();
  heads->setFixedHeight(headerHeight);
  heads->setSectionResizeMode(QHeaderView::Fixed);
  heads->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  heads->setHighlightSections(false);
  heads->resizeSection(0, numberColumnWidth);
  heads->resizeSection(1, valueColumnWidth);
  list->viewport()->installEventFilter(this);
  return list;
}

// Each column is as wide as its widest text (measured once: the rows never change), and at
// least as wide as designed.
void TStatListForm::MeasureColumns() {
  const QFontMetrics metrics(LB->font());
  const QFontMetrics headMetrics(LB->horizontalHeader()->font());
  int number = headMetrics.horizontalAdvance(QStringLiteral("N"));
  int value = headMetrics.horizontalAdvance(QStringLiteral("Value"));
  const auto advance = [&metrics](const std::string &text) {
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
  for (const std::string &row : ListRows) {
    const std::size_t bar = row.find('|');
    number = std::max(number, advance(row.substr(0, bar)));
    if (bar != std::string::npos)
      value = std::max(value, advance(row.substr(bar + 1)));
  }
  NumberWidth = std::max(numberColumnWidth, number + cellPadding);
  ValueWidth = value + cellPadding;
}

// The number column keeps its width; the value column takes the rest of the view, so that no
// column is pushed out of sight while both fit.
void TStatListForm::FitColumns() {
  QHeaderView *heads = LB->horizontalHeader();
  heads->resizeSection(0, NumberWidth);
  heads->resizeSection(1, std::max(ValueWidth, LB->viewport()->width() - NumberWidth));
}

bool TStatListForm::eventFilter(QObject *watched, QEvent *event) {
  if (LB && watched == LB->viewport() && event->type() == QEvent::Resize && NumberWidth > 0)
    FitColumns();
  return QDialog::eventFilter(watched, event);
}

void TStatListForm::showEvent(QShowEvent *event) {
  // The list takes the read-only colour of the preferences when the window opens. The view
  // paints its cells on its viewport, which under an application style sheet keeps a palette
  // of its own instead of inheriting the view's: both get the colour.
  QPalette palette = LB->palette();
  palette.setColor(QPalette::Base, ToQColor(PreferenceSet().ReadOnlyColour));
  LB->setPalette(palette);
  QPalette viewportPalette = LB->viewport()->palette();
  viewportPalette.setColor(QPalette::Base, palette.color(QPalette::Base));
  LB->viewport()->setPalette(viewportPalette);
  GridStyle->Colour = GridColour(palette.color(QPalette::Base), palette.color(QPalette::Text));
  // Measured now that the list's font is final.
  MeasureColumns();
  FitColumns();
  QDialog::showEvent(event);
}

void TStatListForm::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
    MinimiseApplication();
}

void TStatListForm::PrintBtnClick() {
  const QString caption = windowTitle();
  RunReport(
      QString::fromStdString(ListReportTitle(Kind)),
      [this, caption](TReportCanvas &report) { PrintList(report, caption, Kind, ListRows); }, this);
}

void TStatListForm::CopyAllBtnClick() {
  QApplication::clipboard()->setText(QString::fromStdString(RowsAsTabText(ListRows)));
}

std::vector<std::string>
BuildUnderWaitWindow(const std::function<std::vector<std::string>()> &build) {
  ShowWaitWindow();
  std::vector<std::string> rows;
  try {
    rows = build();
  } catch (...) {
    HideWaitWindow();
    throw;
  }
  HideWaitWindow();
  return rows;
}

void ShowStatList(int listKind, int n, bool exact) {
  std::vector<std::string> rows =
      BuildUnderWaitWindow([&] { return BuildStatList(listKind, n, exact); });
  TStatListForm form(static_cast<TListKind>(listKind), n, std::move(rows),
                     QApplication::activeWindow());
  form.exec();
}

void ShowBinomialCoefficients(int n) {
  ShowStatList(lkBinomialCoefficients, n);
}

void ShowFactorials(int n) {
  ShowStatList(lkFactorials, n);
}

void ShowPermutations(int n) {
  ShowStatList(lkPermutations, n);
}

} // namespace vezaza
