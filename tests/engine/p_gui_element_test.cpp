/*
 * Tests the base GUI element's per-frame step. A Probe subclass writes each widget hook into the
 * shared g_events list, next to sounds reported by a SampleNotes audio device and next to user
 * callbacks. Step moves the mouse, may set the left button, runs UpdateInput and Control, and
 * returns only that frame's events, so tests compare their exact order. The tests cover reading
 * the Lua keys, the hit rectangle that lags one step behind, its edges, the order of sounds,
 * callbacks and hooks, elements with no sounds, zero width or hidden, and a callback that drops
 * the last owning pointer.
 */
#include "engine/p_gui_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"
#include "support/engine/sample_notes.h"

using namespace p_engine;

namespace {

// Everything an input step did, in order: sounds started, callbacks, widget steps.
std::vector<std::string> g_events;

// An element that notes its widget steps.
class Probe : public Gui::Element {
public:
    explicit Probe(const Lua::StackValue& d) : Element(d) {}
    // Recording destruction lets a test see when the last handle went away, relative to the other
    // events.
    ~Probe() override { g_events.push_back("destroyed"); }

protected:
    void OnControl() override { g_events.push_back("control"); }
    void OnCover() override { g_events.push_back("cover"); }
    void OnUncover() override { g_events.push_back("uncover"); }
    void OnPress() override { g_events.push_back("press"); }
    void OnRelease() override { g_events.push_back("release"); }
};

class GuiElement : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() {
        StartSuite(R"(
            SOUNDS.t_cover = { "cover.wav", 0, false, 100 }
            SOUNDS.t_uncover = { "uncover.wav", 0, false, 100 }
            SOUNDS.t_down = { "down.wav", 0, false, 100 }
            SOUNDS.t_up = { "up.wav", 0, false, 100 }
            GUI.t_loud = { type = 6, id = "t_loud", name = "loud", width = 40, height = 20,
                           cover_sound = "t_cover", uncover_sound = "t_uncover",
                           down_sound = "t_down", up_sound = "t_up", node_data = at(100, 100) }
            GUI.t_quiet = { type = 6, id = "t_quiet", width = 40, height = 20, node_data = at(100, 100) }
            GUI.t_flat = { type = 6, id = "t_flat", width = 0, height = 20, node_data = at(100, 100) }
        )", "gui element test", [] {
            Settings().soundVolume = 100;
            UseAudioDevice(std::make_unique<testsupport::SampleNotes>(
                [](const std::string& file) { g_events.push_back("sound:" + file); }));
        });
    }
    static void TearDownTestSuite() {
        ShutdownSound();
        EngineSuite::TearDownTestSuite();
    }
    // The mouse is parked outside every test rectangle and applied before the base SetUp, and
    // events are cleared last so setup leaves none behind.
    void SetUp() override {
        ResetInput();
        Gfx().SetKey(platform::kKeyLButton, false);
        Gfx().MoveMouse(-50, -50);
        UpdateInput();
        EngineSuite::SetUp();
        g_events.clear();
    }

    static std::shared_ptr<Probe> Make(const std::string& id) {
        // Builds the Probe straight from GUI[id], so its hooks are the ones called.
        // UpdateTransform(true) sets the world position the hit test and GetWorldData use.
        auto e = std::make_shared<Probe>(Lua::GetEngineLuaState()->GetGlobal("GUI").GetField(id));
        e->UpdateTransform(true);
        return e;
    }

    // One frame: the mouse, optionally the left button, then the element's step.
    static std::vector<std::string> Step(Gui::Element& e, float x, float y, int left = -1) {
        g_events.clear();
        Gfx().MoveMouse(x, y);
        if (left >= 0) Gfx().SetKey(platform::kKeyLButton, left == 1);
        UpdateInput();
        e.Control();
        return g_events;
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(GuiElement, ReadsItsKeys) {
    auto e = Make("t_loud");
    EXPECT_EQ("loud", e->GetName());
    // The name key is distinct from the node name, which stays the Lua id.
    EXPECT_EQ("t_loud", e->Node::GetName()) << "the node keeps its id";
    EXPECT_FLOAT_EQ(40, e->GetWidth());
    EXPECT_FLOAT_EQ(20, e->GetHeight());
    EXPECT_FLOAT_EQ(100, e->GetWorldData().x);
    EXPECT_FALSE(e->IsCovered());
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiElement, RectangleIsTheOnePreviousStepLeft) {
    auto e = Make("t_quiet");
    // The hit test uses the rectangle the previous step left, so the first step at (100, 100)
    // misses and the second hits. After a move, the old spot still hits for one step.
    Step(*e, 100, 100);
    EXPECT_FALSE(e->IsCovered()) << "a new element's rectangle holds no point yet";
    Step(*e, 100, 100);
    EXPECT_TRUE(e->IsCovered());

    // Moved away: still hit where it was for one step.
    e->SetPosition(400, 400, false);
    e->UpdateTransform(true);
    Step(*e, 100, 100);
    EXPECT_TRUE(e->IsCovered());
    Step(*e, 100, 100);
    EXPECT_FALSE(e->IsCovered());
    Step(*e, 400, 400);
    EXPECT_TRUE(e->IsCovered());
}

TEST_F(GuiElement, EdgesOfTheRectangle) {
    // 40 x 20 about (100, 100): x 80 .. 120, y 90 .. 110, right and bottom open.
    struct Case {
        float x, y;
        bool inside;
    };
    // For example, 120 equals 100 plus half of 40, and since the right edge is open it misses.
    const Case cases[] = {
        {80, 100, true},   {119.9f, 100, true}, {120, 100, false}, {79.9f, 100, false},
        {100, 90, true},   {100, 109.9f, true}, {100, 110, false}, {100, 89.9f, false},
        {80, 90, true},    {120, 110, false},
    };
    for (const Case& c : cases) {
        auto e = Make("t_quiet");
        Step(*e, -50, -50);
        Step(*e, c.x, c.y);
        EXPECT_EQ(c.inside, e->IsCovered()) << c.x << ", " << c.y;
    }
}

TEST_F(GuiElement, StepsSoundsAndCallbacksInOrder) {
    auto e = Make("t_loud");
    e->SetOnCover([](Gui::Element* el) { g_events.push_back("on_cover:" + el->GetName()); });
    e->SetOnUncover([](Gui::Element* el) { g_events.push_back("on_uncover:" + el->GetName()); });
    Step(*e, -50, -50);

    struct Frame {
        const char* what;
        float x, y;
        int left;  // -1 unchanged, 0 up, 1 down
        Events expected;
    };
    // Within a frame, each sound comes first, then the callback, then the hook, and the cover
    // sequence comes before the press sequence; control runs last every time. A press that began
    // elsewhere still yields a release over the element, while leaving and releasing in the same
    // frame gives only the uncover sequence.
    const Frame frames[] = {
        {"enter and press at once: cover first", 100, 100, 1,
         {"sound:cover.wav", "on_cover:loud", "cover", "sound:down.wav", "press", "control"}},
        {"held", 101, 100, -1, {"control"}},
        {"release over it", 101, 100, 0, {"sound:up.wav", "release", "control"}},
        {"leave", 300, 300, -1, {"sound:uncover.wav", "on_uncover:loud", "uncover", "control"}},
        {"press outside reaches no element", 300, 300, 1, {"control"}},
        {"enter with the button held", 100, 100, -1, {"sound:cover.wav", "on_cover:loud", "cover", "control"}},
        {"release over it after a press elsewhere", 100, 100, 0, {"sound:up.wav", "release", "control"}},
        {"press again", 100, 100, 1, {"sound:down.wav", "press", "control"}},
        {"leave, then release outside", 300, 300, 0, {"sound:uncover.wav", "on_uncover:loud", "uncover", "control"}},
    };
    for (const Frame& f : frames) EXPECT_EQ(f.expected, Step(*e, f.x, f.y, f.left)) << f.what;
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiElement, QuietFlatAndHiddenElements) {
    // No sound ids and no callbacks: only the widget steps.
    auto quiet = Make("t_quiet");
    Step(*quiet, -50, -50);
    EXPECT_EQ((Events{"cover", "press", "control"}), Step(*quiet, 100, 100, 1));

    // Width 0: never hovered, never pressed, yet its widget step runs.
    auto flat = Make("t_flat");
    for (int i = 0; i < 3; ++i) {
        // i % 2 alternates release and press, yet a zero-width element never registers a hover or
        // press.
        EXPECT_EQ((Events{"control"}), Step(*flat, 100, 100, i % 2));
        EXPECT_FALSE(flat->IsCovered());
    }

    // Visibility does not enter the hit test.
    auto hidden = Make("t_quiet");
    hidden->SetVisible(false);
    hidden->UpdateTransform(true);
    Step(*hidden, 100, 100, 0);
    Step(*hidden, 100, 100);
    EXPECT_TRUE(hidden->IsCovered());
    EXPECT_EQ(0u, NewErrors().size());
}

TEST_F(GuiElement, CallbackMayDropTheLastHandle) {
    // A cover callback that closes the window holding the element: the step
    // still finishes on a live element (the sanitizer would see it otherwise).
    auto holder = std::make_shared<std::shared_ptr<Probe>>(Make("t_loud"));
    Gui::Element* raw = holder->get();
    (*holder)->SetOnCover([holder](Gui::Element*) { holder->reset(); });
    Step(*raw, -50, -50);
    EXPECT_EQ((Events{"sound:cover.wav", "cover", "control", "destroyed"}), Step(*raw, 100, 100));
}
