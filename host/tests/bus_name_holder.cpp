// Test helper for the desktop suite: holds a name on the session bus without being the
// application, as an unrelated program could. Prints "holding NAME" once the name is owned, exits
// 1 if it cannot be owned, and holds it until SIGTERM or SIGINT.
#include <gio/gio.h>
#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

struct LoopDeleter {
  void operator()(GMainLoop* loop) const noexcept { g_main_loop_unref(loop); }
};

struct Holder {
  std::unique_ptr<GMainLoop, LoopDeleter> loop{g_main_loop_new(nullptr, FALSE)};
  bool lost = false;
};

gboolean quitLoop(gpointer holder) {
  g_main_loop_quit(static_cast<Holder*>(holder)->loop.get());
  return G_SOURCE_CONTINUE;  // removed by main once the loop ends
}

void nameAcquired(GDBusConnection* /*connection*/, const gchar* name, gpointer /*holder*/) {
  std::printf("holding %s\n", name);
  std::fflush(stdout);
}

void nameLost(GDBusConnection* /*connection*/, const gchar* name, gpointer holder) {
  std::fprintf(stderr, "cannot own %s\n", name);
  static_cast<Holder*>(holder)->lost = true;
  g_main_loop_quit(static_cast<Holder*>(holder)->loop.get());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vrel-bus-name-holder NAME\n");
    return 2;
  }
  Holder holder;
  const guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, argv[1], G_BUS_NAME_OWNER_FLAGS_NONE,
                                     nullptr, nameAcquired, nameLost, &holder, nullptr);
  const guint term = g_unix_signal_add(SIGTERM, quitLoop, &holder);
  const guint interrupt = g_unix_signal_add(SIGINT, quitLoop, &holder);
  g_main_loop_run(holder.loop.get());
  g_source_remove(term);
  g_source_remove(interrupt);
  g_bus_unown_name(owner);
  return holder.lost ? 1 : 0;
}
