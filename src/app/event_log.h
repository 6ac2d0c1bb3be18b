#pragma once
// The event log: log.txt in the program folder, mirrored into the Log tab.

#include <ctime>
#include <functional>
#include <string>

namespace qe {

class Host;

class EventLog {
 public:
  using Clock = std::function<std::time_t()>;

  EventLog(Host& host, std::string path);

  // Creates the file with its header unless it exists. Reports failure through the host.
  void CreateLogFile();
  // Appends one line to the file (opened and closed per call) and one to the host's Log tab.
  void LogEvent(const std::string& message);

  // Time source for the stamps; the system clock unless a test sets another.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  const std::string& Path() const { return path_; }
  // Whether creating or writing the file has failed in this run (the program was asked to end).
  bool Failed() const { return failed_; }

  static std::string FileStamp(std::time_t t);  // short date, blank, long time
  static std::string TabStamp(std::time_t t);   // long time

 private:
  Host& host_;
  std::string path_;
  Clock clock_;
  bool failed_ = false;
};

}  // namespace qe
