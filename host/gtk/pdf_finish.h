// The printed report's finishing pass: WebKitGTK's print operation writes the pages, and this adds
// what the engine cannot lay out itself (page margin boxes and document structure): the page
// numbers and running heads on every page but the cover, the contents page's numbers (with links to
// the sections), one bookmark per section, and the document's title, author and language.
#pragma once

#include <string>
#include <vector>

namespace vrel::gtk {

struct PrintedReport {
  std::string title;                  // document title and the running head's first part
  std::string author;                 // the organization
  std::string language;               // BCP 47 tag of the page, e.g. "en"
  std::string contentsTitle;          // heading of the contents page ("Contents")
  std::vector<std::string> sections;  // section headings in printed order
  // Page margins in points, as given to the print operation.
  double marginTop = 0;
  double marginRight = 0;
  double marginBottom = 0;
  double marginLeft = 0;
};

// Writes `target` from the PDF at `printed` with the finishing pass applied; `target` is replaced
// only once the new file is complete. Returns false (with `error` set) on failure.
bool finishPrintedReport(const std::string& printed, const std::string& target,
                         const PrintedReport& report, std::string& error);

}  // namespace vrel::gtk
