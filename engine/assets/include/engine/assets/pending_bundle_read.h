#pragma once
// A bundle file read and checked on a worker thread, for a loader that opens
// it on the main thread once the bytes are in:
//
//   PendingBundleRead reading(file, prefix);
//   co_yield nullptr;                                     // the next frame
//   co_await WaitUntil([&] { return reading.Ready(); });
//   AssetResult<BundleFile> read = reading.Take();
//
// When the running engine's loads are frame-locked (SetFrameLocked: the
// program's --virtual-clock), a read must land at a frame fixed by the run's
// inputs, not by how fast this machine reads: Ready() then waits for the
// thread and answers true, so a read started in frame n is delivered at the
// first check in frame n + 1. Otherwise Ready() never waits.
#include <cstdint>
#include <filesystem>
#include <future>

#include "engine/assets/asset_result.h"
#include "engine/assets/bundle_reader.h"

namespace engine {

class Engine;

class PendingBundleRead {
  public:
    PendingBundleRead(std::filesystem::path file, uint64_t prefixLength);
    // Waits for the thread: the read never outlives its owner.
    ~PendingBundleRead();
    PendingBundleRead(const PendingBundleRead&) = delete;
    PendingBundleRead& operator=(const PendingBundleRead&) = delete;

    // True once the read is done (with a manual frame clock: always, after
    // waiting for it). False after Take().
    bool Ready();
    // The read's result; call once, after Ready().
    AssetResult<BundleFile> Take();

    // Whether the reads started from now on in `engine` are frame-locked
    // (off until set; it lasts as long as the engine).
    static void SetFrameLocked(Engine& engine, bool locked);
    // The current engine's setting (false without an engine).
    static bool FrameLocked();

  private:
    std::future<AssetResult<BundleFile>> reading_;
    bool frameLocked_;
};

}  // namespace engine
