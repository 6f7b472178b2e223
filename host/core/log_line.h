// Values put into the lines both shells write on standard error.
#pragma once

#include <string>
#include <string_view>

namespace vrel {

// `text` fit for one log line: control characters, '"', '\\' and bytes above 0x7E become \xHH,
// so a value from outside (an address, a file name, an error message) cannot forge lines or send
// escape sequences to a terminal.
std::string escapedForLog(std::string_view text);

}  // namespace vrel
