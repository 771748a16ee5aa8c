// The field's content: every node, effect and sound id the field uses
// resolves in the built content without an Error line; its pictures come
// from the two field atlases; every effect ends; the chip skins differ in
// shape, not only in colour.
#include <gtest/gtest.h>

#include <boost/format.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_fx.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_texture.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"

using namespace p_engine;

namespace {

// An id pattern and the numbers its "%1%" takes (none: the id as it is).
struct Ids {
    // The id as a boost::format string; when a range is given, each number in it replaces "%1%".
    const char* pattern;
    // The defaults put to below from, which Expand reads as "no range" and pushes the pattern
    // unchanged; any pair with to < from, such as {2, 1}, is treated the same way and yields the
    // bare pattern, not an empty list.
    int from = 0, to = -1;
};

// Flattens the entries in list order, keeping duplicates: {"tile_%1%", 0, 2} gives tile_0, tile_1,
// tile_2, and {"empty"} gives just "empty".
std::vector<std::string> Expand(std::initializer_list<Ids> list) {
    std::vector<std::string> out;
    for (const Ids& ids : list) {
        // An entry without a range stands for the one id as written, so its text is never run
        // through boost::format.
        if (ids.to < ids.from) {
            out.push_back(ids.pattern);
            continue;
        }
        // Both bounds are inclusive: {"klyuch_%1%", 1, 3} yields klyuch_1, klyuch_2 and klyuch_3.
        for (int n = ids.from; n <= ids.to; ++n) out.push_back((boost::format(ids.pattern) % n).str());
    }
    return out;
}

// Node ids the field asks for: element and cell nodes, marks, arrows and
// blinks (skin numbers 0..14, 20 where a chain or chip has none), borders,
// debris, hints, bolts, blasts, flights, triggers, combos, the no-moves
// notice and the hero powers.
std::vector<std::string> NodeIds() {
    // Each id here is later asserted to be a table in NODES, so a range that runs past the shipped
    // skins or pieces fails the test on the first missing id.
    return Expand({
        {"element_0_%1%", 0, 14}, {"element_bl_0_%1%", 0, 14}, {"element_fly_0_%1%", 0, 14},
        {"ch_f_poyavl_rom_%1%", 0, 14}, {"triger_%1%", 0, 14},
        {"mig_el_%1%", 0, 14}, {"mig_el_20"},
        {"strelka_0_%1%", 0, 14}, {"strelka_1_%1%", 0, 14}, {"strelka_2_%1%", 0, 14},
        {"strelka_3_%1%", 0, 14}, {"strelka_4_%1%", 0, 14}, {"strelka_5_%1%", 0, 14},
        {"strelka_0_20"}, {"strelka_1_20"}, {"strelka_2_20"}, {"strelka_3_20"}, {"strelka_4_20"}, {"strelka_5_20"},
        {"kamen_%1%", 0, 4}, {"gem_%1%", 0, 9}, {"gem_a_%1%", 0, 9}, {"izumrud_%1%", 0, 2},
        {"time"}, {"ochki"}, {"bon_%1%", 0, 4}, {"bomba"}, {"bomba_mega"}, {"moneta"}, {"moneta_sv"},
        {"sunduk"}, {"kombo"}, {"klyuch_%1%", 1, 3}, {"dver_%1%", 1, 3}, {"pero"}, {"hercules_sbit"},
        {"tile_%1%", 0, 5}, {"videlenniy"}, {"videlenniy_2"},
        {"monolit_0_%1%", 0, 8}, {"monolit_1_%1%", 0, 8}, {"monolit_2_%1%", 0, 8}, {"monolit_mega"}, {"empty"},
        {"zamok_%1%", 0, 4}, {"zamok_select_%1%", 0, 4},
        {"border_u"}, {"border_u_r"}, {"border_d_r"}, {"border_d"}, {"border_d_l"}, {"border_u_l"},
        {"border2_u_%1%", 1, 3}, {"border2_u_r_%1%", 1, 3}, {"border2_d_r_%1%", 1, 3},
        {"border2_d_%1%", 1, 3}, {"border2_d_l_%1%", 1, 3}, {"border2_u_l_%1%", 1, 3},
        {"oskolok_kam_%1%", 1, 6}, {"oskolok_zam_%1%", 1, 6}, {"oskolok_mono_0_%1%", 1, 13},
        {"oskolok_mono_1_%1%", 1, 4}, {"oskolok_mono_2_%1%", 1, 8}, {"oskolok_megamono_%1%", 1, 17},
        {"oskolok_ch_f_%1%", 1, 14}, {"g_monolith_expl"}, {"g_blackchip_dis"},
        {"mig_tile"}, {"mig_tile_flash"}, {"pokaz_monolit"}, {"pokaz_sunduk"}, {"pokaz_kamen"},
        {"molniya_u"}, {"molniya_u_r"}, {"molniya_d_r"}, {"molniya_d"}, {"molniya_d_l"}, {"molniya_u_l"},
        {"molniya_popala_u"}, {"molniya_popala_u_r"}, {"molniya_popala_d_r"}, {"molniya_popala_d"},
        {"molniya_popala_d_l"}, {"molniya_popala_u_l"}, {"vzriv_bomba"}, {"vzriv_megabomba"},
        {"rom_klyuch_%1%", 1, 3}, {"rom_otkriv_dver_%1%", 1, 3}, {"sunduk_show"}, {"sunduk_dis"},
        {"moneta_fly"}, {"g_moneta_land"}, {"rom_poyavl_moneta"}, {"med_gf_train"}, {"med_gf_fall"},
        {"pero_poyavlenie_rom"}, {"rom_triger_load"}, {"rom_triger_expl"}, {"ojivanie_yacheyki"},
        {"unichtojen_triger"}, {"zamena_triger"}, {"sbitiy_kombo"}, {"spr_pri_sbit_kombo"},
        {"nt_g_int_no_moves"},
        {"g_hero_zeus_fire_main_%1%", 1, 3}, {"g_hero_athena_fire"}, {"g_hero_athena_fire_expl"},
        {"g_hero_poseidon_fire_thundercloud"}, {"g_hero_poseidon_fire_blob"}, {"g_hero_poseidon_fire_expl"},
        {"g_hero_cyclop_fire_fly"}, {"g_hero_cyclop_fire_expl"}, {"g_hero_heracles_fire_fly"},
        {"g_hero_heracles_fire_expl"}, {"g_hero_prometheus_fire_fireball_%1%", 1, 3},
        {"g_hero_prometheus_fire_fireball_1_expl"}, {"g_hero_prometheus_fire_fireball_2_expl"},
        {"g_hero_prometheus_fire_fireball_3_expl"},
    });
}

// Effects that repeat while the field keeps a node shaking or pulsing.
const std::set<std::string> kRepeating = {"droj_videlen_el", "Droj_ot_Geroya", "g_tip"};

// Each id here is built as an Fx and stepped until it finishes; ids that are also in kRepeating
// get the longer limit.
std::vector<std::string> FxIds() {
    return Expand({
        {"nofx"}, {"Poyavlenie"}, {"Poyavl_LevelFailed"}, {"Poyavl_Hide"}, {"Poyavl_Show"}, {"ugasanie_bordyura"},
        {"padenie_el_na_pole"}, {"padenie_el_na_pole_podskok"}, {"medalyon_padenie"}, {"medalyon_padenie_podskok"},
        {"mig_el"}, {"mig_tile"}, {"mig_tile_flash"}, {"g_tip"}, {"pokaz_monolit"}, {"pokaz_sunduk"},
        {"pokaz_kamen"}, {"droj_videlen_el"}, {"Droj_ot_Geroya"}, {"droj_ot_vzriva"}, {"ch_f_poyavlenie"},
        {"ch_f_poyavlenie_rom"}, {"g_debris_lock_%1%", 1, 10}, {"padenie_free_el_%1%", 0, 7},
        {"razlet_el_ot_bombi_u"}, {"razlet_el_ot_bombi_u_r"}, {"razlet_el_ot_bombi_d_r"}, {"razlet_el_ot_bombi_d"},
        {"razlet_el_ot_bombi_d_l"}, {"razlet_el_ot_bombi_u_l"}, {"kamen_vniz"}, {"molniya_move"}, {"molniya_popala"},
        {"vzriv_bomba"}, {"vzriv_megabomba"}, {"sunduk_show_left"}, {"sunduk_show_right"}, {"key_show_left"},
        {"key_show_right"}, {"sunduk_dis"}, {"key_dis"}, {"rom_otkriv_dver"}, {"moneta_fly"},
        {"rom_poyavl_moneta"}, {"zeus_padenie"}, {"rom_triger_load"}, {"rom_triger_expl"},
        {"rom_ugasan_trigera"}, {"ojivanie_yacheyki"}, {"poyavlenie_el_trigera"}, {"unichtojen_triger"},
        {"zamena_triger"}, {"sbitiy_kombo"}, {"spr_pri_sbit_kombo"}, {"pero_poyavlenie"}, {"pero_poyavlenie_rom"},
        {"g_hero_athena_fire"}, {"g_hero_poseidon_fire_blob"}, {"g_hero_cyclop_fire_fly"},
        {"g_hero_cyclop_fire_expl"}, {"g_hero_heracles_fire_fly"}, {"g_hero_heracles_fire_expl"},
        {"g_hero_prometheus_fire_fireball"}, {"g_hero_prometheus_fire_fireball_expl"},
    });
}

// Each id here must name a SOUNDS table whose first entry is a file path and whose second entry is
// 0.
std::vector<std::string> SoundIds() {
    return Expand({
        {"g_select_%1%", 1, 8}, {"g_chain_%1%", 1, 5}, {"g_chain_bonus"}, {"g_fall"}, {"g_hint"}, {"g_no_moves"},
        {"g_stone_down"}, {"g_lightning"}, {"g_lightning_delete"}, {"g_bomb_expl"}, {"g_black_chip_app"},
        {"g_coin_app"}, {"g_coin_fly"}, {"g_door_open"}, {"g_chest_show"}, {"g_chest_dis"}, {"g_chest_prize"},
        {"g_trigger_activate"}, {"g_trigger_cell_action"}, {"g_stone_destroy"}, {"g_lock_destroy"},
        {"g_monolith_1_destroy"}, {"g_monolith_2_destroy"}, {"g_megamonolith_destroy"}, {"g_black_chip_destroy"},
        {"g_hero_athena_fire_fly"}, {"g_hero_athena_fire_expl"}, {"g_hero_poseidon_fire_fly"},
        {"g_hero_poseidon_fire_expl"}, {"g_hero_cyclop_fire"}, {"g_hero_heracles_fire"}, {"g_hero_heracles_expl"},
        {"g_hero_prometheus_fire_fly_%1%", 1, 3}, {"g_hero_prometheus_fire_expl_%1%", 1, 3},
    });
}

// Reads a global of the engine's Lua state afresh on each call, so the tests always see the tables
// as the content left them.
Lua::StackValue Global(const char* name) { return Lua::GetEngineLuaState()->GetGlobal(name); }

// The images a node descriptor and its children show.
void CollectImages(const std::string& nodeId, std::vector<std::string>& images) {
    // A name that is not a table in NODES contributes nothing; the tests assert the top-level id
    // before calling, so this only quietly skips child names.
    const Lua::StackValue desc = Global("NODES").GetField(nodeId);
    if (!desc.IsTable()) return;
    const std::string image = desc.GetField("image").ToString();
    // A node without an image field adds no picture but its children are still visited.
    if (!image.empty()) images.push_back(image);
    const Lua::StackValue children = desc.GetField("children");
    // Lua arrays are 1-based, hence 1 to Length inclusive; the walk is depth first, so a parent's
    // image comes before its children's.
    for (int i = 1; i <= children.Length(); ++i) CollectImages(children.GetIndex(i).ToString(), images);
}

// gtest calls SetUpTestSuite once before the first test, so every test here reads the NODES, FX,
// SOUNDS, ATLAS and IMAGES globals of one started engine.
class FieldContent : public testsupport::EngineSuite {
protected:
    static void SetUpTestSuite() { StartSuite("", "field content"); }
};

}  // namespace

