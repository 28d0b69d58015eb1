#pragma once

#include <string_view>

namespace velmora {

/// Writes the line that heads every help text and every result.
void showBanner();

/// Writes the help text on `topic`; false if there is no such topic.
bool showHelp(std::string_view topic);

}  // namespace velmora
