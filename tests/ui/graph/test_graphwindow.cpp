// The graph window: the figure rendered to a picture (the shading on the range's side of the
// bounds and nowhere else), following the main window's state, Copy and Save in the format the
// file's name asks for, its keys and buttons, its place kept in the settings store and its
// first place beside the main window.
#include "ui/graph/graphwindow.h"

#include "core/graph/graphfixture.h"
#include "core/graph/graphscene.h"
#include "core/numtext/numtext.h"
#include "harness/filesizelimit.h"
#include "harness/modaldriver.h"
#include "ui/controls/testseams.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

// Test failures show texts, lists of names and rectangles as such.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *out) {
  *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QRect &r, std::ostream *out) {
  *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QPoint &p, std::ostream *out) {
  *out << p.x() << ',' << p.y();
}

namespace vezaza {
namespace {

using test::TFileSizeLimit;
using testing::CalcState;
using testing::TInputs;

const QColor Shade(graphink::Shade.R, graphink::Shade.G, graphink::Shade.B);

// Pixels of the shading in columns [x0, x1) of the plot.
int ShadePixels(const QImage &image, const TRectD &plot, double x0, double x1) {
  int n = 0;
  for (int x = std::max(0, static_cast<int>(x0)); x < std::min(image.width(), static_cast<int>(x1));
       ++x)
    for (int y = static_cast<int>(plot.Top); y < static_cast<int>(plot.Bottom()); ++y)
      n += image.pixelColor(x, y) == Shade ? 1 : 0;
  return n;
}

struct Rendered {
  QImage Image;
  TGraphScene Scene;
};

Rendered Render(int d, int r, const TInputs &in) {
  CalcState c(7);
  c.Calculate(d, r, feFixA, in);
  TGraphWindow window;
  window.Follow(c.s);
  Rendered out{window.Picture(), {}};
  out.Scene = LayOutGraph(window.Model(), out.Image.width(), out.Image.height());
  return out;
}

TEST(GraphRendering, ShadingOnlyOnTheRangesSide) {
  struct Case {
    int r;
    bool left, middle, right; // shading left of A, between A and B, right of B
  };
  const Case cases[] = {{rtLess, true, false, false},
                        {rtGreaterEqual, false, true, true},
                        {rtInsideExEx, false, true, false},
                        {rtOutsideInIn, true, false, true},
                        {rtEqual, false, false, false}};
  for (const Case &c : cases) {
    const Rendered g = Render(dkNormal, c.r, {"0", "1", "-1", "1"});
    ASSERT_EQ(g.Image.size(), QSize(720, 480));
    const TRectD &p = g.Scene.Plot;
    const double a = g.Scene.XPixel(-1), b = g.Scene.XPixel(1);
    EXPECT_EQ(ShadePixels(g.Image, p, p.Left, a - 2) > 0, c.left) << c.r;
    EXPECT_EQ(ShadePixels(g.Image, p, a + 2, b - 2) > 0, c.middle) << c.r;
    EXPECT_EQ(ShadePixels(g.Image, p, b + 2, p.Right()) > 0, c.right) << c.r;
  }
}

TEST(GraphRendering, OnlyTheSelectedBarsAreShaded) {
  const Rendered g = Render(dkBinomial, rtInsideInEx, {"0.5", "10", "3", "6"});
  const TRectD &p = g.Scene.Plot;
  for (int k = 0; k <= 10; ++k) {
    const double x = g.Scene.XPixel(k);
    EXPECT_EQ(ShadePixels(g.Image, p, x - 3, x + 3) > 0, k >= 3 && k < 6) << k;
  }
}

// Hypergeometric N = 20, K = 15, n = 10: bars on the counts 5 to 10 only, the range's shaded.
TEST(GraphRendering, HypergeometricBarsOnTheirCounts) {
  const Rendered g = Render(dkHypergeometric, rtInsideInEx, {"20", "15", "6", "8", "10"});
  const TRectD &p = g.Scene.Plot;
  const QColor pale(graphink::PaleBar.R, graphink::PaleBar.G, graphink::PaleBar.B);
  for (int k = 3; k <= 12; ++k) {
    const double x = g.Scene.XPixel(k);
    EXPECT_EQ(ShadePixels(g.Image, p, x - 3, x + 3) > 0, k >= 6 && k < 8) << k;
    // A pale bar stands on every other count of the support.
    int paleAt = 0;
    for (int y = static_cast<int>(p.Top); y < static_cast<int>(p.Bottom()); ++y)
      paleAt += x >= 0 && x < g.Image.width() && g.Image.pixelColor(x, y) == pale ? 1 : 0;
    EXPECT_EQ(paleAt > 0, k >= 5 && k <= 10 && !(k >= 6 && k < 8)) << k;
  }
}

TEST(GraphRendering, AThinTailGetsAMagnifiedInset) {
  const Rendered g = Render(dkNormal, rtGreater, {"0", "1", "3.6", {}});
  ASSERT_TRUE(g.Scene.InsetPlot);
  const TRectD &inset = *g.Scene.InsetPlot;
  // The shading is plain to see in the inset, right of its A line.
  EXPECT_GT(ShadePixels(g.Image, inset, inset.Left, inset.Right()), 300);
}

TEST(GraphWindow, FollowsTheMainWindowsState) {
  CalcState c(7);
  c.Calculate(dkNormal, rtLess, feFixA, {"0", "1", "1.5", {}});
  EXPECT_EQ(GraphWindow(), nullptr);
  FollowGraph(c.s); // no window yet: nothing happens
  EXPECT_EQ(GraphWindow(), nullptr);
  ShowGraph(nullptr, c.s);
  TGraphWindow *window = GraphWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Graph");
  EXPECT_EQ(window->Model().Caption, "P(X < A) = " + c.s.Answer.Text());
  c.s.SelectDistribution(dkPoisson);
  FollowGraph(c.s);
  EXPECT_TRUE(window->Model().Discrete);
  EXPECT_EQ(window->Model().Caption, "P(X < A)"); // the answer went with the change
  ShowGraph(nullptr, c.s);
  EXPECT_EQ(GraphWindow(), window); // one window, raised again
  delete window;
  EXPECT_EQ(GraphWindow(), nullptr);
}

TEST(GraphWindow, CopyAndSave) {
  CalcState c(7);
  c.Calculate(dkChiSquared, rtGreater, feFixA, {"4", {}, "6", {}});
  TGraphWindow window;
  window.Follow(c.s);
  const QImage picture = window.Picture();

  window.findChild<QPushButton *>("CopyBtn")->click();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));

