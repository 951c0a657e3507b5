// The bundle container: what is written reads back, from memory and from a
// file behind its prefix; what is damaged fails with a message, never a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/assets/bundle_prefix.h"
#include "engine/assets/bundle_reader.h"
#include "tests/engine/assets/bundle_samples.h"
#include "tests/engine/assets/temp_folder.h"

namespace engine::test {
namespace {

// Builds bundles in memory, feeds them to the reader and compares either the decoded content or
// the error text. SampleBundle comes from the real writer and SampleRaw from the hand-written
// encoder; both describe the same eight entries, so ExpectSample can check a bundle whichever way
// it was read. The damage table starts from one of the two samples, changes one thing and passes
// the bytes to a single parameterized test that looks for the expected message. Expected entry
// numbers, sizes and rectangles come from the shared sample, so a change there has to be carried
// through the tables here.
std::string PayloadText(const BundleFile& f, AssetKind kind, const char* name) {
    const BundleEntry* e = f.Find(kind, name);
    if (!e) return "(absent)";
    const auto bytes = f.Payload(*e);
    return std::string(bytes.begin(), bytes.end());
}

// Entries must come back in the order SampleWriter added them. The fatal ASSERTs leave only this
// helper, not the calling test, and they work only in a function returning void.
void ExpectSample(const BundleFile& f) {
    EXPECT_EQ(f.Name(), "test.ab");
    const std::vector<std::pair<AssetKind, std::string>> order = {
        {AssetKind::TexturePage, "page0"}, {AssetKind::TexturePage, "page1"},
        {AssetKind::Sprite, "btn"},        {AssetKind::Sprite, "icon"},
        {AssetKind::NodeTemplate, "UI"},   {AssetKind::NodeTemplate, "Cell"},
        {AssetKind::Text, "notes"},        {AssetKind::Text, "blob"}};
    // Fatal because the loop below indexes Entries() by the expected count; a shorter table would
    // be read past its end.
    ASSERT_EQ(f.Entries().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(f.Entries()[i].kind, order[i].first) << i;
        EXPECT_EQ(f.Entries()[i].name, order[i].second) << i;
    }
    ASSERT_EQ(f.Pages().size(), 2u);
    EXPECT_EQ(f.Pages()[0].width, 64u);
    EXPECT_EQ(f.Pages()[0].height, 32u);
    ASSERT_EQ(f.Sprites().size(), 2u);
    EXPECT_EQ(f.Sprites()[0], kButtonRecord);
    EXPECT_EQ(f.Sprites()[1], kIconRecord);
    // The icon is the fourth entry (index 3) but the second sprite, so its index within its kind
    // is 1.
    EXPECT_EQ(f.Find(AssetKind::Sprite, "icon")->kindIndex, 1u);
    const auto png = FakePng(16, 16);
    EXPECT_EQ(PayloadText(f, AssetKind::TexturePage, "page1"), std::string(png.begin(), png.end()));
    EXPECT_EQ(PayloadText(f, AssetKind::NodeTemplate, "UI"), kUiLayout);
    EXPECT_EQ(PayloadText(f, AssetKind::Text, "notes"), "line one\nline two");
    // The explicit length of 5 matters: the blob starts with a zero byte, so building the string
    // from the literal alone would stop at once and give an empty string.
    EXPECT_EQ(PayloadText(f, AssetKind::Text, "blob"), std::string("\0\1\2\xFF\0", 5));
    EXPECT_EQ(f.Find(AssetKind::Sprite, "UI"), nullptr);  // names are per kind
}

// Compares the two encoders byte for byte over the whole sample, so a change of field width, order
// or checksum range in just one of them shows up here.
TEST(BundleFormat, WriterFollowsTheDocumentedLayout) {
    // RawBundle is written from the format's description alone.
    EXPECT_EQ(SampleBundle(), SampleRaw().Encode());
    // The second argument carries the checksum of the bytes before, which lets a text be summed in
    // pieces.
    auto crc = [](std::string_view s, uint32_t from = 0) {
        return Crc32(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()), from);
    };
    // The standard check value of CRC-32, the same checksum that PNG chunks use.
    EXPECT_EQ(crc("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // Summing the sentence in two parts must give the same value as the line above, where it is
    // summed in one go.
    EXPECT_EQ(crc(" lazy dog", crc("The quick brown fox jumps over the")), 0x414FA339u);
}

TEST(BundleFormat, ReadsBackFromMemory) {
    AssetResult<BundleFile> read = ReadBundleMemory("mem", SampleBundle());
    ASSERT_TRUE(read) << read.Error();
    ExpectSample(read.Value());

    // Behind a prefix that is never looked at.
    std::vector<uint8_t> withPrefix(56, 0xEE);
    const auto bundle = SampleBundle();
    withPrefix.insert(withPrefix.end(), bundle.begin(), bundle.end());
    // The last argument is the number of bytes to skip. The size field in the header counts the
    // bundle alone, so the 56 extra bytes must not be taken as part of it.
    AssetResult<BundleFile> behind = ReadBundleMemory("mem", withPrefix, 56);
    ASSERT_TRUE(behind) << behind.Error();
    ExpectSample(behind.Value());
}

TEST(BundleFormat, ReadsBackFromAFileBehindItsPrefix) {
    const std::filesystem::path file = TempFolder("out") / "Atlas" / "mainatlas.ab";
    const auto bundle = SampleBundle();
    AssetResult<bool> written = WriteBundleFile(file, bundle);
    ASSERT_TRUE(written) << written.Error();
    // No prefix was passed, yet the file is 56 bytes longer than the bundle. The length follows
    // from the file name: mainatlas.ab has 12 characters, which gives 44 + 12 = 56.
    EXPECT_EQ(std::filesystem::file_size(file), 56 + bundle.size());
    // After a successful write no file with the .part ending may stay beside the target.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    AssetResult<BundleFile> read = ReadBundleFile(file, 56);
    ASSERT_TRUE(read) << read.Error();
    ExpectSample(read.Value());
    EXPECT_EQ(read.Value().Source(), file.string());

    // A prefix of the caller's bytes, of the right length only.
    const std::string prefix(56, '\0');
    // Writes over the file made above, so an existing target must not stop the write.
    ASSERT_TRUE(WriteBundleFile(file, bundle, prefix));
    ASSERT_TRUE(ReadBundleFile(file, 56));
    // The length must match exactly: "short" has 5 bytes where this file name calls for 56.
    AssetResult<bool> wrongLength = WriteBundleFile(file, bundle, "short");
    ASSERT_FALSE(wrongLength);
    EXPECT_NE(wrongLength.Error().find("the prefix must be 56 bytes, not 5"), std::string::npos);
}

TEST(BundleFormat, FileProblemsNameTheFile) {
    const std::filesystem::path dir = TempFolder("files");
    AssetResult<BundleFile> missing = ReadBundleFile(dir / "none.ab", 13);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), (dir / "none.ab").string() + ": cannot be opened");

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read back.
    std::ofstream(dir / "tiny.ab") << "abc";
    AssetResult<BundleFile> tiny = ReadBundleFile(dir / "tiny.ab", 28);
    ASSERT_FALSE(tiny);
    EXPECT_EQ(tiny.Error(),
              (dir / "tiny.ab").string() + ": shorter (3 bytes) than its prefix of 28 bytes");

