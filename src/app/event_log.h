#pragma once
// The event log: log.txt in the program folder, mirrored into the Log tab.

#include <ctime>
#include <functional>
#include <string>

namespace qe {

class Host;

inline constexpr const char* kCantCreateLog = "Can not create log file!";
inline constexpr const char* kNoLogAccess =
    "No access to log file. Change attributes or rights for all QUIRELLE files.";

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

  // Local time as the process's time locale writes it (see UseUserTimeLocale): the short date,
  // a blank and the long time for the file, the long time alone for the tab.
  static std::string FileStamp(std::time_t t);
  static std::string TabStamp(std::time_t t);

 private:
  Host& host_;
  std::string path_;
  Clock clock_;
  bool failed_ = false;
};

}  // namespace qe
