// What the web edition's HTTP front door adds to serve(): its extra headers, its access log line
// and the export of the served file set.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_table.h"
#include "serve.h"

namespace vrel::edition {

// The headers sent besides serve()'s own: X-Content-Type-Options "nosniff", and Cache-Control
// "no-cache" (revalidate every time: pages, scripts, data, the worker and the manifest) except
// for pictures and the PDF, which may be kept for a day.
std::vector<std::pair<std::string, std::string>> frontDoorHeaders(const Response& response);

// `text` fit for one log line: control characters, '"', '\\' and bytes above 0x7E become \xHH,
// so a URL cannot forge lines or send escape sequences to a terminal.
std::string escapedForLog(std::string_view text);

// Writes every file of `table` as the web edition serves it to the folder `dir`, which must be
// new or empty. Returns the number of files written; throws std::runtime_error with the reason.
std::size_t exportFiles(const AssetTable& table, const std::string& dir);

}  // namespace vrel::edition
