#pragma once
// Comparing a rendered picture with a stored reference picture, tests/reference/<name>.png.
//
// To make or remake the references after an intended change of the pictures, run the tests with
// QUIRELLE_UPDATE_REFERENCES=1 in the environment: each test then writes its picture as the
// new reference instead of comparing, and passes. Look at the written pictures before
// committing them.

#include <gtest/gtest.h>

#include <string>

#include "codecs/bitmap.h"

namespace qe::test {

// A picture matches its reference when at most Pixels pixels differ from it by more than
// Channel levels in some channel.
struct PictureTolerance {
  int Channel = 0;
  int Pixels = 0;
};

struct PictureDifference {
  int Over = 0;     // pixels with a channel difference above the tolerance
  int Largest = 0;  // the largest channel difference anywhere
};

PictureDifference ComparePictures(const Bitmap& actual, const Bitmap& expected, int channel);

// Black where the pictures agree, grey levels for small differences (four times amplified), red
// where a channel differs by more than the tolerance.
Bitmap DifferencePicture(const Bitmap& actual, const Bitmap& expected, int channel);

// Compares with the reference named name. On a mismatch (or a missing or unreadable reference)
// writes <name>.actual.png and <name>.difference.png into the build's tests/pictures folder and
// names them in the failure message.
::testing::AssertionResult MatchesReference(const Bitmap& actual, const std::string& name,
                                            PictureTolerance tolerance);

// Where the references lie, and where a failed comparison leaves its pictures.
std::string ReferenceFolder();
std::string FailedPictureFolder();

}  // namespace qe::test
