// The profile screen and the first-profile screen, run on the real scripts with the real store:
// choosing, creating and deleting profiles, the name entry's keys, the back key, the first-profile road.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/runtime/services.h"
#include "host/runtime/startup.h"
#include "tests/host_fixture.h"

namespace bowline::test {
namespace {

using screen::kDisable;
using screen::kUp;
using Journal = std::vector<std::string>;

// A script path and its table name go to fade() as a pair. kToMain and kToSoundQuestion are whole
// journal lines, compared as exact text, so their spacing and quotes must match what the host
// writes.
const char* const kProfile = "scripts/screen_profile";
const char* const kProfileTable = "g_menu_profile_screen";
const char* const kFirst = "scripts/screen_profile_first";
const char* const kFirstTable = "g_profile_first_screen";
const char* const kToMain = R"(fade("scripts/screen_main", "g_main_menu_screen"))";
const char* const kToSoundQuestion = R"(fade("scripts/screen_sound_first", "g_sound_first_screen"))";

// The keys' letters in key order: key n types character n.
const std::string kKeyLetters = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";

std::string fired(const std::string& event) { return "fire_event(\"" + event + "\", \"\")"; }
// Keys count from 1 and kKeyLetters from 0, so code that goes between the two adds or takes off
// one.
std::string key(int n) { return "button_keyboard_" + std::to_string(n); }

// Each test starts the host, directly or through profile_screen(), before it touches store() or
// buffer(), since both reach through host(). Tests then act by taps and keys and check three
// things: the journal of host calls, the controls on show and the store.
class ProfileTest : public HostFixture {
 protected:
  store::Store& store() { return host().services().store(); }
  const std::string& buffer() { return host().services().name_buffer().text(); }