TEST_F(FieldContent, EveryNodeResolvesToAFieldPicture) {
    for (const std::string& id : NodeIds()) {
        // Stops at the first missing node, since the image lookups after it need a descriptor.
        ASSERT_TRUE(Global("NODES").GetField(id).IsTable()) << "no node [" << id << "]";
        // The node must also build, not only be described.
        EXPECT_TRUE(GetNode(id)) << id;
        std::vector<std::string> images;
        CollectImages(id, images);
        for (const std::string& image : images) {
            const Lua::StackValue desc = Global("IMAGES").GetField(image);
            // Each image a node or any of its children names must itself be described in IMAGES.
            ASSERT_TRUE(desc.IsTable()) << id << ": no image [" << image << "]";
            // One texture for what is blended, one for the glows: a board
            // batches by layer, not by picture.
            const std::string tex = desc.GetField("tex").ToString();
            EXPECT_TRUE(tex == "atlas_field" || tex == "atlas_field_glow") << id << " draws from " << tex;
            // The texture must also resolve to a non-zero handle.
            EXPECT_NE(0u, GetTextureHandle(tex, true)) << tex;
        }
    }
    // Any Error line logged while the nodes and images were resolved makes this vector non-empty
    // and fails the test with its text.
    EXPECT_EQ(std::vector<std::string>(), NewErrors());
}

