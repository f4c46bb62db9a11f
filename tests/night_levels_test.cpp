// The night-sky levels, files 48 to 53: what each must show beyond the walk over every level file.
// Each is started from the level choice at its play position and read twice, as the host built its
// scene and as its table lists the records; the sky drawn with "Space_spr", the shapes their scenes
// are told by, the ring whose minus sign stands apart from its digits, and the clouds later files copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/game/game.h"
#include "host/lua/lua_state.h"
#include "host/runtime/services.h"
#include "tests/host_fixture.h"

namespace {

using bowline::test::HostFixture;
using bowline::test::kGameRoot;
using bowline::test::two_digits;

constexpr double kEps = 1e-6;
constexpr double kBrickWidth = 50.0;

bool within(double v, double low, double high) { return v >= low - kEps && v <= high + kEps; }

struct Record {
  std::string id;
  double x = 0, y = 0, rotation = 0;
  int layer = 0;
};
struct HangerRecord {
  double x = 0, y = 0;
  int layer = 0, chains = 0;
  std::string tie;
};

// One line a record: the entities and hangers of a table in list order, as the table holds them.
const char* kListRecords = R"(
  local t = _G[...]
  local e, h = {}, {}
  for _, r in ipairs(t.graphics_entities) do
    e[#e + 1] = string.format('%s %.17g %.17g %.17g %d', r.id, r.position[1], r.position[2], r.rotation, r.layer)
  end
  for _, r in ipairs(t.hanger_points) do
    h[#h + 1] = string.format('%.17g %.17g %d %d %s', r.position[1], r.position[2], r.layer, r.chains_count, r.path_to_hang)
  end
  test_entities, test_hangers = table.concat(e, '\n'), table.concat(h, '\n')
)";

struct Row {
  int file;
  int position;
  std::array<int, 3> arrows;     // easy, normal, hard
  std::vector<int> hanger_layers;  // in list order
  const char* holder;             // what every hanger hangs from: "brick" or "ring"
  double bow_rotation;
  std::map<std::string, int> in_play;
  std::multiset<std::string> clouds;
  std::vector<int> cloud_layers;  // in list order
};

const std::multiset<std::string> kFiveClouds = {"Cloud0", "Cloud3", "Cloud7", "Cloud7", "Cloud8"};

const std::vector<Row> kRows = {
    {48, 52, {25, 16, 14}, {6, 16, 18, 47, 71, 72}, "brick", 0.0, {{"TeleportGhost", 4}, {"ArrowGhost1", 1}},
     kFiveClouds, {1, 2, 3, 4, 5}},
    {49, 49, {4, 3, 4}, {7, 8, 9, 13, 14, 15}, "ring", -60.0, {{"PointsGhost500", 2}, {"PointsGhost1000", 2}},
     kFiveClouds, {1, 2, 3, 4, 5}},
    {50, 50, {15, 10, 5}, {6, 9, 11}, "brick", 60.0, {{"TeleportGhost", 2}}, kFiveClouds, {1, 2, 3, 4, 5}},
    {51, 51, {15, 10, 5}, {23, 24, 29, 30}, "brick", 60.0, {{"ArrowGhost1", 2}, {"PointsGhost1000", 1}},
     {"Cloud1", "Cloud8", "Cloud9"}, {1, 2, 3}},
    {52, 94, {6, 5, 4}, {7, 41, 42, 43, 44, 45}, "brick", -60.0, {}, kFiveClouds, {2, 3, 4, 5, 6}},
    {53, 54, {0, 0, 0}, {}, "", 0.0, {}, kFiveClouds, {2, 3, 4, 5, 6}},
};

bool is_cloud(const std::string& id) { return id.rfind("Cloud", 0) == 0; }
bool is_brick(const std::string& id) { return id == "Brick" || id == "BrickNoRightNoLeft"; }
bool in_play(const std::string& id) {
  return id == "TeleportGhost" || id == "ArrowGhost1" || id == "PointsGhost500" || id == "PointsGhost1000";
}

class NightLevelsTest : public HostFixture {
 protected:
  // Starts play position `position` with a tap on its button in the level choice.
  void start_from_level_choice(int position) {
    auto& store = host().services().store();
    ASSERT_TRUE(store.create_profile(""));
    ASSERT_TRUE(store.open_level_for(position, 3'600'000));
    lua("require 'scripts.globals'\ncurrent_level = " + std::to_string(position));
    ASSERT_TRUE(fade("scripts/screen_menu_choose_level", "g_menu_choose_level_screen")) << log_text();
    ASSERT_TRUE(tap("Level" + two_digits(position - 1))) << "the button of position " << position;
  }

  // Enters `file` directly and reads its table's lists; false when the level did not start.
  bool enter(int file) {
    const std::string name = "Level" + two_digits(file);
    if (!fade("levels/" + name, name) || level().scene() == nullptr) {
      ADD_FAILURE() << name << " did not start\n" << log_text();
      return false;
    }
    return read_lists(name);
  }

  bool read_lists(const std::string& table) {
    entities_.clear();
    hangers_.clear();
    lua_State* L = host().L();
    if (luaL_loadstring(L, kListRecords) != LUA_OK) return false;
    lua_pushstring(L, table.c_str());
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
      ADD_FAILURE() << lua_tostring(L, -1);
      lua_pop(L, 1);
      return false;
    }
    std::istringstream e(global("test_entities"));
    for (Record r; e >> r.id >> r.x >> r.y >> r.rotation >> r.layer;) entities_.push_back(r);
    std::istringstream h(global("test_hangers"));
    for (HangerRecord r; h >> r.x >> r.y >> r.layer >> r.chains >> r.tie;) hangers_.push_back(r);
    return true;
  }

  std::vector<Record> with_id(const std::string& id) const {
    std::vector<Record> found;
    std::copy_if(entities_.begin(), entities_.end(), std::back_inserter(found),
                 [&](const Record& r) { return r.id == id; });
    return found;
  }
  std::vector<Record> clouds() const {
    std::vector<Record> found;
    std::copy_if(entities_.begin(), entities_.end(), std::back_inserter(found),
                 [](const Record& r) { return is_cloud(r.id); });
    return found;
  }

  std::vector<Record> entities_;
  std::vector<HangerRecord> hangers_;
};

// Each play position of the set starts its file, whose scene holds what the file's row gives: the
// arrows of each difficulty (none in the bonus level), the starry sky drawn from "Space_spr", the
// clouds low in the stage, only blocks and the row's objects in play, the hangers on seven links tied
// at the head just under a brick or a ring, the bow's angle and no hint point.
TEST_F(NightLevelsTest, EachPositionStartsItsFileWithTheSceneOfItsRow) {
  for (const Row& row : kRows) {
    const std::string name = "Level" + two_digits(row.file);
    SCOPED_TRACE(name);
    host_.reset();
    start_from_level_choice(row.position);
    ASSERT_EQ(screen(), name);
    EXPECT_EQ(global("current_level"), std::to_string(row.position));
    const auto* scene = level().scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->arrows, row.arrows);
    EXPECT_EQ(level().arrows(), row.arrows[static_cast<int>(level().difficulty()) - 1]);
    EXPECT_TRUE(scene->hints.empty());
    EXPECT_DOUBLE_EQ(scene->bow.angle, row.bow_rotation);
    for (const auto& piece : scene->entities) {
      if (piece.id == "StarrySky") {
        EXPECT_EQ(piece.resource, "Space_spr");
        EXPECT_EQ(piece.layer, 0);
      } else {
        EXPECT_EQ(piece.resource, piece.id + (piece.kind == "animation" ? "_ani" : "_spr"));
      }
    }
    ASSERT_TRUE(read_lists(name));

    ASSERT_FALSE(entities_.empty());
    const Record& sky = entities_.front();
    EXPECT_EQ(sky.id, "StarrySky");
    EXPECT_TRUE(sky.x == -160 && sky.y == 0 && sky.layer == 0);

    std::multiset<std::string> cloud_ids;
    std::vector<int> cloud_layers;
    std::map<std::string, int> objects;
    for (const auto& r : entities_) {
      if (is_cloud(r.id)) {
        cloud_ids.insert(r.id);
        cloud_layers.push_back(r.layer);
        EXPECT_TRUE(within(r.y, 306, 441) && within(r.x, -240, 693)) << r.id << " at " << r.x << ", " << r.y;
      } else if (in_play(r.id)) {
        ++objects[r.id];
      } else if (r.id != "StarrySky") {
        EXPECT_TRUE(is_brick(r.id) || r.id == "BigStick" || r.id == "RopeRings") << r.id;
        EXPECT_NE(row.file, 53) << "the bonus level holds no block: " << r.id;
      }
    }
    EXPECT_EQ(cloud_ids, row.clouds);
    EXPECT_EQ(cloud_layers, row.cloud_layers);
    EXPECT_EQ(objects, row.in_play);

    std::vector<int> hanger_layers;
    for (const auto& h : hangers_) {
      hanger_layers.push_back(h.layer);
      EXPECT_EQ(h.chains, 7);
      EXPECT_EQ(h.tie, "HEAD");
      const bool held = std::any_of(entities_.begin(), entities_.end(), [&](const Record& r) {
        const double dx = h.x - r.x, dy = h.y - r.y;
        return std::string(row.holder) == "brick" ? is_brick(r.id) && within(dx, 22, 36) && within(dy, 32, 34)
                                                  : r.id == "RopeRings" && within(dx, 6.9, 8) && within(dy, 8.5, 12.75);
      });
      EXPECT_TRUE(held) << "the hanger at " << h.x << ", " << h.y << " under a " << row.holder;
    }
    EXPECT_EQ(hanger_layers, row.hanger_layers);
    EXPECT_TRUE(host().problems().empty()) << log_text();
  }
}

