/*
 * Gives tests temporary folders, whole-file reads and writes, and environment and time-locale
 * settings that their destructors put back. A file-scope object turns every fsync into an
 * immediate success for the whole test program. The made-up time locale is compiled once into a
 * static temporary folder, and ScopedTimeLocale chooses it by setting LOCPATH only while setlocale
 * runs.
 */
#include "support/test_support.h"

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/file_steps.h"

namespace qe::test {

namespace {

// A test's files need no durability: flushing each to disk would only make the tests slow. The
// program's flushes run in the tests that start the built executable.
class NoFlush : public FileSteps {
 public:
  int Fsync(int) override { return 0; }
};
// Must be defined before the scope that installs it, because objects in one file are built in the
// order they are defined.
NoFlush gNoFlush;
const ScopedFileSteps gNoFlushInPlace(gNoFlush);

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quirelle-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the folder it created.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::filesystem::remove_all(path_, ec);
}

Bitmap Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Bitmap picture(width, height);
  // Pixels hold three bytes per pixel, so a 2 x 1 bitmap is written at i = 0 and 3.
  for (std::size_t i = 0; i < picture.Pixels.size(); i += 3) {
    picture.Pixels[i] = r;
    picture.Pixels[i + 1] = g;
    picture.Pixels[i + 2] = b;
  }
  return picture;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("can't write " + path.string());
}

std::string BuildFolder() {
  return std::string(QUIRELLE_BUILD_DIR) + "/";
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
  // The old value is copied out because setenv and unsetenv may overwrite what getenv pointed to.
  if (const char* old = getenv(name)) old_ = old;
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    setenv(name_, old_->c_str(), 1);
  } else {
    unsetenv(name_);
  }
}

namespace {

// Only the time category: the other categories are left out, and localedef -c writes the
// locale all the same.
const char kMadeUpLocaleSource[] = R"(LC_TIME
abday "Sun";"Mon";"Tue";"Wed";"Thu";"Fri";"Sat"
day "Sunday";"Monday";"Tuesday";"Wednesday";"Thursday";"Friday";"Saturday"
abmon "Jan";"Feb";"Mar";"Apr";"May";"Jun";"Jul";"Aug";"Sep";"Oct";"Nov";"Dec"
mon "January";"February";"March";"April";"May";"June";"July";"August";"September";"October";"November";"December"
d_t_fmt "%a %d %b %Y %T"
d_fmt "%d.%m.%Y"
t_fmt "%Hh%Mm%Ss"
am_pm "";""
t_fmt_ampm ""
END LC_TIME
)";

MadeUpLocale MakeTimeLocale(const TempDir& dir) {
  const std::string name = "quirelle_test";
  const std::string source = dir.Folder() + name + ".src";
  WriteFile(source, kMadeUpLocaleSource);
  const std::string command =
      "localedef -c -i '" + source + "' '" + dir.Folder() + name + "' >/dev/null 2>&1";
  // Warnings about the categories left out give a non-zero status; the file tells.
  [[maybe_unused]] const int status = std::system(command.c_str());
  // An empty result has an empty Folder, which callers take to mean the locale could not be made.
  if (!std::filesystem::is_regular_file(dir.Path() / name / "LC_TIME")) return {};
  return {dir.Folder(), name};
}

}  // namespace

const MadeUpLocale& MadeUpTimeLocale() {
  // The folder is declared first, so it is built before the locale compiled into it.
  static const TempDir dir;
  static const MadeUpLocale locale = MakeTimeLocale(dir);
  return locale;
}

ScopedTimeLocale::ScopedTimeLocale(const std::string& name, const std::string& folder) {
  if (const char* current = std::setlocale(LC_TIME, nullptr)) old_ = current;
  // This ScopedEnv lives only until the constructor ends, so LOCPATH is set while setlocale reads
  // the locale and is restored right after.
  std::optional<ScopedEnv> path;
  if (!folder.empty()) path.emplace("LOCPATH", folder);
  ok_ = std::setlocale(LC_TIME, name.c_str()) != nullptr;
}

ScopedTimeLocale::~ScopedTimeLocale() {
  // When no previous name could be read, the C locale is chosen.
  std::setlocale(LC_TIME, old_.empty() ? "C" : old_.c_str());
}

}  // namespace qe::test
