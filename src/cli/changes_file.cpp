/*
 * Reads the changes text under a hard size ceiling, from standard input or from a path first
 * checked to be a regular file. Both sources end in ReadBounded, which asks for one byte past the
 * ceiling so an oversize input shows up.
 */
#include "cli/changes_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/error.h"
#include "app/printable.h"

namespace qe {

namespace {

std::string ReadBounded(std::istream& in, const std::string& name) {
  std::string text(kLargestChangesFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) throw InputError(name + ": can't be read");
  // gcount tells how much arrived. Short input only sets eof, not bad(), so it passes.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestChangesFile)
    throw InputError(name + ": larger than " + std::to_string(kLargestChangesFile) + " bytes");
  return text;
}

}  // namespace

std::string ReadChangesText(const std::string& path) {
  if (path == "-") return ReadBounded(std::cin, "standard input");
  const std::string name = EscapeNonPrintable(path);
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) throw InputError(name + ": " + std::strerror(errno));
  // A device or a pipe could feed it for ever.
  if (!S_ISREG(info.st_mode)) throw InputError(name + ": not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(name + ": " + std::strerror(errno));
  return ReadBounded(in, name);
}

}  // namespace qe
