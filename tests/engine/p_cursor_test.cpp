/*
 * Tests the cursor module. SelectCursor takes a named descriptor from the Lua CURSOR table and
 * puts its node as the only child of the carrier that GetCursorNode returns; earlier selections
 * stay on a stack. Whether the custom pointer or the system arrow shows depends on the
 * customCursor setting and on a descriptor's force_custom flag. The fixture starts the headless
 * engine with a frame callback that updates the scene, and it moves the mouse one pixel right each
 * frame. It then empties the scene and the cursor list and defines two test cursors. The
 * destructor clears both and shuts the engine down, so the next test starts empty.
 */
#include "engine/p_cursor.h"

#include <gtest/gtest.h>

#include "engine/p_config.h"
#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_scene_manager.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// The engine started headless with a few cursors of its own.
class CursorTest : public ::testing::Test {
protected:
    // beforeFrame puts the mouse at x = 100 + frame, y = 50, so the third frame (frame 2) has it
    // at 102.
    void Start(bool customCursorSetting, long frames = 1) {
        platform::HeadlessOptions opt = testsupport::Frames(frames);
        opt.beforeFrame = [](long frame) { platform::CurrentHeadless()->MoveMouse(100.0f + frame, 50); };
        env.Prepare(opt);
        ASSERT_TRUE(env.Start([] {
            UpdateScene();
            return false;
        }));
        // The setting is written after env.Start, so the tests see the value chosen here.
        Settings().customCursor = customCursorSetting;
        ClearScene();
        ClearCursors();
        ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(R"(
            local white = {255, 255, 255, 255}
            NODES.t_arrow = {id = "t_arrow", node_data = {x = -2, hscale = 1, vscale = 1, color = white}}
            NODES.t_hand = {id = "t_hand", node_data = {hscale = 1, vscale = 1, color = white}}
            CURSOR.t_arrow = {node = "t_arrow"}
            CURSOR.t_hand = {node = "t_hand", force_custom = true}
        )", "test"));
    }
    // Cursors and scene are cleared before the engine shuts down.
    ~CursorTest() override {
        ClearCursors();
        ClearScene();
        env.Shutdown();
    }

    // True when the graphics hide the system arrow, which the cases expect exactly when the custom
    // pointer is visible.
    static bool ArrowHidden() { return GetGraphics()->States().hideMouse; }
    // Returns an empty name when the carrier has no child.
    static std::string ShownName() {
        NodePtr shown = GetCursorNode()->GetChild(0);
        return shown ? shown->GetName() : "";
    }

    testsupport::HeadlessEngine env;
};

}  // namespace

// The custom pointer shows when the setting is on or the descriptor forces it. Each case changes
// the setting just before SelectCursor, so the selection reads the value current at that moment.
TEST_F(CursorTest, CustomSettingAndForceChooseThePointer) {
    struct Case {
        bool setting;
        const char* cursor;
        bool custom;
    };
    const Case cases[] = {
        {false, "t_arrow", false},
        {false, "t_hand", true},  // forced
        {true, "t_arrow", true},
        {true, "t_hand", true},
    };
    Start(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cursor) + (c.setting ? " with custom setting" : " with system setting"));
        Settings().customCursor = c.setting;
        SelectCursor(c.cursor);
        EXPECT_EQ(c.cursor, ShownName());
        EXPECT_EQ(c.custom, GetCursorNode()->IsVisible());
        EXPECT_EQ(c.custom, ArrowHidden());
    }
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(CursorTest, SelectionsStackUntilCleared) {
    // Each new selection replaces the carrier's single child. The earlier one is detached from the
    // scene but kept on the stack.
    Start(true);
    SelectCursor("t_arrow");
    NodePtr first = GetCursorNode()->GetChild(0);
    SelectCursor("t_hand");
    ASSERT_EQ(1, GetCursorNode()->GetChildCount());
    EXPECT_EQ("t_hand", ShownName());
    ASSERT_EQ(2u, GetCursorStack().size());
    EXPECT_EQ(first, GetCursorStack().front()) << "the stack keeps the earlier pointer alive";
    EXPECT_FALSE(first->HasParent());
    EXPECT_FALSE(first->IsInScene());

    // A missing descriptor is logged and changes nothing.
    SelectCursor("t_nothing");
    const std::vector<std::string> errors = env.NewErrors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("| Error     | cursor descriptor [t_nothing] not found. | at p_cursor:"));
    EXPECT_EQ("t_hand", ShownName());
    EXPECT_EQ(2u, GetCursorStack().size());

    // A reference is held so the node can still be checked after ClearCursors drops it.
    NodePtr shown = GetCursorNode()->GetChild(0);
    ClearCursors();
    EXPECT_EQ(0, GetCursorNode()->GetChildCount());
    EXPECT_TRUE(GetCursorStack().empty());
    EXPECT_FALSE(shown->IsInScene());
    EXPECT_TRUE(GetCursorNode()->IsInScene()) << "the carrier stays for the next selection";
}

