/*
 * Turns interleaved float samples into Ogg Vorbis or 16-bit WAV bytes in memory, and reads both
 * back. Either format can carry a stamp, a short text that ReadStamp finds without decoding the
 * audio. On the Ogg side VorbisEncoder drives libvorbis and libogg from headers to the
 * end-of-stream page, while decoding goes through vorbisfile with MemoryRead as its source. On the
 * WAV side the chunks are written by hand and found again with FindChunk, so the layout in
 * EncodeWav and the offsets in DecodeWav and ReadStamp have to agree.
 */
#include "tools/bake/sound/encode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "tools/bake/sound/dsp.h"

namespace bake::sound {

const char* FormatExtension(Format format) { return format == Format::Ogg ? ".ogg" : ".wav"; }

// Names must match exactly, in lower case and without a dot; on false, *format is left untouched.
bool ParseFormat(std::string_view name, Format* format) {
    if (name == "ogg") {
        *format = Format::Ogg;
        return true;
    }
    if (name == "wav") {
        *format = Format::Wav;
        return true;
    }
    return false;
}

namespace {

// Written by Encode and looked up by ReadOggStamp; after a change, stamps in Ogg data that already
// exists are no longer found.
constexpr const char* kStampTag = "BAKESTAMP";

void Append(std::vector<uint8_t>& out, const unsigned char* data, long size) {
    out.insert(out.end(), data, data + size);
}

// Owns the libvorbis encoder state for one stream.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~VorbisEncoder() {
        // Encode can return before these three are set up, so each has its own flag. Teardown runs
        // in reverse order of setup because the block refers to the dsp state, which refers to
        // info_.
        if (streamReady_) ogg_stream_clear(&stream_);
        if (blockReady_) vorbis_block_clear(&block_);
        if (dspReady_) vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis structs point at each other and own heap memory, so a copy would free the same
    // memory twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Works once per object, as it sets up state that just the destructor clears. Tags have to be
    // in comment_ before the headers are produced, and the headers have to be in the stream before
    // any audio.
    bool Encode(const Pcm& pcm, double quality, uint32_t serial, std::string_view title,
                std::string_view stamp, std::vector<uint8_t>* out, std::string* error) {
        if (vorbis_encode_init_vbr(&info_, pcm.channels, kSampleRate,
                                   static_cast<float>(quality)) != 0) {
            *error = "the Vorbis encoder refused " + std::to_string(pcm.channels) +
                     " channels at quality " + std::to_string(quality);
            return false;
        }
        vorbis_comment_add_tag(&comment_, "TITLE", std::string(title).c_str());
        if (!stamp.empty()) {
            vorbis_comment_add_tag(&comment_, kStampTag, std::string(stamp).c_str());
        }
        // The loop spans the whole sound, counted in frames rather than samples. DecodeOgg takes
        // the presence of LOOPLENGTH as the loop flag.
        if (pcm.loop) {
            vorbis_comment_add_tag(&comment_, "LOOPSTART", "0");
            vorbis_comment_add_tag(&comment_, "LOOPLENGTH", std::to_string(pcm.Frames()).c_str());
        }
        vorbis_analysis_init(&dsp_, &info_);
        dspReady_ = true;
        vorbis_block_init(&dsp_, &block_);
        blockReady_ = true;
        ogg_stream_init(&stream_, static_cast<int>(serial));
        streamReady_ = true;

        ogg_packet header, commentPacket, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentPacket, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentPacket);
        ogg_stream_packetin(&stream_, &codebooks);
        // Flushing forces the headers out even when a page is not full, since Vorbis requires
        // audio to begin on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) WritePage(page, out);

        constexpr size_t kChunk = 4096;
        const size_t frames = pcm.Frames();
        // Feeding the audio in pieces bounds the encoder's buffer: 10000 frames go in as 4096,
        // 4096 and 1808.
        for (size_t at = 0; at < frames; at += kChunk) {
            const size_t n = std::min(kChunk, frames - at);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (int c = 0; c < pcm.channels; ++c) {
                for (size_t i = 0; i < n; ++i) {
                    // The encoder wants one array per channel, while the samples are interleaved:
                    // in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
                    buffer[c][i] = pcm.samples[(at + i) * pcm.channels + c];
                }
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            Drain(out);
        }
        // Without this zero-length write the encoder would keep waiting for more input, and the
        // last blocks and the end-of-stream mark would never come out.
        vorbis_analysis_wrote(&dsp_, 0);  // end of stream
        Drain(out);
        return true;
    }

private:
    static void WritePage(const ogg_page& page, std::vector<uint8_t>* out) {
        Append(*out, page.header, page.header_len);
        Append(*out, page.body, page.body_len);
    }

