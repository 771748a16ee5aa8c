/*
 * Owns the single field state and the level start. Start resets the drag state, chains and effect
 * pools, and then Init loads the level into the board, fills in chips, creates the nodes of
 * everything placed, builds the borders and sets the per-level values. State creates the field on
 * first use, and Shutdown clears the node pools before freeing it. The remaining functions are
 * shared helpers: values read from the Lua table g_interface, node creation for tiles, elements,
 * locks, black chips and monoliths, mark groups, neighbour search and random cell picks.
 */
#include "game/field/g_gamefield.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_border_nodes.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_hero_powers.h"
#include "game/field/g_level_loader.h"
#include "game/level/g_int_med.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

constexpr const char* kSource = "g_gamefield";

// The mode passed to Start and returned by GetLevelMode; other code here reads
// _LEVEL_SESSION::levelMode instead.
std::string levelMode;

// Large and fixed: kept off every stack, made on first use.
FieldState* g_field = nullptr;

FieldState& TheField() {
    if (!g_field) g_field = new FieldState();
    return *g_field;
}

// One static callable around RandomInt, handed to both LoadLevel and FillChips.
const RandomSource& Random() {
    static const RandomSource random = [](int lo, int hi) { return RandomInt(lo, hi); };
    return random;
}


// Start steps S1 to S4: drag state, per-cell transient state, drag chain,
// pools.
void ResetForStart(FieldState& f) {
    f.chain_active = 0;
    f.chain_cell_count = 0;
    f.specials_running = 0;
    f.hero_power_active = 0;
    ClearMoveMarks();
    for (_G_DRAG_LINK& l : f.drag_chain) l.in_use = l.spare = 0;
    f.chain_length = 0;
    // A hint chain kept when the level before ended sits past the chains a
    // search frees; left there, the next board would hint and play the old
    // board's cells.
    for (int i = 0; i < kMaxChains; ++i) FreeChain(i);
    f.hint_chain = -1;
    f.effect_pool_3.Reset(5);
    f.effect_pool_6.Reset(6);
    f.effect_pool_4.Reset(7);
    f.effect_pool_8.Reset(9);
    f.effect_pool_7.Reset(8);
    f.effect_pool_1.Reset(10);
    f.effect_pool_2.Reset(17);
    f.effect_pool_5.Reset(18);
}

// The nodes of everything the level set-up put on the board.
void CreateSetUpNodes(FieldState& f) {
    FieldBoard& b = f.board;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = b.Cell(x, y);
            _G_FIELD_ELEMENT& e = b.Element(x, y);
            // A cell gets a tile only when tile_layers is 0 or more; a megamonolith gets its node
            // even when monolith is -1.
            if (c.tile_layers >= 0) CreateTileNode(x, y, c.tile_layers);
            if (c.lock > 0) CreateLockNode(x, y);
            if (c.monolith >= 0 || c.megamonolith) CreateMonolithNode(x, y);
            if (e.present) {
                // Each kind starts in a different place: a medallion at its target position, a
                // black chip at its cell, and any other element at its fall_x and fall_y.
                if (e.kind == EL_MEDALLION) {
                    const std::string& id = _G_INT_MED::pieceNodeId;
                    // Without a medal panel there is no piece to show.
                    e.node = id.empty() ? p_engine::CreatePlainNode() : p_engine::GetNode(id);
                    e.node->StartFx("nofx");
                    PlaceNode(e.node, e.target_x, e.target_y);
                    // Any medallion on the set-up board sets medalUnderWay.
                    _G_INT_MED::medalUnderWay = true;
                } else if (e.is_black) {
                    CreateBlackChipNode(x, y, true);
                    PlaceNode(e.node, c.px, c.py);
                } else {
                    CreateElementNode(x, y);
                    PlaceNode(e.node, e.fall_x, e.fall_y);
                }
            }
            // Every feathered element gets a fresh feather node at its cell's position.
            if (e.has_feather) {
                e.feather_node = p_engine::GetNode("pero");
                PlaceNode(e.feather_node, c.px, c.py);
            }
        }
    }
}

