// Loading the shop fixture: every field kind, references, handlers, repeats
// and includes; instantiating it; writing it back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/layout_dump.h"
#include "engine/assets/layout_loader.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "tests/engine/assets/layout_probe.h"

namespace engine::test {
namespace {

// The macro must come from the build, since no include here is meant to supply a path on disk.
const std::filesystem::path kFixtures = CORAL_ASSETS_FIXTURES;

// Loads the fixture afresh on each call, so a test never sees what another did to the template.
// The include function has to be set in the options, because the shop is partly built from other
// layouts.
LayoutResult LoadShop() {
    LayoutOptions options;
    options.include = IncludeFromFolder(kFixtures, "fixtures");
    return LoadLayoutFile(kFixtures / "shop.json", options);
}

// Ends each line with a newline, the last one too; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Takes the direct children only, in their stored order, so a comparison with its result checks
// order and number as well as names.
std::vector<std::string> ChildNames(const Node& n) {
    std::vector<std::string> names;
    for (const auto& c : n.Children()) names.push_back(c->GetName());
    return names;
}

TEST(LayoutLoad, NodesCarryTheirTransformsAndFlags) {
    LayoutResult shop = LoadShop();
    // A fatal check, so a failed load stops here with the loader's messages and the root is not
    // dereferenced below.
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    const Node& root = *shop.root;
    EXPECT_EQ(root.GetName(), "Shop");
    EXPECT_EQ(root.GetTag(), "Page");
    EXPECT_EQ(root.GetLayer(), 5);
    EXPECT_EQ(root.GetLocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(root.GetLocalEulerAngles(), Vec3(0, 0, 30));
    EXPECT_EQ(root.GetLocalScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(root.IsActiveInHierarchy());  // a template is never active

    const Node* header = root.Find("header");
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->IsActiveSelf());
    EXPECT_EQ(header->GetLocalPosition(), Vec3(0, 400, 0));
    EXPECT_EQ(header->GetLocalScale(), Vec3(2, 3, 1));
    // The cells and slots are repeats that have become plain siblings in the place where they
    // stood. The slots here count from 0, whereas the cells inside "cells" count from 1.
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"header", "cells", "buyBtn", "slot0", "slot1"}));
}

TEST(LayoutLoad, EveryFieldKindIsRead) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    const Node& root = *shop.root;
    auto* p = root.Find("header")->GetComponent<LayoutProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsEnabled());
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 7);
    // The expected values differ from the probe's defaults (speed 1, count 0, mood "calm"), so a
    // field that was skipped would show up.
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "Gold");
    EXPECT_EQ(p->size, Vec2(100, 40));
    EXPECT_EQ(p->offset, Vec3(1, 2, 3));
    EXPECT_EQ(p->tint, Color::Bytes(255, 128, 0));
    EXPECT_EQ(p->area, Rect(0, 0, 64, 32));
    EXPECT_EQ(p->ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(p->words, (std::vector<std::string>{"sea", "shell"}));
    EXPECT_EQ(p->widgetId, 9);  // a field of the base type
    EXPECT_EQ(p->mood, "happy");
    // A custom field receives JSON as compact text, hence no space after the colon.
    EXPECT_EQ(p->extra, R"({"a":1})");
    EXPECT_EQ(root.GetComponent<LayoutPanel>()->title, "Coral shop");
}

