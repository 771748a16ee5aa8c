// City map benchmark: a grown city (21 of the 28 buildings bought, every
// other one idle, the other 7 on sale, three castle parts, 100 trees, 200
// men so all 20 houses stand) with the map interface in its buy mode over
// it, under the mouse that crosses it, so buildings, castle, museum, houses,
// inhabitants and the signs light up and the pop-up and captions show; over
// it the festival's celebration (rockets, kites, ribbons) and the castle's
// volley, started again whenever it has ended. The
// shipped inhabitant list is lengthened to 200 (its kinds repeated) in a
// copy of the content folder made of links, so every record walks. Prints
// the CPU time per frame of windows 29 and 3's passes (control, update, and
// render submission up to the backend) and the geometry calls per frame.
// Targets: 1.0 ms and 60 geometry calls.
//
// Usage: bench_city [content folder]   (default: "content" beside the program)
// Last line: "city: <ms> ms CPU per frame, <n> geometry calls per frame".
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/game_start.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_scene_manager.h"
#include "game/city/m_back.h"
#include "game/city/m_build.h"
#include "game/city/m_firework.h"
#include "game/city/m_houses.h"
#include "game/city/m_man.h"
#include "game/city/m_map.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"

using namespace game;

namespace {

constexpr long kFrames = 1200;
constexpr long kWarmUp = 60;

// The mouse goes round the city in ten seconds.
void MoveMouse(long frame) {
    const double a = static_cast<double>(frame) * 2 * 3.14159265 / 600.0;
    platform::CurrentHeadless()->MoveMouse(static_cast<float>(640 + 300 * std::cos(a)),
                                           static_cast<float>(420 + 250 * std::sin(a)));
}

namespace fs = std::filesystem;

constexpr int kInhabitants = 200;

// Links every entry of `from` into `to`, except the one named `keep`,
// which `to` gets as a real folder (or, at the last level, a file made by
// the caller).
bool LinkAllBut(const fs::path& from, const fs::path& to, const std::string& keep) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        if (e.path().filename() == keep) continue;
        fs::create_symlink(fs::absolute(e.path()), to / e.path().filename(), ec);
        if (ec) return false;
    }
    return !ec;
}

