// Field benchmark: a full 16x11 board (176 cells: stones, monoliths, locks,
// black coats and gold tiles among the chips, every border of its outline)
// played chain after chain for 1,200 frames of 33 ms after a warm-up. Each
// turn drags the field's hint chain one cell a frame and lets it go, a chip
// beside it coated black so that the release breaks a coat; the frames
// measured hold removals with their debris, chip blinks and falling refills
// as well as the waits for input.
//
// Measured per frame, in CPU time of this thread: the field's update (input,
// the frame update and the scene pass of its pools) and its render
// submission (the draw order walked and every quad handed to the headless
// backend). The headless backend rasterises a frame only when its pixels are
// read, and this program never reads them, so the software rasteriser's
// pixel work is not in the figure. Also counted: geometry calls per frame.
//
// Usage: bench_field [content folder]   (default: "content" beside the program)
// Last line: "field: <ms> ms CPU per frame, <n> geometry calls per frame".
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_scene_manager.h"
#include "engine/p_texture.h"
#include "game/field/g_board_text.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_input.h"
#include "game/field/g_field_update.h"
#include "game/field/g_gamefield.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "platform/graphics.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

constexpr long kWarmUp = 120;
constexpr long kFrames = 1200;
constexpr int kFrameMs = 33;
constexpr const char* kLevelId = "bench_field";

// Every cell exists; obstacles spread over the board so that chains break
// some of them, bolts and bombs others.
const char* const kBoard =
    ". . s . . L2 . . M1 . . . s . . .\n"
    ". M0 . . * . . +2 . . L1 . . M2 . .\n"
    ". . . b . . +1 . . * . . . . s .\n"
    "L1 . . . . M1 . . . . +2 . M0 . . .\n"
    ". . +1 . s . . L3 . . . . * . . L1\n"
    ". * . . . . . . . M2 . . . . +1 .\n"
    ". . . M0 . . +2 . . . s . . L2 . .\n"
    "s . . . . * . . . L1 . . +1 . . .\n"
    ". . L2 . . . . M1 . . . * . . . M0\n"
    ". +1 . . s . . . . +2 . . . L1 . .\n"
    ". . . . . . . . . . . . . . . .\n";

// The bench board as a level of its own, with the tables of a shipped one.
bool StartBoard(const std::filesystem::path& dir) {
    std::string error;
    const std::string source = BoardTextToLevelFile(kBoard, {0, 1, 2, 3, 4}, "", &error);
    if (source.empty()) {
        std::fprintf(stderr, "bench board: %s\n", error.c_str());
        return false;
    }
    const std::filesystem::path file = dir / "bench_field.lua";
    std::ofstream(file) << source;
    if (GameConfigState().DoString(
            "for name, rows in pairs(_G) do\n"
            "  if type(name) == 'string' and name:sub(1, 7) == 'levels_' and type(rows) == 'table' then\n"
            "    rows.bench_field = rows.level_0_reserve_01\n"
            "  end\n"
            "end\n"
            "levels_startxy.bench_field = { 107, 58 }\n"
            "levels_chips.bench_field = { num = 5, skin = { 0, 1, 2, 3, 4 } }\n",
            "bench rows") != 0)
        return false;
    namespace S = _LEVEL_SESSION;
    S::levelId = kLevelId;
    S::levelMode = "normal";
    S::background = "g_back_meadow";
    S::LevelFileState().Reset();
    if (S::LevelFileState().DoFile(file.string()) != 0) return false;
    if (!F::Start(S::levelMode)) return false;
    // Shown at once, as after its appearance.
    for (_G_FIELD_CELL& c : F::State().board.cells)
        if (c.tile_layers >= 0) c.appeared = 1;
    F::State().is_shown = 1;
    return true;
}

// A plain chip beside the chain takes a black coat (as the level's
// black-chip schedule puts them), so that every release breaks one and
// throws its debris however many obstacles the board has left.
void CoatBeside(const std::vector<CellXY>& chain) {
    F::FieldState& f = F::State();
    for (const CellXY& link : chain) {
        for (int d = 0; d < kDirections; ++d) {
            const CellXY n = StepInDirection(link.x, link.y, d);
            if (n.IsNone()) continue;
            _G_FIELD_CELL& c = f.board.Cell(n.x, n.y);
            _G_FIELD_ELEMENT& e = f.board.Element(n.x, n.y);
            if (!c.exists || !c.occupied || e.skin < 0 || e.is_black || c.lock || c.monolith >= 0) continue;
            if (std::find(chain.begin(), chain.end(), n) != chain.end()) continue;
            e.is_black = 1;
            F::CreateBlackChipNode(n.x, n.y, true);
            F::PlaceNode(e.node, c.px, c.py);
            return;
        }
    }
}

