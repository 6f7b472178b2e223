// The finishing pass over the printed report: poppler reads where the sections start and where the
// contents page lists them; qpdf writes the margin texts, links, outline and document information.
#include "pdf_finish.h"

#include <glib/gstdio.h>
#include <poppler.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "object_ref.h"

namespace vrel::gtk {
namespace {

constexpr double kMm = 72.0 / 25.4;
// The margin texts: size, grey, and their distance from the page area (as the print style sheet's
// margin boxes place them for engines that lay those out).
constexpr double kMarginTextSize = 8.0;
constexpr double kMarginTextGrey = 0.30;
constexpr double kHeadAboveArea = 3.5 * kMm;
constexpr double kNumberBelowArea = 5.8 * kMm;
// The contents page's numbers: the entries' size.
constexpr double kContentsNumberSize = 9.75;
// Helvetica's advance width of a digit, in 1/1000 em: every digit is as wide.
constexpr double kDigitWidth = 556.0;
// A section's heading opens its first page: it must stand within this many characters of the page's
// text, so a mention further down an earlier page is not taken for the start.
constexpr std::size_t kHeadingWindow = 400;
// Descent below the baseline as a share of a text box's height (Liberation Sans).
constexpr double kDescentShare = 0.19;
constexpr const char* kFontName = "/VrelHelvetica";

struct PopplerDocDeleter {
  void operator()(PopplerDocument* doc) const noexcept { g_object_unref(doc); }
};

// Text as compared: soft hyphens dropped, words hyphenated at a line end joined, white space folded
// to single spaces, case folded.
std::string fold(const char* text) {
  std::string joined;
  const std::string in(text ? text : "");
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in.compare(i, 2, "\xC2\xAD") == 0) {  // soft hyphen
      ++i;
      continue;
    }
    const bool hyphen = in[i] == '-' || in.compare(i, 3, "\xE2\x80\x90") == 0;
    const std::size_t width = in[i] == '-' ? 1 : 3;
    if (hyphen && i + width < in.size() && in[i + width] == '\n') {
      i += width;
      continue;
    }
    joined += in[i];
  }
  std::string spaced;
  bool space = false;
  for (char c : joined) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = !spaced.empty();
      continue;
    }
    if (space) spaced += ' ';
    space = false;
    spaced += c;
  }
  GCharPtr folded(g_utf8_casefold(spaced.c_str(), -1));
  return folded ? std::string(folded.get()) : spaced;
}

std::unique_ptr<PopplerDocument, PopplerDocDeleter> openDocument(const std::string& path,
                                                                 std::string& error) {
  GErrorPtr gerror;
  GCharPtr uri(g_filename_to_uri(path.c_str(), nullptr, OutError(gerror)));
  if (!uri) {
    error = gerror ? gerror->message : "not a local file";
    return nullptr;
  }
  std::unique_ptr<PopplerDocument, PopplerDocDeleter> doc(
      poppler_document_new_from_file(uri.get(), nullptr, OutError(gerror)));
  if (!doc) error = gerror ? gerror->message : "cannot read the printed file";
  return doc;
}

// Where each section starts in a printed file: 0-based page index per section (-1 when a section
// was not found), and the contents page's index (-1 when none).
struct SectionPages {
  int contentsPage = -1;
  std::vector<int> starts;
};

std::vector<std::string> pageTexts(PopplerDocument* doc) {
  std::vector<std::string> texts;
  const int count = poppler_document_get_n_pages(doc);
  for (int i = 0; i < count; ++i) {
    ObjectRef<PopplerPage> page = ObjectRef<PopplerPage>::adopt(poppler_document_get_page(doc, i));
    GCharPtr text(page ? poppler_page_get_text(page.get()) : nullptr);
    texts.push_back(fold(text.get()));
  }
  return texts;
}

SectionPages locate(const std::vector<std::string>& texts, const PrintedReport& report) {
  SectionPages pages;
  pages.starts.assign(report.sections.size(), -1);
  if (report.sections.empty()) return pages;
  const std::string contents = fold(report.contentsTitle.c_str());
  const std::string first = fold(report.sections.front().c_str());
  for (int i = 1; i < static_cast<int>(texts.size()); ++i) {
    if (texts[i].find(contents) < kHeadingWindow && texts[i].find(first) != std::string::npos) {
      pages.contentsPage = i;
      break;
    }
  }
  int from = pages.contentsPage + 1;
  for (std::size_t k = 0; k < report.sections.size(); ++k) {
    const std::string heading = fold(report.sections[k].c_str());
    for (int i = std::max(from, 1); i < static_cast<int>(texts.size()); ++i) {
      if (texts[i].find(heading) < kHeadingWindow) {
        pages.starts[k] = i;
        from = i + 1;
        break;
      }
    }
  }
  return pages;
}

