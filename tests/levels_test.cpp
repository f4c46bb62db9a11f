// The level files: every file under levels/ entered, dealt and restarted through the host; the layout
// rules of the first level set (files 00 to 47) checked on the loaded table of each of its 48 files;
// and a few rules that only the written text or two files side by side can show. Every play position
// started from the level choice is walked in later_levels_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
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

namespace fs = std::filesystem;
using bowline::test::HostFixture;
using bowline::test::kGameRoot;
using bowline::test::two_digits;

constexpr double kEps = 1e-6;
constexpr double kGroundLine = 443.0;
constexpr int kSetAFiles = 48;

bool is_bonus(int file) { return file % 6 == 5; }
// Bonus files 05, 17, 29, 41 are cloud bonus levels; 11, 23, 35, 47 wide ones.
bool is_cloud_bonus(int file) { return is_bonus(file) && ((file + 1) / 6) % 2 == 1; }
bool is_wide_bonus(int file) { return is_bonus(file) && !is_cloud_bonus(file); }


// The level files under levels/, by number.
std::map<int, fs::path> level_files() {
  std::map<int, fs::path> files;
  static const std::regex name(R"(Level(\d\d)\.lua)");
  for (const auto& entry : fs::directory_iterator(fs::path(kGameRoot) / "levels")) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, m, name)) files[std::stoi(m[1])] = entry.path();
  }
  return files;
}

// Every file of the first set, whether or not it is on disk: a missing one fails its tests.
std::vector<int> set_a_files() {
  std::vector<int> numbers;
  for (int n = 0; n < kSetAFiles; ++n) numbers.push_back(n);
  return numbers;
}

// ---------------------------------------------------------------------------------------------------
// A level table as loaded, read into plain values.

struct Xy {
  double x = 0, y = 0;
};

struct Entity {
  std::string id;
  int flash_type = 0;
  std::optional<long long> speed, charge;
  Xy pos, hotspot;
  double scale = 0, rotation = 0;
  int layer = 0;
};

struct Hanger {
  Xy pos;
  double rotation = 0, cloud_prob = 0;
  int layer = 0, pers_id = 0, chains = 0;
  std::string path_to_hang, connect_legs, clip_name;
};

struct Level {
  int file = 0;
  int easy = -1, normal = -1, hard = -1;
  std::vector<Entity> entities;
  std::vector<Hanger> hangers;
  std::vector<Xy> bows;
  std::vector<double> bow_rotations;
  std::vector<Xy> hints;

  std::vector<const Entity*> with_id(const std::string& id) const {
    std::vector<const Entity*> found;
    for (const auto& e : entities) {
      if (e.id == id) found.push_back(&e);
    }
    return found;
  }
  template <class Pred>
  std::vector<const Entity*> where(Pred pred) const {
    std::vector<const Entity*> found;
    for (const auto& e : entities) {
      if (pred(e)) found.push_back(&e);
    }
    return found;
  }
};

double number_field(lua_State* L, int t, const char* key) {
  lua_getfield(L, t, key);
  double v = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : NAN;
  lua_pop(L, 1);
  return v;
}

std::optional<long long> integer_field(lua_State* L, int t, const char* key) {
  lua_getfield(L, t, key);
  std::optional<long long> v;
  if (lua_isinteger(L, -1)) v = lua_tointeger(L, -1);
  lua_pop(L, 1);
  return v;
}

int whole_field(lua_State* L, int t, const char* key) { return static_cast<int>(integer_field(L, t, key).value_or(-999)); }

std::string string_field(lua_State* L, int t, const char* key) {
  lua_getfield(L, t, key);
  std::string v = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "<not a text>";
  lua_pop(L, 1);
  return v;
}

Xy xy_field(lua_State* L, int t, const char* key) {
  lua_getfield(L, t, key);
  Xy v{NAN, NAN};
  if (lua_istable(L, -1)) {
    lua_rawgeti(L, -1, 1);
    lua_rawgeti(L, -2, 2);
    v = {lua_tonumber(L, -2), lua_tonumber(L, -1)};
    lua_pop(L, 2);
  }
  lua_pop(L, 1);
  return v;
}

