/*
 * Checks that raw bytes become whole input lines, first with the splitter alone and then with the
 * reader on a real pipe. The splitter cases feed a fresh splitter chunk by chunk and finish it
 * only on request, so a line cut between chunks and an unterminated tail can be told apart. The
 * pipe tests run once for each reader mode. Their fixture owns both descriptors and closes them
 * after the test body, when the reader that used them is already gone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/line_reader.h"

namespace app {
namespace {

std::deque<InputLine> Split(const std::vector<std::string>& chunks, bool finish) {
    LineSplitter s;
    std::deque<InputLine> out;
    for (const std::string& c : chunks) s.Feed(c.data(), c.size(), out);
    // Finish stands for the end of input and hands out an unterminated tail. Without it "last"
    // stays inside the splitter and no line comes out.
    if (finish) s.Finish(out);
    return out;
}

TEST(LineSplitter, CutsLinesAcrossChunks) {
    struct Case {
        std::vector<std::string> chunks;
        bool finish;
        std::vector<std::string> lines;
    };
    // In the second case "a" waits for "b\n" and gives "ab", then "c" waits for "d\n" and gives
    // "cd". A carriage return before the line end is dropped, also when the input ends right after
    // it.
    const Case cases[] = {
        {{"{\"cmd\":\"scene\"}\n"}, false, {"{\"cmd\":\"scene\"}"}},
        {{"a", "b\nc", "d\n"}, false, {"ab", "cd"}},
        {{"a\r\nb\n"}, false, {"a", "b"}},
        {{"\n\n"}, false, {"", ""}},
        {{"last"}, false, {}},
        {{"last"}, true, {"last"}},
        {{"x\r"}, true, {"x"}},
    };
    for (const Case& c : cases) {
        std::deque<InputLine> got = Split(c.chunks, c.finish);
        ASSERT_EQ(got.size(), c.lines.size()) << c.chunks[0];
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.lines[i]);
            EXPECT_FALSE(got[i].tooLong);
        }
    }
}

TEST(LineSplitter, AnOverlongLineIsMarkedAndTheNextOneIsWhole) {
    const std::string big(LineSplitter::kMaxLineBytes + 10, 'x');
    // The newline that ends the long line comes in a later chunk, together with the next line, so
    // the splitter has to remember the overflow across chunks and drop it at that newline.
    std::deque<InputLine> got = Split({big.substr(0, 1000), big.substr(1000), "\nok\n"}, false);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].tooLong);
    EXPECT_TRUE(got[0].text.empty()) << "its bytes are not kept";
    EXPECT_EQ(got[1].text, "ok");
    EXPECT_FALSE(got[1].tooLong);
}

class LineReaderPipe : public ::testing::TestWithParam<LineReader::Mode> {
  protected:
    void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
    void TearDown() override {
        close(fds_[0]);
        // CloseWriter leaves -1 here, so a write end closed early is not closed a second time.
        if (fds_[1] >= 0) close(fds_[1]);
    }
    void Write(const std::string& s) { ASSERT_EQ(write(fds_[1], s.data(), s.size()), (ssize_t)s.size()); }
    void CloseWriter() {
        close(fds_[1]);
        fds_[1] = -1;
    }
    int fds_[2] = {-1, -1};
};

TEST_P(LineReaderPipe, HandsOverLinesThenTheEnd) {
    LineReader reader(fds_[0], GetParam());
    // "thr" has no newline yet and has to be held back until "ee\n" completes it.
    Write("one\ntwo\nthr");
    ASSERT_EQ(reader.Next()->text, "one");
    ASSERT_EQ(reader.Next()->text, "two");
    Write("ee\n");
    CloseWriter();
    ASSERT_EQ(reader.Next()->text, "three");
    // This returns empty because the writer is closed; with the write end open, Next would go on
    // waiting for a line.
    EXPECT_FALSE(reader.Next().has_value());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.TryNext().has_value());
}

TEST_P(LineReaderPipe, StopsWhileInputStaysOpen) {
    // Destroying a reader whose input never ends must not hang.
    auto reader = std::make_unique<LineReader>(fds_[0], GetParam());
    Write("a\n");
    EXPECT_EQ(reader->Next()->text, "a");
    EXPECT_FALSE(reader->AtEnd());
    // The write end is closed later, in TearDown, so the reader gets no end of file to help it
    // stop here.
    reader.reset();
}

INSTANTIATE_TEST_SUITE_P(Modes, LineReaderPipe,
                         ::testing::Values(LineReader::Mode::Threaded, LineReader::Mode::Blocking),
                         [](const auto& info) {
                             return info.param == LineReader::Mode::Threaded ? "Threaded"
                                                                             : "Blocking";
                         });

TEST(LineReader, TryNextNeverWaits) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        // The inner scope destroys the reader before its descriptor is closed below.
        LineReader reader(fds[0], LineReader::Mode::Threaded);
        EXPECT_FALSE(reader.TryNext().has_value());
        EXPECT_FALSE(reader.AtEnd());
    }
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
}  // namespace app
