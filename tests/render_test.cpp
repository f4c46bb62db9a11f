// `bowline render`: the wireframe pictures of a screen and of a level scene, read back pixel by pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/render/picture_sizes.h"
#include "host/render/render.h"
#include "host/render/style.h"
#include "tests/temp_dir.h"
#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

using render::Colour;
namespace style = render::style;

const std::string kRenderFixtures = kFixtures + "/render";
const std::string kScreen = "scripts/screen_render g_render_screen";

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb rgb(Colour c) {
  auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b)};
}

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

// `over` laid with `alpha` over `under`.
Colour blend(Colour under, Colour over, double alpha) {
  return {under.r * (1 - alpha) + over.r * alpha, under.g * (1 - alpha) + over.g * alpha,
          under.b * (1 - alpha) + over.b * alpha};
}

// A PNG read back; every picture here is opaque.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  Rgb at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
  }

 private:
  cairo_surface_t* surface_;
};

std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// A pixel the picture must show: `x`, `y` in stage coordinates, the stage's origin at pixel `origin`.
struct Pixel {
  const char* what;
  int x, y;
  Colour colour;
};

void expect_pixels(const Picture& p, std::initializer_list<Pixel> pixels, int origin_x, int origin_y) {
  for (const Pixel& c : pixels) {
    Rgb got = p.at(c.x + origin_x, c.y + origin_y);
    EXPECT_TRUE(near(got, rgb(c.colour)))
        << c.what << ": " << got << " at stage (" << c.x << ", " << c.y << "), expected " << rgb(c.colour);
  }
}

class RenderTest : public ::testing::Test {
 protected:
  struct Result {
    int status = 0;
    std::string err;
    std::filesystem::path png;
  };

  // Renders `target` into a file of its own under the test's folder.
  Result run(const std::string& target, render::RenderRequest request = {}, double margin_w = 0, double margin_h = 0) {
    runtime::HostOptions options;
    options.root = kGameRoot;
    options.extra_roots = {kRenderFixtures};
    options.margin_w = margin_w;
    options.margin_h = margin_h;
    request.target = target;
    Result result;
    result.png = dir_ / ("picture" + std::to_string(++count_) + ".png");
    request.out = result.png.string();
    std::ostringstream err;
    result.status = render::render_target(options, request, err);
    result.err = err.str();
    return result;
  }

  // A command script for --script.
  std::string script(const std::string& commands) {
    std::filesystem::path path = dir_ / ("commands" + std::to_string(++count_) + ".txt");
    std::ofstream(path) << commands;
    return path.string();
  }

  TempDir dir_;
  int count_ = 0;
};

// --- Screens: margins 80 x 20, so the stage's origin lies at pixel (80, 20) ------------------------------

constexpr int kScreenOx = 80, kScreenOy = 20;

TEST_F(RenderTest, ScreenShowsTheDeviceAreaWithTheStageOutlinedAndEachControlOnItsPixels) {
  Result r = run(kScreen, {}, kScreenOx, kScreenOy);
  ASSERT_EQ(r.status, 0) << r.err;
  Picture p(r.png);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 800);
  EXPECT_EQ(p.height(), 520);
  expect_pixels(p,
                {
                    {"margin left of the stage", -40, 240, style::kMargin},
                    {"margin above the stage", 320, -10, style::kMargin},
                    {"stage outline, left", 0, 240, style::kStageOutline},
                    {"stage outline, right", 639, 240, style::kStageOutline},
                    {"stage outline, top", 320, 0, style::kStageOutline},
                    {"stage outline, bottom", 320, 479, style::kStageOutline},
                    {"stage inside its outline", 1, 240, style::kStage},
                    // button_ok {200, 300, 120, 60}
                    {"button_ok, left edge", 200, 330, style::kButtonUp},
                    {"button_ok, right edge", 319, 330, style::kButtonUp},
                    {"button_ok, top edge", 270, 300, style::kButtonUp},
                    {"button_ok, bottom edge", 270, 359, style::kButtonUp},
                    {"left of button_ok", 199, 330, style::kStage},
                    {"right of button_ok", 320, 330, style::kStage},
                    {"inside button_ok", 260, 345, blend(style::kStage, style::kButtonUp, style::kFillAlpha)},
                    // button_back at 6 - deviceVOffset: six pixels from the device's left edge.
                    {"button_back, left edge", -74, 40, style::kButtonUp},
                    {"left of button_back", -75, 40, style::kMargin},
                    // A closed dialog draws nothing.
                    {"where the closed dialog_box stands", 400, 180, style::kStage},
                },
                kScreenOx, kScreenOy);

  // The label's text key stands in its rect {100, 120, 300, 30} in the label's colour.
  int ink = 0;
  for (int y = 130; y < 143; ++y) {
    for (int x = 102; x < 390; ++x) ink += near(p.at(x + kScreenOx, y + kScreenOy), rgb(style::kLabel)) ? 1 : 0;
  }
  EXPECT_GT(ink, 50) << "label_title shows no text";
}

