// Which addresses the desktop shell may hand to the system, and which belong to the app itself.
#pragma once

#include <string_view>

namespace vrel {

// True when `address`, from its first character, is "mailto:", "tel:", "http://" or "https://"
// followed by a word character (ASCII letter, digit or "_") and at least one further character
// other than a line feed. Such an address may be opened with the system's default handler after a
// user's click; every other address (file paths, other schemes, upper-case schemes) is refused.
[[nodiscard]] bool isOpenableExternalLink(std::string_view address) noexcept;

// True when `address` lies under the app origin (for example "vrel://localhost"): the origin alone
// or followed by "/", "?" or "#". "vrel://localhost.example/" and "vrel://localhostx" are not.
[[nodiscard]] bool isAppAddress(std::string_view address, std::string_view origin) noexcept;

}  // namespace vrel
