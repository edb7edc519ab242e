// The help topics: the context numbers the program's windows and controls carry, the page
// each number opens, and the order of the pages in the Contents tree.
#pragma once

#include <string>
#include <vector>

namespace vezaza {

// Context numbers carried by the windows and controls (0: none; the contents page shows).
enum THelpContext : int {
  hcNone = 0,
  hcReportSetup = 1500,
  hcReportPreview = 1501,
  hcResourcesUsed = 2000,
  hcContact = 2001,
  hcMainWindow = 5000,
  hcDistributionList = 5010,
  hcRangeTypes = 5020,
  hcDecimalPlaces = 5030,
  hcParameterFields = 5040,
  hcAnswer = 5050,
  hcFixEnd = 5060,
  hcMainToolbar = 5200,
  hcStatusBar = 5300,
  hcGraphWindow = 5400,
  hcPreferences = 6000,
  hcPrefToolTips = 6010,
  hcPrefFlat = 6020,
  hcPrefColours = 6030,
  hcPrefDefault1 = 6040,
  hcPrefDefault2 = 6050,
  hcPrefHighPrecision = 6060,
  hcTutorial = 7000,
};

// The page that opens first and for every number without a page of its own.
inline constexpr const char *HelpContentsPage = "contents.html";

// The page (a file name among the help pages) for a context number; the contents page for 0
// and for numbers that have no page.
std::string HelpPageForContext(int context);

// Every context number that has a page of its own, in increasing order.
std::vector<int> MappedHelpContexts();

// One book of the Contents tree: its caption and its pages, in reading order. A book without
// a caption stands for pages shown at the top level.
struct THelpBook {
  std::string Caption;
  std::vector<std::string> Pages;
};

const std::vector<THelpBook> &HelpContentsBooks();

// All pages of the Contents tree in reading order.
std::vector<std::string> HelpPagesInContentsOrder();

} // namespace vezaza
