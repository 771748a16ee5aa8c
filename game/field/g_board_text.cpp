/*
 * Converts between the text board notation and level data. BoardTextToLevelFile splits the text
 * into whitespace tokens, and ParseToken turns each token into a tile code and Lua element
 * records; the result is a `tiles` table followed by a `predefined_element` list. The other
 * direction reads a loaded FieldBoard: CellToken builds a token from a cell and its element,
 * BoardToText lays the tokens out in padded columns, and DescribeBoard adds position, colours,
 * totals and spawn schedules. Both directions share kColourLetters and the same modifier order.
 */
#include "game/field/g_board_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

#include "game/field/g_element_kind.h"

namespace game {
namespace {

// A letter's position in this string is the colour slot when parsing and the chip kind when
// dumping.
constexpr char kColourLetters[] = "RGBYPCW";

// One cell's parse result; a default spec is a missing cell, which writes tile 0.
struct CellSpec {
    bool exists = false;
    int tile = 1;  // the `tiles` code
    std::vector<std::string> records;
};

// Builds one Lua element record; `extra` must start with a comma, as every caller's does.
std::string Record(int code, int x, int y, const std::string& extra = "") {
    std::ostringstream s;
    s << "{ element = " << code << ", pos = { " << x << ", " << y << " }" << extra << " }";
    return s.str();
}

// Reads the digits at `i`; false when there are none.
bool Number(const std::string& t, size_t& i, int* n) {
    size_t start = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == start) return false;
    *n = std::stoi(t.substr(start, i - start));
    return true;
}

bool ParseToken(const std::string& t, int x, int y, const std::vector<int>& skins, CellSpec* cell) {
    cell->exists = t != "#";
    if (!cell->exists) return true;
    size_t i = 0;
    int n = 0;
    int base = -1;  // element code of the base, -1 none
    const char c = t[0];
    if (c == '.') {
        i = 1;
    } else if (c == '_') {
        cell->records.push_back(Record(kCodeNoElement, x, y));
        i = 1;
    } else if (const char* p = std::strchr(kColourLetters, c); p && c) {
        // Reached only for a non-zero c, since strchr also matches the terminator; the slot is the
        // letter's position in kColourLetters.
        const size_t slot = static_cast<size_t>(p - kColourLetters);
        // A slot beyond the given skins fails the token: with skins {3, 5}, 'B' fails.
        if (slot >= skins.size()) return false;
        base = skins[slot];
        i = 1;
    } else if (c == 'b' || c == 's' || c == 'c' || c == 'm' || c == 'x') {
        base = c == 'b' ? EL_BOMB : c == 's' ? kCodeStone : c == 'c' ? EL_CHEST : c == 'm' ? kCodeMedallion : EL_COMBO;
        i = 1;
    } else if (c == 'g' || c == 'k' || c == 'd' || c == 'T' || c == 'e') {
        // These tokens push their own record at once and leave base at -1, so '*' never changes
        // them; for 'e' the number is the element code itself.
        i = 1;
        if (!Number(t, i, &n)) return false;
        std::string extra;
        if (c == 'g') extra = ", nom = " + std::to_string(n);
        if (c == 'k' || c == 'd') extra = ", tip_dver = " + std::to_string(n);
        if (c == 'T') extra = ", cvet = " + std::to_string(n) + ", effect = 0, kol_el = 0";
        const int code = c == 'g' ? kCodeGem : c == 'k' ? EL_KEY : c == 'd' ? EL_DOOR : c == 'T' ? EL_TRIGGER : n;
        cell->records.push_back(Record(code, x, y, extra));
    }
    bool black = false;
    std::vector<std::string> overlays;
    // Modifiers come in any order. An unknown letter, a letter missing its digits, or the dumps'
    // '~' fails the whole token.
    while (i < t.size()) {
        const char m = t[i++];
        if (m == '*') {
            black = true;
        } else if (m == '^') {
            overlays.push_back(Record(kCodeFeather, x, y));
        } else if (m == 'L' && Number(t, i, &n)) {
            overlays.push_back(Record(90 + n, x, y));
        } else if (m == 'M' && i < t.size() && t[i] == 'M') {
            // 'MM' is tested before 'M<n>', so the second M is not read as missing digits.
            ++i;
            overlays.push_back(Record(kCodeMegamonolith, x, y));
        } else if (m == 'M' && Number(t, i, &n)) {
            overlays.push_back(Record(kCodeMonolithFirst + n, x, y));
        } else if (m == '+' && Number(t, i, &n)) {
            // The tile code is layers plus one: '+2' writes 3, a plain cell writes 1 and a missing
            // cell 0.
            cell->tile = n + 1;
        } else {
            return false;
        }
    }
    // The black coat shifts only colour codes up to kMaxSkin, so a black bomb keeps its code.
    // Records come out in this order: the '_' marker or typed element, then the base, then the
    // overlays.
    if (base >= 0) cell->records.push_back(Record(black && base <= kMaxSkin ? base + kCodeBlackChipFirst : base, x, y));
    cell->records.insert(cell->records.end(), overlays.begin(), overlays.end());
    return true;
}

std::string KindToken(const _G_FIELD_ELEMENT& e) {
    // A chip with a skin prints the letter at its kind's position.
    if (e.skin >= 0 && IsChipKind(e.kind)) return std::string(1, kColourLetters[e.kind]);
    switch (e.kind) {
        case EL_BOMB: return "b";
        case EL_STONE: return "s";
        case EL_CHEST: return "c";
        case EL_MEDALLION: return "m";
        case EL_COMBO: return "x";
        case EL_GEM: return "g" + std::to_string(e.gems_left);
        case EL_KEY: return "k" + std::to_string(e.door_type);
        case EL_DOOR: return "d" + std::to_string(e.door_type);
        case EL_TRIGGER: return "T" + std::to_string(e.trigger_skin);
        default: return "e" + std::to_string(e.kind);
    }
}

}  // namespace

