#pragma once
// Skips the running benchmark when `error` says its set-up went wrong (a tree that did not
// bake, a scene that did not open): the figure would measure nothing.
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline bool Failed(benchmark::State& state, const std::string& error) {
    if (error.empty()) return false;
    state.SkipWithError(error.c_str());
    return true;
}

}  // namespace bench
