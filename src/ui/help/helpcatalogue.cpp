/*
 * Reads the help pages from the program's resources once and answers questions about them.
 * LoadPages orders the page files by the contents books and parses each into its title, keywords,
 * plain text, links and anchors. Instance keeps the result in a static catalogue built on first
 * use. Index merges keywords across pages, Find scores pages against the query's words, and two
 * helpers turn page names into qrc addresses and back.
 */
#include "ui/help/helpcatalogue.h"

#include "ui/help/helptopics.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

// The pages are compiled into this static library; registering them must happen outside any
// namespace.
static void RegisterHelpResources() {
  Q_INIT_RESOURCE(help);
}

namespace vezaza {

namespace {

// Dot matches newlines, so a title or tag split over several lines still matches. Unicode
// properties make \w cover letters beyond ASCII.
constexpr auto PatternOptions = QRegularExpression::CaseInsensitiveOption |
                                QRegularExpression::DotMatchesEverythingOption |
                                QRegularExpression::UseUnicodePropertiesOption;

QString PlainText(const QString &html) {
  // Turns markup into text and collapses runs of white space, e.g. "Normal   <b>Distribution</b>"
  // gives "Normal Distribution".
  return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Group 1 of every match, in order, with duplicates kept.
QStringList AllCaptures(const QString &pattern, const QString &html) {
  QStringList found;
  auto it = QRegularExpression(pattern, PatternOptions).globalMatch(html);
  while (it.hasNext())
    found << it.next().captured(1);
  return found;
}

QString ReadResource(const QString &path) {
  QFile file(path);
  // An unreadable page yields empty text, and ParseHelpPage then titles it by its file name.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

// 0 when a word is missing from the page; otherwise the number of times the words occur,
// with a large bonus when the title holds every word.
int FindScore(const THelpPage &page, const QList<QRegularExpression> &patterns) {
  int occurrences = 0;
  bool inTitle = true;
  for (const auto &pattern : patterns) {
    int count = 0;
    for (auto it = pattern.globalMatch(page.Text); it.hasNext(); it.next())
      ++count;
    if (count == 0)
      return 0;
    occurrences += count;
    inTitle = inTitle && pattern.match(page.Title).hasMatch();
  }
  // E.g. two words found 3 and 2 times, both present in the title, score 100005. The title is part
  // of Text, so words in it also count as occurrences.
  return occurrences + (inTitle ? 100000 : 0);
}

QList<THelpPage> LoadPages() {
  RegisterHelpResources();
  // Sorted by name, so pages that the contents do not list come last, in name order.
  QStringList files = QDir(HelpResourceFolder).entryList({"*.html"}, QDir::Files, QDir::Name);
  QStringList ordered;
  for (const auto &page : HelpPagesInContentsOrder()) {
    const QString file = QString::fromStdString(page);
    // removeAll also skips contents entries that have no file. A page listed twice in the contents
    // keeps only its first position, because the second removal finds nothing.
    if (files.removeAll(file) > 0)
      ordered << file;
  }
  ordered << files;
  QList<THelpPage> pages;
  for (const auto &file : ordered)
    pages << ParseHelpPage(file, ReadResource(QString(HelpResourceFolder) + "/" + file));
  return pages;
}

} // namespace

THelpPage ParseHelpPage(const QString &file, const QString &html) {
  THelpPage page;
  page.File = file;
  // The lazy .*? stops at the first </title>.
  const auto title = QRegularExpression("<title>(.*?)</title>", PatternOptions).match(html);
  page.Title = title.hasMatch() ? PlainText(title.captured(1)) : file;
  const auto meta =
      QRegularExpression(R"re(<meta\s+name="keywords"\s+content="([^"]*)")re", PatternOptions)
          .match(html);
  if (meta.hasMatch()) {
    // E.g. content="mean; ; standard deviation" gives two keywords, because the empty one is
    // dropped.
    for (const auto &keyword : meta.captured(1).split(';')) {
      const QString text = PlainText(keyword);
      if (!text.isEmpty())
        page.Keywords << text;
    }
  }
  QTextDocument document;
  document.setHtml(html);
  // Text starts with the title, so Find also matches words that appear only in the title.
  page.Text = page.Title + "\n" + document.toPlainText();
  // Only double-quoted attribute values are captured.
  page.Links = AllCaptures(R"re(<a\s[^>]*href="([^"]*)")re", html);
  page.Anchors = AllCaptures(R"re(<a\s[^>]*name="([^"]*)")re", html);
  return page;
}

const THelpCatalogue &THelpCatalogue::Instance() {
  // Built on the first call only; every later call returns the same catalogue.
  static const THelpCatalogue catalogue(LoadPages());
  return catalogue;
}

THelpCatalogue::THelpCatalogue(QList<THelpPage> pages) : pages_(std::move(pages)) {}

const THelpPage *THelpCatalogue::Page(const QString &file) const {
  for (const auto &page : pages_)
    if (page.File == file)
      return &page;
  return nullptr;
}

QString THelpCatalogue::Title(const QString &file) const {
  const THelpPage *page = Page(file);
  return page ? page->Title : QString();
}

QList<THelpIndexEntry> THelpCatalogue::Index() const {
  QMap<QString, THelpIndexEntry> byKey;
  for (const auto &page : pages_) {
    for (const auto &keyword : page.Keywords) {
      // Keys are case-folded, so "Mean" and "mean" share one entry, which keeps the first spelling
      // met. Pages come in catalogue order, and each file is listed once.
      THelpIndexEntry &entry = byKey[keyword.toCaseFolded()];
      if (entry.Keyword.isEmpty())
        entry.Keyword = keyword;
      if (!entry.Files.contains(page.File))
        entry.Files << page.File;
    }
  }
  QList<THelpIndexEntry> index = byKey.values();
  std::sort(index.begin(), index.end(), [](const auto &a, const auto &b) {
    const int order = QString::compare(a.Keyword, b.Keyword, Qt::CaseInsensitive);
    // Case-insensitive order first, then a case-sensitive tie-break that makes the order total.
    return order != 0 ? order < 0 : a.Keyword < b.Keyword;
  });
  return index;
}

QStringList HelpQueryWords(const QString &query) {
  // E.g. "Chi-squared TEST" gives chi, squared and test.
  return AllCaptures(R"((\w+))", query.toCaseFolded());
}

QRegularExpression HelpWordPattern(const QString &word) {
  // The lookbehind requires the start of the text or a non-word character before the word. Nothing
  // limits where it ends, so "norm" also finds "normal".
  return QRegularExpression(R"((?<!\w))" + QRegularExpression::escape(word),
                            QRegularExpression::CaseInsensitiveOption |
                                QRegularExpression::UseUnicodePropertiesOption);
}

QStringList THelpCatalogue::Find(const QString &query) const {
  QList<QRegularExpression> patterns;
  for (const auto &word : HelpQueryWords(query))
    patterns << HelpWordPattern(word);
  QList<std::pair<int, QString>> found;
  if (patterns.isEmpty())
    return {};
  for (const auto &page : pages_) {
    const int score = FindScore(page, patterns);
    if (score > 0)
      found.append({score, page.File});
  }
  // A stable sort keeps pages of equal score in catalogue order.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto &a, const auto &b) { return a.first > b.first; });
  QStringList files;
  for (const auto &entry : found)
    files << entry.second;
  return files;
}

QUrl HelpPageUrl(const QString &file) {
  // Skips the ':' of ":/help", so "normal.html" becomes qrc:/help/normal.html.
  return QUrl(QStringLiteral("qrc:%1/%2").arg(HelpResourceFolder + 1, file));
}

QString HelpPageOfUrl(const QUrl &url) {
  const QString folder = QString(HelpResourceFolder + 1) + "/";
  // Only qrc addresses under /help/ are pages, e.g. qrc:/help/normal.html gives normal.html, while
  // an https address gives an empty string.
  if (url.scheme() != "qrc" || !url.path().startsWith(folder))
    return {};
  return url.path().mid(folder.size());
}

} // namespace vezaza
