#include "game/field/g_level_loader.h"

#include <algorithm>
#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/field/g_element_kind.h"
#include "game/shell/lua_text.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kSource = "g_level_loader";
constexpr int kDoorTypes = 3;
constexpr int kTriggerHidesTargets = 1;

void Error(const boost::format& f) { P_LOG(p_engine::LOG_ERROR, kSource, f); }

// A row of a per-level table; throws the wrapper's error when the table or
// the row is missing, so that the caller names it.
StackValue Row(p_engine::Lua::State& config, const char* table, const std::string& id) {
    StackValue t = config.GetGlobal(table);
    if (!t.IsTable()) throw p_engine::Lua::Error(std::string("no table [") + table + "]");
    StackValue row = t.GetField(id);
    if (!row.IsTable()) throw p_engine::Lua::Error(std::string("no row in [") + table + "]");
    return row;
}

// A missing prize reads as zeros.
void ReadTriple(const StackValue& t, PrizeTriple& p) {
    if (!t.IsTable()) return;
    p.weight = LuaToInt(t.GetIndex(1));
    p.min = LuaToInt(t.GetIndex(2));
    p.max = LuaToInt(t.GetIndex(3));
}

void ReadPrizes(const StackValue& rec, _G_FIELD_ELEMENT& e) {
    ReadTriple(rec.GetField("score"), e.prize_score);
    ReadTriple(rec.GetField("gold"), e.prize_gold);
    ReadTriple(rec.GetField("spec"), e.prize_phoenix);
    ReadTriple(rec.GetField("time"), e.prize_time);
    ReadTriple(rec.GetField("coin"), e.prize_coins);
}

bool IsElementCode(int code) {
    return (code >= 0 && code <= 80) || (code >= kCodeBlackChipFirst && code <= kCodeBlackChipLast) ||
           code == kCodeMedallion;
}

// Whether record i can be applied at all; logs why not.
bool Acceptable(int i, int code, int x, int y, const FieldBoard& board, const StackValue& rec) {
    if (!InGrid(x, y)) {
        Error(boost::format("level file record %1% (element %2%): position (%3%, %4%) is outside the field; "
                            "skipped") %
              i % code % x % y);
        return false;
    }
    if (board.Cell(x, y).tile_layers < 0) {
        Error(boost::format("level file record %1% (element %2%): cell (%3%, %4%) is not part of the field; "
                            "skipped") %
              i % code % x % y);
        return false;
    }
    if (code >= 15 && code <= 80 && code != kCodeGem && code != kCodeStone && !IsPlaceableKind(code)) {
        Error(boost::format("level file record %1%: element %2% is no element kind; skipped") % i % code);
        return false;
    }
    if (code == EL_KEY || code == EL_DOOR) {
        const int type = LuaToInt(rec.GetField("tip_dver"));
        if (type < 1 || type > kDoorTypes) {
            Error(boost::format("level file record %1% (element %2%): tip_dver %3% is not 1 to 3; skipped") % i %
                  code % type);
            return false;
        }
    }
    return true;
}

void ReadTrigger(int i, const StackValue& rec, FieldBoard& board, _G_FIELD_ELEMENT& e) {
    e.trigger_effect = LuaToInt(rec.GetField("effect"));
    int element = LuaToInt(rec.GetField("el_vozd"));
    if (element == kCodeGem) element = EL_GEM;
    if (element == kCodeStone) element = EL_STONE;
    e.trigger_element = element;
    e.trigger_skin = LuaToInt(rec.GetField("cvet"));
    for (int j = 0; j < kCellCount; ++j) e.trigger_cell_x[j] = e.trigger_cell_y[j] = -1;
    e.trigger_cell_count = 0;

    const int count = LuaToInt(rec.GetField("kol_el"));
    if (count < 0 || count > kCellCount) {
        Error(boost::format("level file record %1%: kol_el %2% is not 0 to 176; the trigger has no targets") % i %
              count);
        return;
    }
    const StackValue cells = rec.GetField("cell");
    for (int j = 1; j <= count; ++j) {
        const StackValue c = cells.IsTable() ? cells.GetIndex(j) : cells;
        const int tx = c.IsTable() ? LuaToInt(c.GetIndex(1)) : -1;
        const int ty = c.IsTable() ? LuaToInt(c.GetIndex(2)) : -1;
        if (!c.IsTable() || !InGrid(tx, ty)) {
            Error(boost::format("level file record %1%: trigger target %2% (%3%, %4%) is outside the field; "
                                "skipped") %
                  i % j % tx % ty);
            continue;
        }
        const int n = e.trigger_cell_count++;
        e.trigger_cell_x[n] = tx;
        e.trigger_cell_y[n] = ty;
        if (e.trigger_effect == kTriggerHidesTargets) {
            _G_FIELD_CELL& t = board.Cell(tx, ty);
            t.exists = 0;
            t.appeared = 1;
        }
    }
}