TEST_F(RenderTest, ScreenAfterACommandScriptShowsTheDialogItOpened) {
  render::RenderRequest request;
  request.script_file = script("event dialog_box_open\n");
  Result r = run(kScreen, request, kScreenOx, kScreenOy);
  ASSERT_EQ(r.status, 0) << r.err;
  // dialog_box {400, 100, 200, 150}, drawn two pixels thick; its button at {20, 60} inside it.
  expect_pixels(Picture(r.png),
                {
                    {"dialog_box, left edge", 400, 180, style::kContainer},
                    {"dialog_box, left edge's second pixel", 401, 180, style::kContainer},
                    {"button_in_box, left edge", 420, 185, style::kButtonUp},
                },
                kScreenOx, kScreenOy);
}

// --script speaks the whole language of `bowline play`: the ad kit's and the level's commands too.
TEST_F(RenderTest, ACommandScriptKnowsEveryCommandOfPlay) {
  render::RenderRequest request;
  request.script_file = script("ad\nshow\n");
  Result r = run(kScreen, request);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("ad window: none"), std::string::npos) << r.err;
  request.script_file = script("win\n");
  r = run(kScreen, request);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("! " + request.script_file + ":1: win: no level is on show"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("unknown command"), std::string::npos) << r.err;
}

TEST_F(RenderTest, MainMenuWithItsOptionsPanelOpen) {
  render::RenderRequest request;
  request.script_file = kRenderFixtures + "/main_menu_options.txt";
  Result r = run("scripts/screen_main g_main_menu_screen", request, 80, 0);
  ASSERT_EQ(r.status, 0) << r.err;
  // dialog_options {490, -14, 72, 400} rises above button_options {490, 392, 72, 72}; its buttons fill
  // it from y 120 down.
  expect_pixels(Picture(r.png),
                {
                    {"dialog_options, left edge", 490, 60, style::kContainer},
                    {"button_options, left edge", 490, 430, style::kButtonUp},
                    {"where the closed dialog_kubok stands", 80, 200, style::kStage},
                },
                80, 0);
}

// Every menu screen draws; the keyboard of the profile screen opens from a command script.
TEST_F(RenderTest, EveryMenuScreenDraws) {
  for (const char* target :
       {"scripts/screen_profile g_menu_profile_screen", "scripts/screen_profile_first g_profile_first_screen",
        "scripts/screen_achieve g_menu_achieve_screen", "scripts/screen_records g_menu_records_screen",
        "scripts/screen_about g_menu_about_screen", "scripts/screen_exit g_exit_screen"}) {
    SCOPED_TRACE(target);
    Result r = run(target);
    ASSERT_EQ(r.status, 0) << r.err;
    Picture p(r.png);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 640);
    EXPECT_EQ(p.height(), 480);
  }
  render::RenderRequest request;
  request.script_file = script("tap button_add_profile\n");
  Result r = run("scripts/screen_profile g_menu_profile_screen", request);
  ASSERT_EQ(r.status, 0) << r.err;
  // Key 1 {2, 116, 60, 60} of the open keyboard.
  expect_pixels(Picture(r.png), {{"button_keyboard_1, left edge", 2, 140, style::kButtonUp}}, 0, 0);
}

