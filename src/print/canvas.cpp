#include "print/canvas.h"

#include <algorithm>
#include <cmath>

namespace vezaza {

namespace {

// Subscripts and superscripts print at this fraction of the font size, moved down or up by
// these fractions of the full size (in points).
constexpr double scriptScale = 0.7;
constexpr double subscriptDrop = 0.15;
constexpr double superscriptRise = 0.4;
constexpr double pointsPerInch = 72;
// Slack for comparing positions computed along different paths.
constexpr double epsilon = 1e-9;

} // namespace

TReportCanvas::TReportCanvas(const TPageGeometry &geometry)
    : Geometry(geometry), SectionLeft(0), SectionRight(geometry.Width), SectionTop(0),
      SectionBottom(geometry.Height) {
  StartPage();
  Home();
}

void TReportCanvas::StartPage() {
  TReportPage page;
  page.Width = Geometry.Width;
  page.Height = Geometry.Height;
  Pages.push_back(std::move(page));
}

void TReportCanvas::Home() {
  CursorX = SectionLeft;
  CursorBaseline = SectionTop + FontAscent(Font);
  TabIndex = -1;
  LineExtra = 0;
}

void TReportCanvas::SetFont(const QString &name, double points) {
  Font = TCanvasFont{};
  Font.Name = name;
  Font.Points = points;
  Colour = Qt::black;
  Subscript = false;
  Superscript = false;
}

void TReportCanvas::SetSubscript(bool on) {
  Subscript = on;
  if (on)
    Superscript = false;
}

void TReportCanvas::SetSuperscript(bool on) {
  Superscript = on;
  if (on)
    Subscript = false;
}

TCanvasFont TReportCanvas::DrawnFont() const {
  TCanvasFont drawn = Font;
  if (Subscript || Superscript)
    drawn.Points = Font.Points * scriptScale;
  return drawn;
}

double TReportCanvas::DrawnBaseline(double baseline) const {
  if (Subscript)
    return baseline + Font.Points * subscriptDrop / pointsPerInch;
  if (Superscript)
    return baseline - Font.Points * superscriptRise / pointsPerInch;
  return baseline;
}

// Puts one run of text on the page with its left end at x; returns its width.
double TReportCanvas::PutText(const QString &text, double x, double baseline) {
  const TCanvasFont drawn = DrawnFont();
  if (!text.isEmpty())
    Page().Texts.push_back({x, DrawnBaseline(baseline), text, drawn, Colour});
  return TextWidth(drawn, text);
}

// The left end of a text placed between left and right with the given justification.
double TReportCanvas::Place(const QString &text, double left, double right,
                            TPrintJustify justify) const {
  const double width = TextWidth(DrawnFont(), text);
  switch (justify) {
  case pjCentre:
    return (left + right - width) / 2;
  case pjRight:
    return right - width;
  case pjLeft:
    break;
  }
  return left;
}

void TReportCanvas::Print(const QString &text) {
  const QStringList parts = text.split(QLatin1Char('\t'));
  CursorX += PutText(parts.front(), CursorX, CursorBaseline);
  // Text that follows in a cell (a subscript after its letter) joins the cell's run.
  if (!parts.front().isEmpty() && TabIndex >= 0 && TabIndex < static_cast<int>(Tabs.size())) {
    GrowCellHeight();
    JustifyCellRun();
  }
  for (qsizetype i = 1; i < parts.size(); ++i)
    PrintInCell(parts[i]);
}

void TReportCanvas::PrintLine(const QString &text) {
  Print(text);
  NewLine();
}

void TReportCanvas::PrintCentred(const QString &text, double x) {
  PutText(text, x - TextWidth(DrawnFont(), text) / 2, CursorBaseline);
}

void TReportCanvas::PrintHeader(const QString &text, TPrintJustify justify) {
  PutText(text, Place(text, SectionLeft, SectionRight, justify), SectionTop + FontAscent(Font));
}

void TReportCanvas::PrintFooter(const QString &text, TPrintJustify justify) {
  PutText(text, Place(text, SectionLeft, SectionRight, justify), SectionBottom - FontDescent(Font));
}

void TReportCanvas::NewLine() {
  FlushCellBoxes();
  // Cells that reached below the font (subscripts) push the next line down by as much, so
  // the next row's borders meet this row's bottom border.
  CursorBaseline += FontHeight(Font) + LineExtra;
  LineExtra = 0;
  CursorX = SectionLeft;
  TabIndex = -1;
}

void TReportCanvas::NewPage() {
  FlushCellBoxes();
  if (PageHook && !PageHook(CurrentPage() + 1))
    throw EReportAborted{};
  StartPage();
  Home();
}

int TReportCanvas::LinesLeft() const {
  const double height = FontHeight(Font);
  const double room = SectionBottom - (CursorBaseline + FontDescent(Font));
  if (room < -epsilon)
    return 0;
  return 1 + static_cast<int>(std::floor(room / height + epsilon));
}

void TReportCanvas::ClearTabs() {
  Tabs.clear();
  TabIndex = -1;
}

void TReportCanvas::SetTab(double position, TPrintJustify justify, double width, int margin,
                           unsigned boxLines, int shade) {
  double left = position;
  if (position == TabAfterPrevious)
    left = Tabs.empty() ? SectionLeft : Tabs.back().Left + Tabs.back().Width;
  Tabs.push_back({left, width, margin / 100.0, justify, boxLines, shade});
}

void TReportCanvas::SetTabJustificationOverride(std::optional<TPrintJustify> justify) {
  JustifyOverride = justify;
}

void TReportCanvas::PrintTab(const QString &text) {
  PrintInCell(text);
}

// Moves to the next tab cell and prints the text there, cut from the end until it fits
// between the cell's inner margins. Past the last cell the text prints at the cursor.
void TReportCanvas::PrintInCell(const QString &text) {
  ++TabIndex;
  if (TabIndex >= static_cast<int>(Tabs.size())) {
    CursorX += PutText(text, CursorX, CursorBaseline);
    return;
  }
  const TTab &tab = Tabs[TabIndex];
  const double left = tab.Left + tab.Margin;
  const double right = tab.Left + tab.Width - tab.Margin;
  QString shown = text;
  while (!shown.isEmpty() && TextWidth(DrawnFont(), shown) > right - left + epsilon)
    shown.chop(1);
  const double x = Place(shown, left, right, JustifyOverride.value_or(tab.Justify));
  CellFirstText = Page().Texts.size();
  CursorX = x + PutText(shown, x, CursorBaseline);
  GrowCellHeight();
  if (tab.Lines != blNone || tab.Shade > 0)
    PendingBoxes.push_back({tab.Left, tab.Left + tab.Width, tab.Lines, tab.Shade});
}

// The cell's borders reach up to its tallest text, and down below a subscript.
void TReportCanvas::GrowCellHeight() {
  const double drawn = DrawnBaseline(CursorBaseline);
  CellAscent = std::max(CellAscent, CursorBaseline - (drawn - FontAscent(DrawnFont())));
  if (drawn > CursorBaseline)
    CellDescent = std::max(CellDescent, drawn + FontDescent(DrawnFont()) - CursorBaseline);
}

// Places the current cell's runs, from its first to the cursor, as one text by the cell's
// justification between its inner margins (from the left margin when they do not fit).
void TReportCanvas::JustifyCellRun() {
  std::vector<TTextItem> &texts = Page().Texts;
  if (CellFirstText >= texts.size())
    return;
  const TTab &tab = Tabs[TabIndex];
  const double left = tab.Left + tab.Margin, right = tab.Left + tab.Width - tab.Margin;
  const double start = texts[CellFirstText].X, width = CursorX - start;
  double wanted = left;
  switch (JustifyOverride.value_or(tab.Justify)) {
  case pjCentre:
    wanted = (left + right - width) / 2;
    break;
  case pjRight:
    wanted = right - width;
    break;
  case pjLeft:
    break;
  }
  const double shift = std::max(wanted, left) - start;
  for (std::size_t i = CellFirstText; i < texts.size(); ++i)
    texts[i].X += shift;
  CursorX += shift;
}

// Draws the borders and shading of the cells printed on the current line. They reach down to
// the line of the font current when the line ends (or below the lowest subscript, and the
// next line then starts that much lower), so the cells of consecutive rows meet, and up to
// the tallest cell text (a larger first column, as in the tables' heading rows).
void TReportCanvas::FlushCellBoxes() {
  const double top = CursorBaseline - std::max(FontAscent(Font), CellAscent);
  const double descent = std::max(FontDescent(Font), CellDescent);
  const double bottom = CursorBaseline + descent;
  LineExtra = descent - FontDescent(Font);
  for (const TCellBox &box : PendingBoxes) {
    if (box.Shade > 0)
      Page().Shades.push_back({box.Left, top, box.Right, bottom, box.Shade});
    if (box.Lines & blLeft)
      Page().Lines.push_back({box.Left, top, box.Left, bottom});
    if (box.Lines & blTop)
      Page().Lines.push_back({box.Left, top, box.Right, top});
    if (box.Lines & blRight)
      Page().Lines.push_back({box.Right, top, box.Right, bottom});
    if (box.Lines & blBottom)
      Page().Lines.push_back({box.Left, bottom, box.Right, bottom});
  }
  PendingBoxes.clear();
  CellAscent = 0;
  CellDescent = 0;
}

std::vector<TReportPage> TReportCanvas::TakePages() {
  FlushCellBoxes();
  std::vector<TReportPage> pages = std::move(Pages);
  Pages.clear();
  StartPage();
  Home();
  return pages;
}

} // namespace vezaza