    // Moves everything that is ready from blocks to packets to pages. Any stage may yield nothing
    // yet, as libvorbis and libogg hold data back until a block or page is full, so this runs
    // after every write.
    void Drain(std::vector<uint8_t>* out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is taken here, because the bitrate manager receives the block and hands
            // out its packets below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    WritePage(page, out);
                    if (ogg_page_eos(&page)) return;
                }
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool dspReady_ = false;
    bool blockReady_ = false;
    bool streamReady_ = false;
};

// A read cursor over bytes it does not own; they must outlive it, and `at` never passes their end.
struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Follows the fread contract that vorbisfile expects: it returns whole items read, and 0 at the
// end of the data.
size_t MemoryRead(void* ptr, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const size_t want = size * count;
    const size_t left = file->bytes->size() - file->at;
    const size_t n = std::min(want, left);
    std::memcpy(ptr, file->bytes->data() + file->at, n);
    file->at += n;
    return size == 0 ? 0 : n / size;
}

// Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Four-letter chunk ids and texts, byte by byte.
void PutTag(std::vector<uint8_t>& out, std::string_view text) {
    for (char c : text) out.push_back(static_cast<uint8_t>(c));
}

// Does no bounds check, so callers first make sure that `at + bytes` lies within the data.
uint32_t GetLe(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return value;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeOgg(const Pcm& pcm, double quality, uint32_t serial,
                                              std::string_view title, std::string* error,
                                              std::string_view stamp) {
    std::vector<uint8_t> out;
    VorbisEncoder encoder;
    // Encode writes its message unconditionally, so it gets a local string and the caller may pass
    // a null error.
    std::string problem;
    if (!encoder.Encode(pcm, quality, serial, title, stamp, &out, &problem)) {
        if (error != nullptr) *error = problem;
        return std::nullopt;
    }
    return out;
}

std::vector<uint8_t> EncodeWav(const Pcm& pcm, std::string_view stamp) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    // LIST "INFO" "ICMT" <size> <text, NUL, padded to even>
    const uint32_t commentBytes = static_cast<uint32_t>((stamp.size() + 2) & ~size_t{1});
    const uint32_t listBytes = stamp.empty() ? 0 : 8 + 4 + 8 + commentBytes;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + listBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header, hence 36 rather than the 44 bytes that
    // precede the samples.
    PutLe(out, 36 + dataBytes + listBytes, 4);
    PutTag(out, "WAVEfmt ");
    PutLe(out, 16, 4);  // format chunk size
    PutLe(out, 1, 2);   // integer PCM
    PutLe(out, pcm.channels, 2);
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * pcm.channels * 2, 4);
    PutLe(out, pcm.channels * 2, 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (float s : pcm.samples) {
        // Clamping first makes loud samples saturate instead of wrapping around. 0.5 becomes 16384
        // and -1 becomes -32767, so the scale is symmetric.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLe(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
    }
    if (!stamp.empty()) {
        PutTag(out, "LIST");
        PutLe(out, listBytes - 8, 4);
        PutTag(out, "INFOICMT");
        PutLe(out, commentBytes, 4);
        PutTag(out, stamp);
        // Zero fill supplies both the NUL and the padding counted in commentBytes.
        out.resize(out.size() + commentBytes - stamp.size(), 0);
    }
    return out;
}

std::optional<Pcm> DecodeOgg(const std::vector<uint8_t>& bytes, std::string* error) {
    MemoryFile file{&bytes};
    // With no seek callback vorbisfile reads straight through as a stream, and with no close
    // callback it leaves the MemoryFile alone.
    ov_callbacks callbacks{MemoryRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
        if (error != nullptr) *error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    Pcm pcm;
    pcm.channels = ov_info(&vf, -1)->channels;
    vorbis_comment* comment = ov_comment(&vf, -1);
    pcm.loop = comment != nullptr && vorbis_comment_query_count(comment, "LOOPLENGTH") > 0;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &channels, 4096, &section);
        // Any gap or error discards what was decoded so far, so a caller never gets partial audio.
        if (n < 0) {
            ov_clear(&vf);
            if (error != nullptr) *error = "damaged Ogg Vorbis data";
            return std::nullopt;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            // The channel arrays belong to vf and hold n frames each, often fewer than requested;
            // they are interleaved here before the next read replaces them.
            for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(channels[c][i]);
        }
    }
    ov_clear(&vf);
    return pcm;
}

