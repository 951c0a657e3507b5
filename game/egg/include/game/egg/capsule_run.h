#pragma once
// The capsule machine's rules, apart from the scene: what a capsule holds, and where a run of
// capsules stands, so that an advert answer that comes late changes nothing.
//
// A run is one twist (one capsule) or the advert's five. Each capsule drops, waits on the
// capsule page, is opened (gold or an item) and claimed; then the next drops, until the count
// reaches 0 and the machine is idle again. A count at or below 0 is always "run over".
#include <functional>
#include <string>

namespace egg {

// A whole number from lo to hi, both included.
using DrawInt = std::function<int(int lo, int hi)>;
// The reward text of the lock lists: a makeup reward when `makeup`, else a dress reward.
using RewardSource = std::function<std::string(bool makeup)>;

inline constexpr int kTwistPrice = 30;
inline constexpr int kAdvertRun = 5;
inline constexpr int kGoldMin = 20;
inline constexpr int kGoldMax = 29;
inline constexpr int kAdvertMultiple = 3;

struct Capsule {
    bool itemDraw = false;   // the capsule drew from the lock lists (the player's first does)
    bool item = false;       // it holds an item (else gold)
    std::string reward;      // the item's reward text, "hair_2"
    std::string part;        // "hair"
    int num = 0;             // 2
    int gold = 0;            // 20 to 29 for a gold capsule
};

// Opens a capsule: one in four draws from the lock lists (always while `firstItemDone` is
// false); a makeup or dress reward by a coin toss. A reward that is not a part name, one "_"
// and a whole number (or that is the "diamond" of lists with nothing left) becomes a gold
// capsule of 20 to 29.
Capsule OpenCapsule(bool firstItemDone, const DrawInt& draw, const RewardSource& rewardFor);

enum class CapsuleStage { Idle, Dropping, Closed, Opening, Gold, Item };

class CapsuleRun {
  public:
    int TotalRewardTime = 0;  // capsules still to come in this run

    CapsuleStage Stage() const { return stage_; }
    bool Idle() const { return stage_ == CapsuleStage::Idle; }
    // A run of `capsules` starts; only from idle (false, nothing changed, otherwise).
    bool Begin(int capsules);
    // The capsule has dropped and shows on the page, closed.
    void Dropped();
    // The player opened it: true (now Opening) only for a closed capsule.
    bool Open();
    // It showed its gold or its item.
    void Opened(bool gold);
    // The shown capsule is claimed: true once per capsule.
    bool Claim();
    // After a claim: one capsule fewer; true when another drops, false when the run is over
    // (idle again, the count at 0).
    bool CheckRewardOver();

    // The five-capsule advert counts only while idle; the three-times advert only while the
    // current capsule's gold is shown unclaimed.
    bool AcceptsRunAdvert() const { return Idle(); }
    bool AcceptsTripleAdvert() const { return stage_ == CapsuleStage::Gold; }

  private:
    CapsuleStage stage_ = CapsuleStage::Idle;
};

int RandomInclusive(int lo, int hi);

}  // namespace egg