  QTemporaryDir dir;
  const QString png = dir.filePath("graph.png"), svg = dir.filePath("graph.SVG");
  ASSERT_TRUE(window.SaveToFile(png));
  EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));
  ASSERT_TRUE(window.SaveToFile(svg));
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("<?xml"));
  EXPECT_TRUE(text.contains("P(X &gt; A) = "));
  EXPECT_TRUE(text.trimmed().endsWith("</svg>"));
  EXPECT_FALSE(window.SaveToFile(dir.filePath("missing/graph.png")));
  EXPECT_FALSE(window.SaveToFile(dir.filePath("missing/graph.svg")));
}

TEST(GraphWindow, KeepsItsPlace) {
  {
    TGraphWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(530, 410);
    window.move(37, 44);
    QTest::qWait(50);
    window.close();
  }
  const SettingsStore store(ApplicationKey);
  EXPECT_EQ(store.ReadInteger(GraphSection, "Width"), 530);
  EXPECT_EQ(store.ReadInteger(GraphSection, "Height"), 410);
  TGraphWindow again;
  EXPECT_EQ(again.size(), QSize(530, 410));
  EXPECT_EQ(again.pos(), QPoint(37, 44));

  // A stored place smaller than the window may be, or off every screen, is not used.
  SettingsStore(ApplicationKey).WriteInteger(GraphSection, "Width", 20);
  EXPECT_NE(TGraphWindow().width(), 20);
  SettingsStore(ApplicationKey).WriteInteger(GraphSection, "Width", 530);
  SettingsStore(ApplicationKey).WriteInteger(GraphSection, "Left", 90000);
  EXPECT_NE(TGraphWindow().pos().x(), 90000);
}

