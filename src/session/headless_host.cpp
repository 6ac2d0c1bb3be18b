#include "session/headless_host.h"

#include <iostream>

namespace qe {

void HeadlessHost::MessageBox(const std::string& text) {
  ++messages_;
  std::cerr << text << '\n';
}

}  // namespace qe
