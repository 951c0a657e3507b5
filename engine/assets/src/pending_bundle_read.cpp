#include "engine/assets/pending_bundle_read.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace engine {

PendingBundleRead::PendingBundleRead(std::filesystem::path file, uint64_t prefixLength)
    : reading_(std::async(std::launch::async,
                          [file = std::move(file), prefixLength] {
                              return ReadBundleFile(file, prefixLength);
                          })),
      frameLocked_(FrameLocked()) {}

PendingBundleRead::~PendingBundleRead() {
    if (reading_.valid()) reading_.wait();
}

bool PendingBundleRead::Ready() {
    if (!reading_.valid()) return false;
    if (frameLocked_) {
        reading_.wait();
        return true;
    }
    return reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AssetResult<BundleFile> PendingBundleRead::Take() { return reading_.get(); }

bool PendingBundleRead::FrameLocked() {
    Engine* e = Engine::Current();
    return e && dynamic_cast<ManualFrameClock*>(&e->GetFrameClock()) != nullptr;
}

}  // namespace engine
