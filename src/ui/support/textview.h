// The text-file viewer: one of the program's plain-text documents in a resizable modal window,
// read-only in a fixed-pitch font, printable through the report system in the common page
// frame.
#pragma once

#include "print/canvas.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace vezaza {

class TTFViewForm : public QDialog {
  Q_OBJECT

public:
  // Client size as designed (an outer size of 639 × 458 with the window frame).
  static constexpr int DesignClientWidth = 631;
  static constexpr int DesignClientHeight = 431;
  // Gap between the controls and the window's edges, in pixels.
  static constexpr int Border = 5;

  // The window caption is caption, or fileName when caption is empty.
  TTFViewForm(const QString &fileName, const QString &caption, QWidget *parent = nullptr);

  // The largest file the viewer reads: a document of plain text is far smaller, and a larger
  // file would take seconds and gigabytes to lay out.
  static constexpr qint64 MaxFileSize = 16 << 20;

  // Reads the file into the viewer; false when it cannot be read or exceeds MaxFileSize.
  bool LoadFile();

  // The viewer's print handler: the page frame headed with the caption, then the file's
  // lines, starting a new framed page whenever fewer than two lines are left.
  void PrintTextFile(TReportCanvas &report) const;

  void PrintBtnClick();

protected:
  // Keeps the buttons on the bottom edge (OK at the right, Print at the left) and lets the
  // text fill the rest, with 5-pixel borders.
  void resizeEvent(QResizeEvent *event) override;

private:
  void CreateControls();

  QString FileName;
  QStringList Lines;
  QPlainTextEdit *TF = nullptr;
  QPushButton *CloseBtn = nullptr;
  QPushButton *PrintBtn = nullptr;
};

// Shows the file in the viewer and returns when the window closes. A missing file gives the
// warning "File Not Found!", a file that exists but cannot be read "Cannot read file"; no
// window opens then. A file larger than TTFViewForm::MaxFileSize is refused in the error box
// ("Cannot show <file>: the file is <size> MB, more than the 16 MB the text viewer opens").
void ShowTextFile(const std::string &fileName, const std::string &caption,
                  QWidget *parent = nullptr);

} // namespace vezaza
