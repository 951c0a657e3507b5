/*
 * Runs ReadBundleFile on its own thread from construction on; the owner polls Ready, then calls
 * Take. Take may be called once, since it empties the future, and Ready reports false from then
 * on. Frame lock is sampled at construction, so later SetFrameLocked calls leave existing reads
 * alone.
 */
#include "engine/assets/pending_bundle_read.h"

#include <chrono>
#include <memory>

#include "engine/core/engine.h"

namespace engine {

PendingBundleRead::PendingBundleRead(std::filesystem::path file, uint64_t prefixLength)
    : reading_(std::async(std::launch::async,
                          [file = std::move(file), prefixLength] {
                              return ReadBundleFile(file, prefixLength);
                          })),
      frameLocked_(FrameLocked()) {}

PendingBundleRead::~PendingBundleRead() {
    // Waiting on a future already emptied by Take would be undefined, hence the check.
    if (reading_.valid()) reading_.wait();
}

bool PendingBundleRead::Ready() {
    if (!reading_.valid()) return false;
    // Blocks until the read ends, so the answer does not depend on disk speed.
    if (frameLocked_) {
        reading_.wait();
        return true;
    }
    return reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AssetResult<BundleFile> PendingBundleRead::Take() { return reading_.get(); }

namespace {
const int kFrameLockedKey = 0;  // its address keys the engine's setting
}

void PendingBundleRead::SetFrameLocked(Engine& engine, bool locked) {
    engine.SetService(&kFrameLockedKey, std::make_shared<bool>(locked));
}

bool PendingBundleRead::FrameLocked() {
    Engine* e = Engine::Current();
    const auto* locked = e ? static_cast<const bool*>(e->GetService(&kFrameLockedKey)) : nullptr;
    return locked && *locked;
}

}  // namespace engine
