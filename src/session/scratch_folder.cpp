#include "session/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/error.h"
#include "app/file_steps.h"

namespace qe {

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM};

// What the handler removes. Written only with interrupts held, so the handler never sees it
// half-written.
char gScratch[4096];
volatile sig_atomic_t gHasScratch = 0;
// The thread that does the file work: the handler removes the scratch there, where no write
// into it can be under way.
pid_t gWorkThread = 0;

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The scratch holds files only. Async-signal-safe: raw directory reads, no allocation.
void RemoveFlatFolder(const char* path) {
  const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    alignas(8) char buffer[4096];
    // Removing entries while reading may skip some; read again until a pass finds none.
    for (int pass = 0; pass < 8; ++pass) {
      bool removed = false;
      lseek(fd, 0, SEEK_SET);
      for (ssize_t n; (n = getdents64(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
          const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
          at += entry->d_reclen;
          if (IsDotOrDotDot(entry->d_name)) continue;
          removed = unlinkat(fd, entry->d_name, 0) == 0 || removed;
        }
      }
      if (!removed) break;
    }
    close(fd);
  }
  rmdir(path);
}

void OnInterrupt(int number) {
  if (gettid() != gWorkThread) {
    // A helper thread caught it; the work thread cleans up, now or when it lets interrupts in.
    const int saved = errno;
    tgkill(getpid(), gWorkThread, number);
    errno = saved;
    return;
  }
  if (gHasScratch) RemoveFlatFolder(gScratch);
  // Ends the process as the signal would have, once this handler returns.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

void InstallOnce() {
  if (gWorkThread != 0) return;
  gWorkThread = gettid();
  for (int number : kInterrupts) {
    struct sigaction old {};
    sigaction(number, nullptr, &old);
    // Ignored by whoever started us (a background job): it stays ignored.
    if (old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    for (int other : kInterrupts) sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int number : kInterrupts) sigaddset(&held, number);
  pthread_sigmask(SIG_BLOCK, &held, &old_);
}

InterruptsHeld::~InterruptsHeld() {
  pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}

ScratchFolder::ScratchFolder(const std::string& parent, const std::string& prefix) {
  const InterruptsHeld held;
  InstallOnce();
  if (gHasScratch) throw Error("A scratch folder is in use already: " + std::string(gScratch));
  constexpr int kLetters = 6;
  if (parent.size() + prefix.size() + kLetters >= sizeof gScratch)
    throw Error("Path too long: " + parent + prefix);
  std::string pattern;
  // 0777 less the umask, as any folder the user makes: moved into place it is a book folder.
  if (ClaimUniqueName(
          parent + prefix, kLetters,
          [](const std::string& name) { return mkdir(name.c_str(), 0777); }, pattern) < 0)
    throw Error("Can't create a scratch folder in " + parent + ": " + std::strerror(errno));
  std::memcpy(gScratch, pattern.c_str(), pattern.size() + 1);
  gHasScratch = 1;
  path_ = pattern;
  owned_ = true;
}

ScratchFolder::~ScratchFolder() {
  Remove();
}

std::string ScratchFolder::Name() const {
  return path_.substr(path_.rfind('/') + 1);
}

void ScratchFolder::Kept() {
  const InterruptsHeld held;
  owned_ = false;
  gHasScratch = 0;
}

bool ScratchFolder::Remove() {
  if (!owned_) return true;
  const InterruptsHeld held;
  owned_ = false;
  gHasScratch = 0;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  return !ec && !std::filesystem::exists(path_, ec);
}

}  // namespace qe
