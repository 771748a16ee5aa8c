/*
 * Runs a lightning bolt from a special's cell along one hex direction. LightningHit steps cell by
 * cell with StepInDirection and asks Walk::Visit whether the bolt ends there. Each struck cell
 * gets a hit time through RecordHitTime, placed stepMs after the previous one via the shared
 * State().last_scheduled_hit. That field is reset at the start of each bolt and read by the
 * delayed hit effects. A blocker (stone, lock, standing monolith, door, black chip) gets the bolt
 * drawn to it and stops the walk. Otherwise the bolt is drawn off the field using a negative code
 * pair that LaunchBolt maps back to a direction and angle. LightningDirections lists the
 * directions a special kind fires in.
 */
#include "game/field/g_lightning.h"

#include <cmath>

#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hex_grid.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// Per direction: bolt node, off-field code and angle, hit-effect node and
// its offset back towards the source.
struct BoltRow {
    const char* bolt;
    // A negative pair unique to each direction, recognised by LaunchBolt as a bolt leaving the
    // field.
    int codeX, codeY;
    float angle;
    const char* hitNode;
    int dx, dy;
};

const BoltRow kBolts[kDirections] = {
    {"molniya_u", -1, -2, 270, "molniya_popala_u", 0, 30},
    {"molniya_u_r", -2, -2, 330, "molniya_popala_u_r", -20, 20},
    {"molniya_d_r", -2, -3, 30, "molniya_popala_d_r", -20, -20},
    {"molniya_d", -1, -3, 90, "molniya_popala_d", 0, -30},
    {"molniya_d_l", -3, -3, 150, "molniya_popala_d_l", 20, -20},
    {"molniya_u_l", -3, -2, 210, "molniya_popala_u_l", 20, 20},
};

// A monolith stands while its hits have not passed its index. With index 2 and 2 hits it still
// stands; the third hit fells it.
bool StandingMonolith(const _G_FIELD_CELL& c) { return c.monolith >= 0 && c.monolith - c.monolith_hits >= 0; }

// Kinds a monolith, a megamonolith or a black coat absorbs a bolt over.
bool AbsorbingKind(int kind) { return kind < 40 && kind != EL_GEM && kind != EL_MEDALLION; }

struct Walk {
    int dir, sx, sy, step;

    void Schedule(int x, int y) const { RecordHitTime(State().last_scheduled_hit, step, sx, sy, x, y); }

    void BoltTo(int x, int y) const {
        FieldState& f = State();
        const _G_FIELD_CELL& s = f.board.Cell(sx, sy);
        const _G_FIELD_CELL& c = f.board.Cell(x, y);
        // The bolt starts at the source's first hit time.
        LaunchBolt(s.px, s.py, c.px, c.py, f.board.Element(sx, sy).hit_times[0]);
        f.specials_running = 1;
    }

    void HitEffect(int x, int y) const {
        const _G_FIELD_CELL& c = State().board.Cell(x, y);
        const BoltRow& row = kBolts[dir];
        const hgeVector at(float(c.px + row.dx), float(c.py + row.dy));
        const std::string node = row.hitNode;
        // node and at are captured by value because the effect runs later, at the most recently
        // scheduled hit time.
        _LEVEL_SESSION::DelayedCalls().Add([node, at] { SpawnFieldEffect(node, "molniya_popala", at); },
                                           State().last_scheduled_hit);
    }

    // The blocker takes its hit and the bolt ends there.
    void EndAt(int x, int y) const {
        BoltTo(x, y);
        // Scheduling first makes the hit effect fire at the blocker's own hit time.
        Schedule(x, y);
        HitEffect(x, y);
    }

    // True when the bolt ends at the cell.
    bool Visit(int x, int y) const {
        FieldState& f = State();
        _G_FIELD_CELL& c = f.board.Cell(x, y);
        const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
        if (!c.exists) {
            // A missing cell takes one step of time without a hit, keeping the bolt's pace across
            // gaps. A value of 0 means nothing is scheduled yet, so the step counts from the
            // source.
            f.last_scheduled_hit =
                f.last_scheduled_hit == 0 ? f.board.Element(sx, sy).hit_times[0] + step : f.last_scheduled_hit + step;
            return false;
        }
        if (e.trigger_hold) return false;
        const bool standing = StandingMonolith(c);
        const bool ordinary =
            e.kind <= 40 || e.kind == EL_KEY || (e.kind == EL_TRIGGER && e.trigger_skin == 15);
        if (!standing && !e.is_black && ordinary) {
            const bool settledStone = e.kind == EL_STONE && c.occupied;
            // A settled stone takes one hit and stops the bolt; once already in a chain, the bolt
            // passes it.
            if (settledStone && !c.in_chain) {
                BoltTo(x, y);
                c.in_chain = c.lightning_hit = 1;
                Schedule(x, y);
                HitEffect(x, y);
                return true;
            }
            if (!settledStone) {
                // lightning_hit is set only when this bolt first puts the cell into the chain.
                if (!c.in_chain) c.lightning_hit = 1;
                c.in_chain = 1;
                Schedule(x, y);
            }
            // A lock with strength left takes one hit and stops the bolt. For example, lock 2 with
            // 1 hit goes to 2 hits; the next bolt passes.
            if (c.lock > 0 && c.lock - c.lock_hits > 0) {
                ++c.lock_hits;
                BoltTo(x, y);
                HitEffect(x, y);
                return true;
            }
            return false;
        }
        if (standing && AbsorbingKind(e.kind)) {
            // A megamonolith absorbs the bolt without taking damage.
            if (!c.megamonolith) {
                ++c.monolith_hits;
                f.monolith_hits_pending = 1;
            }
            EndAt(x, y);
            return true;
        }
        if (e.kind == EL_DOOR) {
            EndAt(x, y);
            return true;
        }
        if (!standing && c.occupied && e.is_black && AbsorbingKind(e.kind)) {
            c.in_chain = c.lightning_hit = 1;
            EndAt(x, y);
            return true;
        }
        return false;
    }
};

}  // namespace