TEST(LayoutLoad, ReferencesPointIntoTheTemplate) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    const Node& root = *shop.root;
    auto* p = root.Find("header")->GetComponent<LayoutProbe>();
    // The probe sits on the header, yet the path starts at the layout's root: "cells/cell2/icon"
    // is not looked up below the header.
    EXPECT_EQ(p->target.Get(), root.Find("cells/cell2/icon"));
    EXPECT_EQ(p->panel.Get(), root.GetComponent<LayoutPanel>());
    // Without a type: the first component of the node that the field takes.
    EXPECT_EQ(p->part.Get(), root.Find("cells/cell3")->GetComponent<LayoutProbe>());

    // Must be fatal, because the checks below index entries 0 to 6 directly.
    ASSERT_EQ(p->onClick.size(), 7u);
    const std::vector<std::string> names = {
        "LayoutPanel.Open", "LayoutPanel.Choose", "LayoutPanel.Buy", "LayoutPanel.Rate",
        "LayoutPanel.Say",  "LayoutPanel.Pick",   "LayoutPanel.Open"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(p->onClick[i].Name(), names[i]) << i;
    // An entry without an argument holds monostate. For the others std::get throws if the variant
    // holds another type, so these lines check the kind of each argument as well as its value: Buy
    // must hold an int, Rate a float.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(p->onClick[0].arg));
    EXPECT_EQ(std::get<Handle<Node>>(p->onClick[1].arg).Get(), root.Find("header"));
    EXPECT_EQ(std::get<int>(p->onClick[2].arg), 3);
    EXPECT_FLOAT_EQ(std::get<float>(p->onClick[3].arg), 4.5f);
    EXPECT_EQ(std::get<std::string>(p->onClick[4].arg), "hello");
    // The argument is held as a Component handle although Pick takes a LayoutProbe, so the test
    // compares it as the base type.
    EXPECT_EQ(std::get<Handle<Component>>(p->onClick[5].arg).Get(),
              root.Find("cells/cell1")->GetComponent<LayoutProbe>());
    // The seventh entry repeats Open but names its target, here the root node itself.
    EXPECT_EQ(p->onClick[6].target.Get(), &root);
}

TEST(LayoutLoad, RepeatsNumberTheirCopiesWithTheInnermostN) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    const Node* cells = shop.root->Find("cells");
    ASSERT_EQ(ChildNames(*cells), (std::vector<std::string>{"cell1", "cell2", "cell3"}));
    // With n = 2 the cell must have the label "cell 2", the word "w2", a target that is its own
    // icon, and an icon labelled "icon of 2".
    for (int n = 1; n <= 3; ++n) {
        const std::string cell = "cell" + std::to_string(n);
        const Node* c = cells->FindChild(cell);
        auto* probe = c->GetComponent<LayoutProbe>();
        EXPECT_EQ(probe->label, "cell " + std::to_string(n));
        EXPECT_EQ(probe->words, std::vector<std::string>{"w" + std::to_string(n)});
        EXPECT_EQ(probe->target.Get(), c->FindChild("icon")) << "paths take {n} too";
        // A child without its own repeat sees the cell's n; a nested repeat its own.
        EXPECT_EQ(c->FindChild("icon")->GetComponent<LayoutProbe>()->label,
                  "icon of " + std::to_string(n));
        // The badges restart at 1 in each cell. In cell 3 the second one is still "badge 2",
        // because the inner repeat's number hides the outer 3.
        EXPECT_EQ(ChildNames(*c), (std::vector<std::string>{"icon", "badge1", "badge2"}));
        EXPECT_EQ(c->FindChild("badge2")->GetComponent<LayoutProbe>()->label, "badge 2");
    }
}

TEST(LayoutLoad, IncludesTakeOverridesAndTheRepeatNumber) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    const Node* buy = shop.root->FindChild("buyBtn");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetLocalPosition(), Vec3(10, 20, 0));  // the including node's position wins
    auto* probe = buy->GetComponent<LayoutProbe>();
    EXPECT_EQ(probe->label, "button {n}");                      // outside a repeat {n} stays
    EXPECT_EQ(probe->target.Get(), buy->FindChild("caption"));  // paths from the included root
    ASSERT_EQ(probe->onClick.size(), 1u);
    // The argument is still an int after passing through the include.
    EXPECT_EQ(std::get<int>(probe->onClick[0].arg), 1);

    const Node* slot1 = shop.root->FindChild("slot1");
    ASSERT_NE(slot1, nullptr);
    EXPECT_EQ(slot1->GetLocalPosition(), Vec3(5, 5, 0));  // the included root's own
    // The same button layout gave "button {n}" for buyBtn; inside the repeat the number is filled
    // in, so slot1 reads "button 1".
    EXPECT_EQ(slot1->GetComponent<LayoutProbe>()->label, "button 1");
}

