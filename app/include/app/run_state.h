#pragma once
// A digest of where a run stands, to compare two runs (the automation's
// "state", --record and --replay): the frame, the scene tree of every open
// scene (each node's name, activity, components, rectangle, text and
// sprite, as "tree" reports them) and the whole preference store. Equal
// digests mean the same tree and the same store; 16 hex digits each.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class Program;

struct RunState {
    uint64_t frame = 0;
    std::string scene;  // the logical scene
    std::string tree;   // digest of the scene tree
    std::string store;  // digest of the preference store

    bool operator==(const RunState&) const = default;
    nlohmann::ordered_json ToJson() const;
    static RunState FromJson(const nlohmann::json& j);
    // What differs from `other` ("tree", "store, scene"), empty when equal
    // (the frame is not compared).
    std::string Differences(const RunState& other) const;
};

RunState CurrentRunState(Program& program);

}  // namespace app
