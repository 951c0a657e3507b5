/*
 * Generates test sounds, writes them to a temporary folder and opens an engine with an audio
 * device over that folder. Each sound is the same sine wave, packed by hand as PCM WAV or encoded
 * by libvorbis as OGG, depending on the file's extension. The listener, the audio log and the
 * resource settings are shared by the whole process, so the fixture resets them before it opens
 * the device. On the way out it closes the device first, then restores the listener and the
 * resolver.
 */
#include "audio_test_support.h"

#include <vorbis/vorbisenc.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include <unistd.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_resources.h"

namespace engine::test {
namespace {

// Takes the frame's index from the start of the sound, so blocks encoded one after another join
// without a jump in phase. The peak of 0.5 stays well clear of clipping.
double Sine(int64_t frame, int rate) {
    return 0.5 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(frame) / rate);
}

// Low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
// Copies exactly four characters without the terminator, which is why the tag "fmt " needs its
// trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The page only points into the stream's own buffers, which later calls on the stream may reuse,
// so the bytes are copied at once.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// The default shape gives 0.5 * 44100 = 22050 frames of 2 bytes, so 44100 bytes of data behind a
// 44-byte header.
std::vector<uint8_t> WavBytes(const SoundShape& desc) {
    const int64_t frames = std::llround(desc.seconds * desc.rate);
    const uint32_t bytesPerSample = static_cast<uint32_t>(desc.bits / 8);
    const uint32_t dataSize = static_cast<uint32_t>(frames) * desc.channels * bytesPerSample;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 - 8 = 36 header bytes plus
    // the data.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint32_t>(desc.channels));
    Put32(out, static_cast<uint32_t>(desc.rate));
    Put32(out, static_cast<uint32_t>(desc.rate) * desc.channels * bytesPerSample);
    Put16(out, static_cast<uint32_t>(desc.channels) * bytesPerSample);
    Put16(out, static_cast<uint32_t>(desc.bits));
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int64_t f = 0; f < frames; ++f) {
        const double s = Sine(f, desc.rate);
        for (int c = 0; c < desc.channels; ++c) {
            if (desc.bits == 8) {
                // 8-bit WAV samples are unsigned around 128, so the sine runs from about 65 to
                // 192; 16-bit samples are signed around 0.
                out.push_back(static_cast<uint8_t>(std::lround(128 + 127 * s)));
            } else {
                Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * s))));
            }
        }
    }
    return out;
}

std::vector<uint8_t> OggBytes(const SoundShape& desc) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On failure only the info struct exists yet, so it alone is cleared, and the caller gets an
    // empty vector.
    if (vorbis_encode_init_vbr(&vi, desc.channels, desc.rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);

    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    // Flushing puts the three header packets out even if they do not fill a page, so that audio
    // starts on a fresh page, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) AppendPage(out, page);

    const int64_t frames = std::llround(desc.seconds * desc.rate);
    int64_t written = 0;
    bool eos = false;
    while (!eos) {
        // 22050 frames make 21 blocks of 1024 and one of 546; after that n is 0 and the end of the
        // stream is signalled.
        const int n = static_cast<int>(std::min<int64_t>(1024, frames - written));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < desc.channels; ++c)
                    buffer[c][i] = static_cast<float>(Sine(written + i, desc.rate));
            vorbis_analysis_wrote(&vd, n);
            written += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        }
        // The encoder holds samples back until a block is complete, so one write may yield no
        // block or several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    AppendPage(out, page);
                    // The end flag comes only after the zero-length write above, so the outer loop
                    // cannot stop before all frames are encoded.
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // Cleared in reverse order of setup: the block refers to the encoder state, and that state to
    // the info struct, which goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
    // The process id keeps parallel test programs apart, the counter the folders within one
    // program.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("coral_audio_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // A folder left behind by an earlier process with the same id would otherwise add stray
    // sounds.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Sound(const std::string& relative, const SoundShape& desc) {
    const std::filesystem::path p = path_ / relative;
    WriteFile(p, p.extension() == ".ogg" ? OggBytes(desc) : WavBytes(desc));
    return p;
}

AudioFixture::AudioFixture(bool silent) : engine(std::make_unique<ManualFrameClock>()) {
    // Never a real speaker from a test, even when run outside ctest.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    scene = &engine.Scenes().OpenEmptyScene("test");
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    AudioLog::Clear();
    AudioResources::SetResolver({});
    AudioResources::SetRoot(dir.Path().string());
    AudioDeviceOptions options;
    options.silent = silent;
    // Opened last, once the root and the resolver are set and the engine it is given a pointer to
    // exists.
    device = std::make_unique<AudioDevice>(options, &engine);
}

AudioFixture::~AudioFixture() {
    device.reset();
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    AudioResources::SetResolver({});
}

std::shared_ptr<AudioClip> AudioFixture::Clip(const std::string& name, const SoundShape& desc) {
    // Goes through a real file and the decoder but not through AudioResources; a clip that fails
    // to load is returned as null.
    std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(dir.Sound(name + ".wav", desc).string());
    if (clip) clip->SetName(name);
    return clip;
}

}  // namespace engine::test