// Depth: the entities' numbers rise in list order but for records at 31 and 32, the only numbers
// records share; every hanger takes a number no entity has. Files 49, 50 and 52 list a record at 31
// early, and their scenes still draw by layer.
TEST_F(NightLevelsTest, LayersRiseInListOrderButAt31And32) {
  for (const Row& row : kRows) {
    SCOPED_TRACE("Level" + two_digits(row.file));
    host_.reset();
    ASSERT_TRUE(enter(row.file));
    bool in_order = true;
    int previous = -1, highest = -1;
    std::set<int> used;
    for (const auto& r : entities_) {
      used.insert(r.layer);
      in_order = in_order && r.layer >= previous;
      previous = r.layer;
      if (r.layer == 31 || r.layer == 32) continue;
      EXPECT_GT(r.layer, highest) << r.id << " at layer " << r.layer << " after " << highest;
      highest = r.layer;
    }
    for (const auto& h : hangers_) EXPECT_EQ(used.count(h.layer), 0u) << "hanger layer " << h.layer;
    const bool listed_out_of_order = row.file == 49 || row.file == 50 || row.file == 52;
    EXPECT_EQ(in_order, !listed_out_of_order);
    const auto& drawn = level().scene()->entities;
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.layer < b.layer; }));
  }
}

