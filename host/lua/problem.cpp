/*
 * Joins a Problem into one line of text and takes such a line apart again; whatever `located` does
 * not recognise stays whole in `message`.
 */
#include "host/lua/problem.h"

#include <cctype>

namespace bowline::lua {

std::string Problem::str() const {
  if (file.empty()) return message;
  return file + ":" + (line > 0 ? std::to_string(line) + ":" : std::string()) + " " + message;
}

Problem located(std::string_view message, std::string_view fallback_file) {
  // "<chunk>:<digits>: <rest>", the chunk name free of blanks and colons.
  const size_t colon = message.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    std::string_view file = message.substr(0, colon);
    size_t end = colon + 1;
    while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end]))) ++end;
    const size_t digits = end - colon - 1;
    // At most nine digits, so that std::stoi can't overflow an int: "a.lua:12: boom" gives
    // "a.lua", 12 and "boom", while ten digits fall through to the fallback.
    if (file.find_first_of(" \t\n") == std::string_view::npos && digits > 0 && digits < 10 &&
        message.substr(end, 2) == ": ") {
      return {std::string(file), std::stoi(std::string(message.substr(colon + 1, digits))),
              std::string(message.substr(end + 2))};
    }
  }
  return {std::string(fallback_file), 0, std::string(message)};
}

}  // namespace bowline::lua
