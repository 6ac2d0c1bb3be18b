#include "app/event_log.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app/host.h"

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

// Writes text to the file and closes it; false if any step failed.
bool WriteAndClose(std::FILE* file, const std::string& text) {
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool closed = std::fclose(file) == 0;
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
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) return;
  // "wx": never replace a file that appeared in the meantime.
  std::FILE* file = std::fopen(path_.c_str(), "wx");
  // Another run of the program made it meanwhile: it is there to append to all the same.
  if (file == nullptr && errno == EEXIST) return;
  const std::string header = std::string("-=QUIRELLE=- log file") + kNewline + kNewline + kNewline;
  if (!WriteAndClose(file, header)) {
    failed_ = true;
    host_.MessageBox("Can not create log file!");
    host_.RequestQuit();
  }
}

void EventLog::LogEvent(const std::string& message) {
  const std::time_t now = clock_();
  std::FILE* file = std::fopen(path_.c_str(), "ab");
  if (!WriteAndClose(file, FileStamp(now) + "   " + message + kNewline)) {
    failed_ = true;
    host_.MessageBox("No access to log file. Change attributes or rights for all QUIRELLE files.");
    host_.RequestQuit();
  }
  host_.LogLine(TabStamp(now) + "   " + message);
}

}  // namespace qe
