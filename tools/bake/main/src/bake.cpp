/*
 * Plans the bake, then stops there if the report is not Ok or checkOnly is set; otherwise writes
 * the plan's outputs, adding to the same report.
 */
#include "tools/bake/main/bake.h"

#include "bake_outputs.h"
#include "bake_plan.h"

namespace bake {

std::filesystem::path StampPath(const std::filesystem::path& out) {
    return out / ".bake" / "stamp.json";
}

BakeReport Bake(const BakeOptions& options) {
    BakeReport report;
    BakePlan plan = PlanBake(options.assets, options.sounds, report.errors, report.warnings);
    if (!report.Ok() || options.checkOnly) return report;
    WriteOutputs(plan, options, report);
    return report;
}

}  // namespace bake