void PlaceElementRecord(int i, int code, const StackValue& rec, FieldBoard& board, int x, int y,
                        const RandomSource& random) {
    _G_FIELD_CELL& c = board.Cell(x, y);
    _G_FIELD_ELEMENT& e = board.Element(x, y);

    if (code <= kMaxSkin) {
        e.kind = -1;
        e.skin = code;
        e.kind = board.KindOfSkin(code);
    } else if (code <= 80) {
        e.kind = code;
    } else if (code >= kCodeBlackChipFirst && code <= kCodeBlackChipLast) {
        e.skin = code - kCodeBlackChipFirst;
        e.kind = board.KindOfSkin(e.skin);
        if (e.kind != -1) e.is_black = 1;
    } else if (code == kCodeMedallion) {
        // Placed whatever an earlier record of the cell left.
        e.kind = EL_MEDALLION;
    }
    if (e.kind != -1) {
        e.present = 1;
        c.occupied = 1;
        e.fall_x = e.target_x = c.px;
        e.fall_y = e.target_y = c.py;
        e.falling = 0;
        e.fired = 0;
    }
    FieldBoard::ClearHits(e);

    switch (code) {
        case kCodeMedallion:
            e.kind = EL_MEDALLION;
            e.skin = -1;
            e.stone_variant = -1;
            break;
        case kCodeGem:
            e.kind = EL_GEM;
            e.gems_left = LuaToInt(rec.GetField("nom"));
            ++board.level_totals[TOTAL_GEMS];
            e.stone_variant = -1;
            break;
        case kCodeStone:
            e.kind = EL_STONE;
            e.stone_variant = random(0, 5);
            ++board.level_totals[TOTAL_STONES];
            break;
        default:
            e.stone_variant = -1;
            break;
    }
    if (code > kMaxSkin && code < kCodeBlackChipFirst) e.skin = -1;
    if (IsBombOrPattern(e.kind)) ++board.level_totals[TOTAL_BOMBS];

    if (code == EL_CHEST) {
        ReadPrizes(rec, e);
        ++board.level_totals[TOTAL_CHESTS];
    } else if (code == EL_TRIGGER) {
        ReadTrigger(i, rec, board, e);
    } else if (code == EL_KEY || code == EL_DOOR) {
        e.door_type = LuaToInt(rec.GetField("tip_dver"));
    }
}

// A later record that takes a monolith away (a lock, another monolith)
// takes it out of the totals as well, so that a task for all monoliths
// stays reachable.
void UncountMonolith(FieldBoard& board, const _G_FIELD_CELL& c) {
    if (c.monolith < 0) return;
    --board.level_totals[TOTAL_MONOLITHS];
    --board.monolith_count;
    if (c.gems != 0 && !c.megamonolith) --board.level_totals[TOTAL_GEMS];
}

