// What the web edition's HTTP front door adds to serve(): its extra headers, its reading of
// Accept-Encoding and its access log line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_table.h"
#include "log_line.h"
#include "serve.h"

namespace vrel::edition {

// The headers sent besides serve()'s own: X-Content-Type-Options "nosniff", Cache-Control
// "no-cache" (revalidate every time: pages, scripts, data, the worker and the manifest) except
// for pictures and the PDF, which may be kept for a day, and "Vary: Accept-Encoding" on files
// that are sent compressed to clients that accept Brotli. A preview of a folder (`preview`)
// sends "no-store" for every file instead: an author's edit to a picture shows on the next
// reload, and going back never shows a page from before an edit.
std::vector<std::pair<std::string, std::string>> frontDoorHeaders(const Response& response,
                                                                  bool preview = false);

// Whether an Accept-Encoding value accepts "br": the coding named (any case), not with q=0.
bool acceptsBrotli(std::string_view acceptEncoding);

// The access log's escaping is the one both shells use (see log_line.h).
using vrel::escapedForLog;

}  // namespace vrel::edition