// Enters a copy of the current content folder whose inhabitant list holds
// 200 entries: the shipped list, then its entries again in order. The copy
// is links except the folders on the way to the list.
bool EnterContentWithFullCity(fs::path* made) {
    std::error_code ec;
    const fs::path content = fs::current_path();
    char pattern[] = "/tmp/bench_city_XXXXXX";
    if (!mkdtemp(pattern)) return false;
    const fs::path root = pattern;
    *made = root;
    const fs::path game = fs::path("data") / "game";
    if (!LinkAllBut(content, root, "data") || !LinkAllBut(content / "data", root / "data", "game") ||
        !LinkAllBut(content / game, root / game, "m_map") ||
        !LinkAllBut(content / game / "m_map", root / game / "m_map", "m_man.lua"))
        return false;
    std::ifstream in(content / game / "m_map" / "m_man.lua", std::ios::binary);
    if (!in) return false;
    std::stringstream script;
    script << in.rdbuf();
    script << "\ndo\n    local shipped = #different_man\n    for i = shipped + 1, " << kInhabitants
           << " do different_man[i] = different_man[(i - 1) % shipped + 1] end\nend\n";
    std::ofstream out(root / game / "m_map" / "m_man.lua", std::ios::binary);
    out << script.str();
    out.close();
    if (!out) return false;
    fs::current_path(root, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;
    fs::path copy;
    if (!EnterContentWithFullCity(&copy)) {
        std::fprintf(stderr, "the content copy with %d inhabitants could not be made\n", kInhabitants);
        if (!copy.empty()) fs::remove_all(copy);
        return 1;
    }

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kFrames + kWarmUp;
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 bench");
    bench::PrivateStorage storage;
    if (!storage.Use("bench_city")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return 2;
    }
    p_engine::Settings().screenWidth = 1024;
    p_engine::Settings().screenHeight = 768;

    double cpu = 0;
    long drawCalls = 0, measured = 0, frame = 0, inFlight = 0, volleys = 0;
    p_engine::SetFrameCallback([&] {
        if (frame > kWarmUp) {
            drawCalls += p_engine::GetGraphics()->DrawCallsLastFrame();
            ++measured;
        }
        MoveMouse(frame);
        if (!_M_MAP::CastleCeleb().active) {
            _M_MAP::StartCastleFireworks();
            ++volleys;
        }
        const _M_CITY_CELEB& celeb = _M_MAP::CityCeleb();
        for (int i = 0; i < _M_CITY_CELEB::kKites; ++i) inFlight += celeb.kite_used[i] + celeb.ribbon_used[i];
        for (int i = 0; i < _M_CITY_CELEB::kCityRockets; ++i) inFlight += celeb.firework_used[i];
        for (int i = 0; i < _M_CASTLE_CELEB::kRockets; ++i) {
            const RocketState state = _M_MAP::CastleCeleb().firework_state[i];
            inFlight += state == kRocketRising || state == kRocketBursting;
        }
        const double a = bench::ThreadCpuMs();
        _A3_MAP::Control();
        _M_MAP::Control();
        _A3_MAP::Update();
        _M_MAP::Update();
        // The scene's nodes (bursts, clouds, kites) age as the game's frame ages them.
        p_engine::UpdateScene();
        if (frame >= kWarmUp) cpu += bench::ThreadCpuMs() - a;
        ++frame;
        return false;
    });
    p_engine::SetRenderCallback([&] {
        const double a = bench::ThreadCpuMs();
        _M_MAP::Render();
        _A3_MAP::Render();
        if (frame > kWarmUp) cpu += bench::ThreadCpuMs() - a;
        return false;
    });
    if (!bench::StartGame()) return 1;
    _PROFILE& p = Profile();
    p.men = 200;
    p.gold = 600;
    p.is_show_tips = false;
    // The port (slots 4 and 5) stays on sale: a standing port hides the
    // tenth house. Slot 8 is bought in its place.
    for (int i = 0; i < kBuildSlots; ++i) {
        p.is_map_build[i] = (i % 4 != 0 && i != 5) || i == 8;
        p.is_map_build_work[i] = i % 2 == 0;
        p.is_build_open[i] = !p.is_map_build[i];
    }
    p.castle_upgrade = 3;
    p.castle_name[0] = "west_tower";
    p.castle_name[1] = "keep";
    p.castle_name[2] = "banners";
    _M_MAP::Init();
    _M_MAP::Start();
    _M_MAP::Open();
    _A3_MAP::Open();
    // The switch to the buy mode ends within the warm-up.
    _A3_MAP::OnBuild();
    _M_MAP::StartCelebration();

    p_engine::RunMainLoop();
    int housesShown = 0;
    for (int i = 0; i < CityHouses().house_count; ++i) housesShown += CityHouses().shown[i] ? 1 : 0;
    const int inhabitants = _M_MEN::Count();
    const int present = _M_MEN::Present();
    p_engine::EngineShutdown();
    std::error_code removed;
    fs::remove_all(copy, removed);

    int standing = 0;
    for (int i = 0; i < kBuildSlots; ++i) standing += BuildSlot(i).built ? 1 : 0;
    int onSale = 0;
    for (int i = 0; i < kBuildSlots; ++i) onSale += _A3_MAP::PlaceOpen(i) ? 1 : 0;
    std::printf("city benchmark: %ld frames (headless, 1024x768), %d standing, %d trees, %d houses shown, "
                "%d inhabitants (%d present), map interface in %s mode with %d buy places\n",
                kFrames, standing, CityTrees().Count(), housesShown, inhabitants, present,
                _A3_MAP::mode == _A3_MAP::kBuyMode ? "buy" : "main", onSale);
    if (housesShown != kMaxHouses || inhabitants != kInhabitants) {
        std::fprintf(stderr, "the city is not full: %d houses, %d inhabitants\n", housesShown, inhabitants);
        return 1;
    }
    std::printf("festival: %ld volleys, %.1f rockets, kites and ribbons in flight per frame\n", volleys,
                static_cast<double>(inFlight) / static_cast<double>(frame));
    std::printf("city: %.3f ms CPU per frame, %.1f geometry calls per frame\n", cpu / static_cast<double>(measured),
                static_cast<double>(drawCalls) / static_cast<double>(measured));
    return 0;
}
