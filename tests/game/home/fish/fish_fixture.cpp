/*
 * Builds a complete small aquarium scene on a manual clock, so that a test decides when each frame
 * passes. The Aquarium constructor first writes the sound files and opens a silent device, then
 * opens the scene, fixes the random seed and the fish prices, builds tank and hub, and runs one
 * frame to start it all. A test then adds fish, taps or places tools, calls Run to let time pass,
 * and reads the outcome from the nodes, the player record and the sound log. The sound log, the
 * random generator, the fish data and the player record are shared by the whole process, so they
 * are reset around each aquarium.
 */
#include "tests/game/home/fish/fish_fixture.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "game/records/game_data.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_resources.h"
#include "engine/bridge/bridge.h"
#include "engine/bridge/platform_class.h"
#include "engine/core/handler_ref.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/advert_names.h"
#include "engine/host/android_names.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_components.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/home/clean_collider.h"
#include "game/home/fish_data.h"
#include "game/home/fish_tip.h"
#include "game/home/guide_mask.h"
#include "game/resources/resources_manager.h"

namespace home::test {
namespace {

using engine::Node;

// The constructor writes one file for each entry; "food" becomes Sound/Effect/food.wav under the
// temporary folder.
const char* const kSounds[] = {"food", "eat", "pill", "sponge", "coin2", "pay", "button", "sell"};
// Registered under "main/" plus the name, while the sprite itself keeps the bare name, which is
// what BubbleSprite returns.
const char* const kBubbles[] = {"bubblefood", "bubblemedicine", "tv"};

// A tenth of a second of silence, 16-bit mono PCM.
void WriteWav(const std::filesystem::path& path) {
    // 22050 / 10 gives 2205 samples of 2 bytes, so 4410 bytes of sound data.
    constexpr uint32_t kRate = 22050, kSamples = kRate / 10;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Copies the number's bytes as they lie in memory, which matches WAV's low-byte-first order on
    // a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header and the samples, here 36 + 4410 = 4446.
    u32(36 + kSamples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second: one channel of 2-byte samples, so 44100. The next two fields are bytes per
    // sample frame and bits per sample.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(kSamples * 2);
    std::vector<char> silence(kSamples * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

Node* AddElement(Node* parent, const std::string& name) {
    Node* n = parent->CreateChild(name);
    n->AddComponent<engine::RectTransform>();
    return n;
}

// Walks the path from the parent and creates only the parts that are missing, so "Common/gold/txt"
// and "Common/gold/pos/gold" end up under the same "Common/gold". Returns the node of the last
// part, whether found or new.
Node* AddPath(Node* parent, const std::string& path) {
    Node* at = parent;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Node* next = at->FindChild(name);
        at = next ? next : AddElement(at, name);
        // The last part has no slash after it, and this is where the walk normally ends.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The collider is a trigger, so a tool overlaps a fish without pushing it. The tool starts hidden,
// with collider and drag component on, which is the state ToolReady describes.
Node* AddTool(Node* parent, const std::string& name) {
    Node* tool = parent->CreateChild(name);
    tool->AddComponent<engine::SpriteRenderer>();
    auto* box = tool->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.6f, 0.6f};
    tool->AddComponent<engine::SpriteDrag>();
    tool->SetActive(false);
    return tool;
}

// The engine takes over the holder, so the plain pointer is what lets the fixture go on reaching
// the clock. It is valid only while the engine keeps the clock.
engine::ManualFrameClock* MakeClock(std::unique_ptr<engine::ManualFrameClock>& holder) {
    holder = std::make_unique<engine::ManualFrameClock>();
    return holder.get();
}

}  // namespace

TempFolder::TempFolder() {
    // Process id plus object address keeps the folders of test processes running side by side, and
    // of two fixtures alive at once, apart.
    path_ = std::filesystem::temp_directory_path() /
            ("coral_fish_" + std::to_string(::getpid()) + "_" +
             std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code a failed removal is ignored; the throwing form would end the program from
    // inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The clock pointer is assigned while the engine member is being initialised. That works because
// clock is declared before engine: declared after it, its nullptr initialiser would run later and
// wipe the pointer.
Aquarium::Aquarium()
    : engine([this] {
          std::unique_ptr<engine::ManualFrameClock> c;
          clock = MakeClock(c);
          return c;
      }()) {
    // The final 0 leaves a driver already set in the environment as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const char* s : kSounds) WriteWav(sounds.Path() / "Sound" / "Effect" / (std::string(s) + ".wav"));
    engine::AudioResources::SetResolver({});
    engine::AudioResources::SetRoot(sounds.Path().string());
    engine::AudioDeviceOptions options;
    options.silent = true;
    device = std::make_unique<engine::AudioDevice>(options, &engine);
    engine::AudioLog::Clear();
    scene = &engine.Scenes().OpenEmptyScene("main");
    // A fixed seed makes the random choices repeat from run to run.
    engine::Random::Seed(11);

    // Kind 1: price 10, gold 3, reward 5, whatever the built-in info file says.
    FishData::DropInstance();
    FishData& info = FishData::Instance();
    // Kinds count from 1 and these arrays from 0, so kind 1 is entry 0.
    info.fishPrice[0] = kPrice;
    info.fishGold[0] = kGold;
    info.fishReward[0] = kReward;
    info.fishLimit[0] = 5;

    records::GameData::Instance().SaveFishGetGold(0);  // the player record outlives a test
    InstallSprites();
    InstallAdvertClass();
    BuildTank();
    BuildHub();
    engine.Step(0.02);  // everything starts
    // Throws away the sounds of starting up, so a test's first Heard or Effects holds only what
    // the test caused.
    Heard();
}

// Drops the altered fish data, so that these prices do not reach a later test.
Aquarium::~Aquarium() {
    FishData::DropInstance();
    engine::AudioResources::SetResolver({});
}

void Aquarium::InstallSprites() {
    Node* node = scene->CreateRoot("ResourcesManager");
    auto* rm = node->AddComponent<shell::ResourcesManager>();
    // Only its sprite maps serve the tank here: switched off, it never starts reading scene
    // records, which this folder has none of (that would be a damaged installation).
    rm->SetEnabled(false);
    // All bubbles share one small texture; the tests tell them apart by sprite name alone.
    auto texture = std::make_shared<engine::Texture>(8, 8, "bubbles");
    for (const char* name : kBubbles)
        rm->spritesMap.Add(std::string("main/") + name,
                           engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {}, name));
}

// Stands in for the platform's advert class. Each request for a rewarded video adds an entry to
// rewardCalls_, whose size RewardAdverts returns, and no advert is shown. The class is registered
// before the plugin component is added.
void Aquarium::InstallAdvertClass() {
    engine::Bridge& bridge = engine::Bridge::Of(engine);
    auto object = std::make_shared<engine::PlatformObject>(engine::host::kVivoAdClass);
    // The handler keeps a pointer to this fixture, so the Aquarium must stay at one address while
    // the engine lives.
    object->Method(engine::host::kShowRewardAD, [this](const engine::BridgeArgs&) {
        rewardCalls_.push_back(engine::host::kShowRewardAD);
        return engine::BridgeValue{};
    });
    auto cls = std::make_shared<engine::PlatformClass>(engine::host::kVivoAdClass);
    cls->StaticObject(engine::host::kInstanceField, object);
    bridge.Register(cls);
    adverts = scene->CreateRoot(platform::PluginManagerAD::kNodeName)->AddComponent<platform::PluginManagerAD>();
}

void Aquarium::BuildHub() {
    Node* canvas = scene->CreateRoot("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    uiRoot = AddElement(canvas, "UI");
    AddPath(uiRoot, "Common/gold/txt")->AddComponent<engine::Text>();
    // The hidden coin is the template, and must remain the first child of "pos" for FlyingCoins to
    // leave it out.
    Node* coin = AddPath(uiRoot, "Common/gold/pos/gold");
    coin->AddComponent<engine::Image>();
    coin->SetActive(false);
    for (const char* path : {"BtnContainer/food/main", "BtnContainer/medicine/main", "BtnContainer/sponge/main",
                             "BtnContainer/goldBtn/main", "BtnContainer/makeBtn/hand", "tiphand1", "tiphand2",
                             "sellPage/gold/txt", "cleanRewardPage", "RewardPage", "DeleteBtn"})
        AddPath(uiRoot, path);
    AddPath(uiRoot, "BtnContainer/goldBtn/txt")->AddComponent<engine::Text>();
    AddPath(uiRoot, "BtnContainer/goldBtn/fill")->AddComponent<engine::Image>();
    // The node exists already from the list above, so this call finds it and only adds the text.
    AddPath(uiRoot, "sellPage/gold/txt")->AddComponent<engine::Text>();
    for (const char* hidden : {"tiphand1", "tiphand2", "sellPage", "cleanRewardPage", "RewardPage"})
        uiRoot->Find(hidden)->SetActive(false);
    AddPath(uiRoot, "guidemask")->AddComponent<GuideMask>();
    // Added after the nodes above, so the hub comes to life with its tree in place.
    hub = uiRoot->AddComponent<MainUI>();
    if (auto* mask = uiRoot->Find("guidemask")->GetComponent<GuideMask>()) mask->Show();
}

// Builds the tools under "allfun" and the fish template. The template belongs to the fixture and
// hangs under no scene node; AddFish makes the living copies.
void Aquarium::BuildTank() {
    game = scene->CreateRoot("Game");
    allfish = game->CreateChild("BG")->CreateChild("allfish");
    Node* fun = game->CreateChild("allfun");
    food = AddTool(fun, "food");
    food->CreateChild("fishfood")->SetActive(false);
    medicine = AddTool(fun, "medicine");
    sponge = AddTool(fun, "sponge");
    sponge->CreateChild("bubble")->SetActive(false);

    // The fish template, as the tank's layout has it.
    fishTemplate_ = std::make_unique<Node>("fish");
    Node* t = fishTemplate_.get();
    t->AddComponent<Fish>();
    auto* box = t->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1.5f, 1.0f};
    // Taps on the body and on the bubble both reach the fish.
    engine::HandlerRef demandClick;
    engine::HandlerRef::Parse("Fish.DemandClick", demandClick);
    t->AddComponent<engine::SpriteTouch>()->onClick.push_back(demandClick);
    t->CreateChild("fish")->AddComponent<engine::SpriteRenderer>();
    Node* demand = t->CreateChild("demand");
    demand->AddComponent<engine::SpriteRenderer>();
    auto* bubbleTouch = demand->AddComponent<engine::SpriteTouch>();
    bubbleTouch->onClick.push_back(demandClick);
    // The bubble takes no taps until its touch component is switched on, as the advert wish does;
    // until then Tap on it returns false.
    bubbleTouch->SetEnabled(false);
    demand->SetActive(false);
    for (const char* picture : {"food", "medicine"}) {
        Node* p = t->CreateChild(picture);
        // The resting height of a served picture, from which it bobs and to which it has to
        // return.
        p->SetLocalPosition({0, 0.4f, 0});
        p->SetActive(false);
    }
    t->CreateChild("heart")->SetActive(false);
}

// The copy is placed under "allfish" before its world position is set, and activated before it is
// shown as a normal fish. No frame passes here, so callers run a few before they use it.
Fish* Aquarium::AddFish(engine::Vec3 at, const std::string& name) {
    Node* node = engine::Instantiate(*fishTemplate_, allfish);
    node->SetLocalScale({0.7f, 0.7f, 0.7f});
    node->SetName(name);
    node->SetPosition(at);
    node->SetActive(true);
    Fish* fish = node->GetComponent<Fish>();
    fish->ShowNormalFish();
    return fish;
}

Node* Aquarium::ShowTutorialFish() {
    Node* tip = game->Find("BG")->CreateChild("tipfish");
    // Kept inactive while its parts are added, so that FishTip becomes active only with bubble and
    // heart in place.
    tip->SetActive(false);
    auto* box = tip->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    Node* demand = tip->CreateChild("demand");
    demand->AddComponent<engine::SpriteRenderer>();
    demand->SetActive(false);
    tip->CreateChild("heart")->SetActive(false);
    tip->AddComponent<FishTip>();
    tip->SetActive(true);
    return tip;
}

Node* Aquarium::AddDirt() {
    // CreateChild makes new nodes every time, so a second call adds another patch instead of
    // reusing the first.
    Node* patch = game->Find("BG")->CreateChild("clean")->CreateChild("clean");
    Node* col = patch->CreateChild("cleancol");
    auto* box = col->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 2};
    col->AddComponent<cleanCollider>();
    return patch;
}

void Aquarium::Run(double seconds, double frame) {
    // Rounds to the nearest whole number of frames, because a quotient such as 0.3 / 0.05 can fall
    // just below 6 and would lose a frame if cut off. Less than half a frame, or a negative span,
    // runs nothing.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) engine.Step(frame);
}

double Aquarium::Now() const { return engine::Time::GameTime(); }

// Calls the touch component directly, without a search for what lies under the finger, so an
// overlapping node cannot take the tap.
bool Aquarium::Tap(Node* node) {
    auto* touch = node->GetComponent<engine::SpriteTouch>();
    if (!touch || !touch->IsActiveAndEnabled()) return false;
    engine::PointerEventData event;
    event.pointerPress = node->GetHandle();
    touch->OnPointerClick(event);
    return true;
}

void Aquarium::PutToolOn(Node* tool, const Node* fish) {
    tool->SetActive(true);
    tool->SetPosition(fish->GetPosition());
}

// Draining empties the log. Effects reads through this method, so a call to either one uses up the
// sounds for both.
std::vector<std::string> Aquarium::Heard() {
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : engine::AudioLog::Drain())
        out.push_back(std::string(engine::AudioLog::KindName(e.kind)) + " " + e.clip);
    return out;
}

std::vector<std::string> Aquarium::Effects() {
    std::vector<std::string> out;
    const std::string folder = "Sound/Effect/";
    for (const std::string& line : Heard()) {
        // Keeps what follows the folder: "oneshot Sound/Effect/food" gives "food". Other sounds
        // are left out, yet they are consumed too.
        size_t at = line.find(folder);
        if (at != std::string::npos) out.push_back(line.substr(at + folder.size()));
    }
    return out;
}

int Aquarium::Gold() const { return records::GameData::Instance().GetGoldNum(); }

std::string Aquarium::Counter() const {
    const engine::Text* text = uiRoot->Find("Common/gold/txt")->GetComponent<engine::Text>();
    return text ? text->GetText() : "";
}

int Aquarium::FlyingCoins() const {
    const Node* pos = uiRoot->Find("Common/gold/pos");
    int n = 0;
    for (size_t i = 0; i < pos->GetChildCount(); ++i) {
        const Node* c = pos->GetChild(i);
        // Both name and position are checked, so a flying coin that is also called "gold" still
        // counts.
        if (c->GetName() == "gold" && i == 0) continue;  // the template
        // A coin waiting to be destroyed is still a child of "pos" but no longer flies.
        if (!c->IsDestroyQueued()) ++n;
    }
    return n;
}

bool Aquarium::ToolReady(const Node* tool) {
    return tool->GetComponent<engine::Collider2D>()->IsEnabled() &&
           tool->GetComponent<engine::SpriteDrag>()->IsEnabled();
}

// Empty when the bubble, its renderer or its sprite is missing. A hidden bubble still gives its
// name, so tests check Shown separately.
std::string Aquarium::BubbleSprite(const Fish* fish) {
    const Node* bubble = fish->demandTrans.Get();
    const auto* renderer = bubble ? bubble->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetName() : "";
}

bool Aquarium::Shown(const engine::Handle<engine::Node>& node) { return Shown(node.Get()); }

// Looks at the node's own switch only: a child can count as shown under a hidden parent. A null
// node counts as hidden.
bool Aquarium::Shown(const Node* node) { return node && node->IsActiveSelf(); }

}  // namespace home::test
