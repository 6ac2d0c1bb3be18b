// An installed copy started from the desktop by a user with an empty home: it sets up its
// program folder from the installed share folder, shows the demo cover, makes its file type
// known in the words the install ships, and ends cleanly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "ui/ui_support.h"

namespace qe {
namespace {

namespace fs = std::filesystem;

TEST(InstalledCopy, StartsInAnEmptyHomeAndRegistersTheInstalledFileType) {
  test::TempDir root;
  const fs::path prefix = root.Path() / "prefix";
  std::ostringstream install;
  install << '"' << QUIRELLE_CMAKE << "\" --install \"" << QUIRELLE_BUILD_DIR << "\" --prefix \""
          << prefix.string() << "\" >/dev/null";
  ASSERT_EQ(std::system(install.str().c_str()), 0) << install.str();

  const fs::path home = root.Path() / "home";
  const fs::path data = home / ".local/share";
  fs::create_directories(home);
  test::ScopedEnv noHome("QUIRELLE_HOME", std::nullopt);
  test::ScopedEnv userHome("HOME", home.string());
  test::ScopedEnv userData("XDG_DATA_HOME", data.string());

  const fs::path exe = prefix / "bin/quirelle";
  const fs::path folder = data / "quirelle";
  test::DesktopProcess process({"demo.qe"}, true, exe.string());
  unsigned long window = 0;
  // Frames are drawn once the title gives the frame rate.
  const bool drawing = test::WaitFor([&] {
    if (test::ReadFile(folder / "log.txt").find("Showing main windows.") == std::string::npos)
      return false;
    window = test::FindProcessWindow(process.Pid(), "Quirelle(");
    return window != 0 && test::XWindowTitle(window).find("FPS") != std::string::npos;
  });
  ASSERT_TRUE(drawing) << process.ErrorOutput() << test::ReadFile(folder / "log.txt");
  test::CloseXWindow(window);
  EXPECT_EQ(process.Wait(), 0) << process.ErrorOutput();

  for (const char* name : {"quirelle.cfg", "book.kgl", "books/demo.qe", "books/demo/main1.jpg"})
    EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
  const std::string log = test::ReadFile(folder / "log.txt");
  EXPECT_NE(log.find("demo.qe"), std::string::npos) << log;

  // The file type written at start is the one installed; the entry differs in the executable
  // only, which it names in full.
  EXPECT_EQ(test::ReadFile(data / "mime/packages/quirelle.xml"),
            test::ReadFile(prefix / "share/mime/packages/quirelle.xml"));
  std::string installed = test::ReadFile(prefix / "share/applications/quirelle.desktop");
  const std::string exec = "Exec=quirelle %f\n";
  ASSERT_NE(installed.find(exec), std::string::npos) << installed;
  installed.replace(installed.find(exec), exec.size(),
                    "Exec=" + fs::canonical(exe).string() + " %f\n");
  EXPECT_EQ(test::ReadFile(data / "applications/quirelle.desktop"), installed);
}

}  // namespace
}  // namespace qe