// The records at the shared and named numbers: the sticks of 49 at 31 and its rings at 32, the
// holding bricks of 50 at 31 over a wall at 13 to 25, the holding pieces of 51 at 31 to 36 under its
// points pickup at 37, the column of 52 at 8, 10 to 13 and its holding brick at 31; the hangers of 48
// and 52 above every entity.
TEST_F(NightLevelsTest, TheNamedRecordsTakeTheirNumbers) {
  auto layers_of = [](const std::vector<Record>& records) {
    std::vector<int> layers;
    for (const auto& r : records) layers.push_back(r.layer);
    return layers;
  };
  auto highest_entity = [&] {
    int top = 0;
    for (const auto& r : entities_) top = std::max(top, r.layer);
    return top;
  };

  ASSERT_TRUE(enter(48));
  EXPECT_LT(highest_entity(), hangers_.back().layer);

  ASSERT_TRUE(enter(49));
  EXPECT_EQ(layers_of(with_id("BigStick")), (std::vector<int>{31, 31}));
  EXPECT_EQ(layers_of(with_id("RopeRings")), std::vector<int>(6, 32));

  ASSERT_TRUE(enter(50));
  std::vector<int> wall, holders;
  for (const auto& b : with_id("Brick")) (b.layer == 31 ? holders : wall).push_back(b.layer);
  EXPECT_EQ(holders.size(), 3u);
  EXPECT_EQ(wall, (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));

  ASSERT_TRUE(enter(51));
  std::vector<int> after_clouds;
  for (const auto& r : entities_) {
    if (r.layer > 3) after_clouds.push_back(r.layer);
  }
  std::vector<int> expected;
  for (int n = 5; n <= 37; ++n) {
    if (n != 23 && n != 24 && n != 29 && n != 30) expected.push_back(n);
  }
  EXPECT_EQ(after_clouds, expected);
  EXPECT_EQ(layers_of(with_id("PointsGhost1000")), std::vector<int>{37});
  EXPECT_EQ(layers_of(with_id("BrickNoRightNoLeft")), (std::vector<int>{31, 33}));

  ASSERT_TRUE(enter(52));
  std::vector<int> column;
  for (const auto& b : with_id("Brick")) {
    if (b.x < 40) column.push_back(b.layer);
  }
  EXPECT_EQ(column, (std::vector<int>{31, 8, 10, 11, 12, 13}));
  EXPECT_LT(highest_entity(), hangers_[1].layer);
}

