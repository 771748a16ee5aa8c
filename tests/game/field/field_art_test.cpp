// A sheet of the field's pictures drawn headless from the shipped nodes and
// compared with a stored picture (see support/engine/golden.h to store a new
// one): every chip skin plain, black and as a trigger, every element kind,
// tiles by layer, monoliths, locks, a lone cell with its six border pieces,
// a chip with its six arrows, a feather and a lock over chips, glints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_node.h"
#include "engine/p_node_factory.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

constexpr long kFrames = 12;
constexpr float kStep = 62;

struct Sheet {
    std::vector<NodePtr> nodes;

    void Put(const std::string& id, float x, float y) {
        NodePtr node = GetNode(id);
        node->StartFx("nofx");
        node->SetPosition(x, y, true);
        nodes.push_back(node);
    }
    // A row of ids from the left edge.
    void Row(const std::vector<std::string>& ids, float y) {
        float x = 40;
        for (const std::string& id : ids) {
            Put(id, x, y);
            x += kStep;
        }
    }
};

std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> ids;
    for (int n = from; n <= to; ++n) ids.push_back(prefix + std::to_string(n) + suffix);
    return ids;
}

Sheet Build() {
    Sheet s;
    s.Row(Numbered("element_0_", 0, 14), 40);
    s.Row(Numbered("element_bl_0_", 0, 14), 40 + kStep);
    s.Row(Numbered("triger_", 0, 14), 40 + 2 * kStep);
    s.Row({"time", "ochki", "bon_0", "bon_1", "bon_2", "bon_3", "bon_4", "bomba", "bomba_mega", "moneta",
           "moneta_sv", "sunduk", "kombo", "izumrud_0", "izumrud_1", "izumrud_2"},
          40 + 3 * kStep);
    s.Row({"klyuch_1", "klyuch_2", "klyuch_3", "dver_1", "dver_2", "dver_3", "kamen_0", "kamen_1", "kamen_2",
           "kamen_3", "kamen_4", "gem_3", "gem_a_7", "hercules_sbit", "videlenniy", "videlenniy_2"},
          40 + 4 * kStep);
    s.Row(Numbered("tile_", 0, 5), 40 + 5 * kStep);
    s.Row({"monolit_0_0", "monolit_0_1", "monolit_1_2", "monolit_2_0", "monolit_2_4", "monolit_1_8"},
          40 + 6 * kStep);
    s.Row(Numbered("zamok_", 0, 4), 40 + 7 * kStep);
    s.Row(Numbered("zamok_select_", 0, 4), 40 + 8 * kStep);
    s.Put("monolit_mega", 480, 40 + 6.5f * kStep);

    // A lone cell: its tile and the six pieces round it, inner nodes tinted.
    const float cx = 640, cy = 40 + 6.5f * kStep;
    s.Put("tile_0", cx, cy);
    const char* const sides[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};
    for (int i = 0; i < 6; ++i) {
        s.Put(std::string("border_") + sides[i], cx, cy);
        NodePtr inner = GetNode(std::string("border2_") + sides[i] + "_" + std::to_string(1 + i % 3));
        inner->SetColor(1.0f, 0.8f, 0.4f, 1.0f);
        s.nodes.back()->AddChild(inner, false);
    }
    // A chip with its arrows, one with a feather, one locked, glints.
    const float ax = 820, ay = 40 + 6.5f * kStep;
    s.Put("element_0_6", ax, ay);
    for (int d = 0; d < 6; ++d) s.Put("strelka_" + std::to_string(d) + "_6", ax, ay);
    s.Put("element_0_2", 940, ay);
    s.Put("pero", 940, ay);
    s.Put("element_0_9", 940, ay + kStep * 1.5f);
    s.Put("zamok_2", 940, ay + kStep * 1.5f);
    s.Put("element_0_4", 820, ay + kStep * 1.5f);
    s.Put("mig_el_4", 820, ay + kStep * 1.5f);
    s.Put("mig_tile", 400, 40 + 5 * kStep);
    return s;
}

}  // namespace

TEST(FieldArt, MatchesTheStoredSheet) {
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("game", "field_art");

    env.Prepare(testsupport::Frames(kFrames, 1.0f / 60));
    testsupport::UseGameScreen();
    long frame = 0;
    Sheet sheet;
    auto onFrame = [&] {
        if (frame == 0) sheet = Build();
        if (++frame == kFrames) TakeScreenshot(picture.Shot());
        return false;
    };
    auto onRender = [&] {
        for (const NodePtr& node : sheet.nodes) UpdateAndRenderNode(node);
        return false;
    };
    ASSERT_TRUE(env.Start(onFrame, onRender));
    RunMainLoop();
    EXPECT_EQ(std::vector<std::string>(), env.NewErrors());
    picture.ExpectMatches(testsupport::kPictureTolerance);
    sheet.nodes.clear();
    env.Shutdown();
}
