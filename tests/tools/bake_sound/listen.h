#pragma once
// An offline listener for the voice clips: pocketsphinx with its US English model, asked which
// of a few phrases it hears (a grammar of exactly those phrases, so it must pick one or none).
// Deterministic: the same samples always give the same answer.
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/sound/render.h"

namespace bake::sound::test {

class Listener {
public:
    // `phrases` in lower case words of the recogniser's dictionary ("try again").
    explicit Listener(const std::vector<std::string>& phrases);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool Ready() const { return decoder_ != nullptr; }
    // The phrase heard in a mono clip at kSampleRate, or "" when none.
    std::string Hear(const Pcm& pcm);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

// "Try again!" -> "try again": what a voice line's text is heard as.
std::string HeardText(const std::string& line);

// The English voice lines' texts plus a few short phrases of the same kind that they must not
// be taken for.
std::vector<std::string> ListeningPhrases(const std::vector<std::string>& lines);

}  // namespace bake::sound::test
