#include "app/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/error.h"

namespace qe {

namespace fs = std::filesystem;

std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string ExecutableFolder(const std::string& executablePath) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(executablePath, ec);
  return WithTrailingSlash(exe.parent_path().string());
}

namespace {

// Something is there, even a link that leads nowhere.
bool Occupied(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

bool HoldsShippedResources(const std::string& folder) {
  std::error_code ec;
  for (const char* name : kShippedFiles) {
    if (!fs::is_regular_file(fs::path(folder) / name, ec)) return false;
  }
  return true;
}

void SeedProgramFolder(const std::string& source, const std::string& target) {
  std::error_code ec;
  fs::create_directories(target, ec);
  if (ec) throw Error("Can't create program folder " + target + ": " + ec.message());
  for (const char* name : kShippedFiles) {
    fs::copy_file(fs::path(source) / name, fs::path(target) / name, fs::copy_options::skip_existing,
                  ec);
    if (ec) throw Error("Can't copy " + (fs::path(source) / name).string() + ": " + ec.message());
  }
  for (const char* name : kShippedFolders) {
    fs::create_directories(fs::path(target) / name, ec);
    if (ec) throw Error("Can't create " + (fs::path(target) / name).string() + ": " + ec.message());
  }
  // The demo is a convenience: a folder without it is still a program folder. A demo of the
  // user's own, cover or book folder, is neither replaced nor mixed with the shipped one.
  const fs::path demo = fs::path(source) / kShippedDemoCover;
  const bool usersOwn = Occupied(fs::path(target) / kShippedDemoCover) ||
                        Occupied(fs::path(target) / kShippedDemoFolder);
  if (!usersOwn && fs::is_regular_file(demo, ec) &&
      fs::is_directory(fs::path(source) / kShippedDemoFolder, ec)) {
    fs::copy(fs::path(source) / kShippedDemoFolder, fs::path(target) / kShippedDemoFolder,
             fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    if (!ec) {
      fs::copy_file(demo, fs::path(target) / kShippedDemoCover, fs::copy_options::skip_existing,
                    ec);
    }
    if (ec) throw Error("Can't copy the demo cover into " + target + ": " + ec.message());
  }
}

namespace {

// A folder that holds none of the shipped files is new to the program, whatever the user put
// there; one that holds some is in use, and a file missing from it stays missing.
bool HoldsNoShippedFile(const std::string& folder) {
  for (const char* name : kShippedFiles) {
    if (Occupied(fs::path(folder) / name)) return false;
  }
  return true;
}

// Where the resources to seed a new program folder come from.
std::optional<std::string> ResourceSource(const std::string& exeFolder) {
  if (HoldsShippedResources(exeFolder)) return exeFolder;
  const std::string share = exeFolder + "../share/quirelle/";
  if (HoldsShippedResources(share)) return share;
  return std::nullopt;
}

std::string UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return WithTrailingSlash(xdg) + "quirelle/";
  }
  const char* home = std::getenv("HOME");
  return WithTrailingSlash(home != nullptr && *home != '\0' ? home : "/tmp") +
         ".local/share/quirelle/";
}

}  // namespace

std::string ResolveProgramFolder(const std::string& executableFolder,
                                 const std::optional<std::string>& explicitHome, bool* seeded) {
  if (seeded != nullptr) *seeded = false;
  const std::string exeFolder = WithTrailingSlash(executableFolder);
  std::string folder;
  if (explicitHome && !explicitHome->empty()) {
    std::error_code ec;
    folder = WithTrailingSlash(fs::absolute(*explicitHome, ec).string());
  } else if (HoldsShippedResources(exeFolder) && access(exeFolder.c_str(), W_OK) == 0) {
    return exeFolder;
  } else {
    folder = UserDataFolder();
  }

  if (HoldsNoShippedFile(folder)) {
    const auto source = ResourceSource(exeFolder);
    if (!source) {
      throw Error("No shipped resources found beside " + exeFolder +
                  " or in its share/quirelle folder");
    }
    SeedProgramFolder(*source, folder);
    if (seeded != nullptr) *seeded = true;
  }
  return folder;
}

}  // namespace qe