// Level49: the upper stick, turned -71.0 and placed far above the top edge, carries three rings turned
// 20 on a line that falls to the right; the lower one, turned -116.6, three turned -24 on a line that
// rises to the right, one of them written "- 24.0". The bow stands right of both rows, between the
// heights of their right ends.
TEST_F(NightLevelsTest, Level49HangsTwoRowsFromTwoSticks) {
  std::string text;
  ASSERT_TRUE(bowline::lua::read_file(kGameRoot + "/levels/Level49.lua", text));
  const std::regex apart(R"(rotation = - 24\.0,)");
  EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), apart), std::sregex_iterator()), 1);

  ASSERT_TRUE(enter(49));
  const auto sticks = with_id("BigStick");
  ASSERT_EQ(sticks.size(), 2u);
  EXPECT_DOUBLE_EQ(sticks[0].rotation, -71.0);
  EXPECT_LT(sticks[0].y, -50.0);
  EXPECT_DOUBLE_EQ(sticks[1].rotation, -116.6);
  const auto rings = with_id("RopeRings");
  ASSERT_EQ(rings.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(rings[i].rotation, i < 3 ? 20.0 : -24.0) << "ring " << i;
  for (int i : {1, 2}) EXPECT_GT(rings[i].y, rings[i - 1].y) << "the upper row falls to the right";
  for (int i : {4, 5}) EXPECT_LT(rings[i].y, rings[i - 1].y) << "the lower row rises to the right";
  for (int i = 1; i < 6; ++i) {
    if (i != 3) {
      EXPECT_GT(rings[i].x, rings[i - 1].x);
    }
  }
  const auto& bow = level().scene()->bow.position;
  EXPECT_GT(bow.x, std::max(rings[2].x, rings[5].x));
  EXPECT_TRUE(within(bow.y, rings[2].y, rings[5].y)) << bow.y;
  for (const auto& g : with_id("PointsGhost500")) EXPECT_TRUE(g.y < 20 || g.y > 400) << g.y;
}

