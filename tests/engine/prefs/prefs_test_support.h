#pragma once
// Shared tools of the preference-store tests: a private folder per test, file bytes, and
// values of any kind with the reads they must give.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"

namespace engine::prefs_test {

// A new, empty folder that is removed with everything in it when the object goes.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "coral-prefs-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

    // Names in the folder that start with `prefix`.
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A value of one kind. The reads of a key use these defaults, so that "absent or of another
// kind" is told apart from every stored value.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
inline const std::string kStringDefault = "default";

struct Value {
    PrefsKind kind = PrefsKind::None;
    int i = 0;
    float f = 0.0f;
    std::string s;
};
inline Value Int(int v) {
    return {PrefsKind::Int, v, 0.0f, {}};
}
inline Value Float(float v) {
    return {PrefsKind::Float, 0, v, {}};
}
inline Value String(std::string v) {
    return {PrefsKind::String, 0, 0.0f, std::move(v)};
}

inline bool Set(PrefsStore& store, std::string_view key, const Value& v) {
    switch (v.kind) {
        case PrefsKind::Int:
            return store.SetInt(key, v.i);
        case PrefsKind::Float:
            return store.SetFloat(key, v.f);
        case PrefsKind::String:
            return store.SetString(key, v.s);
        case PrefsKind::None:
            return store.DeleteKey(key);
    }
    return false;
}

// Floats compare bit for bit (so -0 is not 0), except that any NaN matches a NaN.
inline bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Every read of `key` gives `v` in its own kind and the caller's default in the others.
inline void ExpectHolds(const PrefsStore& store, std::string_view key, const Value& v) {
    EXPECT_EQ(store.Kind(key), v.kind);
    EXPECT_EQ(store.HasKey(key), v.kind != PrefsKind::None);
    EXPECT_EQ(store.GetInt(key, kIntDefault), v.kind == PrefsKind::Int ? v.i : kIntDefault);
    const float f = store.GetFloat(key, kFloatDefault);
    const float expected = v.kind == PrefsKind::Float ? v.f : kFloatDefault;
    EXPECT_TRUE(SameFloat(f, expected)) << "GetFloat gave " << f << ", expected " << expected;
    EXPECT_EQ(store.GetString(key, kStringDefault),
              v.kind == PrefsKind::String ? v.s : kStringDefault);
}

}  // namespace engine::prefs_test