TEST_F(RenderTest, HiddenControlsDrawFaintlyOnlyWhenAskedFor) {
  render::RenderRequest request;
  request.hidden = true;
  Result r = run(kScreen, request, kScreenOx, kScreenOy);
  ASSERT_EQ(r.status, 0) << r.err;
  Rgb edge = Picture(r.png).at(400 + kScreenOx, 180 + kScreenOy);
  EXPECT_FALSE(near(edge, rgb(style::kStage))) << "the closed dialog is not drawn: " << edge;
  EXPECT_FALSE(near(edge, rgb(style::kContainer))) << "the closed dialog is drawn like an open one: " << edge;
}

TEST_F(RenderTest, ScaleMultipliesThePixelsAndKeepsEdgesOnThem) {
  render::RenderRequest request;
  request.scale = 2;
  Result r = run(kScreen, request, kScreenOx, kScreenOy);
  ASSERT_EQ(r.status, 0) << r.err;
  Picture p(r.png);
  EXPECT_EQ(p.width(), 1600);
  EXPECT_EQ(p.height(), 1040);
  // In device pixels: the stage's origin at (160, 40), every logical pixel two wide.
  expect_pixels(p,
                {
                    {"stage outline, left", 0, 480, style::kStageOutline},
                    {"stage outline, its second pixel", 1, 480, style::kStageOutline},
                    {"inside the stage outline", 2, 480, style::kStage},
                    {"button_ok, left edge", 400, 660, style::kButtonUp},
                    {"left of button_ok", 399, 660, style::kStage},
                },
                2 * kScreenOx, 2 * kScreenOy);
}

// LevelRender is no level of the game (its name is no level number), so the game refuses it: it is drawn
// from its data, which reads in full, with the game's one problem as a warning and a failing exit.
const std::string kLevelRenderRefused =
    "levels/LevelRender.lua:1: warning: a level file is levels/Level followed by two digits\n"
    "bowline render: the game refuses levels/LevelRender; the picture shows what its file holds as far as it can "
    "be read\n";

TEST_F(RenderTest, TheSameInputGivesTheSameBytes) {
  for (const std::string& target : {kScreen, std::string("levels/LevelRender"), std::string("levels/Level07")}) {
    Result a = run(target), b = run(target);
    const int status = target == "levels/LevelRender" ? 1 : 0;
    ASSERT_EQ(a.status, status) << a.err;
    ASSERT_EQ(b.status, status) << b.err;
    EXPECT_EQ(bytes_of(a.png), bytes_of(b.png)) << target;
  }
}

// --- Scenes ---------------------------------------------------------------------------------------------
// LevelRender reaches from a base at x -200 to a stone ending at x 2034.5; the stage runs to y 480. With 24
// pixels of room around it the picture covers x -224 to 2059 and y -24 to 504, so stage point (x, y) is
// pixel (x + 224, y + 24).

constexpr int kOx = 224, kOy = 24;

TEST_F(RenderTest, SceneKeepsEveryRecordInViewWithTheStageAndTheGroundLine) {
  Result r = run("levels/LevelRender");
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, kLevelRenderRefused);
  Picture p(r.png);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 2283);
  EXPECT_EQ(p.height(), 528);

  expect_pixels(p,
                {
                    {"stage outline, left", 0, 240, style::kStageOutline},
                    {"stage outline, right", 639, 240, style::kStageOutline},
                    {"stage outline, top", 560, 0, style::kStageOutline},
                    {"ground line on the stage", 600, 443, style::kGroundLine},
                    {"ground line far right of the stage", 1500, 443, style::kGroundLine},
                    {"outside the stage", 1500, 300, style::kMargin},
                    // HangerPoint at (250, 200): seven links of 9, dark and light in turn, the head below the last.
                    {"first rope link", 250, 204, style::kRope},
                    {"seventh rope link", 250, 258, style::kRope},
                    {"second rope link", 250, 213, blend(style::kStage, style::kRope, 0.55)},
                    // BowPoint at (500, 300) turned 90: it aims right.
                    {"the bow's aim, right of its point", 515, 300, style::kBow},
                    // HangpostStick {100, 100, 89.3 x 10} turned 90 about its centre (144.65, 105): upright.
                    {"where the beam lay unturned", 101, 108, style::kStage},
                },
                kOx, kOy);

  struct Tinted {
    const char* what;
    int x, y;
  };
  // The head right under the seventh link: red, where an eighth link would be brown.
  Rgb head = p.at(250 + kOx, 267 + kOy);
  EXPECT_GT(head.r - head.g, 60) << "no head under the rope's seventh link: " << head;

  const Tinted tinted[] = {
      {"the upright beam, above where it lay", 144, 70},
      {"the stone at x 2000", 2017, 417},
      {"the base at x -200", -120, 424},
      {"the hint point", 450, 150},
  };
  for (const Tinted& t : tinted) {
    Rgb got = p.at(t.x + kOx, t.y + kOy);
    EXPECT_FALSE(near(got, rgb(style::kStage)) || near(got, rgb(style::kMargin)))
        << t.what << " is not drawn: " << got << " at stage (" << t.x << ", " << t.y << ")";
  }
}

