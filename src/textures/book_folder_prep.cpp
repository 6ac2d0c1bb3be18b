/*
 * The opening steps of a texture preparation: a status line and log entry, and the cover's book
 * folder, made when it is absent.
 */
#include "textures/book_folder_prep.h"

#include "app/error.h"
#include "app/program.h"
#include "app/show_status.h"
#include "document/book_folder.h"

namespace qe {

void AnnouncePreparation(Program& program) {
  ShowStatus(program, kPreparingStatus);
  program.LogEvent(kPreparingStatus);
}

std::string EnsureBookFolder(Program& program) {
  const std::string folder = BookFolder(program.AppPath, program.Cover);
  // An existing folder is returned untouched. Only a missing one is logged and made, and a failure
  // to make it throws rather than returning the path.
  if (!FolderExists(folder)) {
    program.LogEvent("Creating DIR: " + folder);
    if (!CreateFolder(folder)) throw Error("Can't create folder " + folder);
  }
  return folder;
}

}  // namespace qe
