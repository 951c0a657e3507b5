/*
 * Holds the sound records in one process-wide queue, oldest first. Record appends at the back, and
 * Drain moves everything out in order and empties the queue. There is no locking, so calls must
 * stay on one thread.
 */
#include "engine/audio/audio_log.h"

#include <iterator>

namespace engine {
namespace {
// A running total: neither Drain nor Clear resets it.
uint64_t gDropped = 0;
}  // namespace

std::deque<AudioEvent>& AudioLog::Records() {
    static std::deque<AudioEvent> records;
    return records;
}

void AudioLog::Record(AudioEvent event) {
    auto& records = Records();
    // Makes room before adding: with 1024 records pending, the next one pushes out the oldest and
    // the size stays 1024.
    if (records.size() >= kCapacity) {
        records.pop_front();
        ++gDropped;
    }
    records.push_back(std::move(event));
}

void AudioLog::Drain(std::vector<AudioEvent>& out) {
    auto& records = Records();
    out.insert(out.end(), std::make_move_iterator(records.begin()),
               std::make_move_iterator(records.end()));
    records.clear();
}

std::vector<AudioEvent> AudioLog::Drain() {
    std::vector<AudioEvent> out;
    Drain(out);
    return out;
}

size_t AudioLog::Pending() {
    return Records().size();
}

uint64_t AudioLog::Dropped() {
    return gDropped;
}

void AudioLog::Clear() {
    Records().clear();
}

const char* AudioLog::KindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "play";
        case AudioEventKind::OneShot:
            return "oneshot";
        case AudioEventKind::Music:
            return "music";
        case AudioEventKind::Stop:
            return "stop";
    }
    return "play";
}

}  // namespace engine
