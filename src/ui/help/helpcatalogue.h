// The help pages as the help window knows them: each page's title, index keywords, plain
// text (for Find) and the links it makes, read once from the program's resources. Also the
// Index (keywords to pages) and the full-text search of the Find tab.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vezaza {

// Where the pages live among the program's resources.
inline constexpr const char *HelpResourceFolder = ":/help";

struct THelpPage {
  QString File;         // file name, e.g. "normal.html"
  QString Title;        // text of <title>
  QStringList Keywords; // from <meta name="keywords" content="a; b; c">
  QString Text;         // the page as plain text (title included), for Find
  QStringList Links;    // every href, as written
  QStringList Anchors;  // every <a name="...">
};

// Reads one page from its HTML text.
THelpPage ParseHelpPage(const QString &file, const QString &html);

struct THelpIndexEntry {
  QString Keyword;
  QStringList Files; // pages that list the keyword, in contents order
};

class THelpCatalogue {
public:
  // The catalogue of the pages compiled into the program (loaded on first use).
  static const THelpCatalogue &Instance();

  // Pages in contents order; pages of the resources that the Contents tree does not list
  // follow in file-name order.
  explicit THelpCatalogue(QList<THelpPage> pages);

  const QList<THelpPage> &Pages() const { return pages_; }
  const THelpPage *Page(const QString &file) const;
  QString Title(const QString &file) const;

  // Keywords of all pages, merged without regard to case, sorted alphabetically.
  QList<THelpIndexEntry> Index() const;

  // Pages whose text holds every word of `query` (each as the start of a word, any case):
  // pages whose title holds them all first, then by how often the words occur, then in
  // contents order. An empty query finds nothing.
  QStringList Find(const QString &query) const;

private:
  QList<THelpPage> pages_;
};

// The address of a page among the resources ("qrc:/help/normal.html").
QUrl HelpPageUrl(const QString &file);
// The page file name of an address inside the help ("" for an outside address).
QString HelpPageOfUrl(const QUrl &url);

// The words of a Find query, lower-cased.
QStringList HelpQueryWords(const QString &query);

// What Find looks for and the help window marks for one query word: the word as the start of
// a word, in any case.
QRegularExpression HelpWordPattern(const QString &word);

} // namespace vezaza
