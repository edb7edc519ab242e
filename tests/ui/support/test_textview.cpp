// The text-file viewer: missing and unreadable files, the caption rule, the resizing rule,
// and printing through the report system with the frame on every page.
#include "harness/modaldriver.h"
#include "print/pageframe.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"
#include "ui/support/textview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdlib>

using namespace vezaza;
using vezaza::test::FindText;

namespace {

const TPageGeometry letter{8.5, 11, 0, 0, 0, 0};

class TextViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    TestSeams().Messages = [this](TMessageKind kind, const std::string &text) {
      messages.push_back({kind, text});
      return true;
    };
    savedRepSys = {RepSys().SystemSetups, RepSys().OverrideSetup, RepSys().OverridePreview};
  }
  void TearDown() override {
    TestSeams().Messages = nullptr;
    RepSys().SystemSetups = savedRepSys.setups;
    RepSys().OverrideSetup = savedRepSys.setup;
    RepSys().OverridePreview = savedRepSys.preview;
  }
  QString Write(const char *name, const QByteArray &text) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  static QByteArray NumberedLines(int count) {
    QByteArray text;
    for (int i = 1; i <= count; ++i)
      text += "Line " + QByteArray::number(i) + "\n";
    return text;
  }
  // Runs ShowTextFile; act works on the viewer once it is open, then the viewer is closed.
  // Returns whether a viewer opened.
  static bool Show(const QString &path, const char *caption,
                   std::function<void(TTFViewForm &)> act = {}) {
    bool opened = false;
    vezaza::test::TModalDriver driver;
    driver.Whenever<TTFViewForm>([&](TTFViewForm &form) {
      opened = true;
      if (act)
        act(form);
      if (form.isVisible())
        form.reject();
    });
    ShowTextFile(path.toStdString(), caption);
    EXPECT_EQ(driver.Finish(), "");
    return opened;
  }

  QTemporaryDir dir;
  std::vector<std::pair<TMessageKind, std::string>> messages;
  struct {
    std::set<TSystemSetup> setups;
    TSetupHook setup;
    TPreviewHook preview;
  } savedRepSys;
};

