// The length of the prefix ahead of a bundle file, from its name.
#include <gtest/gtest.h>

#include "engine/assets/bundle_prefix.h"

namespace engine::test {
namespace {

struct PrefixCase {
    const char* path;
    size_t prefix;
};

// Checked against the real cipher: the enciphered name has 12 characters up
// to 3 characters of name, 24 for 4 to 7, 32 for 8 to 11, 44 for 12 to 15.
const PrefixCase kPrefixes[] = {
    {"", 12},
    {"a", 13},
    {"abc", 15},
    {"abcd", 28},
    {"abcdefg", 31},
    {"abcdefgh", 40},
    {"abcdefghijk", 43},
    {"mainatlas.ab", 56},
    {"Atlas/mainatlas.ab", 56},  // only the file name counts
    {"Prefabs/mainprefabs.ab", 58},
    {"commonprefabs.ab", 72},
    {"AssetBundle/Atlas/x", 13},
};

TEST(BundlePrefix, LengthFollowsTheFileName) {
    for (const PrefixCase& c : kPrefixes)
        EXPECT_EQ(BundlePrefixLengthOf(c.path), c.prefix) << '"' << c.path << '"';
    static_assert(BundlePrefixLength(12) == 56);
}

TEST(BundlePrefix, NamesCountInUtf16Units) {
    EXPECT_EQ(Utf16Length("mainatlas.ab"), 12u);
    EXPECT_EQ(Utf16Length("珊瑚"), 2u);  // three bytes each, one unit each
    EXPECT_EQ(Utf16Length("a😀b"), 4u);   // outside the basic plane: a surrogate pair
    EXPECT_EQ(BundlePrefixLengthOf("dir/珊瑚.ab"), BundlePrefixLength(5));
    EXPECT_EQ(BundleFileName("a/b/c.ab"), "c.ab");
    EXPECT_EQ(BundleFileName("c.ab"), "c.ab");
    EXPECT_EQ(BundleFileName("a/"), "");
}

}  // namespace
}  // namespace engine::test
