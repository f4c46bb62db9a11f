/*
 * Turns the table of picture sizes into a map from name to size and answers look-ups in it. `load`
 * opens the file and hands the stream to `read`, which notes a bad line and goes on, so one
 * mistake costs one entry and not the table. `load` then puts the path before what `read` noted.
 */
#include "host/render/picture_sizes.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace bowline::render {
namespace {

// "34.5" or "118~" -> the number and whether it is an estimate; false when it is no positive number.
bool read_length(std::string word, double& value, bool& estimate) {
  estimate = !word.empty() && word.back() == '~';
  if (estimate) word.pop_back();
  if (word.empty()) return false;
  size_t used = 0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    return false;
  }
  // `stod` stops at the first character it can't use, so "34.5px" yields 34.5 with `used` at 4 of
  // 6 and is refused here. It also reads "inf" and "nan", hence the check for a finite value.
  return used == word.size() && std::isfinite(value) && value > 0;
}

}  // namespace

PictureSizes PictureSizes::read(std::istream& in, std::vector<std::string>& problems) {
  PictureSizes table;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // A line that holds just a comment ends up without words and is skipped, but it has been
    // counted, so reported numbers match the file.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    PictureSize size;
    if (w.size() != 3 || !read_length(w[1], size.w, size.w_estimate) ||
        !read_length(w[2], size.h, size.h_estimate)) {
      problems.push_back("line " + std::to_string(number) + ": expected `name width height`, got \"" + line + "\"");
      continue;
    }
    if (!table.sizes_.emplace(w[0], size).second) {
      problems.push_back("line " + std::to_string(number) + ": " + w[0] + " is listed twice; the first one holds");
    }
  }
  return table;
}

PictureSizes PictureSizes::load(const std::string& root, std::vector<std::string>& problems) {
  std::string path = root + "/" + kPictureSizesPath;
  std::ifstream in(path);
  if (!in) {
    problems.push_back("cannot read " + path + "; every picture is drawn at a default size");
    return {};
  }
  std::vector<std::string> found;
  PictureSizes table = read(in, found);
  for (auto& p : found) problems.push_back(path + ": " + p);
  return table;
}

std::optional<PictureSize> PictureSizes::find(const std::string& name) const {
  auto it = sizes_.find(name);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace bowline::render