  // The profile screen with these profiles, the first one active.
  void profile_screen(const std::vector<std::string>& names, const StartOptions& options = {}) {
    start(options);
    // Slots follow the order of creation, counted from 1: {"ANNA", "BOB"} puts BOB in slot 2. With
    // an empty list there is no slot 1 to activate, hence the check below.
    for (const auto& name : names) store().create_profile(name);
    if (!names.empty()) store().profile_set_active(1);
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper alone, not the
    // test that called it.
    ASSERT_TRUE(fade(kProfile, kProfileTable)) << log_text();
    // Drops the calls made by the entry itself, so a test's first expect_journal() sees just what
    // its own taps caused.
    clear_journal();
  }
  // Which of the three dialogs is open: "list", "keyboard", "delete" ("" for none, "+" joins two).
  std::string state_name() {
    std::string out;
    // The first element names the pair type, two C strings, which the bare braces after it take
    // on. Since open dialogs are joined, as in "list+keyboard", a match with one name also proves
    // the other two closed.
    for (const auto& [id, name] : {std::pair{"dialog_profile", "list"}, {"dialog_keyboard_profile", "keyboard"},
                                   {"dialog_delete_profile", "delete"}}) {
      if (open(id)) out += (out.empty() ? "" : "+") + std::string(name);
    }
    return out;
  }
  // Goes through real taps, so the screen's script handles every letter. Letters must come from
  // kKeyLetters, capitals and digits: 'Z' is at index 29 and becomes button_keyboard_30.
  void type(const std::string& letters) {
    for (char c : letters) ASSERT_TRUE(tap(key(static_cast<int>(kKeyLetters.find(c)) + 1))) << c;
  }
  // Compares the whole journal, so an extra call fails as much as a missing one. EXPECT_EQ lets
  // the clearing run even after a mismatch, which keeps one failure from spreading into the next
  // comparison.
  void expect_journal(const Journal& expected) {
    EXPECT_EQ(journal(), expected);
    clear_journal();
  }
};

// ---- The profile list -----------------------------------------------------------------------

TEST_F(ProfileTest, EntryOpensTheListWithASlotPerProfileAndTheActiveOneChosen) {
  start();
  store().create_profile("ANNA");
  store().create_profile("BOB");
  store().profile_set_active(1);
  // Fades by hand, as profile_screen() would clear the journal that the next line reads.
  ASSERT_TRUE(fade(kProfile, kProfileTable)) << log_text();
  EXPECT_EQ(journal().back(), "refresh_screen()");  // the fade-in; the host opened the list itself
  EXPECT_EQ(state_name(), "list");
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(open("hint_ex_profile_" + std::to_string(slot)), slot <= 2) << slot;
  }
  EXPECT_EQ(text("button_name_profile_1"), "ANNA");
  EXPECT_EQ(text("button_name_profile_2"), "BOB");
  EXPECT_EQ(state("button_name_profile_1"), kDisable);
  EXPECT_EQ(sprite("button_name_profile_1"), "button_panel_profile_pressed_spr");
  EXPECT_EQ(sprite("button_name_profile_2"), "button_panel_profile_spr");
  EXPECT_TRUE(shown("button_add_profile"));
  EXPECT_TRUE(shown("button_open_main_menu"));
  EXPECT_FALSE(shown("hint_ex_name_profile"));
  // global() gives the value as text. -1 stands here before any delete button is tapped; a tap
  // puts the slot number in its place.
  EXPECT_EQ(global("profileToDelete"), "-1");
  // The active profile's name takes no taps; another one becomes active and takes the Disable state.
  EXPECT_FALSE(tap("button_name_profile_1"));
  clear_journal();
  ASSERT_TRUE(tap("button_name_profile_2"));
  expect_journal({"profile_set_active(2)", "refresh_screen()"});
  EXPECT_EQ(store().active_slot(), 2);
  EXPECT_EQ(state("button_name_profile_1"), kUp);
  EXPECT_EQ(state("button_name_profile_2"), kDisable);
  EXPECT_EQ(sounds().back(), "click");
}

// The delete button stores its slot in profileToDelete and swaps the list for the question. Both
// answers refresh and swap back; "yes" first deletes the stored slot.
TEST_F(ProfileTest, DeleteAnsweredNoOrYes) {
  profile_screen({"ANNA", "BOB", "CARL"});
  ASSERT_TRUE(tap("button_del_profile_3"));
  // The label is filled before its dialog opens, and the list closes before the question appears,
  // so the two are never open together.
  expect_journal({"fill_delete_dialog_label_with_text(3)", fired("dialog_profile_close"),
                  fired("dialog_delete_profile_open")});
  EXPECT_EQ(state_name(), "delete");
  EXPECT_EQ(text("label_delete_profile"), "Delete the profile CARL?");
  EXPECT_EQ(global("profileToDelete"), "3");
  // Under the question neither the list's back button nor the add button takes a tap.
  EXPECT_FALSE(tap("button_add_profile"));
  EXPECT_FALSE(tap("button_open_main_menu"));
  EXPECT_FALSE(tap("button_name_profile_2"));

  ASSERT_TRUE(tap("button_not_delete_profile"));
  expect_journal({"refresh_screen()", fired("dialog_delete_profile_close"), fired("dialog_profile_open")});
  EXPECT_EQ(state_name(), "list");
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"ANNA", "BOB", "CARL"}));
  EXPECT_EQ(global("profileToDelete"), "3");  // kept until the next delete tap

  ASSERT_TRUE(tap("button_del_profile_2"));
  clear_journal();
  ASSERT_TRUE(tap("button_delete_profile"));
  // The 2 shows that the second delete tap replaced the 3 left over from the question answered
  // "no".
  expect_journal({"delete_profile(2)", "refresh_screen()", fired("dialog_delete_profile_close"),
                  fired("dialog_profile_open")});
  // CARL moves up from slot 3 to slot 2: a slot number names a position in the list, not a lasting
  // profile, and is out of date after a deletion before it.
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"ANNA", "CARL"}));
  EXPECT_EQ(text("button_name_profile_2"), "CARL");
  EXPECT_FALSE(open("hint_ex_profile_3"));
  EXPECT_EQ(state("button_name_profile_1"), kDisable);  // ANNA is still the active one
}

TEST_F(ProfileTest, DeletingTheActiveProfileMakesAnotherActiveAndTheLastStays) {
  profile_screen({"ANNA", "BOB"});
  ASSERT_TRUE(tap("button_del_profile_1"));
  ASSERT_TRUE(tap("button_delete_profile"));
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"BOB"}));
  // BOB was in slot 2 and is now in slot 1, so the active slot keeps its number but stands for
  // another profile.
  EXPECT_EQ(store().active_slot(), 1);
  EXPECT_EQ(state("button_name_profile_1"), kDisable);
  EXPECT_EQ(text("button_name_profile_1"), "BOB");
  // The last profile's delete button shows its disabled picture and takes no tap.
  EXPECT_EQ(state("button_del_profile_1"), kDisable);
  EXPECT_EQ(sprite("button_del_profile_1"), "Button_del_disable_spr");
  EXPECT_FALSE(tap("button_del_profile_1"));
  // Even when asked directly, the store keeps it.
  lua("host.delete_profile(1); host.refresh_screen()");
  // The Lua call goes round the disabled button, so this checks the store's own rule and not the
  // screen's.
  EXPECT_EQ(store().profile_count(), 1);
  EXPECT_TRUE(open("hint_ex_profile_1"));
}

