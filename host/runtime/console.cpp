/*
 * Splits a line into words, looks the first up in a map and hands all of them to that command, so
 * built-in and added commands take one path. A command fails by calling fail or by throwing, which
 * run_line turns into a fail. The run loop clears the failed mark before each line and reads it
 * afterwards to count.
 */
#include "host/runtime/console.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "host/runtime/services.h"
#include "host/screen/dump.h"

namespace bowline::runtime {

namespace {

// The whole word read by `read` as a finite number; anything else is a usage error that names the word
// as typed.
template <typename Number, typename Read>
Number parse_word(const std::string& word, Read read, const char* expected) {
  // Stays 0 when nothing could be read. A count short of the word's length means trailing
  // characters: "12x" reads as 12 with two characters used and is refused.
  size_t used = 0;
  Number v{};
  try {
    v = read(word, &used);
  } catch (const std::out_of_range&) {
    throw Console::OutOfRange("\"" + word + "\" is out of range");
  } catch (const std::invalid_argument&) {
    used = 0;
  }
  // The finite test matters for std::stod, which reads "inf" and "nan" as whole words.
  if (used == 0 || used != word.size() || !std::isfinite(static_cast<double>(v))) {
    throw Console::UsageError("\"" + word + "\" is not " + expected);
  }
  return v;
}

}  // namespace

long long parse_integer(const std::string& word) {
  return parse_word<long long>(word, [](const std::string& w, size_t* used) { return std::stoll(w, used); },
                               "a whole number");
}

double parse_number(const std::string& word) {
  return parse_word<double>(word, [](const std::string& w, size_t* used) { return std::stod(w, used); }, "a number");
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
        // Two numbers are a point even if nothing is hit there; they are not tried again as an id.
        if (!host_.tap_at(x, y)) fail("no shown button in state Up at " + w[1] + " " + w[2]);
        return;
      } catch (const OutOfRange&) {
        // OutOfRange is a UsageError, so it has to be caught first. Otherwise "tap 1e999 5" would
        // go on as the id "1e999 5".
        throw;
      } catch (const UsageError&) {
        // an id with a blank in it ("hidden screen button") falls through
      }
    }
    std::string id;
    // Words are joined by one blank each, so a wider gap typed in an id shrinks to one.
    for (size_t i = 1; i < w.size(); ++i) id += (i > 1 ? " " : "") + w[i];
    if (id.empty()) return fail("usage: tap ID | tap X Y");
    if (!host_.tap(id)) fail("no shown button \"" + id + "\" in state Up on this screen");
  });
  add("back", "back", [this](const auto&) { host_.back(); });
  add("menu", "menu", [this](const auto&) { host_.menu(); });
  add("wait", "wait MS", [this](const std::vector<std::string>& w) {
    if (w.size() != 2) return fail("usage: wait MS");
    const long long ms = parse_integer(w[1]);
    // Asked before advance, which would only log a refusal; here it counts as a failed command.
    if (auto why = host_.scheduler().check_delay(ms)) {
      return fail("wait: " + *why + "; the clock stays at " + std::to_string(host_.now()) + " ms");
    }
    host_.advance(ms);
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
  out_ << "! " << where_ << message << "\n";
}

bool Console::run_line(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // Words are never empty, so the first character exists.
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
  } catch (const UsageError& e) {
    fail(words[0] + ": " + e.what() + " (usage: " + it->second.usage + ")");
  } catch (const std::exception& e) {
    fail(words[0] + ": " + e.what());
  }
  return true;
}

int Console::run(std::istream& in, const std::string& source) {
  int failures = 0;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    where_ = source.empty() ? "" : source + ":" + std::to_string(number) + ": ";
    failed_ = false;
    // Taken before the command, so only problems it adds itself can end a strict run.
    const size_t faults = host_.problem_count();
    bool go_on = run_line(line);
    const bool fault = strict_ && host_.problem_count() > faults;
    if (fault) fail("--strict: the run ends at this fault: " + host_.latest_problem().str());
    // Counts lines, not messages: a command that fails and also meets a strict fault adds one.
    if (failed_) ++failures;
    if (!go_on || fault) break;
    if (host_.services().exit_requested()) {
      out_ << "the game has ended (exit_game)\n";
      break;
    }
  }
  // A later run_line called directly must not report the last line of this run.
  where_.clear();
  return failures;
}

}  // namespace bowline::runtime
