#pragma once
// Log channels: off by default, switched on with GRAVIMO_LOG=channel,channel
// (or "all"). Messages go to standard error.
#include <string_view>

namespace win::log {

enum class Channel { Gdi, Text, User, Display, Skin, App };

bool Enabled(Channel channel);
void Write(Channel channel, std::string_view message);

} // namespace win::log
