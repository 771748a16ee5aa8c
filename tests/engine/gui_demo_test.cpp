// The GUI demo screen driven by scripted mouse and typing, drawn headless and
// compared with a stored picture: wrapped and aligned captions, a button in
// each look (normal, hover lingering after the mouse left, pressed), a
// checked box, a list stepped back past its start, a dragged slider and an
// edit field with typed Cyrillic (see support/engine/golden.h to store a new
// picture).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_gui_button.h"
#include "engine/p_gui_edit.h"
#include "engine/p_gui_factory.h"
#include "engine/p_gui_menu.h"
#include "engine/p_gui_text.h"
#include "engine/p_gui_widgets.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

constexpr long kShotFrame = 105;
// Typed one a frame; the tab, the double quote and the apostrophe are refused.
const std::u16string kTyped = u"Свято\tслав\"-7'";

// The mouse and keys of one frame.
void Script(long f) {
    platform::HeadlessGraphics& g = *platform::CurrentHeadless();
    auto at = [&](float x, float y) { g.MoveMouse(x, y); };
    auto left = [&](bool down) { g.SetKey(platform::kKeyLButton, down); };
    if (f == 0) at(40, 740);
    // Check the box.
    if (f == 4) at(160, 420);
    if (f == 6) left(true);
    if (f == 8) left(false);
    // Step the list back from its first caption.
    if (f == 10) at(396, 420);
    if (f == 12) left(true);
    if (f == 14) left(false);
    // Drag the slider's handle from 0 to 70.
    if (f == 16) at(712, 420);
    if (f == 18) left(true);
    if (f >= 19 && f <= 25) at(712 + 20.0f * static_cast<float>(f - 18), 430);
    if (f == 27) left(false);
    if (f == 29) at(40, 740);
    // Type a name.
    if (f >= 30 && f < 30 + static_cast<long>(kTyped.size())) g.TypeChar(kTyped[static_cast<size_t>(f - 30)]);
    // Hover the middle button, then hold the right one down.
    if (f == 46) at(512, 300);
    if (f == 90) at(762, 300);
    if (f == 93) left(true);
}

}  // namespace

TEST(GuiDemo, MatchesTheStoredPicture) {
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("engine", "gui_demo");

    platform::HeadlessOptions opt = testsupport::Frames(kShotFrame + 1, 1.0f / 60);
    opt.beforeFrame = Script;
    env.Prepare(opt);
    testsupport::UseGameScreen();
    UseAudioDevice(platform::CreateSilentAudioDevice());

    long frame = 0;
    NodePtr screen;
    Gui::MenuPtr menu;
    std::vector<int> volumes;
    // The screen and its menu as a window builds them, with the slider
    // showing its value through a binding of the window. The demo's nodes
    // are read here too, so the test does not depend on the engine script
    // listing them.
    auto build = [&] {
        ASSERT_EQ(0, Lua::GetEngineLuaState()->DoFile("data/engine/gui_demo_nodes.lua"));
        screen = GetNode("gui_demo_screen");
        menu = GetGuiElementAs<Gui::Menu>("gui_demo_menu", Gui::kTypeMenu);
        ASSERT_TRUE(menu);
        auto slider = std::dynamic_pointer_cast<Gui::Slider>(menu->FindElement("volume"));
        auto value = std::dynamic_pointer_cast<Gui::Text>(menu->FindElement("slider_value"));
        ASSERT_TRUE(slider && value);
        slider->SetOnChange([&volumes, value](Gui::Slider*, int v) {
            volumes.push_back(v);
            value->GetTextNode()->SetText(std::to_string(v));
        });
        menu->UpdateTransform(true);
        Settings().customCursor = true;
        SelectCursor("cursor_menu");
    };
    auto onFrame = [&] {
        if (frame == 0) build();
        if (!menu) return true;
        menu->Control();
        UpdateScene();
        if (++frame == kShotFrame) TakeScreenshot(picture.Shot());
        return false;
    };
    auto onRender = [&] {
        UpdateAndRenderNode(screen);
        UpdateAndRenderNode(menu);
        RenderScene(kCursorLayer);
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    ClearScene();
    RunMainLoop();
    EXPECT_EQ(std::vector<std::string>(), env.NewErrors()) << "the demo content loads without errors";
    ASSERT_TRUE(menu);

    // The input reached the widgets as scripted.
    auto box = std::dynamic_pointer_cast<Gui::CheckBox>(menu->FindElement("music"));
    auto list = std::dynamic_pointer_cast<Gui::List>(menu->FindElement("difficulty"));
    auto edit = std::dynamic_pointer_cast<Gui::Edit>(menu->FindElement("name"));
    auto hover = std::dynamic_pointer_cast<Gui::Button>(menu->FindElement("hover"));
    auto pressed = std::dynamic_pointer_cast<Gui::Button>(menu->FindElement("pressed"));
    ASSERT_TRUE(box && list && edit && hover && pressed);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(3, list->GetCurrent());
    EXPECT_EQ(70, volumes.empty() ? -1 : volumes.back());
    EXPECT_EQ("Святослав-7", edit->GetText());
    EXPECT_FALSE(hover->IsCovered());
    EXPECT_TRUE(pressed->IsHeld());

    picture.ExpectMatches(testsupport::kPictureTolerance);
    menu.reset();
    screen.reset();
    ShutdownSound();
    env.Shutdown();
    ClearCursors();
    ClearScene();
}
