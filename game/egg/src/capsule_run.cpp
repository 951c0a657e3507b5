/*
 * Decides what a capsule holds and steps a run through its stages. Begin starts the count, then
 * each capsule passes through Dropped, Open, Opened and Claim, and CheckRewardOver either sends
 * the next or returns to idle. A call made in the wrong stage is mostly ignored, which absorbs
 * double taps and late answers.
 */
#include "game/egg/capsule_run.h"

#include "engine/core/random.h"
#include "game/records/reward_str.h"

namespace egg {

Capsule OpenCapsule(bool firstItemDone, const DrawInt& draw, const RewardSource& rewardFor) {
    Capsule capsule;
    // Drawn even when the first item is still due, so the order of draws stays the same.
    const int a = draw(1, 4);
    if (a == 1 || !firstItemDone) {
        capsule.itemDraw = true;
        const bool makeup = draw(0, 1) == 1;
        const std::string reward = rewardFor ? rewardFor(makeup) : std::string();
        const std::optional<records::RewardParts> parts = records::SplitRewardStr(reward);
        // Exactly one "_": a part word without one, and a whole number after it.
        const bool wellFormed = parts && !parts->word.empty() &&
                                parts->word.find('_') == std::string::npos && parts->num > 0;
        // "hair_2" gives part "hair" and number 2; "hair_0" falls through to gold, with itemDraw
        // still true.
        if (wellFormed && parts->word != "diamond") {
            capsule.item = true;
            capsule.reward = reward;
            capsule.part = parts->word;
            capsule.num = parts->num;
            return capsule;
        }
    }
    capsule.gold = draw(kGoldMin, kGoldMax);
    return capsule;
}

bool CapsuleRun::Begin(int capsules) {
    if (stage_ != CapsuleStage::Idle || capsules <= 0) return false;
    TotalRewardTime = capsules;
    stage_ = CapsuleStage::Dropping;
    return true;
}

void CapsuleRun::Dropped() {
    if (stage_ == CapsuleStage::Dropping) stage_ = CapsuleStage::Closed;
}

bool CapsuleRun::Open() {
    if (stage_ != CapsuleStage::Closed) return false;
    stage_ = CapsuleStage::Opening;
    return true;
}

void CapsuleRun::Opened(bool gold) {
    if (stage_ == CapsuleStage::Opening) stage_ = gold ? CapsuleStage::Gold : CapsuleStage::Item;
}

bool CapsuleRun::Claim() {
    if (stage_ != CapsuleStage::Gold && stage_ != CapsuleStage::Item) return false;
    // Leaving the shown stage at once makes a second claim fail.
    stage_ = CapsuleStage::Dropping;
    return true;
}

// Does not check the stage, so call it once per successful Claim. A run of 5 returns true at 4, 3,
// 2 and 1, then false at 0.
bool CapsuleRun::CheckRewardOver() {
    TotalRewardTime -= 1;
    if (TotalRewardTime > 0) {
        stage_ = CapsuleStage::Dropping;
        return true;
    }
    TotalRewardTime = 0;
    stage_ = CapsuleStage::Idle;
    return false;
}

int RandomInclusive(int lo, int hi) {
    // Range leaves out its upper end, hence the + 1: 1 to 4 asks for Range(1, 5).
    return engine::Random::Range(lo, hi + 1);
}

}  // namespace egg