TEST_F(RenderTest, SceneDrawsByLayerWhateverTheListOrder) {
  Result listed = run("levels/LevelRender"), sorted = run("levels/LevelRenderSorted");
  ASSERT_EQ(listed.status, 1) << listed.err;
  ASSERT_EQ(sorted.status, 1) << sorted.err;
  EXPECT_EQ(bytes_of(listed.png), bytes_of(sorted.png));
}

TEST_F(RenderTest, EveryPictureOfTheGamesLevelsHasASize) {
  for (const auto& entry : std::filesystem::directory_iterator(kGameRoot + "/levels")) {
    if (entry.path().extension() != ".lua") continue;
    std::string level = "levels/" + entry.path().stem().string();
    Result r = run(level);
    EXPECT_EQ(r.status, 0) << level << ": " << r.err;
    EXPECT_EQ(r.err, "") << level;
  }
}

// A level the game refuses is drawn only as far as its problems allow: a data file's table is read as far
// as it goes, a file that holds more than data is not run and none of it is drawn. Its problems come as
// file:line: warnings and the exit fails.
TEST_F(RenderTest, ALevelTheGameRefusesIsDrawnAsFarAsItsProblemsAllow) {
  struct Case {
    const char* level;
    const char* warning;
    bool drawn;  // the MillFan of Level75 stands at (300, 400)
  };
  const Case cases[] = {
      {"levels/Level75", "levels/Level75.lua:10: warning: graphics_entities record 2 (MillFan): speed is never 0", true},
      {"levels/Level73", "levels/Level73.lua:10: warning: ", false},  // a syntax error: more than data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    runtime::HostOptions options;
    // The broken fixture files come before the game's own files of the same name.
    options.root = kFixtures + "/game";
    options.extra_roots = {kGameRoot};
    render::RenderRequest request;
    request.target = c.level;
    request.out = (dir_ / "refused.png").string();
    std::ostringstream err;
    EXPECT_EQ(render::render_target(options, request, err), 1);
    EXPECT_EQ(err.str().rfind(c.warning, 0), 0u) << err.str();
    EXPECT_NE(err.str().find(c.drawn ? "as far as it can be read" : "shows none of it"), std::string::npos)
        << err.str();
    Picture p(request.out);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width() > 640 + 2 * 24, c.drawn) << "the sky reaches beyond the stage only where it is drawn";
  }
}