void PlaceMonolith(int i, int code, const StackValue& rec, FieldBoard& board, int x, int y,
                   const RandomSource& random) {
    _G_FIELD_CELL& c = board.Cell(x, y);
    _G_FIELD_ELEMENT& e = board.Element(x, y);
    if (c.occupied) return;
    UncountMonolith(board, c);
    c.gems = 0;
    c.lock = 0;
    if (code == kCodeMegamonolith) {
        c.monolith = 0;
        c.megamonolith = 1;
    } else {
        c.monolith = code - kCodeMonolithFirst;
        c.megamonolith = 0;
        int gems = LuaToInt(rec.GetField("drag_kam"));
        if (gems < 0) {
            Error(boost::format("level file record %1%: drag_kam %2% is below 0; no gems are buried") % i % gems);
            gems = 0;
        }
        c.gems = gems;
        if (gems == 0) {
            e.monolith_variant = random(0, 3);
        } else {
            e.monolith_variant = gems + 2;
            ++board.level_totals[TOTAL_GEMS];
        }
        const StackValue chance = rec.GetField("ver_priza");
        e.prize_chance = chance.IsTable() ? LuaToInt(chance.GetIndex(1)) : 0;
        e.prize_range = chance.IsTable() ? LuaToInt(chance.GetIndex(2)) : 0;
        ReadPrizes(rec, e);
    }
    ++board.level_totals[TOTAL_MONOLITHS];
    ++board.monolith_count;
}

void PlaceOverlay(int i, int code, const StackValue& rec, FieldBoard& board, int x, int y,
                  const RandomSource& random) {
    _G_FIELD_CELL& c = board.Cell(x, y);
    if (code >= kCodeLockFirst && code <= kCodeLockLast) {
        UncountMonolith(board, c);
        c.monolith = -1;
        c.megamonolith = 0;
        c.lock = code - 90;
    } else if (code >= kCodeMonolithFirst && code <= kCodeMegamonolith) {
        PlaceMonolith(i, code, rec, board, x, y, random);
    } else if (code == kCodeFeather) {
        board.Element(x, y).has_feather = 1;
        ++board.level_totals[TOTAL_FEATHERS];
    }
}

}  // namespace

void ClearBoard(FieldBoard& b) {
    for (int& t : b.level_totals) t = 0;
    b.monolith_count = 0;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const int i = CellIndex(x, y);
            _G_FIELD_CELL& c = b.cells[i];
            _G_FIELD_ELEMENT& e = b.elements[i];
            c = _G_FIELD_CELL{};
            c.emptied = 1;
            c.removed_flag = 1;
            c.px = CellPixelX(b.start_x, x);
            c.py = CellPixelY(b.start_y, x, y);
            e = _G_FIELD_ELEMENT{};
            FieldBoard::ClearHits(e);
            for (int j = 0; j < kCellCount; ++j) e.trigger_cell_x[j] = e.trigger_cell_y[j] = -1;
            b.no_element_marks[i] = 0;
        }
    }
}

bool LoadLevelTables(p_engine::Lua::State& config, const std::string& levelId, FieldBoard& b,
                     const RandomSource& random) {
    const char* table = "levels_startxy";
    try {
        const StackValue xy = Row(config, table, levelId);
        b.start_x = LuaToInt(xy.GetIndex(1));
        b.start_y = LuaToInt(xy.GetIndex(2));

        table = "levels_chips";
        const StackValue chips = Row(config, table, levelId);
        int num = LuaToInt(chips.GetField("num"));
        if (num < 0 || num > kMaxChipColours) {
            const int held = std::clamp(num, 0, kMaxChipColours);
            Error(boost::format("level [%1%]: levels_chips num %2% is not 0 to 7; %3% colours are used") % levelId %
                  num % held);
            num = held;
        }
        b.chip_num = num;
        const StackValue skins = chips.GetField("skin");
        for (int i = 0; i < kMaxChipColours; ++i) b.chip_skins[i] = i < num ? LuaToInt(skins.GetIndex(i + 1)) : 0;

        table = "levels_ver";
        LoadSchedules(b.schedule, Row(config, table, levelId), num, random);
    } catch (const p_engine::Lua::Error& e) {
        Error(boost::format("level [%1%] not started: [%2%] cannot be read (%3%)") % levelId % table % e.what());
        return false;
    }
    return true;
}

