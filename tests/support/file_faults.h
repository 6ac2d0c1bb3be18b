#pragma once
// Writes that fail the way a full disk, a file-size limit or a failing device makes them fail:
// one step of the file system calls fails at its n-th use, and what a step before it did stays
// done. Also a small file system of its own where the machine lets a test mount one.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_steps.h"

namespace qe::test {

enum class FileStep { Open, ShortWrite, Write, Fsync, Close, Rename, Link };

inline const char* StepName(FileStep step) {
  switch (step) {
    case FileStep::Open:
      return "open";
    case FileStep::ShortWrite:
      return "short write";
    case FileStep::Write:
      return "write";
    case FileStep::Fsync:
      return "fsync";
    case FileStep::Close:
      return "close";
    case FileStep::Rename:
      return "rename";
    case FileStep::Link:
      return "link";
  }
  return "?";
}

// Every step as a full disk or a failing device reports it.
struct StepFault {
  FileStep Step;
  int Error;
};
inline const std::vector<StepFault>& EveryStepFault() {
  static const std::vector<StepFault> faults = {
      {FileStep::Open, EACCES}, {FileStep::Open, ENOSPC},   {FileStep::ShortWrite, ENOSPC},
      {FileStep::Write, EIO},   {FileStep::Write, EFBIG},   {FileStep::Fsync, EIO},
      {FileStep::Close, EIO},   {FileStep::Rename, EACCES},
  };
  return faults;
}
// The steps a save or a command goes through at every position: enough to fail each kind once.
inline const std::vector<StepFault>& SavingStepFaults() {
  static const std::vector<StepFault> faults = {{FileStep::Open, ENOSPC},
                                                {FileStep::ShortWrite, ENOSPC},
                                                {FileStep::Fsync, EIO},
                                                {FileStep::Rename, EACCES}};
  return faults;
}

// Puts itself in place while alive; the n-th call (from 1) of the step fails with error. A short
// write writes half of what it is given and reports that; every later write fails with error,
// as on a disk that has just become full.
class FailingFiles : public FileSteps {
 public:
  FailingFiles(FileStep step, int nth, int error) : step_(step), nth_(nth), error_(error) {}

  // The event log's steps pass untouched and uncounted, so the n-th step is one of the work's
  // own files.
  void SpareTheLog() { spareLog_ = true; }

  int Open(const char* path, int flags, mode_t mode) override {
    if (spareLog_ && std::string(path).find("log.txt") != std::string::npos) {
      const int fd = FileSteps::Open(path, flags, mode);
      if (fd >= 0) logFds_.push_back(fd);
      return fd;
    }
    if (Fails(FileStep::Open)) return -1;
    return FileSteps::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (IsLog(fd)) return FileSteps::Write(fd, data, size);
    if (full_) return Refuse();
    if (step_ == FileStep::ShortWrite && size > 1 && ++calls_ == nth_) {
      full_ = true;
      fired_ = true;
      return FileSteps::Write(fd, data, size / 2);
    }
    if (Fails(FileStep::Write)) return -1;
    return FileSteps::Write(fd, data, size);
  }
  // Tests need no durability (see test_support.cpp).
  int Fsync(int) override { return Fails(FileStep::Fsync) ? -1 : 0; }
  int Close(int fd) override {
    if (IsLog(fd)) {
      logFds_.erase(std::find(logFds_.begin(), logFds_.end(), fd));
      return FileSteps::Close(fd);
    }
    // The descriptor is gone all the same, as close(2) leaves it.
    const int result = FileSteps::Close(fd);
    if (Fails(FileStep::Close)) return -1;
    return result;
  }
  int Rename(const char* from, const char* to) override {
    if (Fails(FileStep::Rename)) return -1;
    return FileSteps::Rename(from, to);
  }
  int RenameIfFree(const char* from, const char* to) override {
    if (Fails(FileStep::Rename)) return -1;
    return FileSteps::RenameIfFree(from, to);
  }
  int Link(const char* from, const char* to) override {
    if (Fails(FileStep::Link)) return -1;
    return FileSteps::Link(from, to);
  }

  // Whether the fault happened: a step used fewer than n times never failed.
  bool Fired() const { return fired_; }

 private:
  bool IsLog(int fd) const {
    return std::find(logFds_.begin(), logFds_.end(), fd) != logFds_.end();
  }
  ssize_t Refuse() {
    errno = error_;
    return -1;
  }
  bool Fails(FileStep step) {
    if (step != step_ || ++calls_ != nth_) return false;
    fired_ = true;
    errno = error_;
    return true;
  }

  FileStep step_;
  int nth_;
  int error_;
  int calls_ = 0;
  bool full_ = false;
  bool fired_ = false;
  bool spareLog_ = false;
  std::vector<int> logFds_;
  ScopedFileSteps scope_{*this};
};

// A file system of the given size mounted on a folder for the object's life; Mounted() false
// when the machine does not let the test mount one.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, std::size_t bytes) : folder_(folder) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  // Read-only from now on, as a write-protected medium; false when the machine refuses.
  bool MakeReadOnly() {
    return mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string why_;
};

// Fills the file system holding folder until no byte more fits.
inline void FillUp(const std::string& folder) {
  const std::string file = folder + "/filler";
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  while (write(fd, block.data(), 1) > 0) {
  }
  close(fd);
}

// Temporary files of the program left in a folder.
inline std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> left;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".quirelle", 0) == 0 || name.find(".new-") != std::string::npos)
      left.push_back(name);
  }
  return left;
}

}  // namespace qe::test
