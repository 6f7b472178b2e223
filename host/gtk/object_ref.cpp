// Owning handles for GLib values: the one helper that needs a definition.
#include "object_ref.h"

#include <string>

namespace vrel::gtk {

GBytesPtr bytesFromString(std::string&& text) {
  auto owned = std::make_unique<std::string>(std::move(text));
  const void* data = owned->data();
  const gsize size = owned->size();
  return GBytesPtr(g_bytes_new_with_free_func(
      data, size,
      [](gpointer owner) { std::unique_ptr<std::string>(static_cast<std::string*>(owner)); },
      owned.release()));
}

}  // namespace vrel::gtk
