// The sizes of the game's pictures, which the wireframes draw as boxes: read from the table
// host/resources/render/picture_sizes.txt under the game root.
//
// The table holds one picture a line: `name width height`, a trailing "~" on a number marking an
// estimate (a size the level data does not pin down), and "#" starting a comment.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bowline::render {

struct PictureSize {
  double w = 0, h = 0;
  bool w_estimate = false, h_estimate = false;
};

class PictureSizes {
 public:
  // Reads the table; a line that breaks the form is reported in `problems` ("line 12: ...") and skipped.
  static PictureSizes read(std::istream& in, std::vector<std::string>& problems);
  // Reads the table under `root`; a missing table is one problem and gives an empty table.
  static PictureSizes load(const std::string& root, std::vector<std::string>& problems);

  std::optional<PictureSize> find(const std::string& name) const;
  size_t size() const { return sizes_.size(); }

 private:
  std::map<std::string, PictureSize> sizes_;
};

inline constexpr const char* kPictureSizesPath = "host/resources/render/picture_sizes.txt";

}  // namespace bowline::render