namespace {

struct Chunk {
    size_t at = 0;  // first byte of the chunk's body
    uint32_t size = 0;
};

// The first chunk with the four-letter `id` after the RIFF/WAVE header; chunks are walked
// by their sizes, never past the end of the bytes.
std::optional<Chunk> FindChunk(const std::vector<uint8_t>& bytes, const char* id) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = GetLe(bytes, at + 4, 4);
        if (std::memcmp(bytes.data() + at, id, 4) == 0) {
            // The loop condition guarantees 8 bytes after `at`, so the subtraction cannot wrap. A
            // matching chunk that is cut short ends the search.
            if (size > bytes.size() - at - 8) return std::nullopt;
            return Chunk{at + 8, size};
        }
        // Chunks start at even offsets, so a body of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<std::string> ReadOggStamp(const std::vector<uint8_t>& bytes) {
    MemoryFile file{&bytes};
    ov_callbacks callbacks{MemoryRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    // Testing reads just the headers, which is enough for the comments and cheaper than a full
    // open.
    if (ov_test_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return std::nullopt;
    std::optional<std::string> stamp;
    if (vorbis_comment* comment = ov_comment(&vf, -1); comment != nullptr) {
        // The text belongs to vf, so it is copied into the string before ov_clear frees it.
        if (const char* value = vorbis_comment_query(comment, kStampTag, 0)) stamp = value;
    }
    ov_clear(&vf);
    return stamp;
}

}  // namespace

std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [error](const char* message) -> std::optional<Pcm> {
        if (error != nullptr) *error = message;
        return std::nullopt;
    };
    const auto format = FindChunk(bytes, "fmt ");
    if (!format || format->size < 16) return fail("not a RIFF WAVE file");
    // Offsets within the format chunk: 0 is the encoding, 2 the channel count, 4 the sample rate
    // and 14 the bits per sample. The size check above makes all of them readable.
    if (GetLe(bytes, format->at, 2) != 1 || GetLe(bytes, format->at + 14, 2) != 16 ||
        GetLe(bytes, format->at + 4, 4) != static_cast<uint32_t>(kSampleRate)) {
        return fail("not 16-bit PCM at 44100 Hz");
    }
    const auto data = FindChunk(bytes, "data");
    if (!data) return fail("truncated WAVE data");
    Pcm pcm;
    pcm.channels = static_cast<int>(GetLe(bytes, format->at + 2, 2));
    if (pcm.channels < 1) return fail("a WAVE file without channels");
    pcm.samples.resize(data->size / 2);
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        const auto v = static_cast<int16_t>(GetLe(bytes, data->at + 2 * i, 2));
        // Uses the same 32767 as EncodeWav, so full scale comes back as exactly 1.
        pcm.samples[i] = v / 32767.0f;
    }
    return pcm;
}

// Chooses the format by the leading bytes, not by a file name. In a WAV, the first LIST chunk must
// open with INFO and ICMT, as EncodeWav writes it.
std::optional<std::string> ReadStamp(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ReadOggStamp(bytes);
    const auto list = FindChunk(bytes, "LIST");
    if (!list || list->size < 12 || std::memcmp(bytes.data() + list->at, "INFOICMT", 8) != 0) {
        return std::nullopt;
    }
    const uint32_t size = GetLe(bytes, list->at + 8, 4);
    if (size > list->size - 12) return std::nullopt;
    const char* text = reinterpret_cast<const char*>(bytes.data() + list->at + 12);
    // Stops at the first NUL, which drops the padding, and never reads beyond the stored size if
    // there is none.
    return std::string(text, strnlen(text, size));
}

}  // namespace bake::sound
