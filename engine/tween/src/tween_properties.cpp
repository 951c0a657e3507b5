/*
 * Keeps the table that maps a property name to a value kind and a function that starts the
 * matching tween on a node. The table is filled with the built-in entries on first use, and
 * Register can add more. Whoever calls a maker has to pass a value of the kind the entry states,
 * since the built-in makers unwrap it without looking at the kind.
 */
#include "engine/tween/tween_properties.h"

#include <map>

#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"

namespace engine {
namespace {

using Map = std::map<std::string, TweenProperty, std::less<>>;

// In each entry the kind and the accessor in the lambda must agree: change one and the other has
// to follow.
Map Builtins() {
    using K = TweenValueKind;
    Map m;
    m["position"] = {K::Vec3, [](Node& n, const TweenValue& to, float d) {
                         return DOMove(&n, to.AsVec3(), d);
                     }};
    m["positionX"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                          return DOMoveX(&n, to.AsFloat(), d);
                      }};
    m["positionY"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                          return DOMoveY(&n, to.AsFloat(), d);
                      }};
    m["localPosition"] = {K::Vec3, [](Node& n, const TweenValue& to, float d) {
                              return DOLocalMove(&n, to.AsVec3(), d);
                          }};
    m["localPositionX"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                               return DOLocalMoveX(&n, to.AsFloat(), d);
                           }};
    m["localPositionY"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                               return DOLocalMoveY(&n, to.AsFloat(), d);
                           }};
    m["scale"] = {K::Vec3, [](Node& n, const TweenValue& to, float d) {
                      return DOScale(&n, to.AsVec3(), d);
                  }};
    m["scaleX"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                       return DOScaleX(&n, to.AsFloat(), d);
                   }};
    m["scaleY"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                       return DOScaleY(&n, to.AsFloat(), d);
                   }};
    // Turns about the local axis, although the name has no local prefix. FastBeyond360 keeps whole
    // turns, so going from 0 to 720 spins twice instead of standing still.
    m["rotationZ"] = {K::Float, [](Node& n, const TweenValue& to, float d) {
                          return DOLocalRotateZ(&n, to.AsFloat(), d, RotateMode::FastBeyond360);
                      }};
    m["localRotation"] = {K::Vec3, [](Node& n, const TweenValue& to, float d) {
                              return DOLocalRotate(&n, to.AsVec3(), d, RotateMode::FastBeyond360);
                          }};
    return m;
}

// Built on the first call, so code that registers during static initialisation in another source
// file still finds the built-ins in place.
Map& Properties() {
    static Map properties = Builtins();
    return properties;
}

}  // namespace

// The first registration of a name wins: a second one, even of a built-in such as scale, logs a
// warning, changes nothing and returns false.
bool TweenProperties::Register(std::string name, TweenProperty property) {
    if (!property.make) {
        Log::Warning("TweenProperties: '" + name + "' has no tween maker; not registered");
        return false;
    }
    // name may be moved from after this, so the warning below reads the key from the map.
    auto [it, added] = Properties().emplace(std::move(name), property);
    if (!added) Log::Warning("TweenProperties: '" + it->first + "' is registered already");
    return added;
}

// The pointer stays good while more properties are registered, because map entries do not move on
// insertion and nothing here erases them.
const TweenProperty* TweenProperties::Find(std::string_view name) {
    auto& m = Properties();
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

// The names come out sorted, in the map's key order, not in order of registration.
std::vector<std::string> TweenProperties::Names() {
    std::vector<std::string> names;
    for (const auto& [name, p] : Properties()) names.push_back(name);
    return names;
}

}  // namespace engine
