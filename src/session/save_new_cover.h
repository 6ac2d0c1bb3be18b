#pragma once
// Saving a new cover whose pictures wait in a scratch folder: the cover file and its book folder
// put in place together, replacing nothing unless asked to.

#include <string>

namespace qe {

struct Program;
class ScratchFolder;

// Saves the program's cover as coverPath (".qe" added when missing) with the book folder
// books/<name>/, taking the main pictures from the scratch folder. Without replace, only where
// neither the cover file nor the book folder is yet: the scratch folder becomes the book folder
// in one move and the cover file appears whole in one step, so of two runs that want the same
// name exactly one succeeds, and the other gets InputError saying what is taken. With replace,
// an existing cover file is replaced and an existing book folder gets the main pictures, its
// other files staying. Interrupts wait until this is done. Throws Error "Can't save!", then on
// its own line the cover file and why, when writing fails. On any failure what this call put in
// place is removed and what it replaced is put back; what could not be is named in the text.
void SaveNewCover(Program& program, const std::string& coverPath, ScratchFolder& scratch,
                  bool replace);

// The refusal when the cover file or the book folder (or both) is there already.
std::string TakenText(const std::string& coverFile, bool fileTaken, const std::string& folder,
                      bool folderTaken);

}  // namespace qe
