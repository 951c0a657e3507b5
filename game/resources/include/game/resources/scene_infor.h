#pragma once
// The record of one logical scene, read from the scene records file: its
// node-template bundles and atlas bundles (bundle paths relative to the
// bundle folder), each in file order without duplicates.
#include <string>
#include <vector>

namespace shell {

struct SceneInfor {
    std::vector<std::string> prefabsName;
    std::vector<std::string> resName;
};

}  // namespace shell
