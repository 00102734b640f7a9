/*
 * Routes skin messages through one function-local static handler, created on first use with the
 * stderr writer, so ShowSkinMessage always has a handler to call.
 */
#include "skin/data/SkinMessage.h"

#include <cstdio>
#include <utility>

namespace skin {

namespace {

void WriteToStderr(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

SkinMessageHandler& CurrentHandler() {
    static SkinMessageHandler handler = WriteToStderr;
    return handler;
}

} // namespace

void ShowSkinMessage(const std::string& text) {
    CurrentHandler()(text);
}

SkinMessageHandler SetSkinMessageHandler(SkinMessageHandler handler) {
    if (!handler) handler = WriteToStderr;
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace skin