// Calls `each` with the absolute index of every record of the list `key` of the table at `t`.
template <class Fn>
void each_record(lua_State* L, int t, const char* key, Fn each) {
  lua_getfield(L, t, key);
  if (lua_istable(L, -1)) {
    const lua_Integer n = luaL_len(L, -1);
    for (lua_Integer i = 1; i <= n; ++i) {
      lua_rawgeti(L, -1, i);
      each(lua_gettop(L));
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
}

// Runs the level file in a state of its own, with the location screen's module standing in as a
// module that defines only the shared root control, and reads its table.
std::optional<Level> load_level(int file, std::string& error) {
  bowline::lua::State state;
  lua_State* L = state.get();
  const char* stub =
      "package.preload['scripts.screen_location'] = function() g_common_location_interface = {id = 'root'} end";
  if (luaL_dostring(L, stub) != LUA_OK) {
    error = lua_tostring(L, -1);
    return std::nullopt;
  }
  const std::string name = "Level" + two_digits(file);
  std::string text;
  if (!bowline::lua::read_file(kGameRoot + "/levels/" + name + ".lua", text)) {
    error = "cannot read " + name;
    return std::nullopt;
  }
  if (auto r = state.load(text, "@levels/" + name + ".lua"); !r) {
    error = r.message;
    return std::nullopt;
  }
  if (auto r = state.pcall(0, 0); !r) {
    error = r.message;
    return std::nullopt;
  }
  lua_getglobal(L, name.c_str());
  if (!lua_istable(L, -1)) {
    error = name + " is not a table";
    return std::nullopt;
  }
  const int t = lua_gettop(L);
  Level level;
  level.file = file;
  lua_getfield(L, t, "num_of_arrows");
  if (lua_istable(L, -1)) {
    const int a = lua_gettop(L);
    level.easy = whole_field(L, a, "easy");
    level.normal = whole_field(L, a, "normal");
    level.hard = whole_field(L, a, "hard");
  }
  lua_pop(L, 1);
  each_record(L, t, "graphics_entities", [&](int r) {
    Entity e;
    e.id = string_field(L, r, "id");
    e.flash_type = whole_field(L, r, "flash_type");
    e.speed = integer_field(L, r, "speed");
    e.charge = integer_field(L, r, "charge");
    e.pos = xy_field(L, r, "position");
    e.hotspot = xy_field(L, r, "hotspot");
    e.scale = number_field(L, r, "scale");
    e.rotation = number_field(L, r, "rotation");
    e.layer = whole_field(L, r, "layer");
    level.entities.push_back(e);
  });
  each_record(L, t, "hanger_points", [&](int r) {
    Hanger h;
    h.pos = xy_field(L, r, "position");
    h.rotation = number_field(L, r, "rotation");
    h.cloud_prob = number_field(L, r, "cloud_prob");
    h.layer = whole_field(L, r, "layer");
    h.pers_id = whole_field(L, r, "pers_id");
    h.chains = whole_field(L, r, "chains_count");
    h.path_to_hang = string_field(L, r, "path_to_hang");
    h.connect_legs = string_field(L, r, "connect_legs");
    h.clip_name = string_field(L, r, "clip_name");
    level.hangers.push_back(h);
  });
  each_record(L, t, "shooting_points", [&](int r) {
    level.bows.push_back(xy_field(L, r, "position"));
    level.bow_rotations.push_back(number_field(L, r, "rotation"));
  });
  each_record(L, t, "hint_points", [&](int r) { level.hints.push_back(xy_field(L, r, "position")); });
  return level;
}

// The loaded table of `file`; a file that is missing or does not load fails the test.
std::optional<Level> must_load(int file) {
  std::string error;
  auto level = load_level(file, error);
  if (!level) ADD_FAILURE() << "Level" << two_digits(file) << ": " << error;
  return level;
}

bool near(double a, double b) { return std::fabs(a - b) < kEps; }
bool within(double v, double low, double high) { return v >= low - kEps && v <= high + kEps; }
std::string at(const Xy& p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

// ---------------------------------------------------------------------------------------------------
// What the level catalogue gives for each file of the first set.

enum class Height { Low, Raised, High };
const char* height_name(Height h) { return h == Height::Low ? "low" : h == Height::Raised ? "raised" : "high"; }
// Heights above the ground line: low below 100 px, raised 100 to 200, high above 200.
Height height_of(double y) {
  const double above = kGroundLine - y;
  return above < 100 ? Height::Low : above <= 200 ? Height::Raised : Height::High;
}

struct Row {
  int file;
  int easy, normal, hard;
  int hangers;
  std::vector<int> ropes;  // chains_count of each hanger, ascending; empty: 7 links each
  Height bow;
  double rotation;
  int hints;
  const char* strip;  // the landscape strip; the sky is OvercastSky over Back4, else Background
  char sun;           // 'L' left corner, 'M' middle, 'R' right, 'S' somewhere, '-' none, '?' the author's
  int clouds;         // -1: the author's
  const char* cloud_ids;  // the cloud digits where the later files rely on them, else ""
};

constexpr Height L = Height::Low, R = Height::Raised, H = Height::High;

const std::vector<Row> kCatalogue = {
    {0, 20, 10, 2, 1, {}, L, -70, 4, "Back2", 'L', 7, "1235689"},
    {1, 15, 9, 4, 2, {}, R, 60, 0, "Back1", '?', -1, ""},
    {2, 15, 9, 6, 2, {}, H, 75, 0, "Back2", '?', -1, ""},
    {3, 10, 5, 3, 6, {}, L, -80, 0, "Back1", '?', 1, ""},
    {4, 12, 7, 4, 3, {}, L, 45, 0, "Back2", 'R', 6, ""},
    {5, 0, 0, 0, 0, {}, R, 90, 0, "BonusGameBack", '-', 10, "0123456789"},
    {6, 15, 8, 3, 2, {}, L, -63, 0, "Back1", 'M', 5, ""},
    {7, 13, 8, 6, 4, {}, R, 50, 0, "Back2", 'M', 5, ""},
    {8, 6, 5, 3, 2, {}, R, -80, 0, "Back4", '-', 5, "45679"},
    {9, 6, 5, 4, 5, {}, L, 20, 0, "Back2", 'R', 6, "456789"},
    {10, 10, 6, 4, 2, {}, H, 0, 0, "Back3", 'L', 5, "12479"},
    {11, 0, 0, 0, 1, {}, L, -75, 0, "LongBack", '-', 0, ""},
    {12, 15, 10, 5, 3, {}, H, -45, 0, "Back2", 'L', 5, "45789"},
    {13, 12, 7, 4, 2, {}, L, -45, 0, "Back1", 'S', 5, ""},
    {14, 15, 10, 6, 1, {}, H, 90, 0, "Back2", 'R', 5, "12356"},
    {15, 10, 10, 4, 2, {}, L, -110, 0, "BonusGameBack", 'S', 4, "4679"},
    {16, 18, 12, 8, 6, {}, H, 0, 0, "BonusGameBack", 'L', 5, "35679"},
    {17, 0, 0, 0, 0, {}, H, -90, 0, "BonusGameBack", '-', 10, "0123456789"},
    {18, 10, 5, 3, 1, {}, L, -89, 0, "Back3", 'R', 5, "01235"},
    {19, 9, 6, 3, 2, {}, L, -45, 1, "Back1", 'L', 5, "13456"},
    {20, 10, 10, 5, 4, {}, L, 45, 0, "BonusGameBack", 'S', 4, ""},
    {21, 12, 8, 5, 4, {}, H, 90, 0, "BonusGameBack", 'S', 5, ""},
    {22, 6, 5, 4, 2, {7, 11}, L, 90, 0, "Back3", '-', 6, "356789"},
    {23, 0, 0, 0, 1, {}, L, 90, 0, "LongBack", '-', 0, ""},
    {24, 11, 9, 5, 6, {7, 7, 7, 7, 9, 9}, H, -180, 0, "BonusGameBack", 'R', 5, "14789"},
    {25, 4, 3, 2, 4, {8, 8, 8, 8}, H, 180, 0, "Back4", '-', 6, "014679"},
    {26, 12, 10, 6, 6, {}, L, 40, 0, "Back1", 'M', 4, "0134"},
    {27, 12, 9, 7, 6, {}, R, 60, 0, "Back4", '-', 6, "013589"},
    {28, 5, 5, 2, 1, {}, L, -90, 2, "Back2", 'R', 5, "12567"},
    {29, 0, 0, 0, 0, {}, H, 90, 0, "BonusGameBack", '-', 10, "0123456789"},
    {30, 11, 8, 5, 3, {}, L, 90, 0, "BonusGameBack", 'M', 4, "0178"},
    {31, 13, 8, 5, 4, {}, L, 0, 0, "Back1", 'R', 5, "12567"},
    {32, 15, 8, 4, 1, {}, H, -90, 0, "Back4", '-', 4, "0456"},
    {33, 20, 7, 2, 1, {}, H, 90, 0, "Back3", 'R', 6, "124689"},
    {34, 13, 9, 6, 4, {}, L, -60, 0, "Back1", 'M', 4, "0158"},
    {35, 0, 0, 0, 1, {}, L, 60, 0, "LongBack", '-', 0, ""},
    {36, 7, 4, 2, 1, {11}, L, -75, 0, "Back2", 'L', 5, ""},
    {37, 15, 10, 3, 3, {8, 9, 9}, L, 60, 1, "Back3", 'L', 7, "1235689"},
    {38, 2, 2, 1, 3, {}, R, -45, 1, "Back4", '-', 5, "01234"},
    {39, 6, 4, 4, 6, {}, R, 60, 2, "Back3", 'L', 7, "1235689"},
    {40, 15, 10, 6, 2, {}, L, -75, 0, "Back3", 'L', 7, ""},
    {41, 0, 0, 0, 0, {}, L, -70, 0, "BonusGameBack", '-', 10, "0123456789"},
    {42, 6, 5, 3, 1, {}, L, -90, 0, "Back3", 'L', 5, "12456"},
    {43, 15, 10, 1, 1, {}, R, 60, 0, "Back4", '-', 5, ""},
    {44, 20, 15, 11, 1, {}, R, 0, 0, "BonusGameBack", '-', 5, "01569"},
    {45, 10, 10, 1, 1, {}, L, 85, 0, "Back4", '-', 5, "15789"},
    {46, 6, 4, 3, 2, {}, L, -24, 1, "Back2", 'L', 4, "4567"},
    {47, 0, 0, 0, 1, {}, R, -60, 0, "LongBack", '-', 0, ""},
};

const Row* catalogue_row(int file) {
  for (const auto& row : kCatalogue) {
    if (row.file == file) return &row;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Picture sizes the placement rules need, in stage pixels.

constexpr double kStone = 34.5;         // Stone0 to Stone3, square
constexpr double kBeamLength = 89.3;    // HangpostStick
constexpr double kPostHeight = 118.0;   // HangpostColumn

bool is_stone(const std::string& id) { return id.size() == 6 && id.rfind("Stone", 0) == 0 && id[5] >= '0' && id[5] <= '3'; }
bool is_slab(const std::string& id) {
  return id == "ComposedStone23" || id == "ComposedStone24" || id == "ComposedStone99";
}
bool is_sky(const std::string& id) {
  return id == "Background" || id == "OvercastSky" || id == "StarrySky" || id == "GiantSky";
}
bool is_cloud(const std::string& id) { return id.size() == 6 && id.rfind("Cloud", 0) == 0; }
bool is_landscape(const std::string& id) {
  return id == "Back1" || id == "Back2" || id == "Back3" || id == "Back4" || id == "BonusGameBack";
}

// The y range of each strip.
const std::map<std::string, std::pair<double, double>> kStripRows = {
    {"Back1", {327.75, 332}},   {"Back2", {356.3, 358.3}},        {"Back3", {350.9, 352.9}},
    {"Back4", {343.5, 346.6}},  {"BonusGameBack", {285.1, 291.1}}, {"Smog", {366, 366}},
    {"CloudsBack", {245, 245}}, {"LongBack", {329, 329.15}},
};

// A beam's reach, told by the post joined under it; nothing for a beam that no post joins.
enum class Reach { Right, Left };
std::optional<Reach> beam_reach(const Level& level, const Entity& beam) {
  for (const Entity* post : level.with_id("HangpostColumn")) {
    if (!near(post->rotation, 0) || !within(beam.pos.y - post->pos.y, 4.75, 7.85)) continue;
    const double dx = post->pos.x - beam.pos.x;
    if (within(dx, 2.4, 6.7)) return Reach::Right;
    if (within(dx, 73.7, 76)) return Reach::Left;
  }
  return std::nullopt;
}

std::vector<const Entity*> level_beams(const Level& level) {
  return level.where([](const Entity& e) { return e.id == "HangpostStick" && near(e.rotation, 0); });
}

// ---------------------------------------------------------------------------------------------------
// (a) Every level file through the host.

class LevelFilesTest : public HostFixture {
 protected:
  // The level `table` of file `name` is the screen and the running scene, dealt at `difficulty`.
  void expect_playing(const std::string& name, const Level& table, bowline::store::Difficulty difficulty) {
    EXPECT_EQ(screen(), name);
    EXPECT_TRUE(exists("button_pause")) << "the location screen's HUD";
    auto& game = level();
    ASSERT_NE(game.scene(), nullptr);
    EXPECT_EQ(game.state(), bowline::game::LevelState::Running);
    EXPECT_EQ(game.difficulty(), difficulty);
    const int dealt[] = {table.easy, table.normal, table.hard};
    EXPECT_EQ(game.arrows(), dealt[static_cast<int>(difficulty) - 1]);
    EXPECT_EQ(game.scene()->hangers.size(), table.hangers.size());
    EXPECT_EQ(game.scene()->hints.size(), table.hints.size());
    EXPECT_EQ(game.scene()->entities.size(), table.entities.size());
  }
};

// The three difficulties by the button that chooses each, in the order of `num_of_arrows`.
const std::pair<const char*, bowline::store::Difficulty> kDifficulties[] = {
    {"button_easy", bowline::store::Difficulty::Easy},
    {"button_normal", bowline::store::Difficulty::Normal},
    {"button_hard", bowline::store::Difficulty::Hard},
};

TEST_F(LevelFilesTest, EveryLevelFileEntersDealsEachDifficultyAndRestarts) {
  const auto files = level_files();
  for (int n : set_a_files()) EXPECT_EQ(files.count(n), 1u) << "Level" << two_digits(n) << ".lua is missing";
  for (const auto& [number, path] : files) {
    const std::string name = "Level" + two_digits(number);
    SCOPED_TRACE(name);
    host_.reset();
    std::string error;
    auto table = load_level(number, error);
    ASSERT_TRUE(table) << error;

    // Entered at easy, then restarted at normal and at hard: each deal is the difficulty's own entry.
    bool entered = false;
    for (const auto& [button, difficulty] : kDifficulties) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(host().services().store().set_difficulty(button));
      if (!entered) {
        ASSERT_TRUE(fade("levels/" + name, name)) << log_text();
        entered = true;
      } else {
        lua("host.restart_level()");
      }
      expect_playing(name, *table, difficulty);
    }
    EXPECT_TRUE(host().problems().empty()) << log_text();
  }
}

// ---------------------------------------------------------------------------------------------------
// (b) The layout rules of the first set, for each of its files.

class SetALayoutTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string error;
    auto loaded = load_level(GetParam(), error);
    ASSERT_TRUE(loaded) << error;
    level_ = *loaded;
    row_ = catalogue_row(GetParam());
    ASSERT_NE(row_, nullptr);
  }
  int file() const { return GetParam(); }
  bool regular() const { return !is_bonus(file()); }

  Level level_;
  const Row* row_ = nullptr;
};

TEST_P(SetALayoutTest, ArrowsFollowTheCatalogueAndTheRangesOfTheSet) {
  EXPECT_EQ(level_.easy, row_->easy);
  EXPECT_EQ(level_.normal, row_->normal);
  EXPECT_EQ(level_.hard, row_->hard);
  if (is_bonus(file())) {
    EXPECT_EQ(level_.easy + level_.normal + level_.hard, 0) << "a bonus level deals 0, 0, 0";
    return;
  }
  EXPECT_TRUE(within(level_.easy, 2, 20));
  EXPECT_TRUE(within(level_.normal, 2, 15));
  EXPECT_TRUE(within(level_.hard, 1, 11));
  EXPECT_GE(level_.easy, level_.normal);
  EXPECT_GE(level_.normal, level_.hard);
}

TEST_P(SetALayoutTest, RecordsCarryTheConstantValues) {
  for (const auto& e : level_.entities) {
    SCOPED_TRACE(e.id + " at " + at(e.pos));
    EXPECT_TRUE(near(e.scale, 1.0));
    EXPECT_TRUE(near(e.hotspot.x, 0) && near(e.hotspot.y, 0));
    EXPECT_TRUE(within(e.rotation, -180, 180));
    EXPECT_GE(e.layer, 0);
    const bool ghost = e.id.rfind("ArrowGhost", 0) == 0;
    EXPECT_EQ(e.speed.has_value(), ghost || e.id == "MillFan");
    EXPECT_EQ(e.charge.has_value(), ghost);
    if (e.charge) { EXPECT_EQ(*e.charge, 0); }
  }
}

TEST_P(SetALayoutTest, TheSkyLiesAtLayerZeroAtItsPlace) {
  const auto skies = level_.where([](const Entity& e) { return is_sky(e.id); });
  if (is_wide_bonus(file())) {
    ASSERT_EQ(skies.size(), 3u);
    const double xs[] = {-260, 700, 1660};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(skies[i]->id, "GiantSky");
      EXPECT_TRUE(near(skies[i]->pos.x, xs[i]) && near(skies[i]->pos.y, 0)) << at(skies[i]->pos);
      EXPECT_EQ(skies[i]->layer, 0);
    }
    return;
  }
  ASSERT_EQ(skies.size(), 1u);
  EXPECT_EQ(skies[0]->id, std::string(row_->strip) == "Back4" ? "OvercastSky" : "Background");
  EXPECT_TRUE(near(skies[0]->pos.x, -160) && near(skies[0]->pos.y, 0)) << at(skies[0]->pos);
  EXPECT_EQ(skies[0]->layer, 0);
  for (const auto& e : level_.entities) {
    if (&e != skies[0]) { EXPECT_GT(e.layer, 0) << e.id << ": only the sky lies at layer 0"; }
  }
}

TEST_P(SetALayoutTest, StripsAndGroundLieAtTheirRows) {
  const std::string strip = row_->strip;
  const auto landscapes = level_.where([](const Entity& e) { return is_landscape(e.id); });
  if (is_wide_bonus(file())) {
    EXPECT_TRUE(landscapes.empty());
    const auto long_backs = level_.with_id("LongBack");
    ASSERT_EQ(long_backs.size(), 3u);
    const double xs[] = {-260, 700, 1660};
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(near(long_backs[i]->pos.x, xs[i])) << at(long_backs[i]->pos);
  } else {
    ASSERT_EQ(landscapes.size(), file() == 7 ? 2u : 1u);
    for (const Entity* e : landscapes) EXPECT_EQ(e->id, strip);
  }
  EXPECT_EQ(level_.with_id("CloudsBack").size(), file() == 0 ? 1u : 0u);
  const bool smog = file() == 16 || file() == 20 || file() == 24 || is_cloud_bonus(file());
  EXPECT_EQ(level_.with_id("Smog").size(), smog ? 1u : 0u);

  bool second_back2 = false;
  for (const auto& e : level_.entities) {
    auto row = kStripRows.find(e.id);
    if (row == kStripRows.end()) continue;
    SCOPED_TRACE(e.id + " at " + at(e.pos));
    EXPECT_TRUE(within(e.pos.y, row->second.first, row->second.second));
    if (e.id == "LongBack") continue;
    if (file() == 7 && e.id == "Back2" && near(e.pos.x, -1.6) && !second_back2) {
      second_back2 = true;  // the one strip that starts right of the backdrop's left edge
      continue;
    }
    EXPECT_TRUE(near(e.pos.x, -160));
  }

  const auto grounds = level_.with_id("Ground");
  for (const Entity* g : grounds) EXPECT_TRUE(near(g->pos.y, kGroundLine)) << at(g->pos);
  if (is_wide_bonus(file())) {
    ASSERT_EQ(grounds.size(), 3u);
    const std::vector<double> xs = file() == 35 ? std::vector<double>{-160, 640, 1280} : std::vector<double>{-260, 700, 1660};
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(near(grounds[i]->pos.x, xs[i])) << at(grounds[i]->pos);
  } else if (strip == "BonusGameBack") {
    EXPECT_TRUE(grounds.empty()) << "no Ground under BonusGameBack";
  } else {
    // Trees and plants stand on the ground line: a landscape strip comes with the Ground under it.
    ASSERT_EQ(grounds.size(), 1u) << "one Ground under " << strip;
    EXPECT_TRUE(near(grounds[0]->pos.x, -160)) << at(grounds[0]->pos);
    for (const Entity* e : landscapes) { EXPECT_GT(grounds[0]->layer, e->layer) << "the Ground lies above " << e->id; }
  }
}

TEST_P(SetALayoutTest, SunAndCloudsFollowTheRulesOfTheSky) {
  const auto suns = level_.with_id("Sun");
  if (row_->sun == '-') { EXPECT_TRUE(suns.empty()) << "no Sun here"; }
  if (row_->sun != '-' && row_->sun != '?') { EXPECT_EQ(suns.size(), 1u); }
  ASSERT_LE(suns.size(), 1u);
  for (const Entity* sun : suns) {
    SCOPED_TRACE("Sun at " + at(sun->pos));
    EXPECT_FALSE(is_bonus(file()));
    EXPECT_NE(std::string(row_->strip), "Back4") << "a Sun only under Background";
    EXPECT_TRUE(within(sun->pos.y, -9, 25.8));
    const char place = within(sun->pos.x, -7.35, 36.15)   ? 'L'
                       : within(sun->pos.x, 248.6, 399.6) ? 'M'
                       : within(sun->pos.x, 489.5, 511.1) ? 'R'
                                                          : 'x';
    EXPECT_NE(place, 'x') << "the Sun stands in the left corner, the middle or at the right";
    if (row_->sun == 'L' || row_->sun == 'M' || row_->sun == 'R') { EXPECT_EQ(place, row_->sun); }
  }

  std::multiset<std::string> ids;
  std::string digits;
  for (const auto& e : level_.entities) {
    if (!is_cloud(e.id)) continue;
    SCOPED_TRACE(e.id + " at " + at(e.pos));
    ids.insert(e.id);
    digits += e.id.back();
    if (is_cloud_bonus(file())) {
      EXPECT_TRUE(within(e.pos.x, -140.55, 699.3) && within(e.pos.y, -15.85, 422.75));
    } else {
      EXPECT_TRUE(within(e.pos.x, -260.65, 696.3) && within(e.pos.y, -3.4, 214.55));
    }
  }
  for (const auto& id : ids) EXPECT_EQ(ids.count(id), 1u) << id << " twice";
  std::sort(digits.begin(), digits.end());
  if (row_->clouds >= 0) { EXPECT_EQ(static_cast<int>(ids.size()), row_->clouds); }
  if (*row_->cloud_ids != '\0') { EXPECT_EQ(digits, row_->cloud_ids); }
}

TEST_P(SetALayoutTest, HangersCarryTheConstantFieldsAndTheirRopes) {
  ASSERT_EQ(static_cast<int>(level_.hangers.size()), row_->hangers);
  std::vector<int> ropes;
  for (const auto& h : level_.hangers) {
    SCOPED_TRACE("hanger at " + at(h.pos));
    EXPECT_TRUE(near(h.rotation, 0));
    EXPECT_EQ(h.pers_id, 1);
    EXPECT_EQ(h.connect_legs, "false");
    EXPECT_EQ(h.clip_name, "");
    EXPECT_TRUE(near(h.cloud_prob, 0.11));
    EXPECT_EQ(h.path_to_hang, h.chains == 11 ? "LEFT_LOWER_LEG" : "HEAD");
    EXPECT_TRUE(h.chains == 7 || h.chains == 8 || h.chains == 9 || h.chains == 11) << h.chains;
    ropes.push_back(h.chains);
  }
  std::sort(ropes.begin(), ropes.end());
  EXPECT_EQ(ropes, row_->ropes.empty() ? std::vector<int>(row_->hangers, 7) : row_->ropes);

  if (file() != 39) {
    for (size_t i = 1; i < level_.hangers.size(); ++i) {
      EXPECT_LT(level_.hangers[i - 1].layer, level_.hangers[i].layer) << "hangers listed by layer";
    }
  }
}

TEST_P(SetALayoutTest, EveryHangerHangsUnderARingOrABlock) {
  for (const auto& h : level_.hangers) {
    bool held = false;
    std::string how;
    for (const auto& e : level_.entities) {
      const double dx = h.pos.x - e.pos.x, dy = h.pos.y - e.pos.y;
      if (e.id == "RopeRings" && within(dx, 7.1, 7.75) && within(dy, 8.5, 12.75)) held = true;
      if (is_stone(e.id) && near(e.rotation, 0) && within(dy, 35, 39.1) && within(dx, 0, kStone)) held = true;
      if (is_slab(e.id) && within(dy, 36, 39) && dx >= 0) held = true;
    }
    EXPECT_TRUE(held) << "the hanger at " << at(h.pos)
                      << " lies neither under a RopeRings (7.1 to 7.75 right, 8.5 to 12.75 below) nor under a "
                         "stone (35 to 39.1 below) or a composed slab (36 to 39 below)";
  }
}

TEST_P(SetALayoutTest, HangpostPiecesJoinAtTheirOffsets) {
  for (const Entity* beam : level_beams(level_)) {
    const auto reach = beam_reach(level_, *beam);
    SCOPED_TRACE("HangpostStick at " + at(beam->pos));
    // A brace slants from a post up to the beam: a braced beam lies across the top of a post piece.
    const bool braced = !level_.where([&](const Entity& e) {
                                 const double dx = e.pos.x - beam->pos.x, dy = e.pos.y - beam->pos.y;
                                 return near(e.rotation, 0) && within(dy, 0, 2.75) &&
                                        ((e.id == "HangpostObliquely" && within(dx, 4.1, 7.85)) ||
                                         (e.id == "InvertedHangpostObliquely" && within(dx, 43.75, 47.6)));
                               }).empty();
    if (braced) { EXPECT_TRUE(reach) << "a braced beam without a post piece (its top 4.75 to 7.85 px above the beam's)"; }
    for (const auto& e : level_.entities) {
      const double dx = e.pos.x - beam->pos.x, dy = e.pos.y - beam->pos.y;
      if (!near(e.rotation, 0) || dx < -1 || dx > kBeamLength) continue;
      SCOPED_TRACE(e.id + " at " + at(e.pos));
      if (e.id == "RopeRings" && within(-dy, 0, 4)) {
        EXPECT_TRUE(within(-dy, 1.3, 2.3));
        if (reach == Reach::Right) { EXPECT_TRUE(within(dx, 45.7, 66.5)); }
        if (reach == Reach::Left) { EXPECT_TRUE(within(dx, 6, 25.05)); }
      }
      if (!reach) continue;
      if (e.id == "Screw" && within(dy, -1, 2)) {
        EXPECT_TRUE(within(dy, 0, 0.75));
        EXPECT_TRUE(reach == Reach::Right ? within(dx, 3.85, 8.15) : within(dx, 75.1, 77.1));
      }
      if ((e.id == "HangpostObliquely" || e.id == "InvertedHangpostObliquely") && within(dy, -1, 4)) {
        EXPECT_EQ(e.id, reach == Reach::Right ? "HangpostObliquely" : "InvertedHangpostObliquely");
        EXPECT_TRUE(within(dy, 0, 2.75));
        EXPECT_TRUE(reach == Reach::Right ? within(dx, 4.1, 7.85) : within(dx, 43.75, 47.6));
      }
    }
  }
}

// Depth within a hangpost, from the back: brace, post, beam, bolt, ring; a hanger under the ring lies
// behind the bolt and the ring, but where it takes the ring's own number (one hanger each in files 21
// and 37). A post column carrying several beams is every one of those hangposts' post.
TEST_P(SetALayoutTest, HangpostPiecesAndHangersLieInDepthOrder) {
  for (const Entity* beam : level_beams(level_)) {
    const auto reach = beam_reach(level_, *beam);
    if (!reach) continue;
    SCOPED_TRACE("HangpostStick at " + at(beam->pos));
    const Entity* post = nullptr;
    for (const Entity* p : level_.with_id("HangpostColumn")) {
      const double dx = p->pos.x - beam->pos.x;
      if (within(beam->pos.y - p->pos.y, 4.75, 7.85) &&
          (reach == Reach::Right ? within(dx, 2.4, 6.7) : within(dx, 73.7, 76))) {
        post = p;
      }
    }
    ASSERT_NE(post, nullptr);
    EXPECT_LT(post->layer, beam->layer) << "post";
    std::optional<int> bolt;
    std::vector<const Entity*> rings;
    for (const auto& e : level_.entities) {
      const double dx = e.pos.x - beam->pos.x, dy = e.pos.y - beam->pos.y;
      if (!near(e.rotation, 0) || dx < -1 || dx > kBeamLength) continue;
      if ((e.id == "HangpostObliquely" || e.id == "InvertedHangpostObliquely") && within(dy, 0, 2.75)) {
        EXPECT_LT(e.layer, post->layer) << "brace at " << at(e.pos);
      }
      if (e.id == "Screw" && within(dy, 0, 0.75)) {
        EXPECT_GT(e.layer, beam->layer) << "bolt at " << at(e.pos);
        bolt = e.layer;
      }
      if (e.id == "RopeRings" && within(-dy, 1.3, 2.3)) rings.push_back(&e);
    }
    for (const Entity* ring : rings) {
      if (bolt) { EXPECT_LT(*bolt, ring->layer) << "ring at " << at(ring->pos); }
      for (const auto& h : level_.hangers) {
        if (!within(h.pos.x - ring->pos.x, 7.1, 7.75) || !within(h.pos.y - ring->pos.y, 8.5, 12.75)) continue;
        EXPECT_LE(h.layer, ring->layer) << "the hanger at " << at(h.pos) << " under the ring at " << at(ring->pos);
        if (bolt && h.layer < ring->layer) { EXPECT_LT(h.layer, *bolt) << "the hanger at " << at(h.pos); }
      }
    }
  }
}

TEST_P(SetALayoutTest, PostsStandOnABaseTheGroundOrAComposedStone) {
  const auto posts = level_.where([](const Entity& e) { return e.id == "HangpostColumn" && near(e.rotation, 0); });
  for (const Entity* post : posts) {
    // Only the lowest piece of a post stands on something.
    bool lowest = true;
    for (const Entity* other : posts) {
      if (other != post && near(other->pos.x, post->pos.x) && other->pos.y > post->pos.y &&
          other->pos.y < post->pos.y + kPostHeight) {
        lowest = false;
      }
    }
    if (!lowest) continue;
    SCOPED_TRACE("HangpostColumn at " + at(post->pos));
    bool base = false;
    for (const Entity* b : level_.with_id("HangpostGround")) {
      const double dx = post->pos.x - b->pos.x;
      if (within(b->pos.y - post->pos.y, 109, 121.3) && (within(dx, 22.75, 34.2) || within(dx, 98.35, 119.05))) {
        base = true;
      }
    }
    if (base) continue;
    bool carried = within(kGroundLine - post->pos.y, 114, 122);
    for (const auto& slab : level_.entities) {
      if (slab.id.rfind("ComposedStone", 0) == 0 && within(slab.pos.y - post->pos.y, 114, 122)) carried = true;
    }
    EXPECT_TRUE(carried) << "a post without a base has its top 114 to 122 px above the ground line or a slab";
  }
  for (const Entity* b : level_.with_id("HangpostGround")) {
    bool under_post = false;
    for (const Entity* post : posts) {
      const double dx = post->pos.x - b->pos.x;
      if (within(b->pos.y - post->pos.y, 109, 121.3) && (within(dx, 22.75, 34.2) || within(dx, 98.35, 119.05))) {
        under_post = true;
      }
    }
    EXPECT_TRUE(under_post) << "the HangpostGround at " << at(b->pos) << " carries no post";
  }
}

TEST_P(SetALayoutTest, TheBowStandsAtItsHeightAndStartAngle) {
  ASSERT_EQ(level_.bows.size(), 1u);
  const Xy bow = level_.bows[0];
  SCOPED_TRACE("bow at " + at(bow));
  EXPECT_TRUE(near(level_.bow_rotations[0], row_->rotation)) << level_.bow_rotations[0];
  static const std::set<int> kAngles = {-180, -110, -90, -89, -80, -75, -70, -63, -60, -45, -24,
                                        0,    20,   40,  45,  50,  60,  75,  85,  90,  180};
  EXPECT_EQ(kAngles.count(static_cast<int>(std::lround(level_.bow_rotations[0]))), 1u);
  EXPECT_EQ(height_name(height_of(bow.y)), std::string(height_name(row_->bow)));
  if (is_wide_bonus(file())) {
    ASSERT_EQ(level_.hangers.size(), 1u);
    const double apart = level_.hangers[0].pos.x - bow.x;
    EXPECT_TRUE(std::fabs(apart) > 900 && std::fabs(apart) < 1200) << apart;
    EXPECT_EQ(apart > 0, level_.bow_rotations[0] > 0) << "turned towards the hanger";
  }
}

TEST_P(SetALayoutTest, HintPointsStandOnlyInTheLevelsMetFirst) {
  EXPECT_EQ(static_cast<int>(level_.hints.size()), row_->hints);
}

// The top edge of a piece as drawn: a turned piece turns about its middle.
double top_of(const Entity& e, double w, double h) {
  if (near(e.rotation, 0)) return e.pos.y;
  const double a = e.rotation * std::numbers::pi / 180, cy = e.pos.y + h / 2;
  double top = INFINITY;
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) top = std::min(top, cy + sx * w / 2 * std::sin(a) + sy * h / 2 * std::cos(a));
  }
  return top;
}

