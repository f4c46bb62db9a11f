/*
 * Writes a screen tree as text, one indented line for each control, from the declaration and the
 * present state.
 */
#include "host/screen/dump.h"

#include <sstream>
#include <string>

namespace bowline::screen {
namespace {
// A stream's default format gives six significant digits and no trailing zeros, so 240.0 prints as
// 240.
std::string number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A text on one line: line breaks and quotes escaped as in a Lua string.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}
}  // namespace

void describe_control(std::ostream& out, const Control& c) {
  out << kind_name(c.kind) << " \"" << c.id << "\"";
  if (c.kind != Kind::PostRender) {
    out << " {" << number(c.rect.x) << ", " << number(c.rect.y) << ", " << number(c.rect.w) << ", "
        << number(c.rect.h) << "}";
  }
  if (is_container(c.kind)) {
    out << (c.visible ? " open" : " closed");
  } else {
    out << (c.self_shown() ? " shown" : " hidden");
  }
  if (c.kind == Kind::Button) out << " " << button_state_name(c.state);
  std::string sprite = c.current_sprite();
  if (!sprite.empty() && sprite != "nill" && c.kind == Kind::Image) out << " sprite=" << sprite;
  if (c.has_text || c.host_text) out << " text=" << quoted(c.current_text());
  // The words above tell of the control's own flag only: a button in a closed dialog reads "shown"
  // and gets this note.
  if (!c.shown() && c.self_shown()) out << " (inside a hidden container)";
}

void dump_tree(std::ostream& out, const Tree& tree) {
  out << "screen " << tree.table_name << "\n";
  tree.for_each([&](const Control& c, int depth) {
    // Roots have depth 0 and are indented by two spaces, which sets them under the heading; their
    // children get four.
    out << std::string(static_cast<size_t>(depth + 1) * 2, ' ');
    describe_control(out, c);
    out << "\n";
  });
}

}  // namespace bowline::screen
