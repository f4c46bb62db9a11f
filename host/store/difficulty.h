// The difficulty setting: stored as its number, and the arrows a level deals depend on it.
#pragma once

namespace bowline::store {

enum class Difficulty { Easy = 1, Normal = 2, Hard = 3 };

}  // namespace bowline::store
