/*
 * Maps advert modes to and from their command names through one table, and keeps the current mode
 * in a service stored on the engine, created the first time it is asked for.
 */
#include "app/advert_mode.h"

#include <memory>

#include "engine/core/engine.h"

namespace app {
namespace {

constexpr char kServiceKey = 0;  // its address is the key

constexpr struct {
    AdvertMode mode;
    const char* name;
} kModes[] = {
    {AdvertMode::Grant, "grant"},
    {AdvertMode::Fail, "fail"},
    {AdvertMode::Close, "close"},
    {AdvertMode::Silent, "silent"},
};

}  // namespace

const char* AdvertModeName(AdvertMode mode) {
    for (const auto& m : kModes)
        if (m.mode == mode) return m.name;
    return "grant";
}

std::optional<AdvertMode> ParseAdvertMode(std::string_view name) {
    for (const auto& m : kModes)
        if (name == m.name) return m.mode;
    // No fallback here, so a caller can refuse a misspelt name.
    return std::nullopt;
}

AdvertModeService& AdvertModeService::Of(engine::Engine& engine) {
    if (void* s = engine.GetService(&kServiceKey)) return *static_cast<AdvertModeService*>(s);
    auto service = std::make_shared<AdvertModeService>();
    // Taken before the move below, which empties the local pointer.
    AdvertModeService& ref = *service;
    engine.SetService(&kServiceKey, std::move(service));
    return ref;
}

}  // namespace app
