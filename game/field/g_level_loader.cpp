/*
 * Builds a playable board from two Lua states: the shared config tables and one level file.
 * LoadLevel first reads the level's rows of start point, chip colours, schedules, hint wait and
 * falling-chest prizes. It then clears every cell and reads the file's tiles and
 * predefined_element records. That order matters because ClearBoard needs start_x and start_y for
 * pixel positions, and trigger checks need chip_num. Each record is validated by Acceptable, then
 * dispatched as a no-element mark, an element (PlaceElementRecord) or an overlay (PlaceOverlay),
 * counting level totals as it goes. Out-of-range numbers are clamped with an Error line. A wrapper
 * error aborts the load, naming the table being read. FillChips then puts random chips into the
 * remaining empty cells.
 */
#include "game/field/g_level_loader.h"

#include <algorithm>
#include <lua.hpp>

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
// Effect 1 makes its targets non-existent at load; effect 3 must name something TriggerCanPlace
// allows.
constexpr int kTriggerHidesTargets = 1;
constexpr int kTriggerReplaces = 3;
// Pictures: gems show 0..9, a monolith shows at most 6 buried gems, a cell
// has at most 5 gold layers.
constexpr int kMaxGemNumber = 9;
constexpr int kMaxBuriedGems = 6;
// A tile code t gives tile_layers t - 1. Code 0 makes no cell, and 6 gives the maximum of 5 gold
// layers.
constexpr int kMaxTileCode = 6;
// Prize amounts and weights are summed and paid into 32-bit counters: one
// prize stays far below the range however many are paid.
constexpr int kMaxPrize = 1000000;
// Where cell (0, 0) may lie: pixel sums over the grid stay small.
constexpr int kMaxStartXY = 4096;
// Wait in ms used when levels_hints_time gives no positive value.
constexpr int kDefaultHintsTime = 7000;
// Far more records than a level needs (a few per cell); a table whose length
// reads larger would keep the loader busy for ever.
constexpr int kMaxRecords = 2000;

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

// A missing prize reads as zeros. A weight or amount below 0 or beyond
// kMaxPrize is held to that range, with one Error line for the triple.
void ReadTriple(const StackValue& t, const std::string& where, const char* key, PrizeTriple& p) {
    // Reset first, so a missing table leaves all three values at zero.
    p = PrizeTriple{};
    if (!t.IsTable()) return;
    // Lua indices 1 to 3 are weight, min and max. For example, { -5, 10, 2000000 } becomes { 0,
    // 10, 1000000 } with one Error line.
    int v[3] = {LuaToInt(t.GetIndex(1)), LuaToInt(t.GetIndex(2)), LuaToInt(t.GetIndex(3))};
    bool held = false;
    for (int& n : v) {
        const int c = std::clamp(n, 0, kMaxPrize);
        held = held || c != n;
        n = c;
    }
    if (held)
        Error(boost::format("%1%: prize [%2%] is not 0 to %3%; held to { %4%, %5%, %6% }") % where % key % kMaxPrize %
              v[0] % v[1] % v[2]);
    p.weight = v[0];
    p.min = v[1];
    p.max = v[2];
}

// The key order matches out[]: score, gold, spec, time, coins. Only the coin key's name differs
// between callers ("coin" for records, "coins" for levels_chests).
void ReadPrizeKeys(const StackValue& rec, const std::string& where, const char* coinKey, PrizeTriple* (&out)[5]) {
    const char* keys[5] = {"score", "gold", "spec", "time", coinKey};
    for (int i = 0; i < 5; ++i) ReadTriple(rec.GetField(keys[i]), where, keys[i], *out[i]);
}

void ReadPrizes(int i, const StackValue& rec, _G_FIELD_ELEMENT& e) {
    // The "spec" triple is stored in prize_phoenix.
    PrizeTriple* out[5] = {&e.prize_score, &e.prize_gold, &e.prize_phoenix, &e.prize_time, &e.prize_coins};
    ReadPrizeKeys(rec, (boost::format("level file record %1%") % i).str(), "coin", out);
}

