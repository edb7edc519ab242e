// The report canvas: the page-layout operations every print handler uses, in inches. It lays
// the report out into held pages (display lists) that the preview, a printer or a PDF file
// draw later with one paint routine.
//
// The cursor is the left end of the current line's baseline. A line is as high as the
// current font (ascent + descent): Home puts the first baseline one ascent below the top of
// the writing area, NewLine moves it down by one line of the font current at that moment.
// There is no automatic page break; handlers test LinesLeft() and call NewPage themselves.
#pragma once

#include "print/pagegeometry.h"
#include "print/reportpage.h"

#include <functional>
#include <optional>
#include <vector>

namespace vezaza {

enum TPrintJustify { pjLeft, pjCentre, pjRight };

// Border lines of a tab cell, combined with |.
enum TBoxLines : unsigned {
  blNone = 0,
  blLeft = 1,
  blTop = 2,
  blRight = 4,
  blBottom = 8,
  blAll = 15
};

// SetTab position marker: the new cell starts at the previous cell's right edge (at the
// left edge of the writing area for the first cell).
inline constexpr double TabAfterPrevious = -1;

// Raised inside the canvas when the user cancels a report between pages; the report run
// catches it and drops the pages.
struct EReportAborted {};

class TReportCanvas {
public:
  // Called when a page begins (its number, from 1); returning false aborts the report.
  using TPageHook = std::function<bool(int page)>;

  explicit TReportCanvas(const TPageGeometry &geometry);

  double PageWidth() const { return Geometry.Width; }
  double PageHeight() const { return Geometry.Height; }
  double UnprintableLeft() const { return Geometry.UnprintableLeft; }
  double UnprintableRight() const { return Geometry.UnprintableRight; }
  double UnprintableTop() const { return Geometry.UnprintableTop; }
  double UnprintableBottom() const { return Geometry.UnprintableBottom; }

  // The writing area, as distances from the sheet's left and top edges.
  void SetSectionLeft(double x) { SectionLeft = x; }
  void SetSectionRight(double x) { SectionRight = x; }
  void SetSectionTop(double y) { SectionTop = y; }
  void SetSectionBottom(double y) { SectionBottom = y; }
  double GetSectionLeft() const { return SectionLeft; }
  double GetSectionRight() const { return SectionRight; }
  double GetSectionTop() const { return SectionTop; }
  double GetSectionBottom() const { return SectionBottom; }
  void Home();

  // SetFont also resets every style to off and the colour to black.
  void SetFont(const QString &name, double points);
  void SetBold(bool on) { Font.Bold = on; }
  void SetItalic(bool on) { Font.Italic = on; }
  void SetUnderline(bool on) { Font.Underline = on; }
  void SetStrikeout(bool on) { Font.StrikeOut = on; }
  // Subscript and superscript exclude each other.
  void SetSubscript(bool on);
  void SetSuperscript(bool on);
  void SetFontColour(const QColor &colour) { Colour = colour; }
  const TCanvasFont &CurrentFont() const { return Font; }
  double LineHeight() const { return FontHeight(Font); }

  void Print(const QString &text);
  void PrintLine(const QString &text);
  void PrintCentred(const QString &text, double x);
  void PrintHeader(const QString &text, TPrintJustify justify);
  void PrintFooter(const QString &text, TPrintJustify justify);
  void NewLine();
  void NewPage();
  int LinesLeft() const;
  int CurrentPage() const { return static_cast<int>(Pages.size()); }
  double XPos() const { return CursorX; }
  double Baseline() const { return CursorBaseline; }

  void ClearTabs();
  // margin: inner margin on each side in hundredths of an inch; shade: grey percentage.
  void SetTab(double position, TPrintJustify justify, double width, int margin, unsigned boxLines,
              int shade);
  void PrintTab(const QString &text);
  void SetTabJustificationOverride(std::optional<TPrintJustify> justify);

  void SetPageHook(TPageHook hook) { PageHook = std::move(hook); }
  // Ends the layout and hands over the held pages.
  std::vector<TReportPage> TakePages();

private:
  struct TTab {
    double Left, Width, Margin;
    TPrintJustify Justify;
    unsigned Lines;
    int Shade;
  };
  struct TCellBox {
    double Left, Right;
    unsigned Lines;
    int Shade;
  };

  TReportPage &Page() { return Pages.back(); }
  TCanvasFont DrawnFont() const;
  double DrawnBaseline(double baseline) const;
  double PutText(const QString &text, double x, double baseline);
  double Place(const QString &text, double left, double right, TPrintJustify justify) const;
  void PrintInCell(const QString &text);
  void GrowCellHeight();
  void JustifyCellRun();
  void FlushCellBoxes();
  void StartPage();

  TPageGeometry Geometry;
  double SectionLeft = 0, SectionRight = 0, SectionTop = 0, SectionBottom = 0;
  double CursorX = 0, CursorBaseline = 0;
  TCanvasFont Font;
  QColor Colour = Qt::black;
  bool Subscript = false, Superscript = false;
  std::vector<TTab> Tabs;
  int TabIndex = -1;
  std::optional<TPrintJustify> JustifyOverride;
  std::vector<TCellBox> PendingBoxes;
  double CellAscent = 0;  // tallest cell text above the baseline on the current line
  double CellDescent = 0; // deepest cell text below the baseline (a subscript)
  double LineExtra = 0;   // how much deeper than the font the ended line's cells reached
  // The current cell's text runs (from this index of the page's texts on), placed together
  // by the cell's justification when text follows in the same cell.
  std::size_t CellFirstText = 0;
  std::vector<TReportPage> Pages;
  TPageHook PageHook;
};

// The print handler of a report: lays the whole report out on the canvas.
using TPrintHandler = std::function<void(TReportCanvas &report)>;

} // namespace vezaza
