// Owning handles for GLib and GObject values, so every reference the shell takes is released once.
#pragma once

#include <glib-object.h>

#include <memory>
#include <string>
#include <utility>

namespace vrel::gtk {

// Holds one strong reference to a GObject and drops it on destruction. Move-only.
template <typename T>
class ObjectRef {
 public:
  ObjectRef() noexcept = default;
  // Takes over a reference the caller already owns (a "transfer full" return value).
  static ObjectRef adopt(T* object) noexcept { return ObjectRef(object); }
  // Adds a reference of its own to an object borrowed from elsewhere.
  static ObjectRef retain(T* object) noexcept {
    if (object != nullptr) {
      g_object_ref(object);
    }
    return ObjectRef(object);
  }

  ObjectRef(const ObjectRef&) = delete;
  ObjectRef& operator=(const ObjectRef&) = delete;
  ObjectRef(ObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ObjectRef& operator=(ObjectRef&& other) noexcept {
    if (this != &other) {
      reset();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  ~ObjectRef() { reset(); }

  void reset() noexcept {
    if (object_ != nullptr) {
      g_object_unref(std::exchange(object_, nullptr));
    }
  }
  [[nodiscard]] T* get() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

 private:
  explicit ObjectRef(T* object) noexcept : object_(object) {}
  T* object_ = nullptr;
};

struct GFreeDeleter {
  void operator()(void* memory) const noexcept { g_free(memory); }
};
struct GErrorDeleter {
  void operator()(GError* error) const noexcept { g_error_free(error); }
};
struct GBytesDeleter {
  void operator()(GBytes* bytes) const noexcept { g_bytes_unref(bytes); }
};

// A string allocated by GLib (g_strdup, g_build_filename, ...).
using GCharPtr = std::unique_ptr<char, GFreeDeleter>;
// An error reported through a GError** out-parameter.
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;
// A reference to an immutable byte buffer.
using GBytesPtr = std::unique_ptr<GBytes, GBytesDeleter>;

// Fills a GErrorPtr through the GError** out-parameter of a GLib call:
//   GErrorPtr error; call(..., OutError(error));
class OutError {
 public:
  explicit OutError(GErrorPtr& target) noexcept : target_(target) {}
  OutError(const OutError&) = delete;
  OutError& operator=(const OutError&) = delete;
  ~OutError() { target_.reset(raw_); }
  // NOLINTNEXTLINE(google-explicit-constructor): stands in for the GError** argument
  operator GError**() noexcept { return &raw_; }

 private:
  GErrorPtr& target_;
  GError* raw_ = nullptr;
};

// Moves a std::string into a GBytes without copying it; the GBytes frees it when released.
GBytesPtr bytesFromString(std::string&& text);

}  // namespace vrel::gtk