// An integer of a record held to lo..hi, with one Error line when it was not.
int ReadHeld(int i, const StackValue& rec, const char* key, int lo, int hi) {
    // For example, nom 12 with range 0 to 9 logs once and returns 9.
    const int v = LuaToInt(rec.GetField(key));
    const int held = std::clamp(v, lo, hi);
    if (held != v)
        Error(boost::format("level file record %1%: %2% %3% is not %4% to %5%; %6% is used") % i % key % v % lo % hi %
              held);
    return held;
}

// What an effect-3 trigger may put on its targets: a chip colour of the
// level, a gem, a stone, a monolith, or an element that needs nothing more
// (keys and doors need a type, triggers targets, medallions the medal).
bool TriggerCanPlace(int element, const FieldBoard& board) {
    // Chip colours are kinds 0 to chip_num - 1 here, not chip pictures.
    if (element >= 0 && element < board.chip_num) return true;
    if (element == EL_GEM || element == EL_STONE) return true;
    if (element >= kCodeMonolithFirst && element <= kCodeMonolithLast) return true;
    return IsPlaceableKind(element) && element != EL_KEY && element != EL_DOOR && element != EL_TRIGGER;
}

// The trigger's effect and element: a record that would put something
// unusable on its targets is refused. (A colour the level lacks is kept: no
// chain takes that trigger, but nothing breaks.)
bool TriggerAcceptable(int i, const StackValue& rec, const FieldBoard& board) {
    const int effect = LuaToInt(rec.GetField("effect"));
    if (effect < 0 || effect > kTriggerReplaces) {
        Error(boost::format("level file record %1%: trigger effect %2% is not 0 to 3; skipped") % i % effect);
        return false;
    }
    int element = LuaToInt(rec.GetField("el_vozd"));
    // Gem and stone codes are mapped to their kinds before the check, as ReadTrigger does; the
    // Error line prints the raw value.
    if (element == kCodeGem) element = EL_GEM;
    if (element == kCodeStone) element = EL_STONE;
    if (effect == kTriggerReplaces && !TriggerCanPlace(element, board)) {
        Error(boost::format("level file record %1%: trigger el_vozd %2% cannot be put on its targets; skipped") % i %
              LuaToInt(rec.GetField("el_vozd")));
        return false;
    }
    return true;
}

// Codes 0 to 80, the black-chip range and the medallion are placed as elements. Any other
// acceptable code except kCodeNoElement goes to PlaceOverlay.
bool IsElementCode(int code) {
    return (code >= 0 && code <= 80) || (code >= kCodeBlackChipFirst && code <= kCodeBlackChipLast) ||
           code == kCodeMedallion;
}

// Whether record i can be applied at all; logs why not.
bool Acceptable(int i, int code, int x, int y, const FieldBoard& board, const StackValue& rec) {
    // The grid check comes first, so board.Cell below is only indexed in range.
    if (!InGrid(x, y)) {
        Error(boost::format("level file record %1% (element %2%): position (%3%, %4%) is outside the field; "
                            "skipped") %
              i % code % x % y);
        return false;
    }
    // A negative tile_layers comes from a tiles code of 0, meaning no cell there.
    if (board.Cell(x, y).tile_layers < 0) {
        Error(boost::format("level file record %1% (element %2%): cell (%3%, %4%) is not part of the field; "
                            "skipped") %
              i % code % x % y);
        return false;
    }
    // Codes below 15 are chip pictures. From 15 to 80 a code is the kind itself, except the gem
    // and stone codes.
    if (code >= 15 && code <= 80 && code != kCodeGem && code != kCodeStone && !IsPlaceableKind(code)) {
        Error(boost::format("level file record %1%: element %2% is no element kind; skipped") % i % code);
        return false;
    }
    if (code == EL_KEY || code == EL_DOOR) {
        const int type = LuaToInt(rec.GetField("tip_dver"));
        // The neighbour filters read door_type 0 as "no door", so a key or door needs a type from
        // 1 to 3.
        if (type < 1 || type > kDoorTypes) {
            Error(boost::format("level file record %1% (element %2%): tip_dver %3% is not 1 to 3; skipped") % i %
                  code % type);
            return false;
        }
    }
    if (code == EL_TRIGGER) return TriggerAcceptable(i, rec, board);
    return true;
}