// Init step I10: the per-level members at their start values.
void SetStartValues(FieldState& f) {
    for (_G_FIELD_ELEMENT& e : f.board.elements) e.trigger_clock = 0;
    f.settle_pending = 1;
    f.hint_shown = f.chain_changed = 0;
    f.hint_clock = 0;
    f.removal_clock = 0;
    // Phase 3 matches no turn step in UpdateWith, so no step runs until something sets another
    // phase.
    f.turn_phase = 3;
    f.monolith_hits_pending = 0;
    f.last_scheduled_hit = 0;
    f.tile_hits_pending = 0;
    f.prizes_falling = f.chips_replaced = 0;
    f.blink_clock = f.tile_hint_clock = 0;
    f.chain_score_pending = 1;
    f.blow_old_chips = 1;
    f.combo = 0;
    f.last_chain_kind = -1;
    f.hero_power_active = f.hero_targeting = 0;
    f.chest_tip_clock = f.monolith_tip_clock = f.stone_tip_clock = 0;
    // The first tile hint waits for entry 1 of tip_tile_wavepause.
    f.tile_hint_pause = InterfaceArrayEntry("tip_tile_wavepause", 1);
    f.chain_skin = -1;
    f.chain_shaking = f.black_chip_pending = 0;
    f.chests_pending = f.doors_pending = 0;
    f.door_wait = 0;
    f.coins_landing = f.trigger_pending = 0;
    f.nomoves_state = f.nomoves_clock = 0;
    // blink_wave_done starts set, so the first blink wave comes kBlinkWavePause of allowed frames
    // after start.
    f.bottom_check_pending = f.blink_wave_done = 1;
    f.blink_wave_clock = 0;
    f.blinks_blocked = f.blinks_off = 0;
    f.fall_sound_clock = 0;
    f.fall_sound_lock = 0;
    f.coins_pending = f.coins_to_launch = 0;
    f.coin_launch_pending = 0;
    f.coin_launch_count = 0;
    f.coin_queue = 0;
    f.prize_counts = PrizeCounts{};
    f.collapse_taken = f.monolith_recount = 0;
    f.monolith_sound_count = 0;
    // Only bonus levels are played by clicking; every other level drags,
    // whatever the level before was.
    f.collapse_mode = _LEVEL_SESSION::levelMode == "bonus" && GameConfig().is_bonus_level_collapse ? 1 : 0;
    for (_G_FLIGHT_SLOT& s : f.chest_slots) s.used = 0;
    for (_G_FLIGHT_SLOT& s : f.key_slots) s.used = 0;
    for (_G_FLIGHT_SLOT& s : f.door_slots) s.used = 0;
    for (_G_FLIGHT_SLOT& s : f.coin_slots) s.used = 0;
    for (_G_ATTACHED_EFFECT& s : f.attached_effects) s.used = 0;
    for (_G_FALLING_PRIZE& p : f.falling_prizes) p.in_use = 0;
    for (_G_EMPTY_CELL& s : f.empty_cells) s.used = 0;
}

}  // namespace

int level_totals[kLevelTotalCount] = {};

FieldState& State() { return TheField(); }

// The reset runs before Init, so the previous level's chains and pools are gone before the new
// board loads.
bool Start(const std::string& mode) {
    levelMode = mode;
    ResetForStart(TheField());
    return Init();
}

bool Init() {
    FieldState& f = TheField();
    // The first chip blink waits a random time between the two entries of effect_chip_flash_time;
    // IdleWork draws a new pause after each blink.
    f.blink_pause = EffectRandomInt(InterfaceArrayEntry("effect_chip_flash_time", 1), InterfaceArrayEntry("effect_chip_flash_time", 2));
    ClearCells();
    LoadSelectionMarks();
    f.is_appearing = 0;
    // Hidden and busy until its chips have appeared: a level won or left
    // keeps its field shown, and the next one must not take input or run
    // its blinks before its own appearance.
    f.is_shown = f.is_idle = 0;
    f.fail_disappear_start = 0;
    f.is_disappearing = 0;
    f.board.monolith_count = 0;

    // If loading fails, the level totals are zeroed and Init returns false before any node is
    // made.
    const bool loaded = LoadLevel(GameConfigState(), _LEVEL_SESSION::LevelFileState(), _LEVEL_SESSION::levelId,
                                  f.board, Random());
    for (int i = 0; i < kLevelTotalCount; ++i) level_totals[i] = loaded ? f.board.level_totals[i] : 0;
    if (!loaded) return false;
    FillChips(f.board, Random());
    CreateSetUpNodes(f);
    BuildBorders(0, 0);

    // The drag chain is wiped in full here, whereas ClearDragChain stops at the first unused link.
    for (_G_DRAG_LINK& l : f.drag_chain) l = _G_DRAG_LINK{};
    f.chain_length = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const _G_FIELD_CELL& c = f.board.Cell(x, y);
            const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            // Set-up elements on occupied cells without a monolith get their effect replaced once
            // more.
            if (c.exists && c.occupied && c.monolith == -1 && e.node) e.node->StartFx("nofx");
        }
    }
    SetStartValues(f);
    return true;
}