TEST_F(FieldContent, EveryEffectEnds) {
    for (const std::string& id : FxIds()) {
        ASSERT_TRUE(Global("FX").GetField(id).IsTable()) << "no effect [" << id << "]";
        Fx fx(id, 100, 100, 500, 400);
        // Flights and one-shots within 10 s; the repeating ones within 90 s,
        // at rest (no turn, full size) when they stop.
        const int limit = kRepeating.count(id) ? 90 * 60 : 10 * 60;
        // The loop stops as soon as the effect finishes, so a short effect costs only a few steps.
        for (int frame = 0; frame < limit && !fx.IsFinished(); ++frame) fx.Update(1.0f / 60);
        EXPECT_TRUE(fx.IsFinished()) << id << " still runs";
        if (kRepeating.count(id)) {
            // A repeating effect must have restarted at least once before it ended, which shows it
            // did repeat.
            EXPECT_GT(fx.GetRestarts(), 0) << id;
            // Angle back at 0 and horizontal scale back at 1, each within 1e-4, is what "at rest"
            // means here.
            EXPECT_NEAR(0.0f, fx.GetAngle(), 1e-4f) << id;
            EXPECT_NEAR(1.0f, fx.GetHScale(), 1e-4f) << id;
        }
    }
    EXPECT_EQ(std::vector<std::string>(), NewErrors());
}