TEST(LayoutLoad, InstancesReferToTheirOwnNodesAndCallTheirOwnHandlers) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    // Declared after the template, so the engine and the copy in its scene are destroyed first.
    Engine engine(std::make_unique<ManualFrameClock>());
    Scene& scene = engine.Scenes().OpenEmptyScene("test");
    Node* copy = Instantiate(*shop.root, &scene);
    ASSERT_NE(copy, nullptr);
    engine.Step(1.0 / 60);

    Node* header = copy->Find("header");
    auto* probe = header->GetComponent<LayoutProbe>();
    // The template's handles point at template nodes, so copying them unchanged would fail here:
    // they must be mapped to the matching nodes of the copy.
    EXPECT_EQ(probe->target.Get(), copy->Find("cells/cell2/icon"));
    EXPECT_EQ(probe->panel.Get(), copy->GetComponent<LayoutPanel>());
    EXPECT_EQ(probe->mood, "happy");

    InvokeAll(probe->onClick, header);
    auto* panel = copy->GetComponent<LayoutPanel>();
    // The lines follow the order of onClick. Pick writes the label of cell1's probe, "cell 1", and
    // the Rate line is built with to_string because the handler formats its float that way
    // ("4.500000").
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Open", "Choose header", "Buy 3",
                                                      "Rate " + std::to_string(4.5f), "Say hello",
                                                      "Pick cell 1", "Open"}));
    EXPECT_TRUE(shop.root->GetComponent<LayoutPanel>()->calls.empty())
        << "the template is untouched";
}

TEST(LayoutDump, WritesWhatLoadsBackToTheSameLayout) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    const std::string first = DumpLayoutText(*shop.root);
    // No include function is passed, so the dump has to stand on its own, with the included nodes
    // written out in full.
    LayoutResult again = LoadLayout("dump.json", first);
    ASSERT_TRUE(again.IsOk()) << Joined(again.errors) << first;
    // Comparing the two texts covers the whole tree at once: anything the dump writes but the
    // loader changes or drops makes them differ.
    EXPECT_EQ(DumpLayoutText(*again.root), first);

    // Only what differs from a new component is written; references are paths.
    const LayoutJson header = DumpLayout(*shop.root)["children"][0];
    EXPECT_EQ(header["scale"], LayoutJson::parse("[2, 3, 1]"));
    const LayoutJson& probe = header["components"][0];
    EXPECT_EQ(probe["enabled"], false);
    // Bytes 255, 128, 0 are FF, 80, 00 in hex; the alpha is full and is left out.
    EXPECT_EQ(probe["tint"], "#FF8000");
    EXPECT_EQ(probe["target"], "cells/cell2/icon");
    EXPECT_EQ(probe["panel"], LayoutJson::parse(R"({"node": ".", "type": "LayoutPanel"})"));
    // A handler with neither argument nor explicit target shrinks to a plain string; entries 1 and
    // 6 need an object to carry the extra part.
    EXPECT_EQ(probe["onClick"][0], "LayoutPanel.Open");
    EXPECT_EQ(probe["onClick"][1],
              LayoutJson::parse(R"({"handler": "LayoutPanel.Choose", "arg": {"node": "header"}})"));
    EXPECT_EQ(probe["onClick"][6],
              LayoutJson::parse(R"({"handler": "LayoutPanel.Open", "target": "."})"));
    // The indices follow the child order checked above: child 1 of the root is "cells", its child
    // 0 is cell1, and component 0 is the probe, whose speed is still 1.
    const LayoutJson cellProbe =
        DumpLayout(*shop.root)["children"][1]["children"][0]["components"][0];
    EXPECT_FALSE(cellProbe.contains("speed")) << "default values are left out";
}

TEST(LayoutDump, TextFormShowsValuesAsTheProtocolPrintsThem) {
    LayoutResult shop = LoadShop();
    ASSERT_TRUE(shop.IsOk()) << Joined(shop.errors);
    LayoutDumpOptions options;
    options.textValues = true;
    options.depth = 1;
    const LayoutJson j = DumpLayout(*shop.root, options);
    const LayoutJson& probe = j["children"][0]["components"][0];
    EXPECT_EQ(probe["size"], "(100, 40)");
    EXPECT_EQ(probe["target"], "cells/cell2/icon");
    // Text form puts the node path first and the component type in brackets; "." is the root.
    EXPECT_EQ(probe["panel"], ". (LayoutPanel)");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(probe["onClick"].get<std::string>().rfind("[LayoutPanel.Open, ", 0), 0u);
    // The header and "cells" are at depth 1 and are still written, but the cells below them are
    // not.
    EXPECT_FALSE(j["children"][1].contains("children"))
        << "depth 1 stops below the root's children";
}

}  // namespace
}  // namespace engine::test