bool LoadLevelFile(p_engine::Lua::State& file, FieldBoard& b, const RandomSource& random) {
    const char* what = "tiles";
    try {
        const StackValue tiles = file.GetGlobal("tiles");
        for (int y = 0; y < kRows; ++y) {
            const StackValue row = tiles.GetField((boost::format("yy_%i") % y).str());
            if (!row.IsTable()) throw p_engine::Lua::Error((boost::format("row yy_%1% is missing") % y).str());
            for (int x = 0; x < kColumns; ++x) {
                _G_FIELD_CELL& c = b.Cell(x, y);
                const int t = LuaToInt(row.GetIndex(x + 1));
                c.tile_layers = std::max(t - 1, -1);
                if (c.tile_layers >= 0) c.exists = 1;
                if (c.tile_layers > 0) ++b.level_totals[TOTAL_TILES];
            }
        }

        what = "predefined_element";
        const StackValue list = file.GetGlobal("predefined_element");
        const int n = list.IsTable() ? list.Length() : 0;
        for (int i = 1; i <= n; ++i) {
            const StackValue rec = list.GetIndex(i);
            const int code = LuaToInt(rec.GetField("element"));
            const StackValue pos = rec.GetField("pos");
            const int x = LuaToInt(pos.GetIndex(1));
            const int y = LuaToInt(pos.GetIndex(2));
            if (!Acceptable(i, code, x, y, b, rec)) continue;
            if (code == kCodeNoElement) {
                b.no_element_marks[CellIndex(x, y)] = 1;
                b.Element(x, y).kind = 0;
            } else if (IsElementCode(code)) {
                PlaceElementRecord(i, code, rec, b, x, y, random);
            } else {
                PlaceOverlay(i, code, rec, b, x, y, random);
            }
        }
    } catch (const p_engine::Lua::Error& e) {
        Error(boost::format("level file not loaded: [%1%] cannot be read (%2%)") % what % e.what());
        return false;
    }
    return true;
}

bool LoadLevel(p_engine::Lua::State& config, p_engine::Lua::State& levelFile, const std::string& levelId,
               FieldBoard& board, const RandomSource& random) {
    if (!LoadLevelTables(config, levelId, board, random)) return false;
    ClearBoard(board);
    return LoadLevelFile(levelFile, board, random);
}

void PutRandomChip(FieldBoard& b, int x, int y, const RandomSource& random) {
    _G_FIELD_CELL& c = b.Cell(x, y);
    _G_FIELD_ELEMENT& e = b.Element(x, y);
    e.fall_x = e.target_x = c.px;
    e.fall_y = e.target_y = c.py;
    c.occupied = 1;
    e.present = 1;
    e.falling = 0;
    e.fired = 0;
    e.stone_variant = -1;
    e.is_black = 0;
    e.door_type = 0;
    e.hero_struck = 0;
    e.zeus_pair = -1;
    e.zeus_flight_id = -1;
    FieldBoard::ClearHits(e);
    e.kind = random(0, b.chip_num);
    e.skin = b.chip_skins[std::clamp(e.kind, 0, kMaxChipColours - 1)];
}

void FillChips(FieldBoard& b, const RandomSource& random) {
    auto empty = [&](const _G_FIELD_CELL& c, int index) {
        return !c.occupied && c.monolith == -1 && b.no_element_marks[index] == 0;
    };
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const int i = CellIndex(x, y);
            const _G_FIELD_CELL& c = b.cells[i];
            if (!c.exists) continue;
            const _G_FIELD_ELEMENT& e = b.elements[i];
            if (c.occupied && e.kind == EL_TRIGGER && e.trigger_effect == kTriggerHidesTargets) {
                for (int j = 0; j < e.trigger_cell_count; ++j) {
                    const int tx = e.trigger_cell_x[j], ty = e.trigger_cell_y[j];
                    const _G_FIELD_CELL& t = b.Cell(tx, ty);
                    if (!t.exists && empty(t, CellIndex(tx, ty))) PutRandomChip(b, tx, ty, random);
                }
            }
            if (empty(c, i)) PutRandomChip(b, x, y, random);
        }
    }
}

}  // namespace game
