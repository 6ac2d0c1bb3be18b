#pragma once
// Adding and deleting items of the cover ("ADD" and "DELETE" of the item list).

namespace qe {

struct Program;

inline constexpr const char* kTooManyItems = "Can't add more items: a cover holds at most 31.";

// Appends an item with the defaults and selects it. A full cover is refused with a message and
// stays as it is; returns false then.
bool AddItem(Program& program);

// Deletes the selected item: the later items and their pictures <i>.jpg in the book folder move
// down one place (the last picture file stays). Without a selection only the list is refreshed.
void DeleteItem(Program& program);

}  // namespace qe
