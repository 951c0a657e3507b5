/*
 * Parses a rig's JSON text into SkeletonData, stopping at the first fault with a message that says
 * where it lies. ParseSkeletonData runs the readers for bones, slots and animations in that order,
 * because the later two turn bone names into indices into data.bones. Each reader appends to the
 * same data and returns false through Fail. The pose code leans on what is checked here: parents
 * listed before children, timelines with at least one key, key times in order and durations above
 * 0.
 */
#include "engine/anim/skeleton_data.h"

#include <cmath>

#include "engine/text/json.h"

namespace engine {
namespace {

using nlohmann::json;

// The result is false in every case, so a reader can report and leave in one statement. A null
// error just drops the message.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool Number(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    // A number too large for a float, such as 1e39, turns infinite and is refused. By then out has
    // been written, so callers must not use it after a failure.
    return std::isfinite(out);
}

// [a, b] or a single number (both axes alike).
bool Pair(const json& v, float& a, float& b) {
    if (Number(v, a)) {
        b = a;
        return true;
    }
    return v.is_array() && v.size() == 2 && Number(v[0], a) && Number(v[1], b);
}

bool ReadBones(const json& doc, SkeletonData& data, std::string* error) {
    // The const operator[] of the JSON library needs the key to exist, hence the contains test. A
    // missing list becomes a null value, which the array check below refuses.
    const json& bones = doc.contains("bones") ? doc["bones"] : json();
    if (!bones.is_array() || bones.empty()) return Fail(error, "'bones' must be a list of bones");
    for (const json& b : bones) {
        SkeletonBone bone;
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string())
            return Fail(error, "every bone needs a name");
        bone.name = b["name"].get<std::string>();
        const std::string what = "bone '" + bone.name + "': ";
        // Names must be unique because FindBone gives the first match; a second bone of that name
        // could never be reached.
        if (data.FindBone(bone.name) >= 0) return Fail(error, what + "listed twice");
        if (b.contains("parent")) {
            if (!b["parent"].is_string()) return Fail(error, what + "parent must be a bone name");
            const std::string parent = b["parent"].get<std::string>();
            // Only bones already in data can be found, so a parent listed later, a bone that is
            // its own parent and a cycle all fail here. ComposePoses relies on this order.
            bone.parent = data.FindBone(parent);
            if (bone.parent < 0)
                return Fail(error, what + "parent '" + parent + "' is not listed before it");
        }
        // Fields left out keep the defaults of the setup pose.
        if ((b.contains("x") && !Number(b["x"], bone.setup.x)) ||
            (b.contains("y") && !Number(b["y"], bone.setup.y)) ||
            (b.contains("rotation") && !Number(b["rotation"], bone.setup.rotation)) ||
            (b.contains("scale") && !Pair(b["scale"], bone.setup.scaleX, bone.setup.scaleY)))
            return Fail(error, what + "x, y, rotation and scale must be numbers");
        data.bones.push_back(std::move(bone));
    }
    return true;
}

// Slots may be missing altogether, unlike bones.
bool ReadSlots(const json& doc, SkeletonData& data, std::string* error) {
    if (!doc.contains("slots")) return true;
    if (!doc["slots"].is_array()) return Fail(error, "'slots' must be a list");
    for (const json& s : doc["slots"]) {
        SkeletonSlot slot;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            !s.contains("bone") || !s["bone"].is_string())
            return Fail(error, "every slot needs a name and a bone");
        slot.name = s["name"].get<std::string>();
        const std::string what = "slot '" + slot.name + "': ";
        if (data.FindSlot(slot.name) >= 0) return Fail(error, what + "listed twice");
        // Kept as an index, so the order of data.bones must not change afterwards.
        slot.bone = data.FindBone(s["bone"].get<std::string>());
        if (slot.bone < 0) return Fail(error, what + "no bone '" + s["bone"].get<std::string>() + "'");
        // Only the type is checked, as the attachments are nodes that this reader can't see;
        // SetAttachment looks for the name when the slots are bound.
        if (s.contains("attachment")) {
            if (!s["attachment"].is_string()) return Fail(error, what + "attachment must be a name");
            slot.attachment = s["attachment"].get<std::string>();
        }
        data.slots.push_back(std::move(slot));
    }
    return true;
}