TEST_F(ProfileTest, TheAddButtonTakesNoTapOnceTheSlotsAreFull) {
  // Starts one short of the five slots, so that the screen's own add fills the last one and its
  // refresh has to disable the button.
  profile_screen({"A", "B", "C", "D"});
  ASSERT_TRUE(tap("button_add_profile"));
  type("E");
  ASSERT_TRUE(tap("button_ok"));
  EXPECT_TRUE(open("hint_ex_profile_5"));
  EXPECT_EQ(state("button_add_profile"), kDisable);
  EXPECT_FALSE(tap("button_add_profile"));
  ASSERT_TRUE(tap("button_del_profile_5"));
  ASSERT_TRUE(tap("button_delete_profile"));
  EXPECT_EQ(state("button_add_profile"), kUp);
}

// ---- Name entry -------------------------------------------------------------------------------

TEST_F(ProfileTest, AddingAProfileByTypingItsName) {
  profile_screen({"ANNA"});
  host().services().name_buffer().letter_typed("X");  // left over from an earlier visit
  ASSERT_TRUE(tap("button_add_profile"));
  expect_journal({fired("dialog_profile_close"), fired("dialog_keyboard_profile_open"),
                  fired("dialog__name_profile_open"), "clear_input_field()"});
  EXPECT_EQ(state_name(), "keyboard");
  EXPECT_TRUE(shown("hint_ex_name_profile"));
  EXPECT_FALSE(shown("button_open_main_menu"));
  // The leftover X is gone because opening the keyboard ends with clear_input_field().
  EXPECT_EQ(text("label__name_profile"), "");

  type("ZOE");
  EXPECT_EQ(text("label__name_profile"), "ZOE");
  ASSERT_TRUE(tap("button_del_symbol"));
  EXPECT_EQ(text("label__name_profile"), "ZO");
  type("E7");
  clear_journal();
  ASSERT_TRUE(tap("button_ok"));
  // The order matters: create_new_profile() takes no argument and gets the name from the buffer,
  // so clearing first would lose "ZOE7" and create the profile from an empty name.
  expect_journal({"create_new_profile()", "refresh_screen()", "clear_input_field()",
                  fired("dialog_keyboard_profile_close"), fired("dialog_profile_open")});
  EXPECT_EQ(state_name(), "list");
  EXPECT_FALSE(shown("hint_ex_name_profile"));  // it closed with the keyboard
  EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"ANNA", "ZOE7"}));
  EXPECT_TRUE(open("hint_ex_profile_2"));
  EXPECT_EQ(text("button_name_profile_2"), "ZOE7");
  EXPECT_EQ(state("button_name_profile_2"), kDisable);  // the new profile is the active one
  EXPECT_EQ(state("button_del_profile_1"), kUp);        // two profiles: either may go
  EXPECT_EQ(buffer(), "");
}

TEST_F(ProfileTest, TheNameStopsAtItsLimitAndDeletesBackToEmpty) {
  profile_screen({"ANNA"});
  ASSERT_TRUE(tap("button_add_profile"));
  const std::string limit(store::kMaxNameLength, 'Q');
  // type() asserts that each tap is taken, so the key past the limit still works as a button; the
  // name just does not grow. A different last letter would also show up if it replaced a Q.
  type(limit + "W");
  EXPECT_EQ(text("label__name_profile"), limit);
  // One tap more than there are letters: deleting from an empty name is accepted and changes
  // nothing.
  for (int i = 0; i < store::kMaxNameLength + 1; ++i) ASSERT_TRUE(tap("button_del_symbol"));
  EXPECT_EQ(text("label__name_profile"), "");
  EXPECT_EQ(buffer(), "");
}