    // Only the failure is checked for a folder, not the wording of the message.
    AssetResult<BundleFile> folder = ReadBundleFile(dir, 0);
    EXPECT_FALSE(folder);
}

struct WriterCase {
    const char* what;
    std::function<AssetResult<uint32_t>(BundleWriter&)> add;
    const char* error;
};

// Each case makes one bad addition to the full sample, which already has two pages and a sprite
// called btn. The sprite cases depend on page 0 being 64 x 32.
TEST(BundleFormat, WriterRefusesWhatReadersWouldRefuse) {
    const WriterCase cases[] = {
        {"duplicate name", [](BundleWriter& w) { return w.AddSprite("btn", kButtonRecord); },
         "test.ab: sprite 'btn': a sprite of that name exists"},
        {"empty name", [](BundleWriter& w) { return w.AddText("", std::string_view("x")); },
         "test.ab: text '': empty name"},
        {"slash", [](BundleWriter& w) { return w.AddTemplate("a/b", "{}"); },
         "test.ab: node template 'a/b': name 'a/b' contains a slash"},
        {"long name",
         [](BundleWriter& w) { return w.AddText(std::string(256, 'x'), std::string_view()); },
         "name of 256 bytes (at most 255)"},
        {"not a PNG",
         [](BundleWriter& w) {
             return w.AddTexturePage("bad", {1, 2, 3});
         },
         "test.ab: texture page 'bad': not a PNG file"},
        {"missing page",
         [](BundleWriter& w) {
             return w.AddSprite("s", {7, {0, 0, 1, 1}});
         },
         "test.ab: sprite 's': page 7 does not exist (2 pages so far)"},
        {"outside its page",
         [](BundleWriter& w) {
             // x 60 plus width 8 ends at 68, past the page width of 64.
             return w.AddSprite("s", {0, {60, 0, 8, 8}});
         },
         "test.ab: sprite 's': rectangle [60, 0, 8, 8] is outside the 64 x 32 page"},
        {"borders too wide",
         [](BundleWriter& w) {
             // The two borders of 5 add up to 10, more than the 8 pixels of the rectangle.
             return w.AddSprite("s", {0, {0, 0, 8, 8}, {0.5f, 0.5f}, 5, 0, 5, 0});
         },
         "borders do not fit inside the rectangle [0, 0, 8, 8]"},
        {"zero pixels per unit",
         [](BundleWriter& w) {
             return w.AddSprite("s", {0, {0, 0, 8, 8}, {0.5f, 0.5f}, 0, 0, 0, 0, 0});
         },
         "pixels per unit must be positive"},
    };
    for (const WriterCase& c : cases) {
        // A fresh writer for each case, so that no case depends on what an earlier one left
        // behind.
        BundleWriter w = SampleWriter();
        const size_t before = w.EntryCount();
        AssetResult<uint32_t> added = c.add(w);
        ASSERT_FALSE(added) << c.what;
        EXPECT_NE(added.Error().find(c.error), std::string::npos)
            << c.what << ": " << added.Error();
        // A refused addition must leave the writer as it was, with no half-added entry.
        EXPECT_EQ(w.EntryCount(), before) << c.what;
    }
    // Indices count per kind.
    BundleWriter w = SampleWriter();
    // The new page is the third page, so its index is 2 although eight entries come before it. The
    // sprite below uses that index as its page and fills the 4 x 4 page exactly, which is allowed.
    EXPECT_EQ(w.AddTexturePage("page2", FakePng(4, 4)).Value(), 2u);
    EXPECT_EQ(w.AddSprite("dot", {2, {0, 0, 4, 4}}).Value(), 2u);
    // The bundle's own name is given to the constructor, but a bad one is reported by Build, which
    // returns the failure.
    EXPECT_FALSE(BundleWriter("bad/name").Build());
}

// The bytes come from a function, so each damaged bundle is built inside its own test and not when
// the table is set up.
struct DamageCase {
    const char* what;
    std::function<std::vector<uint8_t>()> bytes;
    const char* error;  // after "damaged.ab: "
};

// Encode runs after the change, so lengths, offsets and the checksum are worked out for the
// altered content. A row that needs a false number sets one of the override fields instead.
std::vector<uint8_t> Mutated(std::function<void(RawBundle&)> change) {
    RawBundle b = SampleRaw();
    change(b);
    return b.Encode();
}

// The sample with bytes replaced at `at`, the checksum made to match.
std::vector<uint8_t> Patched(size_t at, std::vector<uint8_t> with) {
    auto bytes = SampleBundle();
    // The replacement must fit inside the bundle, since nothing here grows it. Bytes 20 to 23
    // cannot be patched this way, because the new checksum is written over them.
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<ptrdiff_t>(at));
    const uint32_t crc = Crc32(std::span(bytes).subspan(24));
    for (int i = 0; i < 4; ++i) bytes[20 + i] = uint8_t(crc >> (8 * i));
    return bytes;
}

