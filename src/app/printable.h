#pragma once
// Names as they can be shown on a terminal or in a message box: a file name or a cover name may
// hold any bytes, and raw control bytes would garble or even drive the terminal.

#include <string>
#include <string_view>

namespace qe {

// The text with every byte that is not part of a printable character written as \xNN: control
// characters (also tab and line break), DEL, the second set of control characters U+0080 to
// U+009F, and bytes that are not well-formed UTF-8. Printable UTF-8, "é" say, stays as it is.
std::string EscapeNonPrintable(std::string_view text);

// The same for a text of several lines, a message box's say: the line breaks stay.
std::string EscapeNonPrintableLines(std::string_view text);

// A text of several lines as one line, its non-empty lines joined by ": " (by " " after a line
// that ends with ':'), escaped: a record of the event log, a message on stderr.
std::string OneLine(std::string_view text);

}  // namespace qe
