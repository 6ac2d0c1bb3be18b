#pragma once
// What the Edit Item window does with its record (Program::EditItem), without the window: filling
// it from an item, and the change handler that marks it for the next frame to write back.

namespace qe {

struct Program;

// Which control changed.
enum class ItemControl { Other, Method, Edit2, Edit3, Edit4, Edit5, Edit6 };

// Fills the record from item i (an index outside the items does nothing): name, type, face, the
// five numbers, methods, picture file, font and text lines, and the preview picture, which is
// "empty.jpg" of the program folder when the item has none or it can't be read. Clears the
// pending change and tells the host.
void FillItemWindow(Program& program, int i);

// The change handler: nothing while filling; otherwise the method marks the picture changed, a
// number moves its track bar (a text that is no number leaves it) and the record is pending.
void ItemWindowChanged(Program& program, ItemControl source);

// A track bar moved: unless the bars are being set from an edit, all five edits are written from
// all five bars (Program::EditItem.TrackBar), each running the change handler.
void ItemTrackBarChanged(Program& program);

// Writes a number into Edit2 ... Edit6 as the edits show numbers, runs the change handler for
// that edit and tells the host.
void WriteItemEdit(Program& program, ItemControl edit, double value);

}  // namespace qe