// The header is left as it is, so after a cut beyond byte 24 it still declares the full size.
std::vector<uint8_t> Cut(size_t keep) {
    auto bytes = SampleBundle();
    bytes.resize(keep);
    return bytes;
}

const uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Entry numbers follow SampleRaw: 0 and 1 are the pages, 2 and 3 the sprites, 4 and 5 the
// templates, 6 and 7 the texts. Nearby limits need separate rows: a count of 60000 is under the
// cap of 65536 and so reaches the table check, while 1000000 is stopped by the cap. The size kMax
// - 100 would wrap round if simply added to an offset.
const DamageCase kDamage[] = {
    {"empty", [] { return std::vector<uint8_t>(); }, "truncated header (0 of 24 bytes)"},
    {"truncated header", [] { return Cut(10); }, "truncated header (10 of 24 bytes)"},
    {"bad magic", [] { return Mutated([](RawBundle& b) { b.magic = "PNG!"; }); },
     "not a bundle (bad magic)"},
    {"wrong version", [] { return Mutated([](RawBundle& b) { b.version = 2; }); },
     "format version 2 (this program reads 1)"},
    {"truncated body", [] { return Cut(SampleBundle().size() - 5); }, "truncated: "},
    {"trailing bytes",
     [] {
         // The header keeps the old size, so the buffer is now one byte longer than declared.
         auto b = SampleBundle();
         b.push_back(0);
         return b;
     },
     "trailing bytes: "},
    {"flipped byte",
     [] {
         auto b = SampleBundle();
         // The third byte from the end lies in the blob's payload, so only the checksum can tell
         // that it changed.
         b[b.size() - 3] ^= 0x10;
         return b;
     },
     "damaged (checksum mismatch)"},
    {"bad checksum", [] { return Mutated([](RawBundle& b) { b.validChecksum = false; }); },
     "damaged (checksum mismatch)"},
    {"size in the header too large",
     [] {
         return Mutated([](RawBundle& b) { b.declaredSize = SampleRaw().Encode().size() + 1000; });
     },
     "truncated: "},
    {"empty bundle name", [] { return Mutated([](RawBundle& b) { b.name = ""; }); },
     "bundle name: empty name"},
    {"bundle name past the end",
     [] {
         // Byte 24 starts the two-byte length of the bundle name, low byte first: 0x60, 0xEA reads
         // as 0xEA60, or 60000, far more than the sample holds.
         return Patched(24, {0x60, 0xEA});
     },
     "truncated bundle name"},
    {"bad bundle name", [] { return Mutated([](RawBundle& b) { b.name = "a\\b"; }); },
     "bundle name: name 'a\\b' contains a slash"},
    {"entry count beyond the table",
     [] { return Mutated([](RawBundle& b) { b.count = 60000; }); },
     "entry table truncated at entry "},
    {"entry count past the cap",
     [] { return Mutated([](RawBundle& b) { b.count = 1000000; }); },
     "1000000 entries (at most 65536)"},
    {"offset beyond the end",
     [] { return Mutated([](RawBundle& b) { b.entries[4].offset = 100000; }); },
     "entry 4 (node template 'UI'): offset 100000 outside the payload area"},
    {"offset inside the table",
     [] { return Mutated([](RawBundle& b) { b.entries[0].offset = 0; }); },
     "entry 0 (texture page 'page0'): offset 0 outside the payload area"},
    {"size past the end", [] { return Mutated([](RawBundle& b) { b.entries[7].size = 6; }); },
     "entry 7 (text 'blob'): size 6 runs past the end of the bundle"},
    {"size that overflows",
     [] { return Mutated([](RawBundle& b) { b.entries[6].size = kMax - 100; }); },
     "entry 6 (text 'notes'): size 18446744073709551515 runs past the end of the bundle"},
    {"unknown kind", [] { return Mutated([](RawBundle& b) { b.entries[6].kind = 9; }); },
     "entry 6 'notes': unknown kind 9"},
    {"empty entry name", [] { return Mutated([](RawBundle& b) { b.entries[2].name = ""; }); },
     "entry 2 (sprite ''): empty name"},
    {"name too long",
     [] { return Mutated([](RawBundle& b) { b.entries[2].name = std::string(300, 's'); }); },
     "name of 300 bytes (at most 255)"},
    {"control character", [] { return Mutated([](RawBundle& b) { b.entries[2].name = "b\ttn"; }); },
     "control character in name"},
    {"slash in a name", [] { return Mutated([](RawBundle& b) { b.entries[5].name = "../Cell"; }); },
     "entry 5 (node template '../Cell'): name '../Cell' contains a slash"},
    {"duplicate name", [] { return Mutated([](RawBundle& b) { b.entries[3].name = "btn"; }); },
     "entry 3 (sprite 'btn'): duplicate name"},
    {"page that is not a PNG",
     [] { return Mutated([](RawBundle& b) {
              // The other fields are recomputed for the three-byte payload, so the missing PNG
              // signature is what is left to report.
              b.entries[1].payload = {'G', 'I', 'F'};
          }); },
     "entry 1 (texture page 'page1'): not a PNG file"},
    // A few hundred bytes that would ask for gigabytes once decoded.
    {"page larger than the baker packs",
     [] { return Mutated([](RawBundle& b) { b.entries[1].payload = FakePng(30000, 30000); }); },
     "entry 1 (texture page 'page1'): a page of 30000 x 30000 pixels (each side at most 8192)"},
    {"page one pixel past the cap",
     [] { return Mutated([](RawBundle& b) { b.entries[1].payload = FakePng(16, 8193); }); },
     "entry 1 (texture page 'page1'): a page of 16 x 8193 pixels (each side at most 8192)"},
    {"short sprite record",
     [] { return Mutated([](RawBundle& b) { b.entries[3].payload.resize(40); }); },
     "entry 3 (sprite 'icon'): record of 40 bytes (a sprite record has 48)"},
    {"sprite on a missing page",
     [] {
         return Mutated([](RawBundle& b) {
             SpriteRecord r = kIconRecord;
             // The sample has pages 0 and 1 only.
             r.page = 5;
             b.entries[3].payload = RecordBytes(r);
         });
     },
     "entry 3 (sprite 'icon'): page 5 does not exist (2 pages)"},
    {"sprite outside its page",
     [] {
         return Mutated([](RawBundle& b) {
             SpriteRecord r = kButtonRecord;
             // Too large both ways: 40 + 30 = 70 against a width of 64, and 20 + 13 = 33 against a
             // height of 32.
             r.rect = {40, 20, 30, 13};
             b.entries[2].payload = RecordBytes(r);
         });
     },
     "entry 2 (sprite 'btn'): rectangle [40, 20, 30, 13] is outside the 64 x 32 page"},
    {"sprite with no number",
     [] {
         return Mutated([](RawBundle& b) {
             SpriteRecord r = kButtonRecord;
             // Comparisons with NaN are false, so a plain range test can let it through; it needs
             // a check of its own.
             r.pivot.x = std::nanf("");
             b.entries[2].payload = RecordBytes(r);
         });
     },
     "entry 2 (sprite 'btn'): a value is not a finite number"},
};