TEST_P(SetALayoutTest, ObjectsRestOnWhatCarriesThem) {
  // Pieces that carry things, with their picture sizes; a slab's width is known only roughly.
  auto size_of = [](const std::string& id) -> std::optional<std::pair<double, double>> {
    if (id == "HangpostStick") return std::pair{kBeamLength, 10.0};
    if (is_stone(id)) return std::pair{kStone, kStone};
    if (id == "Box") return std::pair{25.0, 25.0};
    if (id == "HangpostGround") return std::pair{147.0, 38.5};
    if (id.rfind("ComposedStone", 0) == 0) return std::pair{200.0, 36.0};
    return std::nullopt;
  };
  auto carried_at = [&](const Entity& thing, double width, double low, double high, bool by_boxes) {
    if (within(kGroundLine - thing.pos.y, low, high)) return true;
    for (const auto& e : level_.entities) {
      const auto size = size_of(e.id);
      if (!size || (e.id == "Box" && !by_boxes)) continue;
      const double reach = std::max(size->first, size->second);  // any way the piece is turned
      if (within(top_of(e, size->first, size->second) - thing.pos.y, low, high) &&
          thing.pos.x + width > e.pos.x - reach / 2 && thing.pos.x < e.pos.x + reach * 1.5) {
        return true;
      }
    }
    return false;
  };
  for (const auto& e : level_.entities) {
    SCOPED_TRACE(e.id + " at " + at(e.pos));
    if (e.id == "VultureHere" || e.id == "InvertedVultureHere") { EXPECT_TRUE(carried_at(e, 50, 41, 43, false)); }
    if (e.id == "TNTBarrel") { EXPECT_TRUE(carried_at(e, 30, 42, 45, true)); }
    if (e.id == "CowHere" || e.id == "InvertedCowHere") { EXPECT_TRUE(carried_at(e, 110, 120, 122.5, true)); }
  }
  // Boxes straight on top of each other lie 25 or 26 px apart.
  std::map<double, std::vector<double>> columns;
  for (const Entity* box : level_.with_id("Box")) {
    if (near(box->rotation, 0)) columns[std::round(box->pos.x * 20) / 20].push_back(box->pos.y);
  }
  for (auto& [x, ys] : columns) {
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i) {
      bool between = false;  // a barrel or a beam between two boxes of one column
      for (const auto& e : level_.entities) {
        if (e.id != "Box" && e.pos.y > ys[i - 1] && e.pos.y < ys[i] && std::fabs(e.pos.x - x) < 25) between = true;
      }
      const double gap = ys[i] - ys[i - 1];
      if (!between) { EXPECT_TRUE(near(gap, 25) || near(gap, 26)) << "boxes at x " << x << " lie " << gap << " apart"; }
    }
  }
}

