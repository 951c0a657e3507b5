#pragma once
// PetDress: the horn sticker on a picture of a pet. The pet's number is the node's own name
// ("1" to "9"); the sticker is shown by the first child of the node's "slots/Horn", through
// its sprite renderer or, on an interface picture, its image. Pet n wears "sticker_" +
// "PetHornNum" + n (default 1). It dresses its picture whenever the picture is shown, so any
// scene can put one on a pet by its layout alone (the aquarium does).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class Node;
}

namespace pets {

class PetDress : public engine::Component {
    COMPONENT(PetDress, engine::Component)
  public:
    int petNum = 0;                     // 0 when the node's name is not a pet number
    engine::Handle<engine::Node> horn;  // "slots/Horn"

    // Shows the sticker pet petNum wears.
    void RefreshDress();
    // Shows sticker `temp` and stores it as the one pet petNum wears.
    void ChangeHorn(int temp);

    // The stored sticker of pet `petNum` (1 when none is stored).
    static int WornSticker(int petNum);

  protected:
    void Awake() override;
    void OnEnable() override { RefreshDress(); }

  private:
    void ShowSticker(int sticker);
};

// `text` as a whole decimal number, or -1 (no sign, no spaces, nothing after the digits).
int ParseWholeNumber(std::string_view text);

}  // namespace pets
