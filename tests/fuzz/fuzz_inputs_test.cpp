// Inputs with which the fuzz targets (fuzz/) once brought a reader down, kept so the fault stays
// fixed: inputs/TARGET/ holds them, and each must be taken or refused with the program's own
// error, nothing else. The sanitizer build runs them too.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/config.h"
#include "app/error.h"
#include "codecs/jpeg.h"
#include "codecs/png.h"
#include "document/cover_changes.h"
#include "document/cover_json.h"
#include "document/cover_reader.h"
#include "engine/kgl_format.h"
#include "support/test_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

const std::uint8_t* Data(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// As the fuzz target of the same name calls its reader.
const std::map<std::string, std::function<void(const std::string&)>>& Readers() {
  static const std::map<std::string, std::function<void(const std::string&)>> readers = {
      {"changes",
       [](const std::string& bytes) {
         tCover cover{};
         ReadCoverChanges(bytes, cover);
       }},
      {"config", [](const std::string& bytes) { ParseConfiguration(bytes); }},
      {"cover",
       [](const std::string& bytes) {
         CoverToJson(*ParseCoverFile(Data(bytes), bytes.size(), "kept.qe", "/nowhere/"));
       }},
      {"jpeg", [](const std::string& bytes) { DecodeJpeg(Data(bytes), bytes.size(), "kept"); }},
      {"kgl",
       [](const std::string& bytes) {
         KglContents contents;
         ParseKgl(Data(bytes), bytes.size(), contents);
       }},
      {"png", [](const std::string& bytes) { DecodePng(Data(bytes), bytes.size(), "kept"); }},
  };
  return readers;
}

TEST(FuzzInputs, EachKeptInputIsTakenOrRefusedCleanly) {
  const fs::path inputs = fs::path(QUIRELLE_SOURCE_DIR) / "tests/fuzz/inputs";
  int tried = 0;
  for (const auto& folder : fs::directory_iterator(inputs)) {
    const std::string reader = folder.path().filename().string();
    // The pictures the toolkit reads: the window tests feed them to their reader.
    if (reader == "bmp") continue;
    ASSERT_TRUE(Readers().count(reader)) << "no reader for " << folder.path();
    for (const auto& file : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(file.path().string());
      try {
        Readers().at(reader)(test::ReadFile(file.path()));
      } catch (const Error&) {
        // Refused with a message, as bad input should be.
      } catch (const std::exception& e) {
        ADD_FAILURE() << "escaped the reader: " << e.what();
      }
      ++tried;
    }
  }
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace qe