TEST_F(ProfileTest, EachKeyTypesItsEntryOfTheKeyboardList) {
  for (const char* path : {kProfile, kFirst}) {
    SCOPED_TRACE(path);
    start();
    store().create_profile("ANNA");
    // This compares pointers, which works because the loop's list holds the very pointers kProfile
    // and kFirst.
    ASSERT_TRUE(fade(path, path == kProfile ? kProfileTable : kFirstTable)) << log_text();
    // Joins the script's key list into a global that the test can read; the comparison checks the
    // letters, their order and their number at once.
    lua("letters = table.concat(keyboard)");
    EXPECT_EQ(global("letters"), kKeyLetters);
    // The first-profile screen has its keyboard open from the start; here it opens with the add
    // button.
    if (path == kProfile) {
      ASSERT_TRUE(tap("button_add_profile"));
    }
    for (int n = 1; n <= 36; ++n) {
      SCOPED_TRACE(n);
      const std::string letter(1, kKeyLetters[n - 1]);
      EXPECT_EQ(text(key(n)), letter);
      EXPECT_EQ(control(key(n)).on_click, "keyboard_button_pressed");
      // The keys stand on one grid: columns 64 px apart, rows 68 px apart, 64 px apart within a row.
      const screen::Rect first = rect(key(1)), here = rect(key(n));
      // The remainder is zero for whole steps: 128 px passes, 100 px leaves 36. A key left of key
      // 1 would give -0.0, which still equals 0.0.
      EXPECT_EQ(std::fmod(here.x - first.x, 64.0), 0.0) << here.x;
      EXPECT_EQ(std::fmod(here.y - first.y, 68.0), 0.0) << here.y;
      if (n > 1) {
        const screen::Rect r = rect(key(n)), before = rect(key(n - 1));
        // Equal y means the same row, where neighbours touch columns. A new row may start at
        // another column, so just its y step is checked here.
        if (r.y == before.y) {
          EXPECT_EQ(r.x - before.x, 64);
        } else {
          EXPECT_EQ(r.y - before.y, 68);
        }
      }
      // Without this the letters would add up, "1" then "12", and the buffer could not be compared
      // with a single letter.
      host().services().name_buffer().clear_input_field();
      clear_journal();
      ASSERT_TRUE(tap(key(n)));
      EXPECT_EQ(journal(), (Journal{"letter_typed(\"" + letter + "\")"}));
      EXPECT_EQ(buffer(), letter);
    }
    EXPECT_FALSE(exists(key(37)));
  }
}

// ---- Keys ------------------------------------------------------------------------------------

TEST_F(ProfileTest, TheBackKeyAnswersTheOpenDialogFirst) {
  profile_screen({"ANNA", "BOB"});
  // Delete question open: as if "no" were tapped, silently.
  ASSERT_TRUE(tap("button_del_profile_2"));
  clear_journal();
  // Taps play a click, so the count is taken after the tap and must not change through the back
  // key.
  const size_t sounds_before = sounds().size();
  back();
  // Visibility queries are journalled too, so the list shows the order in which the back key asks:
  // the delete question first, then the keyboard.
  expect_journal({R"(control_get_visible("dialog_delete_profile"))", "refresh_screen()",
                  fired("dialog_delete_profile_close"), fired("dialog_profile_open")});
  EXPECT_EQ(sounds().size(), sounds_before);
  EXPECT_EQ(state_name(), "list");
  EXPECT_EQ(store().profile_count(), 2);

  // Keyboard open: the buffer is emptied and the list shows again.
  ASSERT_TRUE(tap("button_add_profile"));
  type("AB");
  clear_journal();
  back();
  expect_journal({R"(control_get_visible("dialog_delete_profile"))", R"(control_get_visible("dialog_keyboard_profile"))",
                  "clear_input_field()", "refresh_screen()", fired("dialog_keyboard_profile_close"),
                  fired("dialog_profile_open")});
  EXPECT_EQ(state_name(), "list");
  EXPECT_EQ(buffer(), "");
  EXPECT_EQ(store().profile_count(), 2);

  // Neither: the main menu.
  back();
  // Entries 0 and 1 are the two visibility queries, both answered no, so the fade comes third.
  EXPECT_EQ(journal().at(2), kToMain);
  EXPECT_EQ(screen(), "g_main_menu_screen");
}

TEST_F(ProfileTest, TheMenuKeyLeavesAtOnceAndTheNextAddStartsEmpty) {
  profile_screen({"ANNA"});
  ASSERT_TRUE(tap("button_add_profile"));
  type("OLD");
  menu();
  EXPECT_EQ(screen(), "g_main_menu_screen");
  // Unlike the back key, the menu key leaves the buffer as it was; the next tap on the add button
  // empties it.
  EXPECT_EQ(buffer(), "OLD");
  ASSERT_TRUE(fade(kProfile, kProfileTable));
  EXPECT_EQ(state_name(), "list");  // every entry shows the list
  ASSERT_TRUE(tap("button_add_profile"));
  ASSERT_TRUE(tap("button_ok"));
  // OK with an empty name is accepted here, and the store gives the profile a name of its own.
  EXPECT_EQ(store().profile_name(2), "PLAYER1");  // no old name reaches the new profile
  // The back button leads to the main menu as well.
  clear_journal();
  ASSERT_TRUE(tap("button_open_main_menu"));
  EXPECT_EQ(journal().front(), kToMain);
}

