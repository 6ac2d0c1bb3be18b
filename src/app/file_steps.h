#pragma once
// The system calls that write a user's file, in one replaceable table, so that a test can make
// any step fail the way a full disk, a file-size limit or a failing device would. The program
// itself always uses the system's calls.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace qe {

class FileSteps {
 public:
  virtual ~FileSteps() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  // A rename that fails with EEXIST when something is at to (renameat2's RENAME_NOREPLACE).
  virtual int RenameIfFree(const char* from, const char* to);
  virtual int Link(const char* from, const char* to);
};

// The table in use: the system's calls unless a test has put its own in place.
FileSteps& Files();

// Puts steps in place for its lifetime (tests only; not for use while other threads write).
class ScopedFileSteps {
 public:
  explicit ScopedFileSteps(FileSteps& steps);
  ~ScopedFileSteps();
  ScopedFileSteps(const ScopedFileSteps&) = delete;
  ScopedFileSteps& operator=(const ScopedFileSteps&) = delete;

 private:
  FileSteps* previous_;
};

// Writes all of data to fd, a short write followed by the rest; false with errno set when a
// step fails. A write that makes no progress counts as a full disk.
bool WriteAll(int fd, const void* data, std::size_t size);

// Random letters and digits for a name of this process's own.
std::string RandomLetters(int count);

// Makes a name of this process's own, prefix and that many random letters, with make (an O_EXCL
// open or a mkdir, which fail with EEXIST when another process took the name), trying new
// letters while the name is taken. Returns make's last result, negative with errno set on
// failure; name holds the name tried last.
int ClaimUniqueName(const std::string& prefix, int letters,
                    const std::function<int(const std::string&)>& make, std::string& name);

// ClaimUniqueName with a new file opened for writing, mode 0666 less the umask: its descriptor.
int CreateUniqueFile(const std::string& prefix, int letters, std::string& name);

// Opens the folder of path and flushes its entries, so a rename in it is on disk.
// Best effort: a file system that can't do it has its own guarantees.
void SyncFolderOf(const char* path);

}  // namespace qe
