/*
 * Turns a line of text into mono float samples at kSampleRate by letting espeak-ng speak it in a
 * forked child. The child collects 16-bit samples and sends a header, then the samples, down a
 * pipe; SpeakForked reads to the end, reaps the child and unpacks both. Speak then resamples,
 * which applies formantScale, and trims the silence at both ends. Because the synthesis runs in
 * the child, a crash there reaches the caller as an error message.
 */
#include "tools/bake/sound/speak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <espeak-ng/speak_lib.h>
#include <samplerate.h>

#include "tools/bake/sound/dsp.h"

namespace bake::sound {

namespace {

// What the child process sends back: a status, espeak-ng's sample rate, then 16-bit samples.
enum Status : int32_t { kSpoken = 0, kNoEngine = 1, kNoVoice = 2, kNotSpoken = 3 };

// Sent as raw bytes, which works because both ends are the same program after a fork and agree on
// its layout.
struct Header {
    int32_t status = kNotSpoken;
    int32_t sampleRate = 0;
};

std::vector<int16_t>* gSpoken = nullptr;  // the child's buffer, filled by espeak-ng's callback

// Called with one chunk after another while espeak_Synth runs, and with a null wave at the end.
// Returning 0 lets the synthesis go on.
int Collect(short* wave, int count, espeak_EVENT*) {
    if (wave != nullptr && count > 0) gSpoken->insert(gSpoken->end(), wave, wave + count);
    return 0;
}

// A pipe may take fewer bytes than asked, so p and size move on by what was written until nothing
// is left.
bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Runs in the forked child: speaks the line and writes the result to `fd`.
[[noreturn]] void SpeakInChild(const SpokenLine& line, int fd) {
    Header header;
    std::vector<int16_t> spoken;
    gSpoken = &spoken;
    header.sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (header.sampleRate <= 0) {
        header.status = kNoEngine;
    } else if (espeak_SetVoiceByName(line.voice.c_str()) != EE_OK) {
        header.status = kNoVoice;
    } else {
        espeak_SetSynthCallback(Collect);
        // Spoken slower by the formant scale, so that it has the asked rate once played faster.
        const int rate = static_cast<int>(std::lround(line.rate / line.formantScale));
        // Rate 160 at scale 1.25 is spoken at 128 and heard at 160 again. Where the clamp applies,
        // the heard rate differs from the asked one. Pitch is not divided this way, so the faster
        // playback raises it by the scale.
        espeak_SetParameter(espeakRATE, std::clamp(rate, espeakRATE_MINIMUM, espeakRATE_MAXIMUM),
                            0);
        espeak_SetParameter(espeakPITCH, line.pitch, 0);
        espeak_SetParameter(espeakRANGE, line.range, 0);
        // Synchronous output makes this return after Collect has had all the samples, so `spoken`
        // is complete when it is tested.
        const espeak_ERROR result =
            espeak_Synth(line.text.c_str(), line.text.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, nullptr);
        header.status = result == EE_OK && !spoken.empty() ? kSpoken : kNotSpoken;
    }
    const bool sent = WriteAll(fd, &header, sizeof header) &&
                      (header.status != kSpoken ||
                       WriteAll(fd, spoken.data(), spoken.size() * sizeof(int16_t)));
    // _exit skips the exit handlers and stdio buffers that fork copied from the parent, which
    // would otherwise run or be flushed twice.
    _exit(sent ? 0 : 1);
}

bool Fail(const std::string& message, std::string* error) {
    if (error != nullptr) *error = message;
    return false;
}

// Forks, lets the child speak, and reads what it sends.
bool SpeakForked(const SpokenLine& line, Header* header, std::vector<int16_t>* samples,
                 std::string* error) {
    int fds[2];
    if (pipe(fds) != 0) return Fail("cannot start the speech engine (no pipe)", error);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return Fail("cannot start the speech engine (no process)", error);
    }
    if (child == 0) {
        close(fds[0]);
        SpeakInChild(line, fds[1]);
    }
    // With the parent's copy of the write end open, read would never report the end of the data.
    close(fds[1]);
    std::vector<char> bytes;
    char buffer[1 << 15];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fds[0]);
    // Waiting comes after reading: a child blocked on a full pipe could not exit, and both
    // processes would wait for ever.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.size() < sizeof(Header)) {
        return Fail("the speech engine stopped before it answered", error);
    }
    std::memcpy(header, bytes.data(), sizeof(Header));
    samples->resize((bytes.size() - sizeof(Header)) / sizeof(int16_t));
    std::memcpy(samples->data(), bytes.data() + sizeof(Header),
                samples->size() * sizeof(int16_t));
    return true;
}

}  // namespace