// The pointer of the drag under way: one cell a frame, then the release.
struct Player {
    std::deque<CellXY> path;
    long chains = 0;

    F::PointerInput Next() {
        F::PointerInput in;
        in.frameMs = kFrameMs;
        in.x = in.y = -100;
        if (path.empty() && fieldplay::WaitsForInput()) {
            F::FindChains(0);
            if (F::State().chains_found > 0 && F::State().hint_shown) {
                const std::vector<CellXY> cells = fieldplay::PathThroughChain(F::State().hint_chain);
                path.assign(cells.begin(), cells.end());
                // The last cell again: held over, then let go.
                if (!cells.empty()) path.push_back(cells.back());
                CoatBeside(cells);
            }
        }
        if (path.empty()) return in;
        const _G_FIELD_CELL& c = F::State().board.Cell(path.front().x, path.front().y);
        in.x = c.px;
        in.y = c.py;
        path.pop_front();
        in.down = !path.empty();
        in.released = path.empty();
        if (in.released) ++chains;
        return in;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "tollamir_bench_field";
    std::error_code ec;
    std::filesystem::create_directories(scratch, ec);

    platform::HeadlessOptions opt;
    opt.frameSeconds = kFrameMs / 1000.0f;
    opt.maxFrames = kWarmUp + kFrames + 1;
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 field bench");
    bench::PrivateStorage storage;
    if (!storage.Use("bench_field")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return 2;
    }
    p_engine::Settings().screenWidth = 1024;
    p_engine::Settings().screenHeight = 768;

    Player player;
    double update = 0, render = 0;
    long frame = 0, measured = 0, drawCalls = 0, debrisFrames = 0, fallFrames = 0, blinkFrames = 0;
    p_engine::SetFrameCallback([&] {
        if (frame > kWarmUp) {
            drawCalls += p_engine::GetGraphics()->DrawCallsLastFrame();
            ++measured;
        }
        const F::PointerInput in = player.Next();
        const double a = bench::ThreadCpuMs();
        F::ControlWith(in);
        F::UpdateWith(kFrameMs);
        p_engine::UpdateScene();
        if (frame >= kWarmUp) update += bench::ThreadCpuMs() - a;
        if (frame >= kWarmUp) {
            int debris = 0;
            for (int i = 0; i < _NODE_POOL_1000::kSize; ++i)
                debris += F::State().effect_pool_1.active[i] &&
                          F::State().effect_pool_1.node[i]->GetName().rfind("oskolok_", 0) == 0;
            debrisFrames += debris > 0;
            int blinks = 0;
            for (bool active : F::State().effect_pool_8.active) blinks += active;
            blinkFrames += blinks > 0;
            fallFrames += F::SomethingFalls();
        }
        ++frame;
        return false;
    });
    p_engine::SetRenderCallback([&] {
        const double a = bench::ThreadCpuMs();
        F::Render();
        if (frame > kWarmUp) render += bench::ThreadCpuMs() - a;
        return false;
    });
    if (!p_engine::EngineInit(nullptr)) {
        std::fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    LoadSharedConfigs();
    if (!InitGame() || !StartBoard(scratch)) {
        std::fprintf(stderr, "the bench board did not start\n");
        p_engine::EngineShutdown();
        return 1;
    }
    p_engine::LoadTextureGroup(0);
    p_engine::SeedRandom(7);
    p_engine::RunMainLoop();
    p_engine::EngineShutdown();
    std::filesystem::remove_all(scratch, ec);

    const double frames = static_cast<double>(kFrames);
    std::printf("field: %ld chains in %ld frames; debris in flight in %ld frames, chips falling in %ld, "
                "blinking in %ld\n",
                player.chains, kFrames, debrisFrames, fallFrames, blinkFrames);
    std::printf("field: update %.3f ms + render submission %.3f ms per frame\n", update / frames, render / frames);
    std::printf("field: %.3f ms CPU per frame, %.1f geometry calls per frame\n", (update + render) / frames,
                measured ? static_cast<double>(drawCalls) / static_cast<double>(measured) : 0.0);
    return 0;
}