void ClearCells() {
    FieldState& f = TheField();
    f.blow_old_chips = 1;
    for (int i = 0; i < kCellCount; ++i) {
        // Only the exists flags and element marks are cleared; the other cell data stays until the
        // level loader writes it.
        f.board.cells[i].exists = 0;
        f.board.no_element_marks[i] = 0;
    }
}

void LoadSelectionMarks() {
    FieldState& f = TheField();
    f.selection_mark_node = p_engine::GetNode("videlenniy");
    f.selection_mark_node_2 = p_engine::GetNode("videlenniy_2");
}

void ClearNodePools() {
    FieldState& f = TheField();
    f.node_pool_100.Clear();
    f.effect_pool_2.RemoveAll();
    f.effect_pool_5.RemoveAll();
    f.effect_pool_1.RemoveAll();
    f.effect_pool_3.RemoveAll();
    f.effect_pool_4.RemoveAll();
    f.effect_pool_8.RemoveAll();
    f.effect_pool_6.RemoveAll();
    f.effect_pool_7.RemoveAll();
    InterfacePool().RemoveAll();
}

void Shutdown() {
    // Does nothing before the first State call; afterwards the field is freed, so the next State
    // call builds a fresh one.
    if (!g_field) return;
    ClearNodePools();
    delete g_field;
    g_field = nullptr;
    levelMode.clear();
}

// Picks the lowest mark group with no marked cell; when every group is in use, mark_group stays 0.
void AllocMarkGroup() {
    FieldState& f = TheField();
    f.mark_group = 0;
    for (int g = 0; g < kMarkGroups; ++g) {
        bool used = false;
        for (int i = 0; i < kCellCount && !used; ++i) used = f.marks[i][g].marked;
        if (!used) {
            f.mark_group = g;
            return;
        }
    }
}

void ClearMarkGroups() {
    FieldState& f = TheField();
    for (auto& cell : f.marks)
        for (_G_MARK& m : cell) m.marked = 0;
    f.tile_hits_pending = 0;
}

void GetNeighbours(int x, int y, int kind, int mode) {
    FieldState& f = TheField();
    // The kind at the drag chain's last link is passed to the search, or -1 with no chain or when
    // that link is off the grid.
    int dragEndKind = -1;
    if (f.chain_length > 0 && f.chain_length <= kCellCount) {
        const _G_DRAG_LINK& end = f.drag_chain[f.chain_length - 1];
        if (InGrid(end.x, end.y)) dragEndKind = f.board.Element(end.x, end.y).kind;
    }
    FindNeighbours(f.board, x, y, kind, mode, dragEndKind, f.neighbours);
    // For a mode in range, the result is also copied into that mode's own list; other modes leave
    // only f.neighbours.
    if (mode >= 0 && mode < kNeighbourLists)
        for (int d = 0; d < kDirections; ++d) f.neighbour_lists[mode][d] = f.neighbours[d];
}

// Reads g_interface[key][index]. A missing table, a non-table entry or a Lua error logs an error
// and gives 0.
int InterfaceArrayEntry(const char* key, int index) {
    try {
        const p_engine::Lua::StackValue inter = GameConfigState().GetGlobal("g_interface");
        const p_engine::Lua::StackValue value = inter.IsTable() ? inter.GetField(key) : inter;
        if (value.IsTable()) return LuaToInt(value.GetIndex(index));
    } catch (const p_engine::Lua::Error&) {
    }
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("g_interface.%1% is not an array; 0 is used") % key);
    return 0;
}

void ClearMoveMarks() {
    FieldBoard& b = TheField().board;
    for (int i = 0; i < kCellCount; ++i) {
        _G_FIELD_CELL& c = b.cells[i];
        _G_FIELD_ELEMENT& e = b.elements[i];
        c.in_chain = c.lightning_hit = c.blown_away = 0;
        // A combo's strike is one move's: left set, later bolt hits in the
        // cell would pay the combo score.
        c.combo_marked = 0;
        c.monolith_hits = c.lock_hits = 0;
        // removed_flag is set, not cleared, on every cell.
        c.removed_flag = 1;
        for (uint8_t& ok : c.tile_hit_ok) ok = 0;
        e.fired = 0;
        e.chain_marked = 0;
        FieldBoard::ClearHits(e);
    }
}

// Collects every eligible cell into pick_cells in row order and returns one at random; with none,
// it returns a default CellXY.
CellXY PickRandomCell(const std::function<bool(const _G_FIELD_CELL&, const _G_FIELD_ELEMENT&)>& eligible) {
    FieldState& f = TheField();
    int count = 0;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (eligible(f.board.Cell(x, y), f.board.Element(x, y))) f.pick_cells[count++] = {x, y};
    return count ? f.pick_cells[RandomInt(0, count)] : CellXY{};
}

