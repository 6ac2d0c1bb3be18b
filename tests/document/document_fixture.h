#pragma once
// A program in a fresh program folder with books/, its log lines captured, and helpers to lay
// out cover files byte by byte.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/error.h"
#include "app/program.h"
#include "document/cover_pictures.h"
#include "support/test_support.h"

namespace qe::test {

class DocumentFixture {
 public:
  DocumentFixture() : program(host, dir.Folder()) {
    std::filesystem::create_directory(dir.Path() / "books");
  }

  std::string Books() const { return dir.Folder() + "books/"; }
  bool Logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }
  // The lines logged since the mark.
  std::vector<std::string> LogSince(std::size_t mark) const {
    return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end());
  }

  TempDir dir;
  RecordingHost host;
  Program program;
  std::vector<std::string>& log = host.Logged;  // the Log tab's messages
};

// Records the picture work asked for; throws at the call named in FailAt.
class RecordingPictures : public CoverPictures {
 public:
  void LoadMainPicture(int n, const std::string& path) override {
    Call("load " + std::to_string(n) + " " + path);
  }
  void PrepareMainPicture(int slot) override { Call("prepare " + std::to_string(slot)); }
  void LoadItemTexture(int i) override { Call("item " + std::to_string(i)); }

  std::vector<std::string> Calls;
  std::string FailAt;

 private:
  void Call(const std::string& call) {
    Calls.push_back(call);
    if (call == FailAt) throw Error("can't load " + call);
  }
};

inline std::string RecordBytes(const tCover& cover) {
  return std::string(reinterpret_cast<const char*>(&cover), sizeof cover);
}

// A cover file laid out by offsets, independent of the record's declaration.
class CoverFileBytes {
 public:
  CoverFileBytes() : bytes(97112, '\0') {}
  void Byte(std::size_t offset, std::uint8_t value) { bytes.at(offset) = static_cast<char>(value); }
  void Int(std::size_t offset, std::int32_t value) { Raw(offset, &value, 4); }
  void Float(std::size_t offset, float value) { Raw(offset, &value, 4); }
  void String(std::size_t offset, const std::string& chars) {
    Byte(offset, static_cast<std::uint8_t>(chars.size()));
    Raw(offset + 1, chars.data(), chars.size());
  }
  void Fill(std::size_t offset, std::size_t size, std::uint8_t value) {
    for (std::size_t i = 0; i < size; ++i) Byte(offset + i, value);
  }
  static std::size_t Item(int i) { return 3244 + 3028 * static_cast<std::size_t>(i); }

  std::string bytes;

 private:
  void Raw(std::size_t offset, const void* data, std::size_t size) {
    if (offset + size > bytes.size()) throw std::out_of_range("cover offset");
    std::memcpy(bytes.data() + offset, data, size);
  }
};

inline std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::int32_t v;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

inline float FloatAt(const std::string& bytes, std::size_t offset) {
  float v;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

}  // namespace qe::test
