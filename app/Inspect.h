// `tavrilo inspect ...`: prints the game's fixed tables (component ids, group slots, the roster, the bus
// fields) in order.
#pragma once

#include <ostream>
#include <string_view>

namespace Tavrilo::App {

// Prints the table named by what ("registry", "groups", "roster" or "events"); false for an unknown name.
bool Inspect(std::string_view what, std::ostream& out);

} // namespace Tavrilo::App
