#pragma once
// The files and folders the program ships with: the one list that the build, the resource
// generator, the program folder and the tests take them from. cmake/resources.cmake reads the
// quoted names between the braces of each list, so keep the lists to quoted names alone.

namespace qe {

inline constexpr const char* kShippedFiles[] = {
    "book.kgl",  "ci.kgl",      "ci2.kgl",    "quirelle.cfg", "mask4.jpg", "back.jpg", "table.jpg",
    "white.jpg", "pointer.jpg", "book_0.jpg", "book_2.jpg",   "empty.jpg", "pages.jpg"};

inline constexpr const char* kShippedFolders[] = {"books", "ScreenShots", "export"};

}  // namespace qe