// Level50: a wall of thirteen bricks at one x in the middle, from above the top edge to below the
// bottom one, broken by three gaps of about 40 px at about the heights of the three hangers, which
// hang right of it; the bow stands left of it in the lower third.
TEST_F(NightLevelsTest, Level50StandsAWallBetweenTheBowAndEveryHanger) {
  ASSERT_TRUE(enter(50));
  std::vector<Record> wall;
  for (const auto& b : with_id("Brick")) {
    if (b.layer != 31) wall.push_back(b);
  }
  ASSERT_EQ(wall.size(), 13u);
  std::vector<double> gaps;  // the middle of each gap
  for (size_t i = 1; i < wall.size(); ++i) {
    EXPECT_DOUBLE_EQ(wall[i].x, wall[0].x);
    const double pitch = wall[i].y - wall[i - 1].y;
    if (pitch > 40) {
      EXPECT_TRUE(within(pitch - 29, 35, 45)) << "a gap of " << pitch - 29;
      gaps.push_back(wall[i].y - (pitch - 29) / 2);
    } else {
      EXPECT_TRUE(within(pitch, 28.5, 29.3)) << pitch;
    }
  }
  EXPECT_LT(wall.front().y, 0.0);
  EXPECT_GT(wall.back().y + 29, 480.0);
  ASSERT_EQ(gaps.size(), 3u);
  ASSERT_EQ(hangers_.size(), 3u);
  const auto& bow = level().scene()->bow.position;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(gaps[i], hangers_[i].y, 20.0);
    EXPECT_GT(hangers_[i].x, wall[0].x + kBrickWidth);
  }
  EXPECT_LT(bow.x, wall[0].x);
  EXPECT_GT(bow.y, 320.0);
}

// Level51 lays its bricks and hangers mirror-symmetric about the bow's vertical, between two columns
// of five bricks on the bottom edge; Level52 hangs its six in one row, spaced symmetrically about the
// bow's vertical and widest apart in the middle, one of them 0.75 px lower.
TEST_F(NightLevelsTest, Levels51And52AreSymmetricAboutTheBow) {
  ASSERT_TRUE(enter(51));
  const double axis = level().scene()->bow.position.x;
  std::multiset<std::pair<double, double>> bricks, mirrored;
  for (const auto& r : entities_) {
    if (!is_brick(r.id)) continue;
    bricks.insert({r.x, r.y});
    mirrored.insert({2 * axis - r.x - kBrickWidth, r.y});
  }
  EXPECT_EQ(bricks, mirrored);
  std::multiset<std::pair<double, double>> hung, hung_mirrored;
  for (const auto& h : hangers_) {
    hung.insert({h.x, h.y});
    hung_mirrored.insert({2 * axis - h.x, h.y});
  }
  EXPECT_EQ(hung, hung_mirrored);
  int on_bottom_edge = 0;
  for (const auto& [x, y] : bricks) on_bottom_edge += within(y + 29, 480, 481) ? 1 : 0;
  EXPECT_EQ(on_bottom_edge, 2);

  ASSERT_TRUE(enter(52));
  const double middle = level().scene()->bow.position.x;
  ASSERT_EQ(hangers_.size(), 6u);
  int lower = 0;
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(hangers_[i].x + hangers_[5 - i].x, 2 * middle, kEps);
    lower += std::fabs(hangers_[i].y - hangers_[0].y - 0.75) < kEps ? 1 : 0;
    if (i != 0 && std::fabs(hangers_[i].y - hangers_[0].y) > kEps) {
      EXPECT_NEAR(hangers_[i].y - hangers_[0].y, 0.75, kEps);
    }
  }
  EXPECT_EQ(lower, 1);
  EXPECT_GT(hangers_[3].x - hangers_[2].x, hangers_[2].x - hangers_[1].x);
  EXPECT_GT(hangers_[2].x - hangers_[1].x, hangers_[1].x - hangers_[0].x);
}