TEST_F(FieldContent, EverySoundHasItsFile) {
    for (const std::string& id : SoundIds()) {
        const Lua::StackValue desc = Global("SOUNDS").GetField(id);
        ASSERT_TRUE(desc.IsTable()) << "no sound [" << id << "]";
        // The first array entry is the file path; backslashes become slashes so std::filesystem
        // finds it on any platform.
        std::string file = desc.GetIndex(1).ToString();
        std::replace(file.begin(), file.end(), '\\', '/');
        std::error_code ec;
        // A sound file of 1000 bytes or fewer fails, together with the id and the path.
        EXPECT_GT(std::filesystem::file_size(file, ec), 1000u) << id << ": " << file;
        // A non-zero second entry fails, reported as an effect.
        EXPECT_EQ(0, desc.GetIndex(2).ToInt()) << id << " is an effect";
    }
}

TEST_F(FieldContent, AtlasPicturesDoNotOverlap) {
    for (const char* atlas : {"field", "field_glow"}) {
        // Each ATLAS entry holds the sheet's w and h and a pictures table keyed by picture name.
        const Lua::StackValue sheet = Global("ATLAS").GetField(atlas);
        ASSERT_TRUE(sheet.IsTable()) << atlas;
        const int w = sheet.GetField("w").ToInt(), h = sheet.GetField("h").ToInt();
        struct Rect {
            std::string name;
            int x, y, w, h;
        };
        std::vector<Rect> rects;
        const Lua::StackValue pictures = sheet.GetField("pictures");
        for (const std::string& name : pictures.GetKeys()) {
            const Lua::StackValue r = pictures.GetField(name);
            // A picture's array is read as {x, y, w, h}.
            rects.push_back({name, r.GetIndex(1).ToInt(), r.GetIndex(2).ToInt(), r.GetIndex(3).ToInt(),
                             r.GetIndex(4).ToInt()});
        }
        // Each unordered pair is checked once, since j starts past i.
        for (size_t i = 0; i < rects.size(); ++i) {
            const Rect& a = rects[i];
            // A picture must lie wholly inside the sheet: in a sheet 1024 wide, x = 1000 with w =
            // 30 ends at 1030 and fails.
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= w && a.y + a.h <= h) << atlas << "/" << a.name;
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& b = rects[j];
                // Two rectangles are apart when one ends at or before the other starts on either
                // axis; touching edges count as apart, e.g. a at x 0 with w 10 and b at x 10 gives
                // 0 + 10 <= 10.
                const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << atlas << ": " << a.name << " overlaps " << b.name;
            }
        }
    }
}

