/*
 * Recognises which of a fixed set of phrases a rendered voice says, using PocketSphinx.
 * ListeningPhrases turns the spoken lines into plain words and adds some wrong answers, the
 * Listener constructor builds a grammar from such phrases, and Hear converts a sound to the
 * recogniser's format and returns its best match. If any step of the set-up fails, decoder_ stays
 * null and Hear returns an empty string.
 */
#include "listen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <pocketsphinx.h>
#include <samplerate.h>

#include "tools/bake/sound/dsp.h"

// sphinxbase's grammar parser keeps a few small blocks of every grammar it reads after the
// decoder is freed; the leak checker of the sanitizer builds is told to let them be.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsphinxbase.so\n"; }

namespace bake::sound::test {

namespace {

constexpr int kListenRate = 16000;  // what the acoustic model was trained on

// Phrases a child could mistake a cheer for: greetings and other praise.
const char* const kDistractors[] = {"hello", "well done", "good job", "thank you", "goodbye"};

}  // namespace

// Owns the raw decoder, so the early returns in the constructor free it as well.
struct Listener::Decoder {
    ps_decoder_t* decoder = nullptr;
    ~Decoder() {
        if (decoder != nullptr) ps_free(decoder);
    }
};

// The phrases become alternatives of one rule: "hi" and "well done" give "public <line> = hi |
// well done;". The decoder can then answer only with one of them.
Listener::Listener(const std::vector<std::string>& phrases) {
    std::string grammar = "#JSGF V1.0;\ngrammar lines;\npublic <line> = ";
    for (size_t i = 0; i < phrases.size(); ++i) grammar += (i > 0 ? " | " : "") + phrases[i];
    grammar += ";\n";
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", CORAL_SPHINX_MODEL "/en-us/en-us", "-dict",
                    CORAL_SPHINX_MODEL "/en-us/cmudict-en-us.dict", "-logfn", "/dev/null",
                    nullptr);
    if (config == nullptr) return;
    auto decoder = std::make_unique<Decoder>();
    decoder->decoder = ps_init(config);
    // The decoder holds its own reference to the configuration, so this one is released whether or
    // not ps_init succeeded.
    cmd_ln_free_r(config);
    if (decoder->decoder == nullptr ||
        ps_set_jsgf_string(decoder->decoder, "lines", grammar.c_str()) != 0 ||
        ps_set_search(decoder->decoder, "lines") != 0) {
        return;
    }
    // Stored only once the grammar is active, so a non-null decoder_ is ready to use.
    decoder_ = std::move(decoder);
}

// Defined here, where Decoder is a complete type and can be deleted.
Listener::~Listener() = default;

std::string Listener::Hear(const Pcm& pcm) {
    if (!decoder_ || pcm.channels != 1 || pcm.samples.empty()) return {};
    // Multiplying first matters, since 16000 / 44100 is zero in whole numbers. The 64 spare frames
    // leave room for rounding.
    std::vector<float> resampled(pcm.samples.size() * kListenRate / kSampleRate + 64);
    SRC_DATA data{};
    data.data_in = pcm.samples.data();
    data.input_frames = static_cast<long>(pcm.samples.size());
    data.data_out = resampled.data();
    data.output_frames = static_cast<long>(resampled.size());
    data.src_ratio = static_cast<double>(kListenRate) / kSampleRate;
    if (src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1) != 0) return {};
    // Heard as it is played: out of silence and back into it.
    const size_t pad = kListenRate * 3 / 10;
    // Sized by the frames really produced, so the spare room in resampled is not passed on.
    std::vector<int16> samples(pad + static_cast<size_t>(data.output_frames_gen) + pad, 0);
    for (long i = 0; i < data.output_frames_gen; ++i) {
        // Resampling can overshoot full scale, and without the clamp such a peak would not fit 16
        // bits.
        samples[pad + i] = static_cast<int16>(std::lround(std::clamp(resampled[i], -1.0f, 1.0f) * 32767));
    }
    ps_decoder_t* ps = decoder_->decoder;
    if (ps_start_utt(ps) != 0) return {};
    // The final TRUE says that this one call holds the whole utterance.
    ps_process_raw(ps, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(ps);
    int32 score = 0;
    const char* heard = ps_get_hyp(ps, &score);
    // A null result means that nothing was recognised. The text belongs to the decoder, so it is
    // returned as a copy.
    return heard != nullptr ? heard : "";
}

// Keeps letters, apostrophes and single spaces: "Hi - there!" becomes "hi there", as the dash is
// dropped and the second space is skipped. A hyphen without spaces joins its words.
std::string HeardText(const std::string& line) {
    std::string text;
    for (char c : line) {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == ' ' && !text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Phrase i belongs to line i, with the distractors after them. Without those, the decoder could
// choose only among the expected lines.
std::vector<std::string> ListeningPhrases(const std::vector<std::string>& lines) {
    std::vector<std::string> phrases;
    for (const std::string& line : lines) phrases.push_back(HeardText(line));
    phrases.insert(phrases.end(), std::begin(kDistractors), std::end(kDistractors));
    return phrases;
}

}  // namespace bake::sound::test
