// The rules of the level files and of the templates module, checked on the file's text so that every
// problem names its line: the statements, the keys of the level table and of every record with their
// order and types, the class code and kind of every id, whole numbers where whole numbers stand, the
// counts of the lists and the domains of the values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/game/source.h"

namespace bowline::game {

// What the level files place: an id with its class code (FlashType) and record kind. The table is
// generated from tools/level_format.lua (host/game/level_format.inc).
struct IdClass {
  std::string_view id;
  int flash_type;
  std::string_view kind;  // "image", "animation", "hanger_point", "shooting_point", "hint_point"
  bool speed = false;     // a graphics entity of this id carries speed
  bool charge = false;    // and charge
};
// The class of a level id, or nullptr for an id no level places.
const IdClass* level_id_class(std::string_view id);
// The member name of a class code ("SolidBlock" for 1); "" for 17, 24 and codes out of range.
std::string_view flash_type_name(int flash_type);

// The parts of a hanged person of variant n are these names followed by "_n"; the face goes over them.
inline constexpr std::string_view kBodyParts[] = {
    "Torso1",        "Torso2",       "Torso3",          "RightLowerLeg",  "LeftLowerLeg",    "RightUpperLeg",
    "LeftUpperLeg",  "RightLowerHand", "LeftLowerHand", "RightUpperHand", "LeftUpperHand",   "FaceColors"};
inline constexpr std::string_view kFace = "HangerFace";
// The templates a scene is built from besides the body parts.
inline constexpr std::string_view kRope = "Rope", kBow = "Bow";
inline constexpr std::string_view kAimTemplates[] = {"Sight", "SightPrev", "Arrow"};
// The body part (without its variant) that a rope is tied to, by path_to_hang; nothing for another value.
std::optional<std::string_view> tied_part(std::string_view path_to_hang);
inline constexpr int kPersonVariants = 1;  // the templates hold person variant 1 only

inline constexpr int kMaxHangers = 6;
inline constexpr int kTemplateLayersFrom = 240;  // every level record lies below the templates' layers

// "levels/Level07" -> 7; nothing when the path does not name a level file.
std::optional<int> level_file_number(std::string_view path);
// A level file whose number of arrows is 0 at every difficulty: the one at a bonus play position.
bool is_bonus_file(int file_number);

// Every problem of the level file `file_number` ("levels/LevelNN.lua" holds `text`).
std::vector<SourceProblem> check_level_text(const std::string& text, int file_number);
// The same, on the file's text read into `source`.
std::vector<SourceProblem> check_level_source(const Source& source, int file_number);
// Every problem of the templates module ("world/objects.lua").
std::vector<SourceProblem> check_templates_text(const std::string& text);

}  // namespace bowline::game