std::optional<std::vector<float>> Speak(const SpokenLine& line, std::string* error) {
    if (line.text.empty()) return Fail("there is nothing to say", error), std::nullopt;
    Header header;
    std::vector<int16_t> spoken;
    if (!SpeakForked(line, &header, &spoken, error)) return std::nullopt;
    switch (header.status) {
        case kSpoken:
            break;
        case kNoEngine:
            Fail("espeak-ng cannot start (is espeak-ng-data installed?)", error);
            return std::nullopt;
        case kNoVoice:
            Fail("espeak-ng has no voice '" + line.voice + "'", error);
            return std::nullopt;
        default:
            Fail("espeak-ng said nothing for '" + line.text + "'", error);
            return std::nullopt;
    }

    // Played faster by the formant scale: the samples are taken as if recorded at the engine's
    // rate times the scale, then converted to ours.
    std::vector<float> input(spoken.size());
    for (size_t i = 0; i < spoken.size(); ++i) input[i] = spoken[i] / 32768.0f;
    // With kSampleRate at 44100, an engine rate of 22050 and a scale of 1.25 give 44100 / 27562.5
    // = 1.6, so 1000 samples become about 1600. The buffer's 64 spare frames are cut off again
    // after the conversion.
    const double ratio = kSampleRate / (header.sampleRate * line.formantScale);
    std::vector<float> output(static_cast<size_t>(std::ceil(input.size() * ratio)) + 64);
    SRC_DATA data{};
    data.data_in = input.data();
    data.input_frames = static_cast<long>(input.size());
    data.data_out = output.data();
    data.output_frames = static_cast<long>(output.size());
    data.src_ratio = ratio;
    if (const int problem = src_simple(&data, SRC_SINC_BEST_QUALITY, 1); problem != 0) {
        Fail(std::string("cannot convert the speech's sample rate: ") + src_strerror(problem),
             error);
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(data.output_frames_gen));

    // The engine pads its speech with silence; keep 10 ms either side of what is heard.
    float peak = 0.0f;
    for (float s : output) peak = std::max(peak, std::abs(s));
    const float quiet = peak * 0.003f;  // -50 dB
    auto loud = [&](float s) { return std::abs(s) > quiet; };
    const auto first = std::find_if(output.begin(), output.end(), loud);
    const auto last = std::find_if(output.rbegin(), output.rend(), loud).base();
    // If all samples are zero, `quiet` is 0 and the strict comparison finds nothing loud: first is
    // the end, last the beginning.
    if (first >= last) {
        Fail("espeak-ng said nothing for '" + line.text + "'", error);
        return std::nullopt;
    }
    const ptrdiff_t margin = kSampleRate / 100;
    // Each margin is limited to the samples that exist on its side, so the range stays inside
    // `output`.
    const auto from = first - std::min(margin, first - output.begin());
    const auto to = last + std::min(margin, output.end() - last);
    return std::vector<float>(from, to);
}

std::string SpeechEngineVersion() {
    const char* version = espeak_Info(nullptr);
    return std::string("espeak-ng ") + (version != nullptr ? version : "?");
}

}  // namespace bake::sound
