#include "config_text.h"

namespace qe::resgen {

std::string ConfigurationText() {
  // Four free lines, then one number per line; the word after each number is ignored.
  return "Quirelle display configuration\n"
         "The four lines below give the bits the drawing surface needs at least:\n"
         "colour buffer, depth buffer, accumulation buffer and stencil buffer.\n"
         "Only the number at the start of each line is read.\n"
         "32 colour\n"
         "24 depth\n"
         "64 accumulation\n"
         "8 stencil\n";
}

}  // namespace qe::resgen
