// The help pages as compiled into the program: the topic map, the Contents tree, the links
// between pages, the Index and Find.
#include "ui/help/helpcatalogue.h"
#include "ui/help/helptopics.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <set>

namespace vezaza {
namespace {

// Every test here that uses the program's own compiled pages goes through this one catalogue; the
// Index and Find tests that need small fixed inputs build their own THelpCatalogue from sample
// pages instead.
const THelpCatalogue &Catalogue() {
  return THelpCatalogue::Instance();
}

// HelpPageForContext gives a std::string, so the name is turned into a QString here to compare it
// with catalogue file names and with HelpContentsPage.
QString PageOf(int context) {
  return QString::fromStdString(HelpPageForContext(context));
}

struct MappedTopic {
  int Context;
  const char *Title;
};

// Every context number the windows carry and the title of the page it must open.
const MappedTopic MappedTopics[] = {
    {1500, "Report Setup"},
    {1501, "Report Preview"},
    {2000, "Resources Used"},
    {2001, "Contact"},
    {5000, "The Main Window"},
    {5010, "Choosing a Distribution"},
    {5020, "Range Types"},
    {5030, "Decimal Places"},
    {5040, "Parameters and Bounds"},
    {5050, "The Answer and the Calculate Button"},
    {5060, "Fix End: Fix A and Fix B"},
    {5200, "The Toolbar"},
    {5300, "The Status Bar"},
    {5400, "The Graph Window"},
    {6000, "The Preferences Dialog"},
    {6010, "Tool Tips"},
    {6020, "Flat Buttons and Combo Boxes"},
    {6030, "Colours"},
    {6040, "Default 1 (Enhanced)"},
    {6050, "Default 2 (Conservative)"},
    {6060, "High Precision Answers"},
    {7000, "Tutorial"},
};

// The expected list is built in table order, and MappedHelpContexts must equal it exactly, so the
// table has to list the same numbers in the same order, with none missing and none extra. An
// ASSERT inside the loop ends the whole test, so a page missing for one number leaves the later
// numbers unchecked.
TEST(HelpTopics, EveryContextNumberOpensItsPage) {
  std::vector<int> expected;
  for (const auto &topic : MappedTopics) {
    SCOPED_TRACE(topic.Context);
    expected.push_back(topic.Context);
    const THelpPage *page = Catalogue().Page(PageOf(topic.Context));
    ASSERT_NE(page, nullptr) << PageOf(topic.Context).toStdString();
    EXPECT_EQ(page->Title.toStdString(), topic.Title);
  }
  EXPECT_EQ(MappedHelpContexts(), expected);
}

// Several of these numbers sit just beside mapped ones (1499, 5001, 6001, 7001). Each must still
// fall back to the Contents page, which shows that lookup matches exact numbers rather than the
// nearest number or a range.
TEST(HelpTopics, UnknownNumbersOpenTheContentsPage) {
  for (int context : {0, -1, 1, 1499, 4999, 5001, 5100, 6001, 7001, 99999}) {
    SCOPED_TRACE(context);
    EXPECT_EQ(PageOf(context), HelpContentsPage);
  }
  EXPECT_EQ(Catalogue().Title(HelpContentsPage), "VEZAZA Ridazira Help");
}

// The set drops repeats, so a smaller set means a page is listed twice. After that the catalogue's
// own page order must match the Contents order position by position.
TEST(HelpTopics, ContentsTreeListsEveryPageOnce) {
  const auto order = HelpPagesInContentsOrder();
  const std::set<std::string> unique(order.begin(), order.end());
  EXPECT_EQ(unique.size(), order.size()) << "a page is listed twice";
  // The sizes are checked with ASSERT before the loop, so order[i] cannot be read past its end.
  ASSERT_EQ(Catalogue().Pages().size(), static_cast<qsizetype>(order.size()))
      << "a page of the resources is missing from the Contents tree, or the other way round";
  for (qsizetype i = 0; i < Catalogue().Pages().size(); ++i)
    EXPECT_EQ(Catalogue().Pages()[i].File.toStdString(), order[i]);
}

// The inverse rows from Uniform on have no page of their own: each is a section of its
// family's page, which the distribution list's help links to.
TEST(HelpTopics, EachDistributionHasAPageTitledAsInTheList) {
  // Only presence by title is checked here. A page may carry any other title as well, and two
  // names could in principle be found on the same page.
  const char *names[] = {"Normal Distribution",
                         "Inverse Normal Distribution",
                         "Binomial Distribution",
                         "Poisson Distribution",
                         "Exponential Distribution",
                         "Student T Distribution",
                         "Inverse Student T Distribution",
                         "Chi-Squared Distribution",
                         "Inverse Chi-Squared Distribution",
                         "F-Distribution",
                         "Inverse F-Distribution",
                         "LogNormal Distribution",
                         "Inverse LogNormal Distribution",
                         "Uniform Distribution",
                         "Gamma Distribution",
                         "Beta Distribution",
                         "Weibull Distribution",
                         "Cauchy Distribution",
                         "Logistic Distribution",
                         "Geometric Distribution",
                         "Negative Binomial Distribution",
                         "Hypergeometric Distribution"};
  QSet<QString> titles;
  for (const auto &page : Catalogue().Pages())
    titles.insert(page.Title);
  for (const char *name : names)
    EXPECT_TRUE(titles.contains(name)) << name;
}

// Each page has a title, a heading that repeats it and keywords for the Index.
TEST(HelpPages, HaveTitleHeadingAndKeywords) {
  // The lazy match, with dots matching newlines, captures the first h1 only, even when the heading
  // spans several lines.
  const QRegularExpression heading("<h1>(.*?)</h1>",
                                   QRegularExpression::DotMatchesEverythingOption);
  for (const auto &page : Catalogue().Pages()) {
    SCOPED_TRACE(page.File.toStdString());
    // The raw resource file is read here, not the parsed page, so the heading in the source is
    // compared with the title the parser took from the title tag.
    QFile file(QString(HelpResourceFolder) + "/" + page.File);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto match = heading.match(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(1), page.Title);
    EXPECT_FALSE(page.Keywords.isEmpty());
  }
}

// A link with a scheme may only be mailto or http and is not looked up further. Every other link
// must name a catalogue page, and any anchor it gives must exist on that page.
TEST(HelpPages, EveryLinkLeadsToAPageAndAnchorThatExist) {
  for (const auto &page : Catalogue().Pages()) {
    for (const auto &link : page.Links) {
      SCOPED_TRACE((page.File + " -> " + link).toStdString());
      const QUrl url(link);
      if (!url.scheme().isEmpty()) {
        EXPECT_TRUE(url.scheme() == "mailto" || url.scheme() == "http");
        continue;
      }
      // A link such as "#here" has an empty path, so it is taken to point at the page it appears
      // on.
      const QString target = url.path().isEmpty() ? page.File : url.path();
      const THelpPage *linked = Catalogue().Page(target);
      ASSERT_NE(linked, nullptr);
      if (url.hasFragment()) {
        EXPECT_TRUE(linked->Anchors.contains(url.fragment()));
      }
    }
  }
}

// This is a breadth-first walk from the Contents page. A page is added to seen before it is
// queued, so each page is queued only once. url.path() drops the fragment, so "other.html#top"
// counts as reaching other.html.
TEST(HelpPages, EveryPageIsReachableByLinksFromTheContentsPage) {
  QSet<QString> seen{HelpContentsPage};
  QStringList queue{HelpContentsPage};
  while (!queue.isEmpty()) {
    const THelpPage *page = Catalogue().Page(queue.takeFirst());
    for (const auto &link : page->Links) {
      const QUrl url(link);
      if (url.scheme().isEmpty() && !url.path().isEmpty() && !seen.contains(url.path())) {
        seen.insert(url.path());
        queue << url.path();
      }
    }
  }
  // Any catalogue page the walk never reached fails the test here.
  for (const auto &page : Catalogue().Pages())
    EXPECT_TRUE(seen.contains(page.File)) << page.File.toStdString();
}

// Entities in the title are decoded, giving "&" and "<". Keywords are split on ';' and trimmed,
// and the empty piece between ";;" is dropped. Links keep document order, mailto included. Anchors
// come from name attributes, and Text holds the body with its tags removed.
TEST(HelpPages, ParseReadsTitleKeywordsLinksAndAnchors) {
  const QString html =
      R"(<html><head><title>P(X &lt; A) &amp; more</title>
      <meta name="keywords" content=" range types ;; ≤ sign; strict "></head>
      <body><h1>x</h1><p>Body <b>text</b> and <a href="other.html#top">a link</a>.</p>
      <h2><a name="here">Here</a></h2><a href="mailto:someone@vezaza.example">mail</a></body></html>)";
  const THelpPage page = ParseHelpPage("sample.html", html);
  EXPECT_EQ(page.File, "sample.html");
  EXPECT_EQ(page.Title, "P(X < A) & more");
  EXPECT_EQ(page.Keywords, (QStringList{"range types", "≤ sign", "strict"}));
  EXPECT_EQ(page.Links, (QStringList{"other.html#top", "mailto:someone@vezaza.example"}));
  EXPECT_EQ(page.Anchors, QStringList{"here"});
  EXPECT_TRUE(page.Text.contains("Body text and a link."));
}

// The file name doubles as the page title, which is why a Find for a file name can match a page
// through its title.
THelpPage SamplePage(const QString &file, const QString &keywords, const QString &body) {
  return ParseHelpPage(file, "<title>" + file + "</title><meta name=\"keywords\" content=\"" +
                                 keywords + "\"><p>" + body + "</p>");
}

// "Alpha" from b.html and "alpha" from a.html merge into one entry, which keeps the spelling seen
// first and lists its files in page order, b then a. The sort ignores case, giving Alpha, beta,
// gamma: 3 entries.
TEST(HelpIndex, MergesKeywordsWithoutRegardToCaseAndSorts) {
  const THelpCatalogue catalogue(
      {SamplePage("b.html", "beta; Alpha", ""), SamplePage("a.html", "alpha; gamma", "")});
  const auto index = catalogue.Index();
  ASSERT_EQ(index.size(), 3);
  EXPECT_EQ(index[0].Keyword, "Alpha");
  EXPECT_EQ(index[0].Files, (QStringList{"b.html", "a.html"}));
  EXPECT_EQ(index[1].Keyword, "beta");
  EXPECT_EQ(index[2].Keyword, "gamma");
  EXPECT_EQ(index[2].Files, QStringList{"a.html"});
}

TEST(HelpIndex, ProgramPagesIndexTheirSubjects) {
  const auto index = Catalogue().Index();
  // The lambda returns the files of the first keyword that matches without regard to case, or an
  // empty list when no keyword matches.
  const auto filesOf = [&](const QString &keyword) {
    for (const auto &entry : index)
      if (entry.Keyword.compare(keyword, Qt::CaseInsensitive) == 0)
        return entry.Files;
    return QStringList();
  };
  // This is exact list equality, so fixend.html must be the only page indexed under Fix A.
  EXPECT_EQ(filesOf("Fix A"), QStringList{"fixend.html"});
  EXPECT_EQ(filesOf("tutorial"), QStringList{"tutorial.html"});
  EXPECT_TRUE(filesOf("degrees of freedom").contains("studentt.html"));
  EXPECT_TRUE(filesOf("degrees of freedom").contains("chisquared.html"));
}

// The Index leads from what a user looks up (a command, a key, a preference, a note on the
// screen) to the page that explains it.
TEST(HelpIndex, CommandsKeysAndNotesLeadToTheirPages) {
  const auto index = Catalogue().Index();
  const struct {
    const char *Keyword;
    const char *File;
  } rows[] = {
      {"high precision", "highprecision.html"},
      {"Save as PDF", "savepdf.html"},
      {"Save as PDF", "reportpreview.html"},
      {"Answer =", "statusbar.html"},
      {"answer note", "statusbar.html"},
      {"Copy Answer", "answer.html"},
      {"Copy Answer", "menus.html"},
      {"Show Graph", "menus.html"},
      {"Show Graph button", "toolbar.html"},
      {"F9", "keyboard.html"},
      {"Ctrl+Return", "keyboard.html"},
      {"Ctrl+Shift+C", "keyboard.html"},
      {"Copy All", "lists.html"},
      {"tab-separated text", "lists.html"},
      {"window size", "mainwindow.html"},
  };
  // The loop keeps the files of the last matching entry. Since the Index merges keywords without
  // regard to case, at most one entry can match.
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Keyword);
    QStringList files;
    for (const auto &entry : index)
      if (entry.Keyword.compare(row.Keyword, Qt::CaseInsensitive) == 0)
        files = entry.Files;
    EXPECT_TRUE(files.contains(row.File)) << row.File << " is not listed";
  }
}