// A player who cannot tell the colours apart still tells every skin apart:
// the outlines of any two chips differ in many pixels.
TEST_F(FieldContent, ChipSkinsDifferInShape) {
    platform::Graphics* gfx = GetGraphics();
    const platform::TextureHandle tex = GetTextureHandle("atlas_field", true);
    ASSERT_NE(0u, tex);
    // Rows are indexed with the texture width as their stride, so pixel (x, y) sits at y * pitch +
    // x.
    const int pitch = gfx->TextureWidth(tex);
    // The lock is held across the reads of all 15 skins and released before the masks are
    // compared.
    const uint32_t* px = gfx->TextureLock(tex, true);
    ASSERT_NE(nullptr, px);
    std::vector<std::vector<bool>> masks;
    for (int s = 0; s <= 14; ++s) {
        // The skins are the images gf_chip_0 to gf_chip_14, each an x, y, w, h rectangle inside
        // atlas_field.
        const Lua::StackValue r = Global("IMAGES").GetField("gf_chip_" + std::to_string(s));
        ASSERT_TRUE(r.IsTable()) << s;
        const int x0 = r.GetField("x").ToInt(), y0 = r.GetField("y").ToInt();
        const int w = r.GetField("w").ToInt(), h = r.GetField("h").ToInt();
        std::vector<bool> mask;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) mask.push_back((px[(y0 + y) * pitch + x0 + x] >> 24) > 128);
        masks.push_back(mask);
    }
    gfx->TextureUnlock(tex);
    for (size_t a = 0; a < masks.size(); ++a) {
        for (size_t b = a + 1; b < masks.size(); ++b) {
            // Masks are compared pixel by pixel, so every skin must have the same size; the assert
            // stops before indexing past a shorter mask.
            ASSERT_EQ(masks[a].size(), masks[b].size());
            int differ = 0;
            // Counts the pixels where one outline covers and the other does not.
            for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i] ? 1 : 0;
            // 15 skins make 105 pairs, and each pair must differ in more than 150 pixels.
            EXPECT_GT(differ, 150) << "skins " << a << " and " << b << " have nearly the same outline";
        }
    }
}
