/*
 * Receives a tool dragged onto an egg. When a tool enters the drop area it is taken out of the
 * player's hand and flown to the egg, its effect shows for a while, and then the tool is hidden
 * and OnFunCol reports the egg and tool numbers. Both numbers are read from node names in the
 * scene, so renaming those nodes breaks the link.
 */
#include "game/hatchery/fun_col.h"

#include <cstdlib>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/drag_components.h"
#include "game/audio/audio_player.h"
#include "game/hatchery/eggfish_data.h"
#include "game/hatchery/petcollect_game.h"
#include "game/pages/ui_manager.h"

namespace hatchery {
namespace {

struct ToolFlight {
    const char* sound;
    engine::Vec3 offset;  // from the drop area, world units
    bool tilts;
};
constexpr ToolFlight kFlights[kToolCount] = {
    {"watering", {1, 2, 0}, true},
    {"music", {0.2f, 1, 0}, false},
    {"heart", {0.2f, 1, 0}, false},
};

}  // namespace

REGISTER_COMPONENT(FunCol) {}

// The parent's name is the egg number, such as "2". atoi gives 0 for a name that does not start
// with a number, and 0 stands for no egg.
int FunCol::EggNumber() const {
    const engine::Node* parent = GetNode()->GetParent();
    const int egg = parent ? std::atoi(parent->GetName().c_str()) : 0;
    return egg >= 1 && egg <= kEggCount ? egg : 0;
}

// Only "fun" and one digit in range pass: "fun2" gives 2, while "fun12" fails on its length.
int FunCol::ToolNumber(const engine::Node* tool) {
    if (!tool) return 0;
    const std::string& name = tool->GetName();
    if (name.size() != 4 || name.compare(0, 3, "fun") != 0) return 0;
    const int t = name[3] - '0';
    return t >= 1 && t <= kToolCount ? t : 0;
}

void FunCol::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Node* tool = other ? other->GetNode() : nullptr;
    const int t = ToolNumber(tool);
    const int egg = EggNumber();
    if (t == 0 || egg == 0 || !GetNode()->IsActiveInHierarchy()) return;
    auto* drag = tool->GetComponent<engine::SpriteDrag>();
    // Only a tool in the player's hand counts; one already flying onto an egg is ignored.
    if (!drag || !drag->IsEnabled() || EggfishData::Instance().HasStep(egg, t)) return;
    drag->SetEnabled(false);  // drops the drag without its end: the tool stays to fly
    // Tools count from 1 and the table from 0, so "fun1" takes the first row.
    const ToolFlight& flight = kFlights[t - 1];
    if (flight.tilts) engine::DOLocalRotateZ(tool, kCanTilt, kFlightSeconds);
    ui::AudioPlayer::Instance().PlaySound(flight.sound);
    if (auto* game = GetNode()->GetComponentInParent<PetcollectGame>())
        ui::UIManager::Instance().ShowLockPage(game->canvas.Get(), kLockSeconds);

    // Everything after the flight is bound to the tool; the egg is told only while this area lives.
    const engine::Handle<engine::Node> toolHandle(tool);
    const engine::Handle<FunCol> self(this);
    engine::Sequence service = engine::Sequence::Create(tool);
    service.Append(engine::DOMove(tool, GetNode()->GetPosition() + flight.offset, kFlightSeconds));
    service.AppendCallback([toolHandle] {
        if (engine::Node* part = toolHandle.Get() ? toolHandle.Get()->FindChild("part") : nullptr) part->SetActive(true);
    });
    service.AppendInterval(kEffectSeconds);
    service.AppendCallback([toolHandle, self, egg, t] {
        engine::Node* done = toolHandle.Get();
        if (!done) return;
        if (engine::Node* part = done->FindChild("part")) part->SetActive(false);
        // Undoes the tilt, so the tool is upright when it is next pulled out.
        done->SetLocalEulerAngles({0, 0, 0});
        // Hidden before the egg is told, so listeners find the tool already back. Its drag stays
        // disabled until ShowChooseFuntrans enables it again.
        done->SetActive(false);
        if (FunCol* area = self.Get()) area->OnFunCol.Invoke(egg, t);
    });
}

}  // namespace hatchery
