/*
 * Writes channel-tagged messages to standard error when their channel is switched on. The switches
 * are read from the environment once, on the first call to Enabled, and are then kept for the rest
 * of the run.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace win::log {
namespace {
// Indexed by the Channel value, so this order must match the enum.
constexpr std::array<std::string_view, 6> kNames = {"gdi", "text", "user", "display", "skin", "app"};

std::array<bool, kNames.size()> ReadSwitches() {
    std::array<bool, kNames.size()> on{};
    const char* env = std::getenv("GRAVIMO_LOG");
    if (!env) return on;
    std::string_view setting(env);
    for (size_t i = 0; i < kNames.size(); ++i)
        on[i] = setting == "all" || setting.find(kNames[i]) != std::string_view::npos;
    return on;
}
} // namespace

bool Enabled(Channel channel) {
    static const auto switches = ReadSwitches();
    return switches[static_cast<size_t>(channel)];
}

void Write(Channel channel, std::string_view message) {
    if (!Enabled(channel)) return;
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<size_t>(channel)].data(),
                 static_cast<int>(message.size()), message.data());
}

} // namespace win::log
