// A bundle read on a worker thread: frame-locked, the first check after the read started
// waits for it and answers; otherwise a check never waits. Either way the bytes are the file's.
#include "engine/assets/pending_bundle_read.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/bundle_prefix.h"
#include "engine/assets/bundle_writer.h"
#include "engine/core/engine.h"
#include "tests/engine/assets/bundle_samples.h"
#include "tests/engine/assets/temp_folder.h"

namespace engine {
namespace {

using test::SampleWriter;
using test::TempFolder;

TEST(PendingBundleRead, FrameLockedTheFirstCheckWaitsForTheReadOtherwiseItNeverWaits) {
    const auto dir = TempFolder("pending");
    ASSERT_TRUE(WriteBundleFile(dir / "mainatlas.ab", SampleWriter("mainatlas.ab").Build().Value()));
    Engine engine;
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "frame-locked" : "free");
        PendingBundleRead::SetFrameLocked(engine, locked);
        EXPECT_EQ(PendingBundleRead::FrameLocked(), locked);
        PendingBundleRead reading(dir / "mainatlas.ab", BundlePrefixLengthOf("mainatlas.ab"));
        if (locked) {
            EXPECT_TRUE(reading.Ready()) << "the check waits for the thread";
        } else {
            for (int i = 0; i < 2000 && !reading.Ready(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(reading.Ready());
        }
        AssetResult<BundleFile> read = reading.Take();
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value().Name(), "mainatlas.ab");
        EXPECT_FALSE(reading.Ready()) << "taken";
    }
    PendingBundleRead missing(dir / "gone.ab", 0);
    PendingBundleRead::SetFrameLocked(engine, true);
    // The setting is read when the read starts: this one is free, and still answers.
    for (int i = 0; i < 2000 && !missing.Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(missing.Take());
}

}  // namespace
}  // namespace engine