// The text as bytes of the standard fonts' WinAnsi encoding, escaped for a PDF string.
std::string winAnsi(const std::string& utf8) {
  std::string out;
  for (const char* p = utf8.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    unsigned char byte = '?';
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      byte = static_cast<unsigned char>(c);
    } else {
      switch (c) {
        case 0x2013:
          byte = 0x96;
          break;
        case 0x2014:
          byte = 0x97;
          break;
        case 0x2018:
          byte = 0x91;
          break;
        case 0x2019:
          byte = 0x92;
          break;
        case 0x201C:
          byte = 0x93;
          break;
        case 0x201D:
          byte = 0x94;
          break;
        case 0x2022:
          byte = 0x95;
          break;
        case 0x2026:
          byte = 0x85;
          break;
        default:
          break;
      }
    }
    if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
    out += static_cast<char>(byte);
  }
  return out;
}

std::string number(double value) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.2f", value);
  return buffer.data();
}

// A line of text at (x, y) in the page's default space.
std::string textAt(double size, double x, double y, const std::string& utf8) {
  return "BT " + std::string(kFontName) + " " + number(size) + " Tf " + number(kMarginTextGrey) +
         " g 1 0 0 1 " + number(x) + " " + number(y) + " Tm (" + winAnsi(utf8) + ") Tj ET\n";
}

double digitsWidth(const std::string& digits, double size) {
  return static_cast<double>(digits.size()) * kDigitWidth / 1000.0 * size;
}

// Where the contents page lists each section: the rectangle of its entry's title (PDF space), or
// none. An entry starts at the left of the page area, so a title found inside a longer one is not
// taken.
struct EntryBox {
  bool found = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::vector<EntryBox> contentsEntries(PopplerDocument* doc, int pageIndex,
                                      const PrintedReport& report) {
  std::vector<EntryBox> boxes(report.sections.size());
  ObjectRef<PopplerPage> page =
      ObjectRef<PopplerPage>::adopt(poppler_document_get_page(doc, pageIndex));
  if (!page) return boxes;
  double below = 1e9;  // entries run down the page in order
  for (std::size_t k = 0; k < report.sections.size(); ++k) {
    GList* matches = poppler_page_find_text(page.get(), report.sections[k].c_str());
    EntryBox best;
    for (GList* m = matches; m != nullptr; m = m->next) {
      auto* r = static_cast<PopplerRectangle*>(m->data);
      const double top = std::max(r->y1, r->y2);
      if (r->x1 > report.marginLeft + 4 || top > below + 0.5) continue;
      if (!best.found || top > std::max(best.y1, best.y2)) {
        best = EntryBox{true, r->x1, std::min(r->y1, r->y2), r->x2, std::max(r->y1, r->y2)};
      }
    }
    g_list_free_full(matches, reinterpret_cast<GDestroyNotify>(poppler_rectangle_free));
    if (best.found) {
      boxes[k] = best;
      below = best.y1;
    }
  }
  return boxes;
}

}  // namespace

