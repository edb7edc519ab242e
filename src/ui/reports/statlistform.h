// The list window: the rows of a combinatorial list in two columns "N" and "Value" with
// grid lines on the read-only colour, the numbers right-aligned in columns wide enough for
// every one of them, an OK button, a Print button that prints exactly the rows shown and a
// "Copy All" button (Ctrl+C copies the rows selected) that puts them on the clipboard as
// tab-separated lines. The Show... operations build the list under the wait window and show
// it modally.
#pragma once

#include "core/reports/statlistrows.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTableView;

namespace vezaza {

class TGridStyle;

class TStatListForm : public QDialog {
  Q_OBJECT

public:
  TStatListForm(TListKind listKind, int n, std::vector<std::string> rows,
                QWidget *parent = nullptr);

  static constexpr int ClientWidth = 315;
  static constexpr int ClientHeight = 361;
  static constexpr int ListHeight = 324;

  TListKind ListKind() const { return Kind; }

public slots:
  // Runs the list report ("Binomial Coefficients", "Factorials" or "Permutations").
  void PrintBtnClick();
  // Puts every row on the clipboard as tab-separated lines.
  void CopyAllBtnClick();

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QTableView *CreateList();
  void MeasureColumns();
  void FitColumns();

  TListKind Kind;
  std::vector<std::string> ListRows;
  QTableView *LB = nullptr;
  QPushButton *OKBtn = nullptr;
  QPushButton *PrintBtn = nullptr;
  QPushButton *CopyAllBtn = nullptr;
  TGridStyle *GridStyle = nullptr;
  // The narrowest each column may be: its designed width or its widest text.
  int NumberWidth = 0;
  int ValueWidth = 0;
};

// Runs build while the wait window is on screen; the wait window closes also when build
// throws, and the error goes on to the caller.
std::vector<std::string>
BuildUnderWaitWindow(const std::function<std::vector<std::string>()> &build);

// Builds the list for 0 .. n (the caller keeps n within 0..1547), of the exact values when
// exact, and shows it; returns when the list window is closed. listKind: 0 binomial
// coefficients, 1 factorials, 2 permutations.
void ShowStatList(int listKind, int n, bool exact = false);
void ShowBinomialCoefficients(int n);
void ShowFactorials(int n);
void ShowPermutations(int n);

} // namespace vezaza
