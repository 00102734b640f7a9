#pragma once
// The one message the skin engine shows to the user. It goes through a
// replaceable handler so that tests can watch it; the default handler writes
// the text to stderr.
#include <functional>
#include <string>

namespace skin {

inline constexpr const char* kOlderSkinFileMessage =
    "This is Older Skin File\rPlease update to new version !";

using SkinMessageHandler = std::function<void(const std::string& text)>;

void ShowSkinMessage(const std::string& text);
// Installs handler (an empty one restores the default) and returns the previous one.
SkinMessageHandler SetSkinMessageHandler(SkinMessageHandler handler);

} // namespace skin
