// Preloaded into a program (LD_PRELOAD) to time its start: the first time a window whose title
// holds STARTUP_PROBE_TITLE is put on the screen (its backing store flushed), the wall-clock
// time in nanoseconds is written to the file STARTUP_PROBE_FILE. Every flush then goes on to
// Qt's own. Works for any Qt widget program, so ours and Qt's minimal browser are timed alike.
// With STARTUP_PROBE_EXIT set the program ends right after that frame, so that a profiler run
// (callgrind) counts the start-up and nothing else.

#include <dlfcn.h>
#include <unistd.h>

#include <QBackingStore>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using TFlush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);

bool Reported = false;

void ReportOnce(const QWindow* Window) {
  const char* Title = std::getenv("STARTUP_PROBE_TITLE");
  const char* File = std::getenv("STARTUP_PROBE_FILE");
  if (Reported || !File || !Window ||
      !Window->title().contains(QString::fromUtf8(Title ? Title : "")))
    return;
  Reported = true;
  timespec Now{};
  clock_gettime(CLOCK_REALTIME, &Now);
  if (FILE* Out = std::fopen(File, "w")) {
    std::fprintf(Out, "%lld\n", static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec);
    std::fclose(Out);
  }
  if (std::getenv("STARTUP_PROBE_EXIT")) _exit(0);
}

}  // namespace

void QBackingStore::flush(const QRegion& Region, QWindow* Window, const QPoint& Offset) {
  static const auto Real = reinterpret_cast<TFlush>(
      dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
  if (Real) Real(this, Region, Window, Offset);
  ReportOnce(Window);
}
