// A data file run without the Lua compiler: its statements, read into a Source, carried out in order as
// running the file would carry them out. `require "module"` calls the global require; `Name = {...}`
// builds the table the constructor spells (the same keys and values, the same sizes, globals read as
// they stand at that moment) and assigns the global.
#pragma once

#include <string>

#include "host/game/source.h"

namespace bowline::runtime {
class Host;
}

namespace bowline::game {

// Runs the statements of `source` (the text of `path`, "levels/Level07", that read without a problem) in
// the host's Lua state. An error (in the required module, out of memory) is logged as running the file
// would log it, with `outcome`; answers whether every statement ran.
bool run_data_source(runtime::Host& host, const Source& source, const std::string& path, const std::string& outcome);

}  // namespace bowline::game
