/*
 * Puts break debris on screen. Each Break call throws its row's fragments and burst into effect
 * pool 1 at the cell's pixel centre, then plays the row's sound. BreakMonolith differs: it reads
 * the level off the cell and asks MonolithBreakSounds whether to sound.
 */
#include "game/field/g_debris_nodes.h"

#include "engine/p_sound.h"
#include "game/field/g_debris.h"
#include "game/field/g_gamefield.h"
#include "game/shell/game_time.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// The fragments (and burst) of one break into effect pool 1 at the cell's
// centre; the sound is the caller's.
void Throw(int x, int y, const field::DebrisBreak& row) {
    if (!InGrid(x, y)) return;
    FieldState& f = State();
    const _G_FIELD_CELL& c = f.board.Cell(x, y);
    const float px = static_cast<float>(c.px), py = static_cast<float>(c.py);
    for (const field::DebrisFragment& piece : field::DrawDebris(row, EffectRandomInt))
        f.effect_pool_1.AddAt(piece.node, piece.fx, px, py);
    if (row.burstNode) f.effect_pool_1.AddAt(row.burstNode, "", px, py);
}

void Break(int x, int y, const field::DebrisBreak& row) {
    Throw(x, y, row);
    // The sound plays even when Throw returned early for a cell outside the grid.
    p_engine::PlaySound(row.sound, -1000);
}

}  // namespace

void BreakStone(int x, int y) { Break(x, y, field::StoneBreak()); }
void BreakLock(int x, int y) { Break(x, y, field::LockBreak()); }
void BreakMegaMonolith(int x, int y) { Break(x, y, field::MegaMonolithBreak()); }
void BreakBlackChip(int x, int y) { Break(x, y, field::BlackChipBreak()); }

void BreakMonolith(int x, int y) {
    if (!InGrid(x, y)) return;
    FieldState& f = State();
    // The level is read at this call, so the caller must break the monolith before lowering its
    // level.
    const field::DebrisBreak* row = field::MonolithBreak(f.board.Cell(x, y).monolith);
    if (!row) return;
    Throw(x, y, *row);
    // hit_times[0] is the element's first scheduled hit, and `monolith_sound_count` is the shared
    // ration counter.
    if (field::MonolithBreakSounds(f.board.Element(x, y).hit_times[0], f.hero_power_active, f.monolith_sound_count))
        p_engine::PlaySound(row->sound, -1000);
}

}  // namespace _G_GAMEFIELD
}  // namespace game