void ReadTrigger(int i, const StackValue& rec, FieldBoard& board, _G_FIELD_ELEMENT& e) {
    e.trigger_effect = LuaToInt(rec.GetField("effect"));
    int element = LuaToInt(rec.GetField("el_vozd"));
    if (element == kCodeGem) element = EL_GEM;
    if (element == kCodeStone) element = EL_STONE;
    e.trigger_element = element;
    e.trigger_skin = LuaToInt(rec.GetField("cvet"));
    // Clear all target slots, so an earlier trigger record on the same cell leaves no stale
    // targets.
    for (int j = 0; j < kCellCount; ++j) e.trigger_cell_x[j] = e.trigger_cell_y[j] = -1;
    e.trigger_cell_count = 0;

    const int count = LuaToInt(rec.GetField("kol_el"));
    // A bad count keeps the trigger on the board but gives it no targets.
    if (count < 0 || count > kCellCount) {
        Error(boost::format("level file record %1%: kol_el %2% is not 0 to 176; the trigger has no targets") % i %
              count);
        return;
    }
    const StackValue cells = rec.GetField("cell");
    for (int j = 1; j <= count; ++j) {
        // When "cell" is not a table, c is that non-table, and every target is logged and skipped.
        const StackValue c = cells.IsTable() ? cells.GetIndex(j) : cells;
        const int tx = c.IsTable() ? LuaToInt(c.GetIndex(1)) : -1;
        const int ty = c.IsTable() ? LuaToInt(c.GetIndex(2)) : -1;
        if (!c.IsTable() || !InGrid(tx, ty)) {
            Error(boost::format("level file record %1%: trigger target %2% (%3%, %4%) is outside the field; "
                                "skipped") %
                  i % j % tx % ty);
            continue;
        }
        // Only valid targets are stored, packed from slot 0. The count stays within kCellCount
        // because count was checked above.
        const int n = e.trigger_cell_count++;
        e.trigger_cell_x[n] = tx;
        e.trigger_cell_y[n] = ty;
        // Hidden targets keep their tile, and FillChips still puts a chip into each empty one.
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

    // A picture code takes the kind of that picture among the level's colours. The kind is -1 when
    // the level does not use the picture, and such an element is not made present.
    if (code <= kMaxSkin) {
        e.kind = -1;
        e.skin = code;
        e.kind = board.KindOfSkin(code);
    } else if (code <= 80) {
        e.kind = code;
    } else if (code >= kCodeBlackChipFirst && code <= kCodeBlackChipLast) {
        // A black chip is marked black only when its picture is one of the level's colours.
        e.skin = code - kCodeBlackChipFirst;
        e.kind = board.KindOfSkin(e.skin);
        if (e.kind != -1) e.is_black = 1;
    } else if (code == kCodeMedallion) {
        // Placed whatever an earlier record of the cell left.
        e.kind = EL_MEDALLION;
    }
    // Any element with a kind stands at rest at its cell's pixel position.
    if (e.kind != -1) {
        e.present = 1;
        c.occupied = 1;
        e.fall_x = e.target_x = c.px;
        e.fall_y = e.target_y = c.py;
        e.falling = 0;
        e.fired = 0;
    }
    // Hits are cleared for every record, even one that left no kind.
    FieldBoard::ClearHits(e);

    switch (code) {
        case kCodeMedallion:
            e.kind = EL_MEDALLION;
            e.skin = -1;
            e.stone_variant = -1;
            break;
        case kCodeGem:
            e.kind = EL_GEM;
            e.gems_left = ReadHeld(i, rec, "nom", 0, kMaxGemNumber);
            ++board.level_totals[TOTAL_GEMS];
            e.stone_variant = -1;
            break;
        case kCodeStone:
            e.kind = EL_STONE;
            // Stone picture variant drawn from random(0, 5).
            e.stone_variant = random(0, 5);
            ++board.level_totals[TOTAL_STONES];
            break;
        default:
            e.stone_variant = -1;
            break;
    }
    // Codes between the pictures and the black chips keep no picture; picture and black-chip codes
    // keep theirs.
    if (code > kMaxSkin && code < kCodeBlackChipFirst) e.skin = -1;
    // Counted after the switch, so the final kind is the one tested.
    if (IsBombOrPattern(e.kind)) ++board.level_totals[TOTAL_BOMBS];

    // The code is compared with kinds here, which works because codes 15 to 80 are the kinds
    // themselves.
    if (code == EL_CHEST) {
        ReadPrizes(i, rec, e);
        ++board.level_totals[TOTAL_CHESTS];
    } else if (code == EL_TRIGGER) {
        ReadTrigger(i, rec, board, e);
    } else if (code == EL_KEY || code == EL_DOOR) {
        // The type was already checked to be 1 to 3 by Acceptable.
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
    // Mirrors PlaceMonolith's counting: only an ordinary monolith with buried gems added a gem to
    // the totals.
    if (c.gems != 0 && !c.megamonolith) --board.level_totals[TOTAL_GEMS];
}

void PlaceMonolith(int i, int code, const StackValue& rec, FieldBoard& board, int x, int y,
                   const RandomSource& random) {
    _G_FIELD_CELL& c = board.Cell(x, y);
    _G_FIELD_ELEMENT& e = board.Element(x, y);
    // A monolith record on an occupied cell is dropped without an Error line, and the totals are
    // left as they were.
    if (c.occupied) return;
    // Replacing an earlier monolith of the cell uncounts it first, so the totals count it once.
    UncountMonolith(board, c);
    c.gems = 0;
    c.lock = 0;
    if (code == kCodeMegamonolith) {
        // A megamonolith takes index 0, holds no gems and reads no prizes.
        c.monolith = 0;
        c.megamonolith = 1;
    } else {
        c.monolith = code - kCodeMonolithFirst;
        c.megamonolith = 0;
        const int gems = ReadHeld(i, rec, "drag_kam", 0, kMaxBuriedGems);
        c.gems = gems;
        if (gems == 0) {
            e.monolith_variant = random(0, 3);
        } else {
            // The picture follows the gem count; for example, 4 buried gems give variant 6.
            e.monolith_variant = gems + 2;
            ++board.level_totals[TOTAL_GEMS];
        }
        const StackValue chance = rec.GetField("ver_priza");
        // ver_priza is { chance, range }; both are 0 when it is missing.
        e.prize_chance = chance.IsTable() ? LuaToInt(chance.GetIndex(1)) : 0;
        e.prize_range = chance.IsTable() ? LuaToInt(chance.GetIndex(2)) : 0;
        ReadPrizes(i, rec, e);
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
        // The lock strength is code - 90.
        c.lock = code - 90;
    } else if (code >= kCodeMonolithFirst && code <= kCodeMegamonolith) {
        PlaceMonolith(i, code, rec, board, x, y, random);
    } else if (code == kCodeFeather) {
        // The feather is set on whatever element the cell holds, of any kind.
        board.Element(x, y).has_feather = 1;
        ++board.level_totals[TOTAL_FEATHERS];
    }
}

}  // namespace

void ClearBoard(FieldBoard& b) {
    // Only the totals, the monolith count and the cells are reset. start_x and start_y must
    // already be read, because pixel positions come from them.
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

namespace {

// A start point far off the screen is held, so that no pixel sum overflows.
int ReadStart(const StackValue& xy, int index, const std::string& levelId) {
    const int v = LuaToInt(xy.GetIndex(index));
    // For example, 10000 becomes 4096 and the level still loads.
    const int held = std::clamp(v, -kMaxStartXY, kMaxStartXY);
    if (held != v)
        Error(boost::format("level [%1%]: levels_startxy[%2%] %3% is not %4% to %5%; %6% is used") % levelId % index %
              v % -kMaxStartXY % kMaxStartXY % held);
    return held;
}

// The colours: 1 to 7 of them, each a chip picture 0..14. A level asking for
// more colours than it names gets the ones it names; one without a colour,
// or with a picture that does not exist, is not played.
bool ReadChips(const StackValue& chips, const std::string& levelId, FieldBoard& b) {
    const StackValue skins = chips.GetField("skin");
    // Colours beyond kMaxChipColours in the skin table are ignored.
    const int named = skins.IsTable() ? std::min(skins.Length(), kMaxChipColours) : 0;
    int num = LuaToInt(chips.GetField("num"));
    if (num < 1 || named < 1) {
        Error(boost::format("level [%1%] not started: levels_chips has num %2% and %3% skins; no chip colour") %
              levelId % num % named);
        return false;
    }
    if (num > named) {
        Error(boost::format("level [%1%]: levels_chips num %2% is not 1 to %3% (the skins named); %3% colours are "
                            "used") %
              levelId % num % named);
        num = named;
    }
    // Slots past num are zeroed, so no earlier level's picture stays in them.
    for (int i = 0; i < kMaxChipColours; ++i) {
        b.chip_skins[i] = 0;
        if (i >= num) continue;
        const StackValue v = skins.GetIndex(i + 1);
        const int skin = LuaToInt(v);
        // Refuses a non-number, or a number such as 2.5 whose value differs from its integer
        // reading, and any picture outside 0 to kMaxSkin.
        if (v.Type() != LUA_TNUMBER || v.ToNumber() != skin || skin < 0 || skin > kMaxSkin) {
            Error(boost::format("level [%1%] not started: levels_chips skin %2% is no chip picture (0 to 14)") %
                  levelId % (i + 1));
            return false;
        }
        b.chip_skins[i] = skin;
    }
    // Set only after every picture has passed. A refused level leaves chip_num as it was.
    b.chip_num = num;
    return true;
}

// `levels_hints_time`: a missing row or a wait of 0 or less would search
// for a hint in every quiet frame.
int ReadHintsTime(p_engine::Lua::State& config, const std::string& levelId) {
    const StackValue t = config.GetGlobal("levels_hints_time");
    // A missing table or row reads as 0, so the default applies with a warning rather than an
    // error.
    const int ms = t.IsTable() ? LuaToInt(t.GetField(levelId)) : 0;
    if (ms > 0) return ms;
    P_LOG(p_engine::LOG_WARNING, kSource,
          boost::format("level [%1%]: levels_hints_time is %2%; the hint waits %3% ms") % levelId % ms %
              kDefaultHintsTime);
    return kDefaultHintsTime;
}

// `levels_chests`: the prizes of chests that fall in during play.
void ReadFallingChest(p_engine::Lua::State& config, const std::string& levelId, FieldBoard& b) {
    const StackValue t = config.GetGlobal("levels_chests");
    // A non-table t passes through as row and gives zero prizes below.
    const StackValue row = t.IsTable() ? t.GetField(levelId) : t;
    PrizeTriple* out[5] = {&b.chest_prizes[0], &b.chest_prizes[1], &b.chest_prizes[2], &b.chest_prizes[3],
                           &b.chest_prizes[4]};
    if (!row.IsTable()) {
        for (PrizeTriple* p : out) *p = PrizeTriple{};
        return;
    }
    ReadPrizeKeys(row, "level [" + levelId + "]: levels_chests", "coins", out);
}

// A map without a cell can never give a chain: the no-moves sequence would
// repeat for ever.
bool HasCells(const FieldBoard& b) {
    for (const _G_FIELD_CELL& c : b.cells)
        if (c.tile_layers >= 0) return true;
    return false;
}

}  // namespace

bool LoadLevelTables(p_engine::Lua::State& config, const std::string& levelId, FieldBoard& b,
                     const RandomSource& random) {
    // Updated before each step, so the catch can name the table whose read failed.
    const char* table = "levels_startxy";
    try {
        const StackValue xy = Row(config, table, levelId);
        b.start_x = ReadStart(xy, 1, levelId);
        b.start_y = ReadStart(xy, 2, levelId);

        table = "levels_chips";
        if (!ReadChips(Row(config, table, levelId), levelId, b)) return false;

        table = "levels_ver";
        // Read after ReadChips, because the schedules take the level's chip_num.
        LoadSchedules(b.schedule, Row(config, table, levelId), b.chip_num, random);

        table = "levels_hints_time";
        b.hints_time = ReadHintsTime(config, levelId);
        table = "levels_chests";
        ReadFallingChest(config, levelId, b);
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
            // Rows are named from yy_0; columns are read from Lua index 1.
            const StackValue row = tiles.GetField((boost::format("yy_%i") % y).str());
            if (!row.IsTable()) throw p_engine::Lua::Error((boost::format("row yy_%1% is missing") % y).str());
            for (int x = 0; x < kColumns; ++x) {
                _G_FIELD_CELL& c = b.Cell(x, y);
                int t = LuaToInt(row.GetIndex(x + 1));
                // For example, t = 1 makes a cell with no gold, and t = 3 gives tile_layers 2 and
                // adds one to TOTAL_TILES.
                if (t > kMaxTileCode) {
                    Error(boost::format("level file: tiles yy_%1%[%2%] is %3%; a cell has at most %4% gold layers") %
                          y % (x + 1) % t % (kMaxTileCode - 1));
                    t = kMaxTileCode;
                } else if (t < 0) {
                    Error(boost::format("level file: tiles yy_%1%[%2%] is %3%; no cell is made there") % y % (x + 1) %
                          t);
                    t = 0;
                }
                c.tile_layers = t - 1;
                if (c.tile_layers >= 0) c.exists = 1;
                if (c.tile_layers > 0) ++b.level_totals[TOTAL_TILES];
            }
        }
        // Checked before the records, which all need cells that exist.
        if (!HasCells(b)) {
            Error(boost::format("level file not loaded: [tiles] has no cell; no chain can be made"));
            return false;
        }

        what = "predefined_element";
        const StackValue list = file.GetGlobal("predefined_element");
        // A missing list reads as zero records.
        int n = list.IsTable() ? list.Length() : 0;
        if (n > kMaxRecords) {
            Error(boost::format("level file: predefined_element has %1% records; the first %2% are read") % n %
                  kMaxRecords);
            n = kMaxRecords;
        }
        // Records are applied in list order, so a later record on a cell builds on, or overrides,
        // what earlier ones set.
        for (int i = 1; i <= n; ++i) {
            const StackValue rec = list.GetIndex(i);
            const int code = LuaToInt(rec.GetField("element"));
            const StackValue pos = rec.GetField("pos");
            const int x = LuaToInt(pos.GetIndex(1));
            const int y = LuaToInt(pos.GetIndex(2));
            if (!Acceptable(i, code, x, y, b, rec)) continue;
            if (code == kCodeNoElement) {
                // The mark keeps the cell out of FillChips. The element's kind is set to 0, but it
                // is not made present.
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
    // A failure here returns before ClearBoard, leaving the board's cells untouched.
    if (!LoadLevelTables(config, levelId, board, random)) return false;
    ClearBoard(board);
    return LoadLevelFile(levelFile, board, random);
}

// Resets the door, black, stone and hit state as well, so no earlier element's traits stay with
// the new chip.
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
    // The clamp keeps the skin index inside chip_skins whatever value random returns.
    e.skin = b.chip_skins[std::clamp(e.kind, 0, kMaxChipColours - 1)];
}

void FillChips(FieldBoard& b, const RandomSource& random) {
    auto empty = [&](const _G_FIELD_CELL& c, int index) {
        // Empty means no occupant, no monolith and no no-element mark from the level file.
        return !c.occupied && c.monolith == -1 && b.no_element_marks[index] == 0;
    };
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const int i = CellIndex(x, y);
            const _G_FIELD_CELL& c = b.cells[i];
            // Non-existing cells are skipped here, including hidden trigger targets; those are
            // reached through their trigger below.
            if (!c.exists) continue;
            const _G_FIELD_ELEMENT& e = b.elements[i];
            if (c.occupied && e.kind == EL_TRIGGER && e.trigger_effect == kTriggerHidesTargets) {
                for (int j = 0; j < e.trigger_cell_count; ++j) {
                    const int tx = e.trigger_cell_x[j], ty = e.trigger_cell_y[j];
                    const _G_FIELD_CELL& t = b.Cell(tx, ty);
                    // Only hidden, empty targets get a chip, so a target brought back by its
                    // trigger holds one. The coordinates were grid-checked in ReadTrigger.
                    if (!t.exists && empty(t, CellIndex(tx, ty))) PutRandomChip(b, tx, ty, random);
                }
            }
            if (empty(c, i)) PutRandomChip(b, x, y, random);
        }
    }
}

}  // namespace game
