#pragma once
// Changes from JSON written into a cover and its book folder, all or nothing: every picture is
// decoded and every text drawn before a file is touched.

#include <string>
#include <string_view>
#include <vector>

#include "codecs/bitmap.h"
#include "document/cover_changes.h"
#include "session/main_picture_files.h"
#include "textures/resize_texture_file.h"

namespace qe {

struct Program;

struct PreparedChanges {
  CoverChanges Changes;
  std::vector<Bitmap> ItemPictures;  // one per Changes.Items: the picture taken or the text drawn
  MainPictureBitmaps MainPictures;   // empty where none was given
};

// Decodes the pictures the changes name and draws the text items. Throws InputError naming the
// key and the file when a picture can't be read or is too small for a texture.
PreparedChanges PrepareChanges(CoverChanges changes);

// Writes the prepared pictures into folder (the book folder's files as "Browse", "Apply" and
// "DELETE" write them) and finishes the cover in changes: sizes that follow a picture
// ("Autosize", a text's new size) and the deletions, whose later items and pictures move down
// one place. finalFolder is the book folder the item pictures are named by. Throws Error when a
// picture can't be written.
void WriteChanges(PreparedChanges& prepared, const std::string& folder,
                  const std::string& finalFolder, const LogLine& log);

struct AppliedChanges {
  std::string CoverFile;
  bool Changed = false;                 // false: the changes change nothing, nothing was written
  std::vector<std::string> Unrestored;  // what a failure could not put back, or leftovers
};

// `apply`: reads the cover at coverPath, the changes against it, prepares them, then writes the
// book folder's new state in a scratch folder that replaces the book folder in one move, and the
// cover file whole. Throws Error "Can't open cover" for the cover, InputError for changes that
// are refused (nothing written), Error for a failure while writing, after the book folder and
// the cover file are put back.
AppliedChanges ApplyChanges(Program& program, const std::string& coverPath,
                            std::string_view changesJson);

}  // namespace qe
