/* Start-up probe: runs a program on the current X display and watches the screen. Prints, in
 * milliseconds from just before the program starts, when the report's bottom bar first shows (a
 * run of its colour across a row) and when the load marker shows (tools/startup-bench), then the
 * peak proportional set size, in kB, of the program and all its descendants summed, sampled until
 * a second after the load. Ends the program (SIGTERM to it and its descendants) before exiting.
 *   probe PROGRAM [ARGUMENT...]   ->   "PAINT_MS LOAD_MS PEAK_KB" on standard output */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <ctype.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum {
  BAR_COLOUR = 0x111827,    /* --vrel-bar */
  MARKER_COLOUR = 0x00ff01, /* load-marker.html */
  BAR_RUN = 400,            /* pixels of bar colour in a row that make the bar */
  MARKER_PIXELS = 200,      /* pixels of marker colour that make the marker */
  POLL_US = 5000,
  SETTLE_MS = 1000,
  TIMEOUT_MS = 60000,
  MAX_PROCESSES = 32768,
};

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Parent of `pid` from /proc, or -1. */
static int parentOf(int pid) {
  char path[64], text[512];
  snprintf(path, sizeof path, "/proc/%d/stat", pid);
  FILE *file = fopen(path, "r");
  if (!file) return -1;
  size_t length = fread(text, 1, sizeof text - 1, file);
  fclose(file);
  text[length] = '\0';
  const char *end = strrchr(text, ')');
  int parent = -1;
  if (end && sscanf(end + 2, "%*c %d", &parent) != 1) parent = -1;
  return parent;
}

static long pssKb(int pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/smaps_rollup", pid);
  FILE *file = fopen(path, "r");
  if (!file) return 0;
  long kb = 0;
  while (fgets(line, sizeof line, file)) {
    if (sscanf(line, "Pss: %ld kB", &kb) == 1) break;
  }
  fclose(file);
  return kb;
}

/* `root` and its descendants, into `tree`; returns how many. */
static int processTree(int root, int *tree) {
  static int pids[MAX_PROCESSES], parents[MAX_PROCESSES];
  int count = 0;
  DIR *proc = opendir("/proc");
  struct dirent *entry;
  while (proc && (entry = readdir(proc)) && count < MAX_PROCESSES) {
    if (!isdigit((unsigned char)entry->d_name[0])) continue;
    pids[count] = atoi(entry->d_name);
    parents[count] = parentOf(pids[count]);
    count++;
  }
  if (proc) closedir(proc);
  int size = 0;
  tree[size++] = root;
  for (int done = 0; done < size; done++) {
    for (int i = 0; i < count; i++) {
      if (parents[i] == tree[done] && size < MAX_PROCESSES) tree[size++] = pids[i];
    }
  }
  return size;
}

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: probe PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "probe: cannot open the display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  XWindowAttributes screen;
  XGetWindowAttributes(display, root, &screen);

  const double start = nowMs();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  static int tree[MAX_PROCESSES];
  double paint = -1, load = -1, lastSample = 0;
  long peak = 0;
  for (;;) {
    const double now = nowMs();
    if (now - start > TIMEOUT_MS || waitpid(child, NULL, WNOHANG) == child) break;
    if (load >= 0 && now - load > SETTLE_MS) break;
    if (paint < 0 || load < 0) {
      XImage *image = XGetImage(display, root, 0, 0, (unsigned)screen.width,
                                (unsigned)screen.height, AllPlanes, ZPixmap);
      if (image && image->bits_per_pixel == 32) {
        int markerPixels = 0, bar = 0;
        for (int y = 0; y < image->height; y++) {
          const unsigned *row = (const unsigned *)(image->data + (long)y * image->bytes_per_line);
          int run = 0;
          for (int x = 0; x < image->width; x++) {
            const unsigned colour = row[x] & 0xffffff;
            run = colour == BAR_COLOUR ? run + 1 : 0;
            if (run >= BAR_RUN) bar = 1;
            if (colour == MARKER_COLOUR) markerPixels++;
          }
        }
        const double seen = nowMs();
        if (bar && paint < 0) paint = seen - start;
        if (markerPixels >= MARKER_PIXELS && load < 0) load = seen;
      }
      if (image) XDestroyImage(image);
    }
    if (now - lastSample >= 20) {
      lastSample = now;
      const int size = processTree(child, tree);
      long total = 0;
      for (int i = 0; i < size; i++) total += pssKb(tree[i]);
      if (total > peak) peak = total;
    }
    usleep(POLL_US);
  }
  const int size = processTree(child, tree);
  for (int i = size - 1; i >= 0; i--) kill(tree[i], SIGTERM);
  waitpid(child, NULL, 0);
  XCloseDisplay(display);
  if (paint < 0 || load < 0) {
    fprintf(stderr, "probe: %s never showed the report%s\n", argv[1],
            paint < 0 ? "" : "'s load marker");
    return 1;
  }
  printf("%.1f %.1f %ld\n", paint, load - start, peak);
  return 0;
}