// --- Errors ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, ProblemsAreNamedAndEndInFailure) {
  struct Case {
    const char* what;
    std::string target;
    std::string commands;  // a --script with these lines; "-" for a file that does not exist
    double scale;
    std::string message;
  };
  const Case cases[] = {
      {"a level file that does not exist", "levels/LevelNope", "", 1, "cannot run levels/LevelNope"},
      {"a screen script that does not exist", "scripts/screen_nope g_nope_screen", "", 1,
       "cannot show scripts/screen_nope g_nope_screen"},
      {"a table the script does not define", "scripts/screen_render g_nope_screen", "", 1,
       "cannot show scripts/screen_render g_nope_screen"},
      {"neither a level nor a screen", "screen_render", "", 1, "the target is a level"},
      {"a command the script language lacks", kScreen, "frobnicate\n", 1, "unknown command \"frobnicate\""},
      {"a tap on a button the screen lacks", kScreen, "tap button_nope\n", 1, "1 command(s) of"},
      {"a command script that does not exist", kScreen, "-", 1, "cannot read the script"},
      {"a command script for a level scene", "levels/LevelRender", "show\n", 1, "--script goes with a screen"},
      {"a scale of 0", kScreen, "", 0, "--scale must be a positive number"},
      {"a picture too large", "levels/LevelRender", "", 100, "pixels; choose smaller --margins or --scale"},
  };
  for (const Case& c : cases) {
    render::RenderRequest request;
    request.scale = c.scale;
    if (c.commands == "-") {
      request.script_file = (dir_ / "missing.txt").string();
    } else if (!c.commands.empty()) {
      request.script_file = script(c.commands);
    }
    Result r = run(c.target, request);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
  }
}

TEST_F(RenderTest, WritingToAFolderThatDoesNotExistFails) {
  runtime::HostOptions options;
  options.root = kGameRoot;
  render::RenderRequest request;
  request.target = "levels/Level00";
  request.out = (dir_ / "no" / "such" / "folder.png").string();
  std::ostringstream err;
  EXPECT_EQ(render::render_target(options, request, err), 1);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
}

// --- The table of picture sizes ----------------------------------------------------------------------------

TEST(PictureSizesTest, ReadsSizesAndEstimatesAndNamesTheLinesItSkips) {
  std::istringstream table(
      "# a comment\n"
      "Stone0_spr   34.5  34.5   # stones stack 34.5 apart\n"
      "Cloud0_spr   130~  65~\n"
      "Box_spr      25~   25\n"
      "\n"
      "Broken_spr   10\n"
      "Negative_spr -3 4\n"
      "Word_spr     wide 4\n"
      "Stone0_spr   1 1\n");
  std::vector<std::string> problems;
  render::PictureSizes sizes = render::PictureSizes::read(table, problems);

  auto stone = sizes.find("Stone0_spr");
  ASSERT_TRUE(stone.has_value());
  EXPECT_DOUBLE_EQ(stone->w, 34.5);
  EXPECT_FALSE(stone->w_estimate || stone->h_estimate);
  auto box = sizes.find("Box_spr");
  ASSERT_TRUE(box.has_value());
  EXPECT_TRUE(box->w_estimate);
  EXPECT_FALSE(box->h_estimate);
  EXPECT_DOUBLE_EQ(box->h, 25);
  EXPECT_TRUE(sizes.find("Cloud0_spr")->h_estimate);
  EXPECT_FALSE(sizes.find("Broken_spr").has_value());
  EXPECT_EQ(sizes.size(), 3u);

  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].rfind("line 6:", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("line 7:", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2].rfind("line 8:", 0), 0u) << problems[2];
  EXPECT_NE(problems[3].find("line 9: Stone0_spr is listed twice"), std::string::npos) << problems[3];
}

TEST(PictureSizesTest, TheGamesTableReadsWithoutProblems) {
  std::vector<std::string> problems;
  render::PictureSizes sizes = render::PictureSizes::load(kGameRoot, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Sizes the levels fix by how they lay pictures against each other.
  struct Case {
    const char* picture;
    double w, h;
  };
  const Case fixed[] = {
      {"Background_spr", 960, 0},        {"HangpostColumn_spr", 10, 118}, {"HangpostStick_spr", 89.3, 0},
      {"HangpostGround_spr", 147, 38.5}, {"Stone1_spr", 34.5, 34.5},      {"Rope2_spr", 0, 9},
  };
  for (const Case& c : fixed) {
    auto size = sizes.find(c.picture);
    ASSERT_TRUE(size.has_value()) << c.picture;
    if (c.w > 0) {
      EXPECT_DOUBLE_EQ(size->w, c.w) << c.picture;
      EXPECT_FALSE(size->w_estimate) << c.picture;
    }
    if (c.h > 0) {
      EXPECT_DOUBLE_EQ(size->h, c.h) << c.picture;
      EXPECT_FALSE(size->h_estimate) << c.picture;
    }
  }
}

}  // namespace
}  // namespace bowline::test