// Clouds that other files copy: Level49's are Level48's with Cloud0 a little higher and the Cloud7
// nearer the middle up and to the left; Level53's are Level50's. The later night levels take these
// placements and keep their clouds at y 342 to 433 (Level48's Cloud0 moved by 8 px, Level49's Cloud0
// as it is), with Level48's Cloud8 starting in the margin left of the stage.
TEST_F(NightLevelsTest, CloudsTheLaterFilesCopyLieWhereTheyNeedThem) {
  ASSERT_TRUE(enter(48));
  const auto first = clouds();
  ASSERT_TRUE(enter(49));
  const auto moved = clouds();
  ASSERT_TRUE(enter(50));
  const auto fifty = clouds();
  ASSERT_TRUE(enter(53));
  const auto bonus = clouds();

  ASSERT_EQ(first.size(), moved.size());
  int middle_cloud7 = -1;
  for (size_t i = 0; i < first.size(); ++i) {
    if (first[i].id == "Cloud7" && (middle_cloud7 < 0 || std::fabs(first[i].x + 65 - 320) <
                                                             std::fabs(first[middle_cloud7].x + 65 - 320))) {
      middle_cloud7 = static_cast<int>(i);
    }
  }
  for (size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i].id);
    EXPECT_EQ(moved[i].id, first[i].id);
    if (first[i].id == "Cloud0") {
      EXPECT_DOUBLE_EQ(moved[i].x, first[i].x);
      EXPECT_TRUE(within(first[i].y - moved[i].y, 1, 30));
      EXPECT_TRUE(within(moved[i].y, 342, 433));
      EXPECT_TRUE(within(first[i].y, 350, 425));
    } else if (static_cast<int>(i) == middle_cloud7) {
      EXPECT_LT(moved[i].x, first[i].x);
      EXPECT_LT(moved[i].y, first[i].y);
    } else {
      EXPECT_TRUE(moved[i].x == first[i].x && moved[i].y == first[i].y);
    }
    if (first[i].id == "Cloud8") {
      EXPECT_TRUE(first[i].x > -160 && first[i].x < 0) << first[i].x;
    }
  }
  for (const auto* set : {&first, &fifty}) {
    for (const auto& c : *set) EXPECT_TRUE(within(c.y, 342, 433) && within(c.x, -260.65, 699.65)) << c.id;
  }
  ASSERT_EQ(bonus.size(), fifty.size());
  for (size_t i = 0; i < bonus.size(); ++i) {
    EXPECT_TRUE(bonus[i].id == fifty[i].id && bonus[i].x == fifty[i].x && bonus[i].y == fifty[i].y) << bonus[i].id;
  }
}

// Only the night-sky files draw a sky from "Space_spr", one record each; their positions lie on the
// 0.05 grid, also where a long float tail spells them, and records reach past the stage's edges:
// Level48's arrow ghost, turned 60.7, left of x 0.
TEST_F(NightLevelsTest, OnlyTheNightFilesDrawSpaceAndTheirNumbersReadAsWritten) {
  const std::regex long_tail(R"(\.[0-9]{15,})");
  int tails = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kGameRoot + "/levels")) {
    std::string text;
    ASSERT_TRUE(bowline::lua::read_file(entry.path().string(), text));
    const auto name = entry.path().stem().string();
    const bool night = name >= "Level48" && name <= "Level53";
    size_t count = 0;
    for (size_t at = text.find("\"Space_spr\""); at != std::string::npos; at = text.find("\"Space_spr\"", at + 1)) ++count;
    EXPECT_EQ(count, night ? 1u : 0u) << name;
    if (night) tails += static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), long_tail), std::sregex_iterator()));
  }
  EXPECT_GT(tails, 0);
  for (const Row& row : kRows) {
    SCOPED_TRACE("Level" + two_digits(row.file));
    ASSERT_TRUE(enter(row.file));
    auto on_grid = [](double v) { return std::fabs(v * 20 - std::round(v * 20)) < 20 * kEps; };
    for (const auto& r : entities_) EXPECT_TRUE(on_grid(r.x) && on_grid(r.y)) << r.id << " " << r.x << ", " << r.y;
    for (const auto& h : hangers_) EXPECT_TRUE(on_grid(h.x) && on_grid(h.y)) << h.x << ", " << h.y;
  }
  ASSERT_TRUE(enter(48));
  const auto ghost = with_id("ArrowGhost1");
  ASSERT_EQ(ghost.size(), 1u);
  EXPECT_LT(ghost[0].x, 0.0);
  EXPECT_DOUBLE_EQ(ghost[0].rotation, 60.7);
}

}  // namespace