TEST_P(SetALayoutTest, BonusLevelsLayTheStageOfTheirKind) {
  if (is_cloud_bonus(file())) {
    const auto back = level_.with_id("BonusGameBack"), smog = level_.with_id("Smog");
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(smog.size(), 1u);
    EXPECT_TRUE(near(back[0]->pos.y, 286.1) && back[0]->layer == 1) << at(back[0]->pos);
    EXPECT_TRUE(near(smog[0]->pos.y, 366) && smog[0]->layer == 2) << at(smog[0]->pos);
    EXPECT_TRUE(level_.hangers.empty());
  }
  if (is_wide_bonus(file())) {
    // The same ground props in all four: a Herb in the first tile and one near the scene's right end
    // (file 23 adds a third in the second tile), a flower_4 in the first tile and a flower_0 in the second.
    auto in_tile = [](const Entity* e, int tile) { return e->pos.x >= -260 + 960 * tile && e->pos.x < 700 + 960 * tile; };
    const auto herbs = level_.with_id("Herb"), flower4 = level_.with_id("flower_4"), flower0 = level_.with_id("flower_0");
    ASSERT_EQ(herbs.size(), file() == 23 ? 3u : 2u);
    ASSERT_EQ(flower4.size(), 1u);
    ASSERT_EQ(flower0.size(), 1u);
    EXPECT_TRUE(in_tile(flower4[0], 0));
    EXPECT_TRUE(in_tile(flower0[0], 1));
    EXPECT_EQ(std::count_if(herbs.begin(), herbs.end(), [&](const Entity* e) { return in_tile(e, 0); }), 1);
    EXPECT_TRUE(level_.where([](const Entity& e) { return is_cloud(e.id) || e.id == "Sun"; }).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SetALayoutTest, ::testing::ValuesIn(set_a_files()),
                         [](const ::testing::TestParamInfo<int>& param) { return "Level" + two_digits(param.param); });

// ---------------------------------------------------------------------------------------------------
// (c) Rules the loaded tables cannot show, or that tie two files together.

// A loaded table forgets how a number was written: set A writes every real with its decimal point,
// never "-0.0", and every whole number without one; only file 45 writes some of its coordinates as
// whole numbers.
TEST(SetAWrittenFormTest, RealsCarryADecimalPointAndWholeNumbersNone) {
  static const std::regex real_field(R"((position|hotspot|scale|rotation|cloud_prob) = (\{[^}]*\}|[^,}]+))");
  static const std::regex number(R"(-?[0-9][0-9.]*)");
  static const std::regex whole_field(R"((flash_type|speed|charge|layer|pers_id|chains_count|easy|normal|hard) = ([^,}]+))");
  for (int file : set_a_files()) {
    SCOPED_TRACE("Level" + two_digits(file));
    std::string text;
    ASSERT_TRUE(bowline::lua::read_file(kGameRoot + "/levels/Level" + two_digits(file) + ".lua", text));
    std::istringstream lines(text);
    int line_number = 0, whole_coordinates = 0;
    for (std::string line; std::getline(lines, line);) {
      ++line_number;
      for (std::sregex_iterator f(line.begin(), line.end(), real_field), end; f != end; ++f) {
        const std::string value = (*f)[2];
        for (std::sregex_iterator n(value.begin(), value.end(), number); n != end; ++n) {
          const std::string spelled = n->str();
          EXPECT_NE(spelled, "-0.0") << "line " << line_number;
          if (spelled.find('.') != std::string::npos) continue;
          if (file == 45 && (*f)[1] == "position") {
            ++whole_coordinates;
          } else {
            ADD_FAILURE() << "line " << line_number << ": " << (*f)[1] << " " << spelled << " without a decimal point";
          }
        }
      }
      for (std::sregex_iterator f(line.begin(), line.end(), whole_field), end; f != end; ++f) {
        EXPECT_EQ((*f)[2].str().find('.'), std::string::npos) << "line " << line_number << ": " << f->str();
      }
    }
    if (file == 45) { EXPECT_GT(whole_coordinates, 0) << "file 45 writes coordinates as whole numbers"; }
  }
}

// Later files copy the clouds of earlier ones: files 17, 29 and 41 share one placement, 28 and 31 one,
// 37 and 39 one (positions; for 17, 29 and 41 layers too).
TEST(SetASharedPlacementTest, FilesThatShareTheirCloudsPlaceThemAlike) {
  struct Group {
    std::vector<int> files;
    bool layers;
  };
  const Group groups[] = {{{17, 29, 41}, true}, {{28, 31}, false}, {{37, 39}, false}};
  for (const auto& group : groups) {
    std::optional<std::map<std::string, std::pair<std::string, int>>> first;
    int first_file = -1;
    for (int file : group.files) {
      auto level = must_load(file);
      ASSERT_TRUE(level);
      std::map<std::string, std::pair<std::string, int>> clouds;
      for (const auto& e : level->entities) {
        if (is_cloud(e.id)) clouds[e.id] = {at(e.pos), group.layers ? e.layer : 0};
      }
      if (!first) {
        first = clouds;
        first_file = file;
      } else {
        EXPECT_EQ(clouds, *first) << "Level" << two_digits(file) << " against Level" << two_digits(first_file);
      }
    }
  }
}

// Later files take over positions from set A: a later wide bonus level lays the gallows of file 11
// with its bow 916.35 px right of and 108.95 px below the hanger, right of the stage's middle on a
// base; another stands its bow, low within the stage, at the bow point of file 23, under a hangpost
// at the right end of the middle tile.
TEST(SetATakenOverTest, WideBonusLayoutsThatLaterFilesCopy) {
  {
    auto level = must_load(11);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->hangers.size(), 1u);
    ASSERT_EQ(level->bows.size(), 1u);
    EXPECT_NEAR(level->bows[0].x - level->hangers[0].pos.x, 916.35, kEps);
    EXPECT_NEAR(level->bows[0].y - level->hangers[0].pos.y, 108.95, kEps);
    ASSERT_EQ(level->with_id("HangpostColumn").size(), 1u);
    EXPECT_GT(level->with_id("HangpostColumn")[0]->pos.x, 320);
    EXPECT_EQ(level->with_id("HangpostGround").size(), 1u);
    EXPECT_TRUE(within(level->bows[0].x, 700, 1660)) << "the bow in the second tile";
  }
  {
    auto level = must_load(23);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->bows.size(), 1u);
    EXPECT_TRUE(within(level->bows[0].x, 0, 640)) << "the bow within the stage";
    EXPECT_EQ(height_of(level->bows[0].y), Height::Low);
    for (const Entity* post : level->with_id("HangpostColumn")) {
      EXPECT_TRUE(within(post->pos.x, 1400, 1660));
    }
  }
}