// ---- First-profile screen -------------------------------------------------------------------------

TEST_F(ProfileTest, TheFirstProfileScreenHidesOkUntilANameIsTypedAndKeepsTheKeys) {
  start();
  lua(R"(function hard_back_button_pressed() host.log("earlier back key") end
         function hard_menu_button_pressed() host.log("earlier menu key") end)");
  host().services().name_buffer().letter_typed("K");
  ASSERT_TRUE(fade(kFirst, kFirstTable)) << log_text();
  // No clear_input_field() in this entry, in contrast to the add button of the profile screen.
  EXPECT_EQ(journal(), (Journal{fired("dialog__name_profile_open"), R"(control_set_visible("button_ok", false))"}));
  EXPECT_TRUE(shown("hint_ex_name_profile"));
  EXPECT_EQ(text("label__name_profile"), "K");  // entry does not empty the buffer
  EXPECT_FALSE(shown("button_ok"));
  // OK stays hidden although the buffer holds "K": entry hides it whatever the buffer says, and it
  // appears after a key is typed.
  EXPECT_FALSE(tap("button_ok"));
  EXPECT_EQ(store().profile_count(), 0);
  EXPECT_FALSE(exists("button_back"));
  // The keys of the script run before stay in force.
  back();
  menu();
  EXPECT_NE(log_text().find("earlier back key"), std::string::npos);
  EXPECT_NE(log_text().find("earlier menu key"), std::string::npos);
  EXPECT_EQ(screen(), kFirstTable);
  // Removes the leftover K, so the M typed next is the sole letter, and deleting it must hide OK
  // again.
  ASSERT_TRUE(tap("button_del_symbol"));
  EXPECT_FALSE(shown("button_ok"));
  type("M");
  EXPECT_TRUE(shown("button_ok"));
  ASSERT_TRUE(tap("button_del_symbol"));
  EXPECT_FALSE(shown("button_ok"));
}

// An unset device takes the same road as DESKTOP, through the sound question; the other three skip
// it and get sound switched on.
TEST_F(ProfileTest, TheFirstProfileRoadGoesOnByDevice) {
  struct Case {
    std::optional<std::string> device;
    bool sound_question;
  };
  for (const Case& c : {Case{"IPHONE", false}, Case{"ANDROID", false}, Case{"BLACKBERRY", false},
                        Case{"DESKTOP", true}, Case{std::nullopt, true}}) {
    SCOPED_TRACE(c.device.value_or("(unset)"));
    StartOptions options;
    options.device = c.device;
    start(options);
    // The argument reads opposite to its effect: "button_sound_on" turns sound off and
    // "button_sound_off" turns it on. Starting from off, a later "on" can come just from the road
    // itself.
    lua(R"(host.set_sound_on("button_sound_on"))");  // sound off before
    std::ostringstream out;
    runtime::StartupOptions road;
    road.first_run = "profile";
    road.splash = false;
    ASSERT_TRUE(runtime::start_game(host(), road, out).ok) << log_text();
    EXPECT_EQ(screen(), kFirstTable);
    type("ANNA");
    // Makes OK's first call entry 0, which the fixed positions below rely on.
    clear_journal();
    ASSERT_TRUE(tap("button_ok"));
    if (c.sound_question) {
      EXPECT_EQ(journal().at(1), kToSoundQuestion);
      EXPECT_EQ(screen(), "g_sound_first_screen");
      // The question is on show but not yet answered, so the earlier setting still holds.
      EXPECT_FALSE(store().sound_on());
    } else {
      EXPECT_EQ(journal().at(1), R"(set_sound_on("button_sound_off"))");
      EXPECT_EQ(journal().at(2), kToMain);
      EXPECT_EQ(screen(), "g_main_menu_screen");
      EXPECT_TRUE(store().sound_on());
    }
    EXPECT_EQ(journal().front(), "create_new_profile()");
    EXPECT_EQ(store().profile_names(), (std::vector<std::string>{"ANNA"}));
    EXPECT_EQ(store().active_slot(), 1);
  }
}

}  // namespace
}  // namespace bowline::test