std::string BoardTextToLevelFile(const std::string& board, const std::vector<int>& skins,
                                 const std::string& extraRecords, std::string* error) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(board);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream tokens(line);
        std::vector<std::string> row;
        // Blank lines are dropped, so they do not count as rows.
        for (std::string t; tokens >> t;) row.push_back(t);
        if (!row.empty()) rows.push_back(row);
    }
    std::ostringstream tiles, records;
    tiles << "tiles = {\n";
    records << "predefined_element = {\n";
    for (int y = 0; y < kRows; ++y) {
        tiles << "    yy_" << y << " = {";
        for (int x = 0; x < kColumns; ++x) {
            CellSpec cell;
            // Cells beyond the text's rows or row lengths get no token and so no cell; tokens
            // beyond kColumns are ignored.
            const bool given = y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size());
            if (given && !ParseToken(rows[y][x], x, y, skins, &cell)) {
                // The row is counted from zero among the non-blank lines.
                if (error) *error = "cannot read token [" + rows[y][x] + "] of row " + std::to_string(y);
                return "";
            }
            tiles << (x ? ", " : " ") << (cell.exists ? cell.tile : 0);
            for (const std::string& r : cell.records) records << "    " << r << ",\n";
        }
        tiles << " },\n";
    }
    tiles << "}\n";
    // Written as given on a single line, with no comma added.
    if (!extraRecords.empty()) records << "    " << extraRecords << "\n";
    records << "}\n";
    return tiles.str() + records.str();
}

std::string CellToken(const FieldBoard& b, int x, int y) {
    const _G_FIELD_CELL& c = b.Cell(x, y);
    const _G_FIELD_ELEMENT& e = b.Element(x, y);
    // A negative tile_layers prints '#' before anything else is checked.
    if (c.tile_layers < 0) return "#";
    std::string t;
    if (c.occupied && e.present)
        t = KindToken(e);
    else if (b.no_element_marks[CellIndex(x, y)])
        t = "_";
    // The coat shows only on an occupied cell; the modifiers follow the order in which ParseToken
    // reads them.
    if (e.is_black && c.occupied) t += "*";
    if (e.has_feather) t += "^";
    if (c.lock > 0) t += "L" + std::to_string(c.lock);
    if (c.megamonolith)
        t += "MM";
    else if (c.monolith >= 0)
        t += "M" + std::to_string(c.monolith);
    if (c.tile_layers > 0) t += "+" + std::to_string(c.tile_layers);
    if (!c.exists) t += "~";
    // A cell with nothing to show prints '.', the random chip token.
    return t.empty() ? "." : t;
}

std::string BoardToText(const FieldBoard& b) {
    // Two passes: the widest token sets one column width for the whole board. With a widest token
    // 'g12*', every column is 5 characters, and trailing spaces are trimmed per line.
    size_t width = 1;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) width = std::max(width, CellToken(b, x, y).size());
    std::string out;
    for (int y = 0; y < kRows; ++y) {
        std::string line;
        for (int x = 0; x < kColumns; ++x) {
            std::string t = CellToken(b, x, y);
            t.resize(width + 1, ' ');
            line += t;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string DescribeBoard(const FieldBoard& b, const std::string& levelId) {
    std::ostringstream out;
    out << "level " << levelId << ": cell (0, 0) at (" << b.start_x << ", " << b.start_y << "), " << b.chip_num
        << " colours, skins";
    for (int i = 0; i < b.chip_num; ++i) out << " " << kColourLetters[i] << "=" << b.chip_skins[i];
    out << "\n\n" << BoardToText(b) << "\n";

    int cells = 0, hidden = 0;
    for (const _G_FIELD_CELL& c : b.cells) {
        cells += c.exists;
        // Hidden cells have a tile record but do not exist yet; they are the ones printed with
        // '~'.
        hidden += c.tile_layers >= 0 && !c.exists;
    }
    const int* t = b.level_totals;
    out << "cells " << cells << ", hidden " << hidden << ", monoliths " << b.monolith_count << "\n";
    out << "totals: tiles " << t[TOTAL_TILES] << ", gems " << t[TOTAL_GEMS] << ", monoliths " << t[TOTAL_MONOLITHS]
        << ", chests " << t[TOTAL_CHESTS] << ", feathers " << t[TOTAL_FEATHERS] << ", stones " << t[TOTAL_STONES]
        << ", bombs " << t[TOTAL_BOMBS] << ", combos " << t[TOTAL_COMBOS] << "\n";

    const _G_SPAWN_SCHEDULE& s = b.schedule;
    out << "schedules (key: phases, most on the field, length of the current phase; per phase min-max/weight, "
           "xtries):\n";
    // The loop stops before the last slot and skips slots whose most-on-field is 0.
    for (int slot = 0; slot < kScheduleSlots - 1; ++slot) {
        if (s.schedule_max_on_field[slot] == 0) continue;
        out << "  " << ScheduleKey(slot) << ": " << s.schedule_count[slot] << ", " << s.schedule_max_on_field[slot]
            << ", " << s.schedule_length[slot] << ";";
        for (int p = 0; p < s.schedule_count[slot]; ++p) {
            out << " " << s.schedule_min[slot][p] << "-" << s.schedule_max[slot][p] << "/" << s.schedule_weight[slot][p];
            // Only the black chip and feather slots print attempts.
            if (slot == kSlotBlackChip || slot == kSlotFeather) out << "x" << s.schedule_attempts[slot][p];
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace game
