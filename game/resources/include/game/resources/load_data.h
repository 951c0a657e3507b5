#pragma once
// The progress record of a running scene change: the share of its bundles
// whose load has been started, from 0 to 1.
namespace shell {

class LoadData {
public:
    float progress = 0;
};

}  // namespace shell
