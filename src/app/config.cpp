/*
 * Turns the text of quirelle.cfg into a PixelConfig. TextReader walks the text once;
 * ParseConfiguration skips four lines and then reads one integer per line into the four fields in
 * order. ReadConfiguration loads the file, keeps the defaults when it cannot, and logs the values
 * it ends up with.
 */
#include "app/config.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "app/event_log.h"
#include "app/regular_file.h"

namespace qe {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Reads text like a Pascal text file: whole lines, and integers that may span line ends.
class TextReader {
 public:
  // Holds a reference, so the text must outlive the reader.
  explicit TextReader(const std::string& text) : text_(text) {}

  void SkipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    if (pos_ < text_.size()) ++pos_;
  }

  // The next blank-separated word as an integer: 0 at end of text, false if it is no number.
  bool ReadInteger(std::int64_t& value) {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
    // Only blanks were left: the end of text reads as 0, so values missing at the end become 0
    // rather than keep their defaults.
    if (start == pos_) {
      value = 0;
      return true;
    }
    std::string_view word(text_.data() + start, pos_ - start);
    bool negative = false;
    if (word.front() == '+' || word.front() == '-') {
      negative = word.front() == '-';
      word.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), magnitude);
    // A lone sign leaves word empty and fails; the magnitude is capped at 0x7FFFFFFF before the
    // sign is applied.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
        magnitude > 0x7FFFFFFF) {
      return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
  }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

PixelConfig ParseConfiguration(const std::string& text) {
  PixelConfig config;
  TextReader reader(text);
  for (int i = 0; i < 4; ++i) reader.SkipLine();
  std::uint8_t* fields[] = {&config.ColorBits, &config.DepthBits, &config.AccumBits,
                            &config.StencilBits};
  for (std::uint8_t* field : fields) {
    std::int64_t value = 0;
    // A word that is no number stops reading, and the fields not yet reached keep their defaults.
    // Only the low byte is stored, so -1 becomes 255 and 300 becomes 44.
    if (!reader.ReadInteger(value)) break;
    *field = static_cast<std::uint8_t>(value & 0xFF);
    // Anything after the number on its line is ignored.
    reader.SkipLine();
  }
  return config;
}

PixelConfig ReadConfiguration(const std::string& path, EventLog& log) {
  log.LogEvent("Loading Configuration file:" + path);
  PixelConfig config;
  // Four numbers: anything beyond a few kilobytes is not a configuration.
  constexpr std::size_t kLargestConfiguration = 16 * 1024;
  std::vector<std::uint8_t> data;
  const std::string why = ReadRegularFile(path, kLargestConfiguration, data);
  // A missing file (the ENOENT message) is not logged, while any other failure is; in both cases
  // the defaults stay.
  if (why.empty()) {
    if (data.size() > kLargestConfiguration) data.resize(kLargestConfiguration);
    config = ParseConfiguration(std::string(data.begin(), data.end()));
  } else if (why != std::string("can't be read: ") + std::strerror(ENOENT)) {
    log.LogEvent("The configuration file " + why + "; the defaults are used.");
  }
  log.LogEvent("Color buffer: " + std::to_string(config.ColorBits));
  log.LogEvent("Z buffer: " + std::to_string(config.DepthBits));
  log.LogEvent("Accumulative buffer: " + std::to_string(config.AccumBits));
  log.LogEvent("Stencil buffer: " + std::to_string(config.StencilBits));
  return config;
}

}  // namespace qe
