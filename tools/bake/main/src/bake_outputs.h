#pragma once
// The writing half of the bake: every unit of a checked plan, each skipped when its stamp shows
// it unchanged.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/main/bake.h"
#include "bake_plan.h"

namespace bake {

// Draws, packs and writes one atlas bundle; false with an error naming the group and sprite.
bool WriteAtlasBundle(const AtlasGroup& atlas, const BakeConfig& config,
                      const std::filesystem::path& file, std::string& error);

void WriteOutputs(const BakePlan& plan, const BakeOptions& options, BakeReport& report);

}  // namespace bake
