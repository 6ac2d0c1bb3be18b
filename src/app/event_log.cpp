#include "app/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/file_steps.h"
#include "app/host.h"
#include "app/printable.h"

namespace qe {

namespace {

const char kNewline[] = "\r\n";

std::string FormatLocal(std::time_t t, const char* format) {
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[128];
  const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
  return std::string(buffer, n);
}

// A file that holds the header before its name appears, so that a run which appends meanwhile
// comes after it. True when log.txt exists afterwards, whoever made it.
bool CreateWithHeader(const std::string& path, const std::string& header) {
  // A name of this run's own: runs in other containers may share a process number.
  std::string temp;
  const int fd = CreateUniqueFile(path + ".new-", 8, temp);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, header.data(), header.size());
  const bool closed = Files().Close(fd) == 0;
  bool made = false;
  if (written && closed) {
    // Another run made it first: it is there to append to all the same.
    made = Files().Link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST;
    if (!made) {
      // A file system without hard links: create the name itself, appending the header.
      const int direct =
          Files().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
      if (direct < 0) {
        made = errno == EEXIST;
      } else {
        made = WriteAll(direct, header.data(), header.size());
        made = Files().Close(direct) == 0 && made;
      }
    }
  }
  unlink(temp.c_str());
  return made;
}

// One write per line on a file opened for appending: lines of runs at the same time never mix.
bool AppendLine(const std::string& path, const std::string& line) {
  const int fd = Files().Open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ssize_t n;
  do {
    n = Files().Write(fd, line.data(), line.size());
  } while (n < 0 && errno == EINTR);
  const bool written = n == static_cast<ssize_t>(line.size());
  const bool closed = Files().Close(fd) == 0;
  return written && closed;
}

}  // namespace

EventLog::EventLog(Host& host, std::string path)
    : host_(host), path_(std::move(path)), clock_([] { return std::time(nullptr); }) {}

std::string EventLog::FileStamp(std::time_t t) {
  return FormatLocal(t, "%x %X");
}

std::string EventLog::TabStamp(std::time_t t) {
  return FormatLocal(t, "%X");
}

void EventLog::CreateLogFile() {
  struct stat existing {};
  // Whatever is there, even a folder, is the log: writing to it reports what is wrong.
  if (lstat(path_.c_str(), &existing) == 0) return;
  const std::string header = std::string("-=QUIRELLE=- log file") + kNewline + kNewline + kNewline;
  if (!CreateWithHeader(path_, header)) {
    failed_ = true;
    host_.MessageBox(kCantCreateLog);
    host_.RequestQuit();
  }
}

void EventLog::LogEvent(const std::string& message) {
  const std::time_t now = clock_();
  // Names in messages come from files: no byte of theirs may break the line or drive a terminal.
  const std::string text = OneLine(message);
  if (!AppendLine(path_, FileStamp(now) + "   " + text + kNewline)) {
    failed_ = true;
    host_.MessageBox(kNoLogAccess);
    host_.RequestQuit();
  }
  host_.LogLine(TabStamp(now) + "   " + text);
}

}  // namespace qe