class BundleDamageTable : public testing::TestWithParam<DamageCase> {};

TEST_P(BundleDamageTable, FailsCleanlyNamingTheSource) {
    const DamageCase& c = GetParam();
    AssetResult<BundleFile> read = ReadBundleMemory("damaged.ab", c.bytes());
    ASSERT_FALSE(read) << c.what;
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // message begins with the source name.
    EXPECT_EQ(read.Error().rfind("damaged.ab: ", 0), 0u) << c.what << ": " << read.Error();
    EXPECT_NE(read.Error().find(c.error), std::string::npos)
        << c.what << "\n  got:  " << read.Error() << "\n  want: " << c.error;
}

// Each row becomes a test of its own, numbered by its place in the table, so a row put in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Bundles, BundleDamageTable, testing::ValuesIn(kDamage));

TEST(BundleFormat, EveryTruncationAndEveryByteChangeIsSafe) {
    const auto good = SampleBundle();
    // Stops one byte short of the full length, because the whole bundle does read.
    for (size_t keep = 0; keep < good.size(); ++keep)
        ASSERT_FALSE(
            ReadBundleMemory("cut", std::vector<uint8_t>(good.begin(), good.begin() + keep)))
            << keep;
    // Changes with the checksum made to match, so that every later check is
    // reached; a bundle that still reads must be usable all the way.
    size_t stillRead = 0;
    for (size_t at = 0; at < good.size(); ++at) {
        // Three tries for each byte: all bits clear, all bits set, and the top bit flipped. Where
        // the byte already is 0 or 0xFF, one try leaves it as it was.
        for (uint8_t value : {uint8_t(0), uint8_t(0xFF), uint8_t(good[at] ^ 0x80)}) {
            auto bytes = good;
            bytes[at] = value;
            const uint32_t crc = Crc32(std::span(bytes).subspan(24));
            // Bytes 20 to 23 are the checksum itself; writing the right value back there would
            // undo the change being tested.
            if (at < 20 || at >= 24)
                for (int i = 0; i < 4; ++i) bytes[20 + i] = uint8_t(crc >> (8 * i));
            AssetResult<BundleFile> read = ReadBundleMemory("changed", std::move(bytes));
            if (!read) {
                EXPECT_EQ(read.Error().rfind("changed: ", 0), 0u);
                continue;
            }
            // Not a failure: a changed payload byte, for example in a text, can still give a
            // well-formed bundle once the checksum agrees.
            ++stillRead;
            for (const BundleEntry& e : read.Value().Entries()) {
                const auto payload = read.Value().Payload(e);
                EXPECT_EQ(payload.size(), e.size);
                // Touches each byte of the payload, so that a range reaching outside the buffer is
                // caught when the tests run under a sanitizer.
                for (uint8_t b : payload) (void)b;  // in bounds (the sanitizers check)
            }
        }
    }
    EXPECT_GT(stillRead, 0u) << "changes inside payloads keep a sound bundle";
}

TEST(BundleFormat, ReleasedPayloadsLeaveTheTable) {
    AssetResult<BundleFile> read = ReadBundleMemory("mem", SampleBundle());
    ASSERT_TRUE(read);
    BundleFile& f = read.Value();
    // Drops the payload bytes only. The entry table and the decoded sprite records must outlive
    // them, and asking for a payload afterwards gives an empty range.
    f.ReleasePayloads();
    EXPECT_FALSE(f.HasPayloads());
    EXPECT_TRUE(f.Payload(f.Entries()[0]).empty());
    EXPECT_EQ(f.Sprites()[0], kButtonRecord);
    EXPECT_EQ(f.Entries().size(), 8u);
}

}  // namespace
}  // namespace engine::test
