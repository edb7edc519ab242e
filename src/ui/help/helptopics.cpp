/*
 * Holds the fixed tables that tie help context numbers to page files and group the pages into
 * contents books. HelpPageForContext and MappedHelpContexts read the context table.
 * HelpPagesInContentsOrder flattens the books into the order in which the catalogue loads pages.
 */
#include "ui/help/helptopics.h"

#include <map>

namespace vezaza {

namespace {

const std::map<int, std::string> &TopicMap() {
  // Built on first use; each context number names one page file.
  static const std::map<int, std::string> map = {
      {hcReportSetup, "reportsetup.html"},
      {hcReportPreview, "reportpreview.html"},
      {hcResourcesUsed, "resources.html"},
      {hcContact, "contact.html"},
      {hcMainWindow, "mainwindow.html"},
      {hcDistributionList, "distlist.html"},
      {hcRangeTypes, "rangetypes.html"},
      {hcDecimalPlaces, "decimals.html"},
      {hcParameterFields, "fields.html"},
      {hcAnswer, "answer.html"},
      {hcFixEnd, "fixend.html"},
      {hcMainToolbar, "toolbar.html"},
      {hcStatusBar, "statusbar.html"},
      {hcGraphWindow, "graph.html"},
      {hcPreferences, "preferences.html"},
      {hcPrefToolTips, "preftooltips.html"},
      {hcPrefFlat, "prefflat.html"},
      {hcPrefColours, "prefcolours.html"},
      {hcPrefDefault1, "prefdefault1.html"},
      {hcPrefDefault2, "prefdefault2.html"},
      {hcPrefHighPrecision, "highprecision.html"},
      {hcTutorial, "tutorial.html"},
  };
  return map;
}

} // namespace

std::string HelpPageForContext(int context) {
  const auto &map = TopicMap();
  const auto it = map.find(context);
  // E.g. hcGraphWindow gives graph.html, while 0 or any unlisted number gives the contents page.
  return it == map.end() ? std::string(HelpContentsPage) : it->second;
}

std::vector<int> MappedHelpContexts() {
  std::vector<int> contexts;
  // Ascending by context number, since std::map keeps its keys sorted.
  for (const auto &entry : TopicMap())
    contexts.push_back(entry.first);
  return contexts;
}

const std::vector<THelpBook> &HelpContentsBooks() {
  // Each book is a caption followed by its pages. The first book has an empty caption and holds
  // contents.html, so it heads the contents order. A listed page with no resource file is skipped
  // when the pages load.
  static const std::vector<THelpBook> books = {
      {"", {"contents.html"}},
      {"Getting Started", {"tutorial.html", "keyboard.html"}},
      {"The Main Window",
       {"mainwindow.html", "distlist.html", "fields.html", "rangetypes.html", "decimals.html",
        "answer.html", "inverse.html", "fixend.html", "menus.html", "toolbar.html",
        "statusbar.html", "graph.html", "errors.html"}},
      {"Distributions",
       {"normal.html",        "invnormal.html",     "binomial.html",    "poisson.html",
        "exponential.html",   "studentt.html",      "invstudentt.html", "chisquared.html",
        "invchisquared.html", "fdist.html",         "invf.html",        "lognormal.html",
        "invlognormal.html",  "uniform.html",       "gamma.html",       "beta.html",
        "weibull.html",       "cauchy.html",        "logistic.html",    "geometric.html",
        "negbinomial.html",   "hypergeometric.html"}},
      {"Calculator", {"calculator.html"}},
      {"Lists and Reports",
       {"lists.html", "reports.html", "reportsetup.html", "reportpreview.html", "savepdf.html"}},
      {"Preferences",
       {"preferences.html", "prefcolours.html", "preftooltips.html", "prefflat.html",
        "highprecision.html", "prefdefault1.html", "prefdefault2.html"}},
      {"About the Program", {"about.html", "documents.html", "resources.html", "contact.html"}},
  };
  return books;
}

std::vector<std::string> HelpPagesInContentsOrder() {
  std::vector<std::string> pages;
  // Books in order, and the pages of each in order: contents.html, tutorial.html, keyboard.html,
  // mainwindow.html and so on.
  for (const auto &book : HelpContentsBooks())
    pages.insert(pages.end(), book.Pages.begin(), book.Pages.end());
  return pages;
}

} // namespace vezaza