// The caller must set the line's channel first, since it decides what form a value may take.
bool ReadTimeline(const json& keys, const SkeletonClip& clip, BoneTimeline& line,
                  const std::string& what, std::string* error) {
    if (!keys.is_array() || keys.empty()) return Fail(error, what + "needs a list of keys");
    // Lies below every allowed time, so the first key passes the order check even at 0.
    float last = -1;
    for (const json& k : keys) {
        SkeletonKey key;
        if (!k.is_object() || !k.contains("time") || !Number(k["time"], key.time))
            return Fail(error, what + "every key needs a time");
        // Equal times are allowed and make a jump: with two keys at 0.5, the value nears the first
        // one's and from 0.5 on starts at the second one's.
        if (key.time < 0 || key.time > clip.duration || key.time < last)
            return Fail(error, what + "key times must rise within 0 and the duration");
        last = key.time;
        const json& v = k.contains("value") ? k["value"] : json();
        // A rotation is one number. Translate and scale take a pair or a single number, so a scale
        // of 2 means 2 on both axes.
        const bool ok = line.channel == BoneChannel::Rotate ? Number(v, key.a) : Pair(v, key.a, key.b);
        if (!ok) return Fail(error, what + "a key's value is not a number or a pair");
        if (k.contains("ease")) {
            const auto ease = k["ease"].is_string()
                                  ? EaseFromName(k["ease"].get<std::string>())
                                  : std::nullopt;
            if (!ease) return Fail(error, what + "unknown ease " + k["ease"].dump());
            key.ease = *ease;
        }
        line.keys.push_back(key);
    }
    return true;
}

bool ReadAnimations(const json& doc, SkeletonData& data, std::string* error) {
    if (!doc.contains("animations")) return true;
    if (!doc["animations"].is_object()) return Fail(error, "'animations' must map names to animations");
    // The library's objects iterate in key order, so clips are stored sorted by name, not as the
    // text lists them.
    for (const auto& [name, a] : doc["animations"].items()) {
        SkeletonClip clip;
        clip.name = name;
        const std::string what = "animation '" + name + "': ";
        // A duration of 0 is refused because looping playback takes the time modulo the duration.
        if (!a.is_object() || !a.contains("duration") || !Number(a["duration"], clip.duration) ||
            clip.duration <= 0)
            return Fail(error, what + "needs a duration above 0");
        // An animation without bones is valid: it has no timelines and holds the setup pose for
        // its duration.
        const json& bones = a.contains("bones") ? a["bones"] : json::object();
        if (!bones.is_object()) return Fail(error, what + "'bones' must map bone names to channels");
        for (const auto& [boneName, channels] : bones.items()) {
            const int bone = data.FindBone(boneName);
            if (bone < 0) return Fail(error, what + "no bone '" + boneName + "'");
            if (!channels.is_object()) return Fail(error, what + "bone '" + boneName + "' needs channels");
            for (const auto& [channel, keys] : channels.items()) {
                BoneTimeline line;
                line.bone = bone;
                if (channel == "rotate") line.channel = BoneChannel::Rotate;
                else if (channel == "translate") line.channel = BoneChannel::Translate;
                else if (channel == "scale") line.channel = BoneChannel::Scale;
                else return Fail(error, what + "bone '" + boneName + "': unknown channel '" + channel + "'");
                // The prefix grows on the way down, giving messages such as "animation 'walk': arm
                // rotate: every key needs a time".
                if (!ReadTimeline(keys, clip, line, what + boneName + " " + channel + ": ", error))
                    return false;
                clip.timelines.push_back(std::move(line));
            }
        }
        data.animations.push_back(std::move(clip));
    }
    return true;
}

}  // namespace

// Returns an index into bones, or -1 when the name is absent. The readers also use it on the
// half-built list, where it sees only the bones read so far.
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers to an element of animations, so it lasts only as long as that vector is left
// unchanged.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonClip& clip : animations)
        if (clip.name == name) return &clip;
    return nullptr;
}

std::optional<SkeletonData> ParseSkeletonData(std::string_view text, std::string* error) {
    std::string parseError;
    std::optional<json> doc = ParseJson(text, &parseError);
    if (!doc) {
        Fail(error, parseError);
        return std::nullopt;
    }
    if (!doc->is_object()) {
        Fail(error, "a rig is a JSON object");
        return std::nullopt;
    }
    SkeletonData data;
    // The first reader to fail stops the chain with its message already set, and the half-filled
    // data is dropped.
    if (!ReadBones(*doc, data, error) || !ReadSlots(*doc, data, error) ||
        !ReadAnimations(*doc, data, error))
        return std::nullopt;
    // Cleared so that a string reused from an earlier failure doesn't look like a new one.
    if (error) error->clear();
    return data;
}

}  // namespace engine
