// The about box: the program's name, version, copyright and description, a summary of this
// computer (memory, processor, system version, registered company and owner), and buttons
// that open the support e-mail address and the web site.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vezaza {

class TKVTLabel;

// Where the about box's two buttons lead.
inline constexpr const char *SupportEmailAddress = "support@vezaza.example";
inline constexpr const char *SupportWebSite = "www.vezaza.example";

class TAboutBox2 : public QDialog {
  Q_OBJECT

public:
  // The box's client size as designed; a larger system font makes it as large as needed.
  static constexpr int DesignWidth = 325;
  static constexpr int DesignHeight = 369;

  // Fills every field: the system information is read afresh for each box.
  explicit TAboutBox2(QWidget *parent = nullptr);

  // Puts the system-information text into Stats and lines its values up.
  void SetSystemInformation(const QString &text);

  void EmailBtnClick();
  void WebBtnClick();
  void OKButtonClick();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void CreateControls();
  QWidget *CreatePanel();
  QWidget *CreateButtonRow();

  TKVTLabel *ProductName = nullptr;
  QLabel *ProgramIcon = nullptr;
  QLabel *Version = nullptr;
  QLabel *Copyright = nullptr;
  QPlainTextEdit *Comments = nullptr;
  QLabel *Image1 = nullptr;
  QPlainTextEdit *Stats = nullptr;
  QPushButton *EmailBtn = nullptr;
  QPushButton *WebBtn = nullptr;
  QPushButton *OKButton = nullptr;
};

// The width of one tab stop at which the tabs of every "label\t...value" line end in the
// same column, so the values line up; the smallest such width not below minimum, found by
// trying each pixel width up to maximum (minimum when none works). labelWidth measures the
// text before a line's first tab.
int AligningTabWidth(const QStringList &lines,
                     const std::function<int(const QString &)> &labelWidth, int minimum,
                     int maximum);

// Shows the about box modally; true when it was closed with OK.
bool ShowAboutBox(QWidget *parent = nullptr);

} // namespace vezaza
