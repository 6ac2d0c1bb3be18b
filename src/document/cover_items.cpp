/*
 * Adds and removes items of program.Cover. Adding writes defaults into the first unused record and
 * selects it. Deleting shifts the later records down one place and copies each one's picture file
 * in the book folder down with it. The item list is refreshed at the end.
 */
#include "document/cover_items.h"

#include "app/host.h"
#include "app/program.h"
#include "document/book_folder.h"
#include "document/cover_controls.h"
#include "document/cover_defaults.h"

namespace qe {

bool AddItem(Program& program) {
  tCover& cover = program.Cover;
  const int n = cover.ItemCount;
  // n is both the count and the index of the first free record, so a cover already holding
  // kMaxItems items has no record left to fill.
  if (n >= kMaxItems) {
    program.LogEvent(kTooManyItems);
    program.host.MessageBox(kTooManyItems);
    return false;
  }
  program.LogEvent("New item");
  SetItemDefaults(cover.Items[n]);
  cover.ItemCount = n + 1;
  program.SelectedItem = n;
  program.host.ItemAdded(n);
  return true;
}

void DeleteItem(Program& program) {
  program.LogEvent("Removing item");
  tCover& cover = program.Cover;
  const int s = program.SelectedItem;
  if (s >= 0 && s < cover.ItemCount) {
    // The count drops first, so the loop stops before the old last index. With 5 items and s = 1,
    // c becomes 4: records 2 to 4 move to 1 to 3, 2.jpg to 4.jpg are copied onto 1.jpg to 3.jpg,
    // and 4.jpg stays.
    const int c = --cover.ItemCount;
    const std::string folder = BookFolder(program.AppPath, cover);
    for (int i = s; i < c; ++i) {
      cover.Items[i] = cover.Items[i + 1];
      const std::string source = ItemPictureFile(folder, i + 1);
      const std::string target = ItemPictureFile(folder, i);
      program.LogEvent("COPY: " + target);
      // A failed copy is logged and shown, and the remaining moves still run.
      if (!CopyFileOverwriting(source, target)) {
        program.LogEvent("Can't copy " + source);
        program.host.MessageBox("Can't copy " + source);
      }
    }
  }
  RefreshList(program);
}

}  // namespace qe
