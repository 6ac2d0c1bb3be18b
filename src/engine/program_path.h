#pragma once
// File names relative to the program folder, and the parts of a name.

#include <string>

namespace qe {

// name itself when it holds a folder separator ('/' or '\'), else appPath + name.
std::string ResolveInProgramFolder(const std::string& appPath, const std::string& name);
// Everything up to and including the last separator; empty when there is none.
std::string FolderPart(const std::string& name);
// Everything after the last separator.
std::string FileNamePart(const std::string& name);
// From the last dot of the name, dot included; empty when there is none.
std::string ExtensionPart(const std::string& name);
std::string UpperCase(std::string text);
// True when a file (not a folder) is at the path.
bool FileExists(const std::string& path);

}  // namespace qe
