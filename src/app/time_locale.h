#pragma once
// Dates and times that the program writes for people (the event log, the duration of a
// high-quality picture) read as the user's locale writes them.

namespace qe {

// Takes the time formats from the user's locale (LC_ALL, LC_TIME or LANG) for the whole process.
// Only the time category changes: numbers in files and on the command line keep the C locale's
// point. Call once at the start of main, before anything is logged. Returns false when the
// environment names a locale the system does not have; the C formats stay then.
bool UseUserTimeLocale();

}  // namespace qe
