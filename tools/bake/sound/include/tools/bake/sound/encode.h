#pragma once
// Files from samples: Ogg Vorbis through libvorbisenc (variable bit rate at a quality of
// -0.1..1) and 16-bit PCM WAV, plus the decoders the checks read them back with. Both
// encoders are deterministic: the same samples give the same bytes (the Ogg stream's serial
// number is given by the caller, not drawn at random).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/sound/render.h"

namespace bake::sound {

enum class Format { Ogg, Wav };

const char* FormatExtension(Format format);  // ".ogg", ".wav"
bool ParseFormat(std::string_view name, Format* format);

// Loops carry the LOOPSTART / LOOPLENGTH comments that players which honour them read.
// A non-empty `stamp` is kept in the file (an Ogg comment "BAKESTAMP", a WAV LIST/INFO/ICMT
// chunk after the samples) so that a later bake can tell what made the file.
std::optional<std::vector<uint8_t>> EncodeOgg(const Pcm& pcm, double quality, uint32_t serial,
                                              std::string_view title, std::string* error,
                                              std::string_view stamp = {});
std::vector<uint8_t> EncodeWav(const Pcm& pcm, std::string_view stamp = {});

std::optional<Pcm> DecodeOgg(const std::vector<uint8_t>& bytes, std::string* error);
std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error);

// The stamp kept in an Ogg or WAV file's bytes; nullopt when it has none or is neither.
// Reads only the headers of an Ogg stream.
std::optional<std::string> ReadStamp(const std::vector<uint8_t>& bytes);

}  // namespace bake::sound