// Fills dirs from index 0 and returns how many were written; an unlisted kind gives 0.
int LightningDirections(int kind, int (&dirs)[6]) {
    int n = 0;
    auto add = [&](std::initializer_list<int> list) {
        for (int d : list) dirs[n++] = d;
    };
    switch (kind) {
        case EL_LIGHTNING_U: add({DIR_U}); break;
        case EL_LIGHTNING_U_R: add({DIR_U_R}); break;
        case EL_LIGHTNING_D_R: add({DIR_D_R}); break;
        case EL_LIGHTNING_D: add({DIR_D}); break;
        case EL_LIGHTNING_D_L: add({DIR_D_L}); break;
        case EL_LIGHTNING_U_L: add({DIR_U_L}); break;
        case EL_BON_U_R_D_L: add({DIR_U_R, DIR_D_L}); break;
        case EL_BON_U_D: add({DIR_U, DIR_D}); break;
        case EL_BON_D_R_U_L: add({DIR_D_R, DIR_U_L}); break;
        case EL_BON_KREST: add({DIR_U_R, DIR_D_R, DIR_D_L, DIR_U_L}); break;
        case EL_BON_VSE: add({DIR_U, DIR_U_R, DIR_D_R, DIR_D, DIR_D_L, DIR_U_L}); break;
        default: break;
    }
    return n;
}

void RecordHitTime(int base, int stepMs, int sx, int sy, int tx, int ty) {
    FieldState& f = State();
    const _G_FIELD_ELEMENT& source = f.board.Element(sx, sy);
    // For example, with the source's first hit at 500 and stepMs 100, the first target gets 600
    // and the next 700.
    const int t = base == 0 ? source.hit_times[0] + stepMs : f.last_scheduled_hit + stepMs;
    _G_FIELD_ELEMENT& target = f.board.Element(tx, ty);
    // Uses the first free slot. With all kHitSlots taken, nothing is recorded and
    // last_scheduled_hit keeps its value.
    for (int k = 0; k < kHitSlots; ++k) {
        if (target.hit_times[k] != -1) continue;
        target.hit_times[k] = t;
        f.last_scheduled_hit = t;
        if (source.kind >= EL_LIGHTNING_U && source.kind <= EL_BOMB) f.board.Cell(tx, ty).tile_hit_ok[k] = 1;
        return;
    }
}

hgeVector PointAtAngle(float x, float y, float angle) {
    // Degrees to radians; the end point lies 1000 pixels away, off the screen.
    const float rad = angle * 0.017453333f;
    return hgeVector(x + 1000.0f * std::cos(rad), y + 1000.0f * std::sin(rad));
}

void LaunchBolt(int x1, int y1, int x2, int y2, int delayMs) {
    const char* node = nullptr;
    hgeVector end{float(x2), float(y2)};
    // Both coordinates negative marks an off-field code rather than a cell position.
    if (x2 < 0 && y2 < 0) {
        for (const BoltRow& row : kBolts)
            if (row.codeX == x2 && row.codeY == y2) {
                node = row.bolt;
                end = PointAtAngle(float(x1), float(y1), row.angle);
            }
    } else {
        const int dx = x2 - x1, dy = y2 - y1;
        // The bolt picture follows the signs of dx and dy. With dy == 0 no node is chosen and no
        // bolt is drawn.
        if (dy < 0) node = dx == 0 ? kBolts[DIR_U].bolt : dx > 0 ? kBolts[DIR_U_R].bolt : kBolts[DIR_U_L].bolt;
        if (dy > 0) node = dx == 0 ? kBolts[DIR_D].bolt : dx > 0 ? kBolts[DIR_D_R].bolt : kBolts[DIR_D_L].bolt;
    }
    if (!node) return;
    _NODE_POOL_1000& pool = State().effect_pool_2;
    const int slot = pool.Find(pool.AddFromTo(node, "molniya_move", float(x1), float(y1), end.x, end.y));
    if (slot < 0 || !pool.node[slot] || !pool.node[slot]->GetFx()) return;
    pool.node[slot]->GetFx()->SetPause(float(delayMs), 0);
}

void LightningHit(int direction, int x, int y, int stepMs) {
    FieldState& f = State();
    _G_FIELD_ELEMENT& source = f.board.Element(x, y);
    // A source with no hit time is treated as hitting at 0 for this walk and restored afterwards.
    const bool restore = source.hit_times[0] == -1;
    if (restore) source.hit_times[0] = 0;
    // Reset, so the first target's time counts from the source.
    f.last_scheduled_hit = 0;
    const Walk walk{direction, x, y, stepMs};
    bool ended = false;
    for (CellXY c = StepInDirection(x, y, direction); !c.IsNone() && !ended; c = StepInDirection(c.x, c.y, direction))
        ended = walk.Visit(c.x, c.y);
    // No blocker stopped the bolt, so it is drawn leaving the field in its direction.
    if (!ended) {
        const _G_FIELD_CELL& s = f.board.Cell(x, y);
        LaunchBolt(s.px, s.py, kBolts[direction].codeX, kBolts[direction].codeY, source.hit_times[0]);
        f.specials_running = 1;
    }
    if (restore) source.hit_times[0] = -1;
}

}  // namespace _G_GAMEFIELD

void SpawnFieldEffect(const std::string& nodeId, const std::string& fxId, hgeVector position) {
    _G_GAMEFIELD::State().effect_pool_1.AddAt(nodeId, fxId, position.x, position.y);
}

}  // namespace game
