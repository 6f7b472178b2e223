// Process-wide allocator setting for the programs that answer requests.
#pragma once

namespace vrel {

// Keeps freed memory of up to a few megabytes in the process for the next answer instead of
// handing it back to the system after each request. A decoded page is a few hundred kilobytes;
// taking fresh pages from the kernel for every answer (and zero-filling them) cost more than
// decoding the page itself. Call once, at the start of main.
void keepFreedMemoryForReuse() noexcept;

}  // namespace vrel
