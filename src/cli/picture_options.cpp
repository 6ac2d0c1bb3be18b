/*
 * Registers the four main picture options on a parser, each writing its file into files at its
 * index, under one shared help block.
 */
#include "cli/picture_options.h"

namespace qe {

void AddMainPictureOptions(OptionParser& parser, MainPictureFiles& files, const char* help) {
  constexpr const char* kOptions[] = {"--cover", "--root", "--background", "--table"};
  for (std::size_t i = 0; i < files.size(); ++i) {
    parser.Value(kOptions[i], "IMG", "", [&files, i](const std::string& value) {
      files[i] = value;
      return std::string();
    });
  }
  parser.HelpEntry("--cover IMG, --root IMG, --background IMG, --table IMG", help);
}

}  // namespace qe