// Later files copy the clouds and Suns of files 24 to 34 (the bonus file 29 aside): their clouds lie
// in the later set's band, and the places that the later files state of a copied cloud or Sun hold.
TEST(SetATakenOverTest, CloudsAndSunsThatLaterFilesCopy) {
  for (int file = 24; file <= 34; ++file) {
    if (is_bonus(file)) continue;
    SCOPED_TRACE("Level" + two_digits(file));
    auto level = must_load(file);
    ASSERT_TRUE(level);
    for (const Entity* e : level->where([](const Entity& e) { return is_cloud(e.id); })) {
      EXPECT_TRUE(within(e->pos.x, -260.65, 696.3) && within(e->pos.y, -3.4, 114)) << e->id << " at " << at(e->pos);
    }
  }
  struct Place {
    int file;
    const char* id;
    double x_low, x_high, y_low, y_high;
    const char* why;
  };
  const Place places[] = {
      {24, "Sun", 489.5, 508, -3, 25.8, "taken with the clouds, at the top right"},
      {28, "Sun", 489.5, 508, -3, 25.8, "taken with the clouds, at the top right"},
      {30, "Sun", 248.6, 249, -9, 22, "taken 20 px lower and left of the middle, at most 42 px down"},
      {18, "Cloud2", -160.45, -160.35, -3.4, 114, "0.4 px beyond the backdrop's left end"},
      {0, "Cloud9", 696.3, 696.3, -3.4, 114, "beginning at x 696.3, right of the stage"},
      {39, "Cloud9", 696.3, 696.3, -3.4, 114, "beginning at x 696.3, right of the stage"},
      {26, "Cloud0", -260.65, -160, -3.4, 114, "beyond the backdrop's left end"},
      {26, "Cloud4", -260.65, 696.3, -3.4, 0, "above the top edge"},
      {27, "Cloud0", -260.65, -260.65, -3.4, 114, "260.65 px left of the stage"},
      {27, "Cloud9", 640, 696.3, -3.4, 114, "beyond the stage's right edge"},
      {28, "Cloud1", -260.65, 0, -3.4, 114, "beginning left of the stage"},
      {28, "Cloud6", 640, 696.3, -3.4, 114, "beginning right of the stage"},
      {30, "Cloud0", -260.65, 0, -3.4, 114, "beginning left of the stage"},
      {32, "Cloud5", -260.65, 0, -3.4, 114, "beginning left of the stage"},
      {32, "Cloud6", -260.65, -160, -3.4, 114, "more than 160 px left of the stage"},
      {33, "Cloud4", -260.65, -160, -3.4, 114, "more than 160 px left of the stage"},
      {34, "Cloud0", -184.65, -184.65, -3.4, 114, "24.65 px left of the backdrop's left end"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE("Level" + two_digits(p.file) + " " + p.id + ": " + p.why);
    auto level = must_load(p.file);
    ASSERT_TRUE(level);
    const auto found = level->with_id(p.id);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(within(found[0]->pos.x, p.x_low, p.x_high) && within(found[0]->pos.y, p.y_low, p.y_high))
        << at(found[0]->pos);
  }
  // File 33's clouds are taken in their list order too.
  auto level = must_load(33);
  ASSERT_TRUE(level);
  std::string order;
  for (const auto& e : level->entities) {
    if (is_cloud(e.id)) order += e.id.back();
  }
  EXPECT_EQ(order, "124689");
}

// A later file keeps the three hangers of file 26's right-hand column on three beams of one post
// column, and file 26's lowest gallows there: the hangers stand one above another at one x, a post
// piece apart, and the lowest hangs from a ring of a beam reaching left from a post on the ground, its
// pieces within the later set's offsets.
TEST(SetATakenOverTest, TheRightHandColumnOfFile26) {
  auto level = must_load(26);
  ASSERT_TRUE(level);
  std::vector<Xy> column;
  for (const auto& h : level->hangers) {
    if (h.pos.x > 2 * 640.0 / 3) column.push_back(h.pos);
  }
  ASSERT_EQ(column.size(), 3u);
  std::sort(column.begin(), column.end(), [](const Xy& a, const Xy& b) { return a.y < b.y; });
  for (size_t i = 1; i < column.size(); ++i) {
    EXPECT_TRUE(near(column[i].x, column[0].x)) << at(column[i]);
    EXPECT_TRUE(within(column[i].y - column[i - 1].y, 106, 121.55)) << at(column[i - 1]) << " to " << at(column[i]);
  }
  const Xy lowest = column.back();
  const Entity* ring = nullptr;
  for (const Entity* r : level->with_id("RopeRings")) {
    if (within(lowest.x - r->pos.x, 7.2, 7.85) && within(lowest.y - r->pos.y, 9.6, 11.8)) ring = r;
  }
  ASSERT_NE(ring, nullptr) << "a ring over the lowest hanger";
  const Entity* beam = nullptr;
  for (const Entity* b : level_beams(*level)) {
    if (within(b->pos.y - ring->pos.y, 1.7, 2.3) && within(ring->pos.x - b->pos.x, 4.65, 29)) beam = b;
  }
  ASSERT_NE(beam, nullptr) << "a beam reaching left under the ring";
  bool post = false, brace = false;
  for (const auto& e : level->entities) {
    const double dx = e.pos.x - beam->pos.x, dy = e.pos.y - beam->pos.y;
    if (e.id == "HangpostColumn" && within(dx, 69.7, 76.25) && within(-dy, 4.3, 7.85)) {
      post = true;
      EXPECT_TRUE(within(kGroundLine - e.pos.y, 114, 122)) << "the post stands on the ground";
    }
    if (e.id == "InvertedHangpostObliquely" && within(dx, 38, 48.25) && within(dy, 0, 1.6)) brace = true;
  }
  EXPECT_TRUE(post);
  EXPECT_TRUE(brace);
}

// Files 00 to 10: the bow starts turned towards the hangers' mean x by 20 to 80 degrees (file 10, above
// the middle, straight up), and a gallows left of the stage's middle is plain, one right of it mirrored
// (file 10 stands its two back to back).
TEST(SetAFirstFilesTest, BowsTurnTowardsTheHangersAndBeamsPointInwards) {
  for (int file : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE("Level" + two_digits(file));
    auto level = must_load(file);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->bows.size(), 1u);
    ASSERT_FALSE(level->hangers.empty());
    double mean = 0;
    for (const auto& h : level->hangers) mean += h.pos.x / static_cast<double>(level->hangers.size());
    const double angle = level->bow_rotations[0];
    if (file == 10) {
      EXPECT_EQ(angle, 0.0);
    } else {
      EXPECT_TRUE(within(std::fabs(angle), 20, 80)) << angle;
      EXPECT_EQ(angle > 0, level->bows[0].x < mean) << "bow at x " << level->bows[0].x << ", hangers' mean x " << mean;
    }
    for (const Entity* beam : level_beams(*level)) {
      const auto reach = beam_reach(*level, *beam);
      if (!reach) continue;
      const bool left_part = beam->pos.x + kBeamLength / 2 < 320;
      EXPECT_EQ(*reach == Reach::Right, file == 10 ? !left_part : left_part) << "beam at " << at(beam->pos);
    }
  }
}

