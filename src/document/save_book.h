#pragma once
// Saving the cover: the cover file and its book folder.

#include <string>

namespace qe {

struct Program;

inline constexpr const char* kCoverSignature = "Quirelle 1.0 b18";
inline constexpr const char* kCantSave = "Can't save!";

// Writes the document to path (".qe" appended when the path holds no ".qe") under the cover name
// the file name gives, then brings the book folder along. The file is replaced whole or not at
// all, and the document takes the new name only once the file is written. A failure throws Error
// "Can't save!", then on its own line the cover file and why; a name that can't name a book
// folder throws InputError before anything changes. The caller reports a failure.
void SaveBook(Program& program, const std::string& path);

// "Save...": the chosen file, then the working copy books/current.qe. A failure is logged and
// shown; returns false then.
bool SaveCover(Program& program, const std::string& chosenPath);

}  // namespace qe
