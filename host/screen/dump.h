// The current screen as indented text lines: kind, id, rect and state of every control.
#pragma once

#include <ostream>

#include "host/screen/tree.h"

namespace bowline::screen {

// One control on one line: `button "button_play" {240, 300, 160, 60} shown Up`.
void describe_control(std::ostream& out, const Control& c);
void dump_tree(std::ostream& out, const Tree& tree);

}  // namespace bowline::screen
