// Small writers of the host-side state of the current screen's controls, by id (every control with
// that id): what Services::refresh and the service operations bring in line with the store.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/screen/control.h"

namespace bowline::runtime {

class Host;

namespace sync {

void each(Host& host, std::string_view id, const std::function<void(screen::Control&)>& fn);
// A chosen button shows disabled (its Disable picture), the others Up.
void set_chosen(Host& host, std::string_view id, bool chosen);
void set_shown(Host& host, std::string_view id, bool shown);
void write_text(Host& host, std::string_view id, const std::string& text);
bool on_screen_named(Host& host, const char* table);

}  // namespace sync
}  // namespace bowline::runtime
