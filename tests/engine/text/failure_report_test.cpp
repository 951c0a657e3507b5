// Every helper of engine/text says a failure exactly once: into the caller's error string when
// one is passed (and then logs nothing), otherwise as one warning line with the same sentence.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/text/base64.h"
#include "engine/text/des.h"
#include "engine/text/json.h"
#include "engine/text/utf16.h"
#include "engine/text/xml.h"
#include "tests/engine/text/bytes.h"

namespace engine {
namespace {

// One row per helper, with a failing and a succeeding call. Both callbacks hand their error
// pointer straight to the helper, so the tests can run the same call with a string and with null
// and compare what comes out. An empty fail marks a helper for which no failing input is listed.
struct Helper {
    const char* name;
    // Runs one failing call; returns true when the call reported failure as its value.
    std::function<bool(std::string* error)> fail;
    // Runs one succeeding call; returns true when the call reported success.
    std::function<bool(std::string* error)> succeed;
};

// Serves as both key and initialisation vector; the reports depend on success or failure and not
// on the cipher bytes.
const DesBlock kReportKey = {1, 2, 3, 4, 5, 6, 7, 8};

// Each failing input is the smallest that breaks one rule of its helper: five bytes are no whole
// DES block, "Zg=" lacks its second padding sign, and 0xC3 announces a continuation byte that
// never comes.
std::vector<Helper> Helpers() {
    return {
        {"ParseJson", [](std::string* e) { return !ParseJson("{", e); },
         [](std::string* e) { return ParseJson("{}", e).has_value(); }},
        {"ParseXml", [](std::string* e) { return ParseXml("<a>", e) == nullptr; },
         [](std::string* e) { return ParseXml("<a/>", e) != nullptr; }},
        {"DesDecrypt",
         [](std::string* e) { return !DesDecrypt(test::Bytes("short"), kReportKey, kReportKey, e); },
         [](std::string* e) {
             // The inner encryption gets no error pointer and is dereferenced at once, so it must
             // succeed; the outer call alone reports through e.
             return DesDecrypt(*DesEncrypt(test::Bytes("x"), kReportKey, kReportKey), kReportKey, kReportKey, e)
                 .has_value();
         }},
        {"DesEncrypt", nullptr,
         [](std::string* e) { return DesEncrypt(test::Bytes("x"), kReportKey, kReportKey, e).has_value(); }},
        {"Base64Decode", [](std::string* e) { return !Base64Decode("Zg=", e); },
         [](std::string* e) { return Base64Decode("Zg==", e).has_value(); }},
        {"Utf8ToUtf16", [](std::string* e) { return !Utf8ToUtf16("\xFF", e); },
         [](std::string* e) { return Utf8ToUtf16("a", e).has_value(); }},
        {"Utf8ToUtf16Le", [](std::string* e) { return !Utf8ToUtf16Le("\xC3", e); },
         [](std::string* e) { return Utf8ToUtf16Le("a", e).has_value(); }},
        {"Utf16ToUtf8", [](std::string* e) { return !Utf16ToUtf8(u"\xD800", e); },
         [](std::string* e) { return Utf16ToUtf8(u"a", e).has_value(); }},
        {"Utf16LeToUtf8",
         [](std::string* e) { return !Utf16LeToUtf8(std::vector<std::uint8_t>{1}, e); },
         [](std::string* e) {
             return Utf16LeToUtf8(std::vector<std::uint8_t>{0x61, 0}, e).has_value();
         }},
        {"Utf16Length", [](std::string* e) { return !Utf16Length("\x80", e); },
         [](std::string* e) { return Utf16Length("a", e).has_value(); }},
    };
}

// The sentence from the first call becomes the expected log text of the second, so the two ways of
// reporting cannot drift apart in wording.
TEST(FailureReport, IntoTheErrorStringOrOneWarningNeverBoth) {
    for (const Helper& helper : Helpers()) {
        // Calling an empty std::function throws, so the DesEncrypt row must be skipped here.
        if (!helper.fail) continue;
        std::string sentence;
        {
            // The inner block ends this capture before the next one starts, which keeps the lines
            // of the two calls apart.
            LogCapture capture;
            EXPECT_TRUE(helper.fail(&sentence)) << helper.name;
            EXPECT_FALSE(sentence.empty()) << helper.name;
            EXPECT_TRUE(capture.Lines().empty()) << helper.name << " logged beside the error";
        }
        LogCapture capture;
        EXPECT_TRUE(helper.fail(nullptr)) << helper.name;
        // Stops the test unless there is exactly one line, because the checks below index the
        // first.
        ASSERT_EQ(capture.Lines().size(), 1u) << helper.name;
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning) << helper.name;
        EXPECT_EQ(capture.Lines()[0].text, sentence) << helper.name;
    }
}

TEST(FailureReport, SuccessClearsTheErrorAndLogsNothing) {
    for (const Helper& helper : Helpers()) {
        // One capture spans both calls, so a line logged by either of them fails the check at the
        // end.
        LogCapture capture;
        std::string error = "left from an earlier call";
        EXPECT_TRUE(helper.succeed(&error)) << helper.name;
        EXPECT_EQ(error, "") << helper.name;
        EXPECT_TRUE(helper.succeed(nullptr)) << helper.name;
        EXPECT_TRUE(capture.Lines().empty()) << helper.name;
    }
}

}  // namespace
}  // namespace engine