// "normal" must start a word. It matches one.html ("normal") and three.html ("Normally") but not
// "Abnormal". With "NORMAL curve" every word must match, so only one.html is left. "curve" also
// matches "curved", while "ormal" starts no word and matches nothing.
TEST(HelpFind, MatchesWholeWordStartsOfEveryWordInAnyCase) {
  const THelpCatalogue catalogue({SamplePage("one.html", "", "The normal curve is symmetric."),
                                  SamplePage("two.html", "", "Abnormal values and a curved line."),
                                  SamplePage("three.html", "", "Normally distributed.")});
  EXPECT_EQ(catalogue.Find("normal"), (QStringList{"one.html", "three.html"}));
  EXPECT_EQ(catalogue.Find("NORMAL curve"), QStringList{"one.html"});
  EXPECT_EQ(catalogue.Find("curve"), (QStringList{"one.html", "two.html"}));
  EXPECT_EQ(catalogue.Find("ormal"), QStringList());
  EXPECT_EQ(catalogue.Find("  "), QStringList());
  EXPECT_EQ(catalogue.Find("one.html"), QStringList{"one.html"}) << "titles are searched";
}

// A title match ranks first. The rest are ordered by how often the word occurs: often.html has it
// three times and once.html once.
TEST(HelpFind, RanksTitleMatchesFirstThenByOccurrences) {
  const THelpCatalogue catalogue(
      {ParseHelpPage("once.html", "<title>Once</title><p>A gamma value.</p>"),
       ParseHelpPage("often.html", "<title>Often</title><p>Gamma, gamma and gamma.</p>"),
       ParseHelpPage("title.html", "<title>Gamma Function</title><p>Defined for x.</p>")});
  EXPECT_EQ(catalogue.Find("gamma"), (QStringList{"title.html", "often.html", "once.html"}));
}

// "Gaussian" must appear on normal.html and on no other page.
TEST(HelpFind, FindsWordsOfTheProgramPages) {
  EXPECT_EQ(Catalogue().Find("Gaussian"), QStringList{"normal.html"});
  EXPECT_EQ(Catalogue().Find("pascal's triangle"), QStringList{"lists.html"});
  const QStringList found = Catalogue().Find("balloons");
  EXPECT_TRUE(found.contains("preftooltips.html"));
  EXPECT_FALSE(found.contains("normal.html"));
}

} // namespace
} // namespace vezaza