TEST_F(CursorTest, SystemCursorSwitchAndItsSetting) {
    Start(false);
    SelectCursor("t_hand");
    // Turning the system cursor on hides even a forced pointer. The first call finds customCursor
    // already false, and the config text shows 0.
    SetSystemCursor(true, false);
    EXPECT_FALSE(GetCursorNode()->IsVisible()) << "a forced pointer yields to the system cursor";
    EXPECT_FALSE(ArrowHidden());
    EXPECT_FALSE(Settings().customCursor);
    EXPECT_NE(std::string::npos, ConfigText().find("custom_cursor = 0;"));

    // With a second argument of true the choice goes into Settings and into the config text as 1.
    SetSystemCursor(false, true);
    EXPECT_TRUE(GetCursorNode()->IsVisible());
    EXPECT_TRUE(ArrowHidden());
    EXPECT_NE(std::string::npos, ConfigText().find("custom_cursor = 1;"));

    // With a second argument of false the setting is left as it was, so it stays true here.
    SetSystemCursor(true, false);
    EXPECT_TRUE(Settings().customCursor) << "not remembered";
}

TEST_F(CursorTest, PointerFollowsTheMouseOnTheTopLayer) {
    // Three frames, so the last one moves the mouse to x 102.
    Start(true, 3);
    SelectCursor("t_arrow");
    RunMainLoop();
    NodePtr pointer = GetCursorNode()->GetChild(0);
    EXPECT_EQ(kCursorLayer, GetCursorNode()->GetLayer());
    EXPECT_EQ(kCursorLayer, pointer->GetLayer());
    EXPECT_TRUE(pointer->IsInScene());
    // Third frame: the mouse is at (102, 50); the pointer sits 2 to its left.
    EXPECT_FLOAT_EQ(100, pointer->GetWorldData().x);
    EXPECT_FLOAT_EQ(50, pointer->GetWorldData().y);
    // The scene holds exactly the carrier and then the pointer, both on kCursorLayer.
    const auto& nodes = SceneManager::Get().Nodes();
    ASSERT_EQ(2u, nodes.size());
    EXPECT_EQ(GetCursorNode(), nodes[0]);
    EXPECT_EQ(pointer, nodes[1]);
}

// An engine started again in the same process (as the scenario runner does)
// begins with an empty scene: no pointer of the last run is left where that
// run's mouse was, and no old selection waits on the stack.
TEST_F(CursorTest, ARestartedEngineKeepsNoPointerOfTheLastRun) {
    Start(true, 3);
    SelectCursor("t_arrow");
    RunMainLoop();
    const NodePtr oldCarrier = GetCursorNode();
    // 102 is the last run's mouse position; the carrier followed it there.
    ASSERT_FLOAT_EQ(102, oldCarrier->GetWorldData().x);
    // Shutdown alone must empty the scene and the cursor stack.
    env.Shutdown();
    EXPECT_TRUE(SceneManager::Get().Nodes().empty());
    EXPECT_TRUE(GetCursorStack().empty());

    env.Prepare(testsupport::Frames(1));
    ASSERT_TRUE(env.Start());
    // The restart makes a new carrier with no child, and the old one is no longer in the scene.
    EXPECT_NE(oldCarrier, GetCursorNode());
    EXPECT_FALSE(oldCarrier->IsInScene());
    EXPECT_EQ(0, GetCursorNode()->GetChildCount());
}
