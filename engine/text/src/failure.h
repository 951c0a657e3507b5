#pragma once
// Internal to engine/text: how every helper of this folder reports a failure.
// A failure is said exactly once: into the caller's `error` string when the caller passed one
// (the caller then decides what to log, with its own context), otherwise as one warning line.
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine::text_internal {

inline void ReportFailure(std::string* error, std::string sentence) {
    if (error) {
        *error = std::move(sentence);
    } else {
        Log::Warning(sentence);
    }
}

inline void ClearError(std::string* error) {
    if (error) error->clear();
}

}  // namespace engine::text_internal
