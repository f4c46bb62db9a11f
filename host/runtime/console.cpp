#include "host/runtime/console.h"

#include <sstream>
#include <stdexcept>

#include "host/runtime/services.h"
#include "host/screen/dump.h"

namespace bowline::runtime {

long long parse_integer(const std::string& word) {
  size_t used = 0;
  long long v = std::stoll(word, &used);
  if (used != word.size()) throw std::invalid_argument("not a whole number: " + word);
  return v;
}

double parse_number(const std::string& word) {
  size_t used = 0;
  double v = std::stod(word, &used);
  if (used != word.size()) throw std::invalid_argument("not a number: " + word);
  return v;
}

Console::Console(Host& host, std::ostream& out) : host_(host), out_(out) {
  add("show", "show", [this](const auto&) {
    if (host_.screen()) {
      screen::dump_tree(out_, *host_.screen());
    } else {
      out_ << "no screen\n";
    }
  });
  add("tap", "tap ID | tap X Y", [this](const std::vector<std::string>& w) {
    if (w.size() == 3) {
      try {
        double x = parse_number(w[1]), y = parse_number(w[2]);
        if (!host_.tap_at(x, y)) fail("no shown button in state Up at " + w[1] + " " + w[2]);
        return;
      } catch (const std::invalid_argument&) {
        // an id with a blank in it ("hidden screen button") falls through
      }
    }
    std::string id;
    for (size_t i = 1; i < w.size(); ++i) id += (i > 1 ? " " : "") + w[i];
    if (id.empty()) return fail("usage: tap ID | tap X Y");
    if (!host_.tap(id)) fail("no shown button \"" + id + "\" in state Up on this screen");
  });
  add("back", "back", [this](const auto&) { host_.back(); });
  add("menu", "menu", [this](const auto&) { host_.menu(); });
  add("wait", "wait MS", [this](const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("usage: wait MS");
    host_.advance(parse_integer(w[1]));
  });
  add("event", "event NAME", [this](const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("usage: event NAME");
    host_.fire_event(w[1]);
  });
}

void Console::add(const std::string& name, std::string usage, Command command) {
  commands_[name] = {std::move(usage), std::move(command)};
}

void Console::fail(const std::string& message) {
  failed_ = true;
  out_ << "! " << message << "\n";
}

bool Console::run_line(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty() || words[0][0] == '#') return true;
  if (words[0] == "quit") return false;
  auto it = commands_.find(words[0]);
  if (it == commands_.end()) {
    std::string known;
    for (const auto& [name, entry] : commands_) known += "\n  " + entry.usage;
    fail("unknown command \"" + words[0] + "\"; commands:" + known + "\n  quit");
    return true;
  }
  try {
    it->second.run(words);
  } catch (const std::exception& e) {
    fail(words[0] + ": " + e.what() + " (usage: " + it->second.usage + ")");
  }
  return true;
}

int Console::run(std::istream& in) {
  int failures = 0;
  for (std::string line; std::getline(in, line);) {
    failed_ = false;
    bool go_on = run_line(line);
    if (failed_) ++failures;
    if (!go_on) break;
    if (host_.services().exit_requested()) {
      out_ << "the game has ended (exit_game)\n";
      break;
    }
  }
  return failures;
}

}  // namespace bowline::runtime