// The hanged person is drawn between the pieces around it: in these files no record of the scene
// shares a hanger's layer but the one hanger named, which shares its number with some record (file 03
// with one of its clouds).
TEST(SetAHangerLayerTest, HangerLayersAreTheirOwnWhereTheFilesSaySo) {
  struct Case {
    int file;
    int shared;  // the layer of the one hanger that shares its number, -1 for none
  };
  const Case cases[] = {{0, -1},  {3, 4},   {4, -1},  {6, -1},  {7, -1},  {8, -1},  {9, -1}, {24, 7},
                        {25, -1}, {27, 31}, {28, -1}, {32, -1}, {33, -1}, {34, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Level" + two_digits(c.file));
    auto level = must_load(c.file);
    ASSERT_TRUE(level);
    int shared_seen = 0;
    for (const auto& h : level->hangers) {
      const bool shares = !level->where([&](const Entity& e) { return e.layer == h.layer; }).empty();
      if (h.layer == c.shared) {
        EXPECT_TRUE(shares) << "the hanger at layer " << h.layer << " shares its number with a record";
        ++shared_seen;
      } else if (c.file != 3) {
        EXPECT_FALSE(shares) << "a record shares the layer " << h.layer << " of a hanger";
      }
    }
    EXPECT_EQ(shared_seen, c.shared < 0 ? 0 : 1);
  }
  auto level = must_load(3);
  ASSERT_TRUE(level);
  ASSERT_FALSE(level->hangers.empty());
  EXPECT_EQ(level->hangers[0].layer, 4);
  EXPECT_FALSE(level->where([](const Entity& e) { return is_cloud(e.id) && e.layer == 4; }).empty());
}

// File 00's fourth hint point repeats its first; the scene keeps both, in their order.
TEST_F(LevelFilesTest, TheFirstLevelKeepsItsRepeatedHintPoint) {
  ASSERT_TRUE(fade("levels/Level00", "Level00")) << log_text();
  const auto* scene = level().scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->hints.size(), 4u);
  EXPECT_DOUBLE_EQ(scene->hints[3].x, scene->hints[0].x);
  EXPECT_DOUBLE_EQ(scene->hints[3].y, scene->hints[0].y);
  EXPECT_FALSE(scene->hints[1].x == scene->hints[0].x && scene->hints[1].y == scene->hints[0].y);
}

}  // namespace