bool finishPrintedReport(const std::string& printed, const std::string& target,
                         const PrintedReport& report, std::string& error) {
  auto doc = openDocument(printed, error);
  if (!doc) return false;
  const SectionPages found = locate(pageTexts(doc.get()), report);
  std::vector<EntryBox> entries;
  if (found.contentsPage >= 0) entries = contentsEntries(doc.get(), found.contentsPage, report);
  doc.reset();

  // Written beside the target and moved over it once whole.
  std::string partial = target + ".XXXXXX";
  const int fd = g_mkstemp_full(partial.data(), O_RDWR, 0644);
  if (fd < 0) {
    error = std::string("cannot write beside ") + target + ": " + g_strerror(errno);
    return false;
  }
  close(fd);
  try {
    QPDF pdf;
    pdf.processFile(printed.c_str());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    auto destination = [&](int index) {
      QPDFObjectHandle dest = QPDFObjectHandle::newArray();
      dest.appendItem(pages[index].getObjectHandle());
      dest.appendItem(QPDFObjectHandle::newName("/XYZ"));
      dest.appendItem(QPDFObjectHandle::newNull());
      dest.appendItem(QPDFObjectHandle::newNull());
      dest.appendItem(QPDFObjectHandle::newNull());
      return dest;
    };

    for (std::size_t i = 1; i < pages.size(); ++i) {
      QPDFPageObjectHelper& page = pages[i];
      const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
      const double width = box.urx - box.llx;
      // The section a page belongs to: the last one started on or before it.
      std::string section;
      if (static_cast<int>(i) == found.contentsPage) section = report.contentsTitle;
      for (std::size_t k = 0; k < found.starts.size(); ++k) {
        if (found.starts[k] >= 0 && found.starts[k] <= static_cast<int>(i))
          section = report.sections[k];
      }
      const std::string head =
          section.empty() ? report.title : report.title + " \xC2\xB7 " + section;
      const std::string pageNumber = std::to_string(i + 1);
      std::string content = "Q q\n";
      content += textAt(kMarginTextSize, box.llx + report.marginLeft,
                        box.ury - report.marginTop + kHeadAboveArea, head);
      content +=
          textAt(kMarginTextSize, box.llx + (width - digitsWidth(pageNumber, kMarginTextSize)) / 2,
                 box.lly + report.marginBottom - kNumberBelowArea, pageNumber);

      QPDFObjectHandle annots = QPDFObjectHandle::newArray();
      if (static_cast<int>(i) == found.contentsPage) {
        for (std::size_t k = 0; k < entries.size(); ++k) {
          if (!entries[k].found || found.starts[k] < 0) continue;
          const EntryBox& e = entries[k];
          const std::string n = std::to_string(found.starts[k] + 1);
          const double right = box.llx + width - report.marginRight;
          const double baseline = e.y1 + (e.y2 - e.y1) * kDescentShare;
          content +=
              textAt(kContentsNumberSize, right - digitsWidth(n, kContentsNumberSize), baseline, n);
          QPDFObjectHandle link =
              QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Link /Border [0 0 0] >>");
          link.replaceKey("/Rect", QPDFObjectHandle::newArray(
                                       QPDFObjectHandle::Rectangle(e.x1, e.y1, right, e.y2)));
          link.replaceKey("/Dest", destination(found.starts[k]));
          annots.appendItem(pdf.makeIndirectObject(link));
        }
      }
      content += "Q\n";
      page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
      // The page's own drawing is wrapped in q … Q, so the margin texts start from a clean state.
      page.addPageContents(QPDFObjectHandle::newStream(&pdf, content), false);

      QPDFObjectHandle resources = page.getAttribute("/Resources", true);
      if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
      }
      QPDFObjectHandle fonts = resources.getKey("/Font");
      if (!fonts.isDictionary()) {
        fonts = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
      }
      fonts.replaceKey(kFontName, font);
      if (annots.getArrayNItems() > 0) {
        QPDFObjectHandle existing = page.getObjectHandle().getKey("/Annots");
        if (existing.isArray()) {
          for (int a = 0; a < annots.getArrayNItems(); ++a)
            existing.appendItem(annots.getArrayItem(a));
        } else {
          page.getObjectHandle().replaceKey("/Annots", annots);
        }
      }
    }

    // One bookmark per section, in order, each opening the section's first page.
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle outlines =
        pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    std::vector<QPDFObjectHandle> items;
    for (std::size_t k = 0; k < report.sections.size(); ++k) {
      if (found.starts[k] < 0) continue;
      QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
      item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(report.sections[k]));
      item.replaceKey("/Parent", outlines);
      item.replaceKey("/Dest", destination(found.starts[k]));
      if (!items.empty()) {
        item.replaceKey("/Prev", items.back());
        items.back().replaceKey("/Next", item);
      }
      items.push_back(item);
    }
    if (!items.empty()) {
      outlines.replaceKey("/First", items.front());
      outlines.replaceKey("/Last", items.back());
      outlines.replaceKey("/Count",
                          QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
      root.replaceKey("/Outlines", outlines);
      root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    }
    if (!report.language.empty())
      root.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(report.language));
    root.replaceKey("/ViewerPreferences", QPDFObjectHandle::parse("<< /DisplayDocTitle true >>"));

    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(report.title));
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(report.author));

    QPDFWriter writer(pdf, partial.c_str());
    writer.write();
  } catch (const std::exception& e) {
    g_unlink(partial.c_str());
    error = e.what();
    return false;
  }
  if (g_rename(partial.c_str(), target.c_str()) != 0) {
    error = std::string("cannot replace ") + target + ": " + g_strerror(errno);
    g_unlink(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace vrel::gtk