TEST_F(TextViewTest, MissingFileWarnsAndOpensNoWindow) {
  EXPECT_FALSE(Show(dir.filePath("Absent.Txt"), "README File"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, TMessageKind::Warning);
  EXPECT_EQ(messages[0].second, "File Not Found!");
}

// A link to a file of the process file system that has no read operation: file modes would
// not stop a test run as root.
TEST_F(TextViewTest, UnreadableFileWarnsAndOpensNoWindow) {
  const QString path = dir.filePath("Locked.Txt");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/clear_refs"), path));
  EXPECT_FALSE(Show(path, "Locked"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, "Cannot read file");
}

// A document larger than the viewer opens (sparse files: their size costs no disk) is refused
// in the error box, which says what and why; no viewer opens.
TEST_F(TextViewTest, OversizedFileIsRefusedWithItsSize) {
  const std::pair<qint64, const char *> cases[] = {{TTFViewForm::MaxFileSize + 1, "16.0"},
                                                   {300LL << 20, "300.0"}};
  for (const auto &[size, shown] : cases) {
    messages.clear();
    const QString path = dir.filePath(QStringLiteral("WhatsNew%1.Txt").arg(size));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    file.close();
    EXPECT_FALSE(Show(path, "What's New")) << size;
    ASSERT_EQ(messages.size(), 1u) << size;
    EXPECT_EQ(messages[0].first, TMessageKind::Error);
    EXPECT_EQ(messages[0].second, "Cannot show " + path.toStdString() + ": the file is " + shown +
                                      " MB, more than the 16 MB the text viewer opens");
  }
}

TEST_F(TextViewTest, ShowsTheFileUnderItsCaptionOrItsName) {
  const QString path = Write("Readme.Txt", "first\r\nsecond\tcolumn\n");
  for (const char *caption : {"README File", ""}) {
    QString title, text;
    bool readOnly = false, fixedPitch = false;
    EXPECT_TRUE(Show(path, caption, [&](TTFViewForm &form) {
      title = form.windowTitle();
      auto *tf = form.findChild<QPlainTextEdit *>("TF");
      text = tf->toPlainText();
      readOnly = tf->isReadOnly();
      fixedPitch = QFontInfo(tf->font()).fixedPitch();
      form.findChild<QPushButton *>("CloseBtn")->click();
    }));
    EXPECT_EQ(title, *caption ? QString(caption) : path);
    EXPECT_EQ(text, "first\nsecond\tcolumn\n");
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(fixedPitch);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(TextViewTest, ResizingKeepsButtonsOnTheBottomEdgeAndTextFillingTheRest) {
  TTFViewForm form(Write("a.txt", "a\n"), "A");
  ASSERT_TRUE(form.LoadFile());
  auto *tf = form.findChild<QPlainTextEdit *>("TF");
  auto *close = form.findChild<QPushButton *>("CloseBtn");
  auto *print = form.findChild<QPushButton *>("PrintBtn");
  form.show(); // a hidden window gets its resize events only when shown
  EXPECT_EQ(form.size(), QSize(631, 431));
  for (const QSize size : {QSize(631, 431), QSize(900, 700), QSize(400, 260)}) {
    form.resize(size);
    const int w = size.width(), h = size.height();
    EXPECT_EQ(close->geometry(), QRect(w - 85 - 5, h - 26 - 5, 85, 26)) << w << "x" << h;
    EXPECT_EQ(print->geometry(), QRect(11, h - 26 - 5, 85, 26)) << w << "x" << h;
    EXPECT_EQ(tf->geometry(), QRect(5, 5, w - 10, h - 26 - 15)) << w << "x" << h;
  }
}

// The number of body lines that fit on one page by the viewer's rule: a line is printed only
// while at least two lines are left.
int LinesPerPage(const QString &heading) {
  TReportCanvas canvas(letter);
  PrintPageFrame(canvas, heading);
  int lines = 0;
  while (canvas.LinesLeft() >= 2) {
    canvas.PrintLine(QStringLiteral("x"));
    ++lines;
  }
  return lines;
}

TEST_F(TextViewTest, TwoHundredLinesPrintOverSeveralFramedPages) {
  const QString path = Write("Long.Txt", NumberedLines(200));
  TTFViewForm form(path, "");
  ASSERT_TRUE(form.LoadFile());
  const std::vector<TReportPage> pages =
      *GenerateReport([&](TReportCanvas &r) { form.PrintTextFile(r); }, letter, {}, nullptr);
  const int perPage = LinesPerPage(path);
  ASSERT_GT(perPage, 10);
  ASSERT_EQ(static_cast<int>(pages.size()), (200 + perPage - 1) / perPage);
  ASSERT_GE(pages.size(), 2u);
  int next = 1;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // The heading (the file name, since the caption is empty) and the footer's page number.
    EXPECT_TRUE(FindText(pages[p], path)) << "page " << p + 1;
    int onPage = 0;
    double lastBaseline = -1;
    for (const TTextItem &t : pages[p].Texts) {
      if (!t.Text.startsWith("Line "))
        continue;
      EXPECT_EQ(t.Text, QStringLiteral("Line %1").arg(next)) << "page " << p + 1;
      EXPECT_GT(t.Baseline, lastBaseline);
      lastBaseline = t.Baseline;
      ++next;
      ++onPage;
    }
    if (p + 1 < pages.size()) {
      EXPECT_EQ(onPage, perPage) << "page " << p + 1;
    }
  }
  EXPECT_EQ(next, 201);
}

TEST_F(TextViewTest, EmptyFilePrintsOneFramedPage) {
  TTFViewForm form(Write("Empty.Txt", ""), "What's New File");
  ASSERT_TRUE(form.LoadFile());
  const auto pages =
      *GenerateReport([&](TReportCanvas &r) { form.PrintTextFile(r); }, letter, {}, nullptr);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(FindText(pages[0], "What's New File"));
}

// Tabs become spaces to the next eighth column; a line wider than the writing area is broken
// at spaces into pieces that each fit.
TEST_F(TextViewTest, TabsExpandAndLongLinesBreakToFitThePage) {
  QByteArray longLine;
  for (int i = 0; i < 60; ++i)
    longLine += "word" + QByteArray::number(i) + " ";
  TTFViewForm form(Write("Wide.Txt", "ab\tc\n" + longLine + "\n"), "Wide");
  ASSERT_TRUE(form.LoadFile());
  double right = 0;
  const auto pages = *GenerateReport(
      [&](TReportCanvas &r) {
        form.PrintTextFile(r);
        right = r.GetSectionRight();
      },
      letter, {}, nullptr);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(FindText(pages[0], "ab      c"));
  QString joined;
  int pieces = 0;
  for (const TTextItem &t : pages[0].Texts) {
    if (!t.Text.startsWith("word"))
      continue;
    ++pieces;
    joined += t.Text;
    EXPECT_LE(t.X + TextWidth(t.Font, t.Text), right + 1e-9) << t.Text.toStdString();
  }
  EXPECT_GE(pieces, 2);
  EXPECT_EQ(joined, QString::fromLatin1(longLine));
}

TEST_F(TextViewTest, PrintRunsTheReportUnderTheCaptionAndClosesTheViewer) {
  std::vector<TReportPage> previewed;
  RepSys().SystemSetups.erase(ssAllowSetup);
  RepSys().OverridePreview = [&](TRepSys &r, const std::vector<TReportPage> &pages, QObject *) {
    EXPECT_EQ(r.TitlePreview, "License Agreement");
    EXPECT_EQ(r.TitleStatus, "Report Status for License Agreement");
    previewed = pages;
  };
  const QString path = Write("License.Txt", "MIT License\n");
  EXPECT_TRUE(Show(path, "License Agreement", [](TTFViewForm &form) {
    form.findChild<QPushButton *>("PrintBtn")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }));
  ASSERT_EQ(previewed.size(), 1u);
  EXPECT_TRUE(FindText(previewed[0], "License Agreement"));
  EXPECT_TRUE(FindText(previewed[0], "MIT License"));
}

TEST_F(TextViewTest, CancellingTheReportSetupStillClosesTheViewer) {
  int setups = 0;
  RepSys().SystemSetups.insert(ssAllowSetup);
  RepSys().OverrideSetup = [&](TRepSys &, TSetupMode, int, QObject *) {
    ++setups;
    return false;
  };
  RepSys().OverridePreview = [](TRepSys &, const std::vector<TReportPage> &, QObject *) {
    ADD_FAILURE() << "a cancelled report shows no preview";
  };
  EXPECT_TRUE(Show(Write("Readme.Txt", "text\n"), "README File", [](TTFViewForm &form) {
    form.findChild<QPushButton *>("PrintBtn")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }));
  EXPECT_EQ(setups, 1);
}

// The program's own documents, copied next to it by the build, open under the captions the
// menu gives them and fit the viewer's width without scrolling sideways.
TEST_F(TextViewTest, ProgramDocumentsOpenNextToTheProgram) {
  const char *binDir = std::getenv("VEZAZA_BIN_DIR");
  if (!binDir)
    GTEST_SKIP() << "VEZAZA_BIN_DIR is not set (run through CTest)";
  const std::pair<const char *, const char *> documents[] = {{"License.Txt", "License Agreement"},
                                                             {"Readme.Txt", "README File"},
                                                             {"PDFNew.Txt", "What's New File"}};
  for (const auto &[file, caption] : documents) {
    QString text;
    int sideways = -1;
    EXPECT_TRUE(Show(QDir(binDir).filePath(file), caption, [&](TTFViewForm &form) {
      auto *tf = form.findChild<QPlainTextEdit *>("TF");
      text = tf->toPlainText();
      sideways = tf->horizontalScrollBar()->maximum();
    })) << file;
    EXPECT_GT(text.size(), 500) << file;
    EXPECT_EQ(sideways, 0) << file;
  }
  EXPECT_TRUE(messages.empty());
}

} // namespace