// Unlike InterfaceArrayEntry, a missing table or a Lua error gives 0 without logging.
int InterfaceValue(const char* key) {
    try {
        const p_engine::Lua::StackValue inter = GameConfigState().GetGlobal("g_interface");
        if (inter.IsTable()) return LuaToInt(inter.GetField(key));
    } catch (const p_engine::Lua::Error&) {
    }
    return 0;
}

void StartFxOn(const p_engine::NodePtr& node, const char* fxId) {
    if (node) node->StartFx(fxId);
}

void PlaceNode(const p_engine::NodePtr& node, int x, int y) {
    if (node) node->SetPosition(static_cast<float>(x), static_cast<float>(y), true);
}

void CreateTileNode(int x, int y, int layers) {
    _G_FIELD_CELL& c = TheField().board.Cell(x, y);
    c.tile_node = p_engine::GetNode(field::TileNodeId(layers));
    c.tile_select_node = p_engine::GetNode("videlenniy");
    PlaceNode(c.tile_node, c.px, c.py);
    PlaceNode(c.tile_select_node, c.px, c.py);
}

void CreateElementNode(int x, int y) {
    _G_FIELD_ELEMENT& e = TheField().board.Element(x, y);
    // A stone without a skin draws a random variant once and keeps it on the element, so later
    // node creation keeps the same look.
    if (e.skin < 0 && e.kind == EL_STONE && e.stone_variant == -1) e.stone_variant = EffectRandomInt(0, 5);
    ElementLook look;
    look.kind = e.kind;
    look.skin = e.skin;
    look.stone_variant = e.stone_variant;
    look.gems_left = e.gems_left;
    look.door_type = e.door_type;
    look.trigger_skin = e.trigger_skin;
    // gem_alt is set only when the profile is at chapter 0 with level_common 2.
    look.gem_alt = Profile().chapter == 0 && Profile().level_common == 2;
    const std::string id = ElementNodeId(look);
    // An empty node id leaves e.node as it was.
    if (!id.empty()) e.node = p_engine::GetNode(id);
    if (e.node) e.node->StartFx("nofx");
}

void CreateBlackChipNode(int x, int y, bool quiet) {
    FieldState& f = TheField();
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    e.node = p_engine::GetNode(field::BlackChipNodeId(e.skin));
    e.node->StartFx("ch_f_poyavlenie");
    // A quiet creation only starts the node's appearance effect; otherwise a pool effect at the
    // cell and a sound go with it.
    if (quiet) return;
    const _G_FIELD_CELL& c = f.board.Cell(x, y);
    f.effect_pool_1.AddAt(field::BlackChipAppearNodeId(e.skin), "ch_f_poyavlenie_rom", static_cast<float>(c.px),
                          static_cast<float>(c.py));
    p_engine::PlaySound("g_black_chip_app", -1000);
}

void CreateMonolithNode(int x, int y) {
    FieldState& f = TheField();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    c.monolith_node =
        p_engine::GetNode(field::MonolithNodeId(c.monolith, f.board.Element(x, y).monolith_variant, c.megamonolith));
    PlaceNode(c.monolith_node, c.px, c.py);
}

void UpdateMonolithNode(int x, int y) {
    FieldState& f = TheField();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    // A cell without a monolith keeps its node unchanged.
    if (c.monolith == -1) return;
    c.monolith_node = p_engine::GetNode(field::MonolithLevelNodeId(c.monolith, f.board.Element(x, y).monolith_variant));
    PlaceNode(c.monolith_node, c.px, c.py);
}

void CreateLockNode(int x, int y) {
    _G_FIELD_CELL& c = TheField().board.Cell(x, y);
    c.lock_node = p_engine::GetNode(field::LockNodeId(c.lock));
    c.lock_node->StartFx("nofx");
    PlaceNode(c.lock_node, c.px, c.py);
}

const std::string& GetLevelMode() { return levelMode; }

CellInfo GetCellInfo(int index) {
    CellInfo info;
    // An index outside the board returns a default CellInfo; for an unoccupied cell, kind is -1.
    if (index < 0 || index >= kCellCount) return info;
    const FieldState& f = TheField();
    const _G_FIELD_CELL& c = f.board.cells[index];
    info.exists = c.exists;
    info.px = c.px;
    info.py = c.py;
    info.tileLayers = c.tile_layers;
    info.kind = c.occupied ? f.board.elements[index].kind : -1;
    return info;
}

}  // namespace _G_GAMEFIELD
}  // namespace game
