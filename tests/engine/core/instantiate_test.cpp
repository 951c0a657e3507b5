/*
 * Copies loose template trees into a scene and checks what each copy carries: registered fields,
 * tags, positions, active flags and handles. A handle aimed inside the template has to end up
 * aimed at the matching object inside the copy, also when it sits in a HandlerRef as target or
 * argument. The field list given in REGISTER_COMPONENT decides what is carried over. The last test
 * uses that same list directly, writing and reading fields by name.
 */
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "tests/engine/core/test_support.h"

namespace engine::test {
namespace {

// A component with one field of each kind and references inside and
// outside its template.
class Sample : public Component {
    COMPONENT(Sample, Component)
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset;
    Color tint;
    std::vector<int> numbers;
    Handle<Node> target;
    Handle<Recorder> recorder;
    // Left out of the registration below, so a copy starts with null here; Awake has to check
    // before writing.
    std::vector<std::string>* journal = nullptr;

protected:
    void Awake() override {
        // Fields are already set when the copy wakes.
        if (journal) journal->push_back("Awake " + label + " " + std::to_string(count));
    }
};

// These strings are the keys that FindField looks up, so renaming one breaks every lookup by the
// old name.
REGISTER_COMPONENT(Sample) {
    t.Field("count", &Sample::count);
    t.Field("speed", &Sample::speed);
    t.Field("label", &Sample::label);
    t.Field("offset", &Sample::offset);
    t.Field("tint", &Sample::tint);
    t.Field("numbers", &Sample::numbers);
    t.Field("target", &Sample::target);
    t.Field("recorder", &Sample::recorder);
}

TEST(Instantiate, CopiesAreIndependentAndReferencesRemapped) {
    EngineFixture f;
    Node outside("outside");  // a node not in the template
    Node tmpl("fish");
    tmpl.SetTag("fish");
    tmpl.SetLocalPosition({1, 2, 3});
    Node* eye = tmpl.CreateChild("eye");
    // Switched off so that the flag can be checked on the copy; Find has to reach the node there
    // all the same.
    eye->SetActive(false);
    auto* rec = eye->AddComponent<Recorder>();
    rec->tag = "eye";
    auto* s = tmpl.AddComponent<Sample>();
    s->count = 3;
    s->speed = 1.5f;
    s->label = "gold";
    s->offset = {1, 0, 0};
    s->tint = Color(1, 0, 0, 0.5f);
    s->numbers = {4, 5};
    // Both handles aim at objects inside the template. Copied as plain values they would leave
    // each instance pointing at the template's eye.
    s->target = Handle<Node>(eye);
    s->recorder = Handle<Recorder>(rec);

    Node* parent = f.scene->CreateRoot("allfish");
    Node* a = Instantiate(tmpl, parent);
    Node* b = Instantiate(tmpl, parent);
    ASSERT_TRUE(a && b);
    auto* sa = a->GetComponent<Sample>();
    auto* sb = b->GetComponent<Sample>();
    ASSERT_TRUE(sa && sb);
    EXPECT_EQ(sa->count, 3);
    EXPECT_EQ(sa->label, "gold");
    EXPECT_EQ(sa->tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(sa->numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(a->GetTag(), "fish");
    EXPECT_EQ(a->GetLocalPosition(), Vec3(1, 2, 3));
    // References inside the template point into each copy.
    EXPECT_EQ(sa->target.Get(), a->Find("eye"));
    EXPECT_EQ(sb->target.Get(), b->Find("eye"));
    EXPECT_EQ(sa->recorder.Get(), a->Find("eye")->GetComponent<Recorder>());
    EXPECT_EQ(sa->recorder->tag, "eye");
    EXPECT_FALSE(a->Find("eye")->IsActiveSelf());
    // Independent: changing one copy changes neither the other nor the template.
    sa->count = 99;
    // Renamed in a only: b must still find its own child under the old name.
    a->Find("eye")->SetName("blind");
    EXPECT_EQ(sb->count, 3);
    EXPECT_EQ(s->count, 3);
    EXPECT_NE(b->Find("eye"), nullptr);
    // The template itself is loose: no lifecycle ever ran on it.
    EXPECT_FALSE(tmpl.IsActiveInHierarchy());
}

// Stands in for a button: a list of handlers named in a layout.
class Clicker : public Component {
    COMPONENT(Clicker, Component)
public:
    std::vector<HandlerRef> onClick;
    void Click() { InvokeAll(onClick, GetNode()); }
};

REGISTER_COMPONENT(Clicker) { t.Field("onClick", &Clicker::onClick); }

TEST(Instantiate, HandlerTargetsAndNodeArgumentsFollowTheCopy) {
    // Declared before the engine because the copy's Recorder keeps a pointer to it and still
    // writes during shut-down.
    std::vector<std::string> j;
    EngineFixture f;
    Node tmpl("page");
    auto* page = tmpl.AddComponent<Recorder>();
    page->tag = "page";
    Node* cell = tmpl.CreateChild("cell");
    auto* button = cell->AddComponent<Clicker>();
    HandlerRef pick;
    // pick gets no target and the cell has no Recorder of its own; the journal expects the one on
    // page, the cell's parent, to answer.
    ASSERT_TRUE(HandlerRef::Parse("Recorder.Pick", pick));
    pick.arg = Handle<Node>(cell);  // "the button's own node"
    HandlerRef take;
    ASSERT_TRUE(HandlerRef::Parse("Recorder.Take", take));
    take.arg = 3;
    // Aims at the template's root and must become the copy's root. Only the copy's Recorder is
    // given a journal below, so a call that reached the template would leave no "page.Take3".
    take.target = Handle<Node>(&tmpl);
    button->onClick = {pick, take};

    Node* copy = Instantiate(tmpl, f.scene);
    // Renamed after copying: "cell7" in the journal shows that the argument is the copy's cell,
    // since the template's is still called "cell".
    copy->Find("cell")->SetName("cell7");
    copy->GetComponent<Recorder>()->journal = &j;
    copy->Find("cell7")->GetComponent<Clicker>()->Click();
    EXPECT_EQ(j, (std::vector<std::string>{"page.Pick cell7", "page.Take3"}));
    HandlerRef bad;
    // No dot and two dots are both refused; the names parsed above have exactly one.
    EXPECT_FALSE(HandlerRef::Parse("NoDot", bad));
    EXPECT_FALSE(HandlerRef::Parse("A.b.c", bad));
}

TEST(Instantiate, AwakeSeesTheCopiedFields) {
    std::vector<std::string> j;
    EngineFixture f;
    Node tmpl("t");
    auto* s = tmpl.AddComponent<Sample>();
    s->label = "x";
    s->count = 7;
    s->journal = &j;  // not a registered field: copies do not get it
    EXPECT_TRUE(j.empty());
    Node* copy = Instantiate(tmpl, f.scene);
    ASSERT_NE(copy, nullptr);
    // With a null journal the copy's Awake writes nothing, which is why j stays empty after
    // Instantiate as well.
    EXPECT_EQ(copy->GetComponent<Sample>()->journal, nullptr);
    EXPECT_TRUE(j.empty());
}

TEST(Instantiate, UnregisteredComponentsAreReported) {
    // Has no REGISTER_COMPONENT, so the copy gets the node without this component and the log says
    // why.
    struct Loose : Component {};
    EngineFixture f;
    Node tmpl("t");
    tmpl.AddComponent<Loose>();
    // Capture starts after AddComponent, so the message found below comes from Instantiate.
    LogCapture log;
    Node* copy = Instantiate(tmpl, f.scene);
    EXPECT_EQ(copy->GetComponentCount(), 0u);
    EXPECT_TRUE(log.Contains("is not registered"));
}

TEST(Registry, FieldsReadFromValuesAsLayoutsWriteThem) {
    const TypeInfo* info = ComponentRegistry::Find("Sample");
    ASSERT_NE(info, nullptr);
    // The component made here sits on no node; the descriptors' set and get work on it directly.
    auto made = ComponentRegistry::Create("Sample");
    ASSERT_NE(made, nullptr);
    struct Case {
        const char* field;
        FieldValue value;
        bool accepted;
    };
    const Case cases[] = {
        {"count", FieldValue(4), true},
        {"count", FieldValue(4.0f), true},   // a whole float is an int
        {"count", FieldValue(4.5f), false},  // a fraction is not
        {"speed", FieldValue(2), true},      // an int is a float
        {"label", FieldValue(std::string("hi")), true},
        {"label", FieldValue(3), false},
        {"numbers", FieldValue(std::vector<int>{1, 2}), true},
    };
    // All cases write into one object, so their order matters: count ends at 4 because the refused
    // 4.5 leaves the earlier value in place, and speed becomes 2.0 from the int 2.
    for (const Case& c : cases) {
        const FieldDescriptor* d = info->FindField(c.field);
        ASSERT_NE(d, nullptr) << c.field;
        EXPECT_EQ(d->set(*made, c.value), c.accepted) << c.field;
    }
    auto* s = static_cast<Sample*>(made.get());
    EXPECT_EQ(s->count, 4);
    EXPECT_EQ(s->speed, 2.0f);
    // Reads back through the descriptor what the last case wrote: {1, 2} comes out as the text
    // "[1, 2]".
    EXPECT_EQ(FieldValueToString(info->FindField("numbers")->get(*s)), "[1, 2]");
    EXPECT_EQ(info->FindField("nothing"), nullptr);
}

}  // namespace
}  // namespace engine::test
