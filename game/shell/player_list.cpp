/*
 * Keeps one shared record of the players for the whole run: which of six positions are live, their
 * names, the profile file number each owns, the active position and the next unique player number.
 * Load runs the list file in a data-only Lua state, and ReadFrom checks and repairs what it holds
 * in a copy before taking it. Load then moves aside profile files that no live player owns.
 * AddPlayer, RenameActive and DeleteSlot change the record only in memory; only Save writes it.
 * LoadPlayers sets the start-up order: reset, then the list, then the active profile.
 */
#include "game/shell/player_list.h"

#include <boost/format.hpp>

#include <lua.hpp>

#include <limits>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
#include "game/city/m_map.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "platform/os.h"

namespace game {

using p_engine::Lua::StackValue;

// CutUtf8 limits the byte length; every name stored by ReadFrom, AddPlayer or RenameActive passes
// through here first.
std::string ClampName(const std::string& playerName) { return CutUtf8(playerName, kMaxNameBytes); }

_PROFILE_LIST& ProfileList() {
    // A function-local static is built on the first call, and every caller then shares that one
    // record.
    static _PROFILE_LIST list;
    return list;
}

std::string _PROFILE_LIST::Path() { return StoragePath("profile_list.lua"); }

void _PROFILE_LIST::Reset() {
    next_uin = 1;
    active_num = -1;
    for (int k = 0; k < kMaxPlayers; ++k) {
        is_live[k] = false;
        name[k].clear();
        slot[k] = k;
    }
}

bool _PROFILE_LIST::ReadFrom(p_engine::Lua::State& state, std::vector<int>* droppedFiles) {
    const StackValue liveArray = state.GetGlobal("is_live");
    const StackValue nameArray = state.GetGlobal("name");
    const StackValue slotArray = state.GetGlobal("slot");
    if (!liveArray.IsTable() || !nameArray.IsTable() || !slotArray.IsTable()) return false;

    using p_engine::Lua::OutOfRange;
    const std::string path = Path();
    const char* const kSource = "player_list";
    // Every change goes into this copy, and *this is assigned only at the end. A Lua error caught
    // below therefore leaves the record as it was.
    _PROFILE_LIST read = *this;
    bool dropped[kMaxPlayers] = {};
    try {
        // A key the file lacks reads as 0; a value it holds that is not used
        // as it stands is named in one Warning with the one used. active_num
        // -1 is what the list writes when no player is active.
        const auto take = [&state, &path, kSource](const char* key, int hi, bool minusOneIsNone, int& field) {
            const StackValue v = state.GetGlobal(key);
            // A numeric -1 returns before TakeInt, so the field keeps the value it already had and
            // no warning is logged.
            if (minusOneIsNone && v.Type() == LUA_TNUMBER && v.ToNumber() == -1) return;
            int value = 0;
            // TakeInt gets the field's current value as the one to keep, and the field is
            // overwritten only when TakeInt reports a value to use.
            if (p_engine::Lua::TakeInt(v, path, key, 0, hi, OutOfRange::kKeep, field, kSource, &value)) field = value;
        };
        take("next_uin", kMaxUin, false, read.next_uin);
        take("active_num", kMaxPlayers - 1, true, read.active_num);
        for (int k = 0; k < kMaxPlayers; ++k) {
            // Lua arrays start at 1, so position k is element k+1, and the messages name it that
            // way.
            const std::string index = "[" + std::to_string(k + 1) + "]";
            const StackValue nameValue = nameArray.GetIndex(k + 1);
            const std::string text = LuaToText(nameValue);
            // LuaToText still supplies the text here; this only reports a table, boolean or other
            // type as not used.
            if (!nameValue.IsNil() && nameValue.Type() != LUA_TSTRING && nameValue.Type() != LUA_TNUMBER)
                p_engine::Lua::NameValueNotUsed(nameValue, path, "name" + index, "not a string", "\"\"", kSource);
            read.name[k] = ClampName(text);
            if (read.name[k].size() != text.size())
                P_LOG(p_engine::LOG_WARNING, kSource,
                      boost::format("name of position %1% is longer than %2% bytes; cut") % k % kMaxNameBytes);
            // A position that holds anything but a truth value, or a name
            // without one, reads as free: its player leaves the list.
            const StackValue live = liveArray.GetIndex(k + 1);
            read.is_live[k] = LuaToBool(live);
            // Example: is_live[4] = "yes" drops position 3, and so does a nil is_live beside the
            // name "Ann". A nil with an empty name is just a free position and gets no warning.
            dropped[k] = live.Type() != LUA_TBOOLEAN && live.Type() != LUA_TNUMBER &&
                         (!live.IsNil() || !read.name[k].empty());
            if (dropped[k]) {
                const std::string who =
                    read.name[k].empty() ? std::string() : ": player [" + read.name[k] + "] is dropped from the list";
                P_LOG(p_engine::LOG_WARNING, kSource,
                      boost::format("[%1%] is_live%2% = %3% is not true, false or a number; false used%4%") % path %
                          index % p_engine::Lua::ValueText(live) % who);
            }
            // The whole int range is accepted here, so any number read survives. Range and sharing
            // are checked after the loop, once every position is known.
            p_engine::Lua::TakeInt(slotArray.GetIndex(k + 1), path, "slot" + index, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max(), OutOfRange::kHold, 0, kSource, &read.slot[k]);
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("player list not read: %1%") % e.what());
        return false;
    }

    // File numbers are used as read, before the repair below. A dropped position's file is
    // reported only if it lies in 0 to 5 and no live position of the read list claims it.
    if (droppedFiles) {
        droppedFiles->clear();
        for (int k = 0; k < kMaxPlayers; ++k) {
            const int file = read.slot[k];
            if (dropped[k] && file >= 0 && file < kMaxPlayers && !read.IsLiveFile(file))
                droppedFiles->push_back(file);
        }
    }

    // A file number outside 0 to 5, or one an earlier live player already
    // holds, would send two players' progress into one file: such a player
    // gets a file number of their own.
    bool used[kMaxPlayers] = {};
    int repair[kMaxPlayers];
    int repairs = 0;
    for (int k = 0; k < kMaxPlayers; ++k) {
        const int s = read.slot[k];
        const bool valid = s >= 0 && s < kMaxPlayers;
        // Free positions take no part in sharing; an unusable number is reset to the position's
        // own index.
        if (!read.is_live[k]) {
            if (!valid) read.slot[k] = k;
            continue;
        }
        // The first live position to claim a number keeps it; later claimants and out-of-range
        // numbers are repaired in position order. Example: live positions 0 and 1 both hold file
        // 2, so 0 keeps 2 and 1 is given 0.
        if (valid && !used[s])
            used[s] = true;
        else
            repair[repairs++] = k;
    }
    for (int r = 0; r < repairs; ++r) {
        const int k = repair[r];
        int s = 0;
        while (used[s]) ++s;  // six positions, six numbers: one is free
        used[s] = true;
        P_LOG(p_engine::LOG_ERROR, "player_list",
              boost::format("player [%1%] at position %2% had file number %3%, which is out of range or shared; "
                            "given %4%") %
                  read.name[k] % k % read.slot[k] % s);
        read.slot[k] = s;
    }
    // This runs after the live flags are final, because a dropped position may have been the
    // active one.
    if (read.active_num >= 0 && !read.is_live[read.active_num]) {
        P_LOG(p_engine::LOG_ERROR, "player_list",
              boost::format("active_num %1% names a free position; no player active") % read.active_num);
        read.active_num = -1;
    }
    *this = read;
    return true;
}

void _PROFILE_LIST::Load() {
    p_engine::Lua::State state(p_engine::Lua::Sandbox::DataOnly);
    const std::string path = Path();
    const PlayerFileRead read = RunPlayerFile(state, path);
    if (read == PlayerFileRead::Read) {
        std::vector<int> dropped;
        // ReadFrom returns false when an array is absent or a Lua error ends the read. In either
        // case the list file is moved aside and the record is left unchanged.
        if (ReadFrom(state, &dropped)) {
            // The profile of a player the list drops is no live player's:
            // the next new player would be written over it.
            for (const int file : dropped) {
                const std::string profile = ProfilePath(file);
                if (platform::FileExists(platform::NativePath(profile)))
                    MovePlayerFileAside(profile, "its player is dropped from the player list");
            }
            return;
        }
        MovePlayerFileAside(path, "it lacks the arrays is_live, name and slot");
    }
    // This is reached when the file is missing, refused or moved aside. With no live position, as
    // after Reset, every existing profile file is moved aside.
    KeepUnlistedProfiles();
}

// Without a list, profile files on disk belong to players nobody can name
// any more; the next new player would be written over one of them.
void _PROFILE_LIST::KeepUnlistedProfiles() const {
    for (int file = 0; file < kMaxPlayers; ++file) {
        bool listed = false;
        for (int k = 0; k < kMaxPlayers; ++k)
            if (is_live[k] && slot[k] == file) listed = true;
        const std::string profile = ProfilePath(file);
        if (!listed && platform::FileExists(platform::NativePath(profile)))
            MovePlayerFileAside(profile, "no player list names it");
    }
}

std::string _PROFILE_LIST::ToText() const {
    // is_live is written as 1 and 0, which ReadFrom accepts as numbers. Example with one player:
    // "is_live = { 1,0,0,0,0,0 };".
    std::string text = (boost::format("next_uin = %1%;\nactive_num = %2%;\n") % next_uin % active_num).str();
    text += "is_live = { ";
    for (int k = 0; k < kMaxPlayers; ++k) text += (is_live[k] ? "1" : "0") + std::string(k + 1 < kMaxPlayers ? "," : " };\n");
    text += "name = { ";
    for (int k = 0; k < kMaxPlayers; ++k) text += LuaQuote(name[k]) + (k + 1 < kMaxPlayers ? "," : " };\n");
    text += "slot = { ";
    // The slot line ends the text without a trailing newline.
    for (int k = 0; k < kMaxPlayers; ++k) text += std::to_string(slot[k]) + (k + 1 < kMaxPlayers ? "," : " };");
    return text;
}

bool _PROFILE_LIST::Save() const { return WritePlayerFile(Path(), ToText()); }

void _PROFILE_LIST::DeleteSlot(int k) {
    if (k < 0 || k >= kMaxPlayers) return;
    // Positions k+1 to 5 shift down by one, and position 5 keeps its old values, so a copy of the
    // last player is left there.
    for (int j = k + 1; j < kMaxPlayers; ++j) {
        is_live[j - 1] = is_live[j];
        name[j - 1] = name[j];
        slot[j - 1] = slot[j];
    }
    // Clearing the flag frees that copy. Its slot value stays, but a free position owns no file in
    // IsLiveFile or FreeFileNumber.
    if (is_live[kMaxPlayers - 1]) {
        is_live[kMaxPlayers - 1] = false;
        name[kMaxPlayers - 1].clear();
    }
    // Example: with active 3, deleting 1 makes active 2. Deleting 3 itself picks the first live
    // position, or -1 when none remains.
    if (active_num == k) {
        active_num = -1;
        for (int j = 0; j < kMaxPlayers; ++j)
            if (is_live[j]) {
                active_num = j;
                break;
            }
    } else if (active_num > k) {
        --active_num;
    }
}

bool _PROFILE_LIST::IsNameAccepted(const std::string& candidate, int except) const {
    if (candidate.find_first_not_of(' ') == std::string::npos) return false;  // empty or spaces only
    for (int k = 0; k < kMaxPlayers; ++k)
        if (k != except && is_live[k] && name[k] == candidate) return false;
    return true;
}

int _PROFILE_LIST::FreeFileNumber() const {
    for (int s = 0; s < kMaxPlayers; ++s) {
        bool taken = false;
        for (int k = 0; k < kMaxPlayers; ++k)
            if (is_live[k] && slot[k] == s) taken = true;
        if (!taken) return s;
    }
    return -1;
}

int _PROFILE_LIST::FreePosition() const {
    for (int k = 0; k < kMaxPlayers; ++k)
        if (!is_live[k]) return k;
    return -1;
}

bool _PROFILE_LIST::AddPlayer(const std::string& playerName) {
    // The name is clamped before the check, so the name tested is the name stored.
    const std::string clamped = ClampName(playerName);
    if (!IsNameAccepted(clamped)) return false;
    const int position = FreePosition();
    const int file = FreeFileNumber();
    // Both free values are found before anything is written, so a refusal leaves the record
    // untouched.
    if (position < 0 || file < 0) return false;
    name[position] = clamped;
    // is_live and slot must be set before p.Save, which writes only to a file number a live
    // position owns.
    is_live[position] = true;
    slot[position] = file;
    active_num = position;
    _PROFILE& p = Profile();
    // TakeUin advances next_uin, but the list itself is not written here.
    p.uin = TakeUin();
    p.NewGame(true);
    p.file_number = file;
    _M_MAP::CountPower();
    p.Save();
    return true;
}

bool _PROFILE_LIST::RenameActive(const std::string& playerName) {
    const std::string clamped = ClampName(playerName);
    // Passing active_num as `except` accepts the player's current name unchanged.
    if (active_num < 0 || !IsNameAccepted(clamped, active_num)) return false;
    name[active_num] = clamped;
    return true;
}

std::string _PROFILE_LIST::ActiveProfilePath() const {
    const int file = ActiveFileNumber();
    return file < 0 ? std::string() : ProfilePath(file);
}

int _PROFILE_LIST::ActiveFileNumber() const {
    // This guards against an active_num outside 0 to 5 or one naming a free position, so a
    // returned slot belongs to a live player.
    if (active_num < 0 || active_num >= kMaxPlayers || !is_live[active_num]) return -1;
    return slot[active_num];
}

bool _PROFILE_LIST::IsLiveFile(int file) const {
    for (int k = 0; k < kMaxPlayers; ++k)
        if (is_live[k] && slot[k] == file) return true;
    return false;
}

int _PROFILE_LIST::TakeUin() {
    const int taken = next_uin;
    // The number wraps to 0 after 9999: with next_uin 9999 the call returns 9999 and leaves 0.
    next_uin = next_uin + 1 >= 10000 ? 0 : next_uin + 1;
    return taken;
}

void LoadPlayers() {
    _PROFILE_LIST& list = ProfileList();
    // The order matters: Profile().Load reads next_uin and the active file from the list, so the
    // list must be reset and loaded first.
    list.Reset();
    list.Load();
    Profile().Load();
}

}  // namespace game