// ---- Keys, buttons and saving, as a user meets them ----

// The window as a user has it: the figure of a calculated answer, shown and active, with the
// message boxes recorded.
class GraphWindowUse : public ::testing::Test {
protected:
  void SetUp() override {
    TestSeams().Messages = [this](TMessageKind, const std::string &text) {
      Boxes.push_back(text);
      return true;
    };
    c.Calculate(dkNormal, rtLess, feFixA, {"0", "1", "1.96", {}});
    window.Follow(c.s);
    Show();
  }
  void TearDown() override { TestSeams().Messages = nullptr; }

  void Show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget *KeyTarget() { return window.focusWidget() ? window.focusWidget() : &window; }

  // Presses Save…, chooses the format from the dialog's list with the keys when one is given,
  // types the name and presses Return; a question whether to replace a file is answered Yes.
  // `during` runs just before Return.
  void SaveAs(const QString &typed, const QString &filter = {},
              const std::function<void()> &during = {}) {
    test::TModalDriver driver;
    driver.Then<QFileDialog>("the file dialog", [&](QFileDialog &dialog) {
      OpenedIn = dialog.directory().absolutePath();
      if (!filter.isEmpty()) {
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        const int index = types->findText(filter);
        ASSERT_GE(index, 0) << filter.toStdString();
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
          QTest::keyClick(types, Qt::Key_Down);
        ASSERT_EQ(types->currentIndex(), index);
      }
      auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      QTest::mouseClick(name, Qt::LeftButton);
      name->selectAll();
      QTest::keyClicks(name, typed);
      if (during)
        during();
      QTest::keyClick(name, Qt::Key_Return);
    });
    driver.Whenever<QMessageBox>([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
    ASSERT_EQ(driver.Finish(), "");
  }

  testing::CalcState c{7};
  TGraphWindow window;
  std::vector<std::string> Boxes;
  QString OpenedIn; // the folder the file dialog showed first
};

TEST_F(GraphWindowUse, CloseButtonAndEscapeCloseIt) {
  auto *close = window.findChild<QPushButton *>(QStringLiteral("CloseBtn"));
  ASSERT_NE(close, nullptr) << "the window has no Close button";
  EXPECT_EQ(close->text(), "Close");
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // Esc closes it whichever of its controls has the focus.
  for (const char *focus : {"CopyBtn", "SaveBtn", "CloseBtn"}) {
    SCOPED_TRACE(focus);
    Show();
    window.findChild<QWidget *>(QLatin1String(focus))->setFocus();
    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(GraphWindowUse, F1ShowsTheGraphWindowsHelpPage) {
  THelpRequestRecorder recorder;
  QTest::keyClick(KeyTarget(), Qt::Key_F1);
  window.findChild<QWidget *>(QStringLiteral("SaveBtn"))->setFocus();
  QTest::keyClick(KeyTarget(), Qt::Key_F1);
  ASSERT_EQ(recorder.Requests().size(), 2u) << "F1 does nothing";
  for (const THelpRequest &request : recorder.Requests()) {
    EXPECT_EQ(request.Command, hrContext);
    EXPECT_EQ(HelpPageForContext(request.Context), "graph.html");
  }
  EXPECT_TRUE(window.isVisible());
}

// Save… writes the format the name's ending asks for, whatever the filter; a name without an
// ending takes the filter's. Any other ending is refused with the error box and writes nothing.
TEST_F(GraphWindowUse, SaveWritesTheFormatTheNameAsksFor) {
  struct Case {
    const char *typed, *filter;
    const char *written; // the file that must exist, or null when the name is refused
    const char *format;  // "png", "jpeg", "svg" or "pdf"
  };
  const Case cases[] = {
      {"graph.png", nullptr, "graph.png", "png"},
      {"graph.jpg", nullptr, "graph.jpg", "jpeg"},
      {"Graph.JPEG", nullptr, "Graph.JPEG", "jpeg"},
      {"graph.svg", nullptr, "graph.svg", "svg"},
      {"graph.pdf", nullptr, "graph.pdf", "pdf"},
      {"graph.jpg", "SVG drawing (*.svg)", "graph.jpg", "jpeg"},
      {"graph", "JPEG picture (*.jpg *.jpeg)", "graph.jpg", "jpeg"},
      {"graph", "PDF document (*.pdf)", "graph.pdf", "pdf"},
      {"graph", "SVG drawing (*.svg)", "graph.svg", "svg"},
      {"graph.bmp", nullptr, nullptr, nullptr},
      {"graph.txt", nullptr, nullptr, nullptr},
      {"graph.png.gif", nullptr, nullptr, nullptr},
  };
  const QImage picture = window.Picture().convertToFormat(QImage::Format_RGB32);
  for (const Case &k : cases) {
    SCOPED_TRACE(std::string(k.typed) + " / " + (k.filter ? k.filter : "no filter"));
    QTemporaryDir dir;
    Boxes.clear();
    SaveAs(dir.filePath(k.typed), k.filter ? QString::fromLatin1(k.filter) : QString());
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (!k.written) {
      EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
      ASSERT_EQ(Boxes.size(), 1u) << "an unknown ending is not refused";
      EXPECT_EQ(Boxes[0].rfind("Cannot write " + dir.filePath(k.typed).toStdString(), 0), 0u)
          << Boxes[0];
      continue;
    }
    EXPECT_TRUE(Boxes.empty()) << Boxes[0];
    ASSERT_EQ(files, QStringList{QLatin1String(k.written)});
    const QString path = dir.filePath(k.written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::string format = k.format;
    if (format == "png" || format == "jpeg") {
      EXPECT_EQ(QImageReader(path).format().toStdString(), format);
      const QImage read(path);
      ASSERT_EQ(read.size(), picture.size());
      if (format == "png") {
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
      }
    } else if (format == "svg") {
      EXPECT_TRUE(bytes.startsWith("<?xml"));
      EXPECT_TRUE(bytes.contains("<svg"));
      EXPECT_TRUE(bytes.contains("P(X &lt; A) = " + QByteArray::fromStdString(c.s.Answer.Text())));
      EXPECT_TRUE(bytes.trimmed().endsWith("</svg>"));
    } else {
      EXPECT_TRUE(bytes.startsWith("%PDF-"));
      EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
      EXPECT_GT(bytes.size(), 1500);
    }
  }
}

// Save… opens in the folder the last save went to.
TEST_F(GraphWindowUse, SaveOpensWhereTheLastSaveWent) {
  QTemporaryDir first, second;
  SaveAs(first.filePath(QStringLiteral("one.png")));
  SaveAs(second.filePath(QStringLiteral("two.svg")));
  EXPECT_EQ(OpenedIn, QDir(first.path()).absolutePath());
  SaveAs(QStringLiteral("three.pdf"));
  EXPECT_EQ(OpenedIn, QDir(second.path()).absolutePath());
  EXPECT_TRUE(QFile::exists(second.filePath(QStringLiteral("three.pdf"))));
  EXPECT_TRUE(Boxes.empty());
}

// A save that cannot be written says so in the error box and leaves no file behind: a file
// that was there keeps its contents, a folder that does not exist stays missing.
TEST_F(GraphWindowUse, AFailedSaveKeepsTheFileThatWasThere) {
  for (const char *name : {"graph.png", "graph.jpg", "graph.svg", "graph.pdf"}) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("the picture saved before");
    }
    Boxes.clear();
    std::unique_ptr<TFileSizeLimit> full;
    SaveAs(path, {}, [&] { full = std::make_unique<TFileSizeLimit>(512); });
    full.reset();
    ASSERT_EQ(Boxes.size(), 1u) << "a failed write is not reported";
    EXPECT_EQ(Boxes[0].rfind("Cannot write " + path.toStdString(), 0), 0u) << Boxes[0];
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the picture saved before");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    Boxes.clear();
    const QString missing = dir.filePath(QStringLiteral("missing/") + name);
    SaveAs(missing);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].rfind("Cannot write " + missing.toStdString(), 0), 0u) << Boxes[0];
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
  }
}

// The inset's factor is written the way the program writes numbers: in full while short, in
// scientific notation when large; never with a long tail of digits.
TEST_F(GraphWindowUse, InsetFactorInTheProgramsNumberStyle) {
  struct Case {
    int d, r;
    testing::TInputs in;
  };
  const Case cases[] = {
      {dkNormal, rtGreater, {"0", "1", "3.6", {}}},    {dkNormal, rtGreater, {"0", "1", "9", {}}},
      {dkNormal, rtLess, {"0", "1", "-13", {}}},       {dkPoisson, rtGreater, {"4", {}, "40", {}}},
      {dkChiSquared, rtGreater, {"3", {}, "150", {}}},
  };
  const QRegularExpression factor(QStringLiteral("magnified \u00d7([^<]*)<"));
  QTemporaryDir dir;
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Describe(k.d, k.r, feFixA, k.in));
    c.Calculate(k.d, k.r, feFixA, k.in);
    window.Follow(c.s);
    const TGraphModel &m = window.Model();
    ASSERT_TRUE(m.Inset);
    const QString svg = dir.filePath(QStringLiteral("inset.svg"));
    ASSERT_TRUE(window.SaveToFile(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto match = factor.match(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(match.hasMatch());
    const QString text = match.captured(1);
    const QRegularExpression style(
        QStringLiteral("^([1-9][0-9]{0,5}|[1-9](\\.[0-9])?e[1-9][0-9]*)$"));
    EXPECT_TRUE(style.match(text).hasMatch()) << text.toStdString();
    const double expected = m.YMax / m.Inset->YMax;
    EXPECT_NEAR(text.toDouble(), expected, std::max(0.5, expected * 0.05)) << text.toStdString();
  }
}

// The first place: beside the main window in the room of its screen (frame rectangles).
TEST(GraphFirstPlace, BesideTheMainWindow) {
  const QSize preferred(760, 560), least(420, 320), main(571, 409);
  struct Case {
    const char *what;
    QRect room;
    QPoint mainAt;
    QPoint mainAfter;
    QRect graph;
  };
  const Case cases[] = {
      {"right", {0, 0, 1920, 1080}, {0, 0}, {0, 0}, {579, 0, 760, 560}},
      {"left", {0, 0, 1920, 1080}, {1300, 100}, {1300, 100}, {532, 100, 760, 560}},
      {"right, narrowed", {0, 0, 1280, 1024}, {20, 40}, {20, 40}, {599, 40, 681, 560}},
      {"below", {0, 0, 1280, 1024}, {354, 0}, {354, 0}, {354, 417, 760, 560}},
      {"main moves aside", {0, 0, 1280, 1024}, {354, 307}, {0, 307}, {579, 307, 701, 560}},
      {"main moves, second screen",
       {1920, 0, 1280, 1024},
       {2274, 307},
       {1920, 307},
       {2499, 307, 701, 560}},
      {"small screen", {0, 0, 1024, 768}, {226, 179}, {0, 179}, {579, 179, 445, 560}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    const TGraphPlace place = PlaceBesideMain(k.room, QRect(k.mainAt, main), preferred, least);
    EXPECT_EQ(place.MainAt, k.mainAfter);
    EXPECT_EQ(place.Graph, k.graph);
    EXPECT_TRUE(k.room.contains(place.Graph));
    EXPECT_TRUE(k.room.contains(QRect(place.MainAt, main)));
    EXPECT_FALSE(place.Graph.intersects(QRect(place.MainAt, main)));
  }
  // A screen too small for both keeps the graph on the screen, at the edge of the wider side.
  const QRect room(0, 0, 800, 600);
  const TGraphPlace place = PlaceBesideMain(room, QRect({114, 95}, main), preferred, least);
  EXPECT_EQ(place.MainAt, QPoint(114, 95));
  EXPECT_TRUE(room.contains(place.Graph));
  EXPECT_EQ(place.Graph.right(), room.right());
  EXPECT_GE(place.Graph.width(), least.width());
}

} // namespace
} // namespace vezaza
