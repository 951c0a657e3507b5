/*
 * Sorts a catch by node name and turns it into instructions for the caller, touching no scene
 * objects itself.
 */
#include "game/fishing/fishing_tally.h"

namespace fishing {

CatchKind KindOfCatch(std::string_view name, std::string_view wantedName) {
    // An empty wanted name matches nothing, so an empty caught name counts as Other.
    if (!wantedName.empty() && name == wantedName) return CatchKind::Wanted;
    if (name == kPearlName) return CatchKind::Pearl;
    return CatchKind::Other;
}

CatchOutcome FishingTally::Catch(CatchKind kind) {
    CatchOutcome out;
    if (Finished()) {
        // Nothing is caught once the game is finished (the line stays still).
        out.fill = Fill();
        out.finished = true;
        out.goesOn = false;
        return out;
    }
    switch (kind) {
        case CatchKind::Wanted:
            // The first catch gives fill 1/3 and a replacement; the third gives fill 1, no
            // replacement and goesOn false.
            completeNum += 1;
            out.finished = Finished();
            out.newWanted = !out.finished;
            break;
        case CatchKind::Pearl:
            if (!pearlTaken_) out.gold = kPearlGold;
            pearlTaken_ = true;
            break;
        case CatchKind::Other:
            out.newOther = true;
            break;
    }
    out.fill = Fill();
    out.goesOn = !Finished();
    return out;
}

}  // namespace fishing
