// `_PROFILE_LIST`: the up to six players, the active one, each player's
// profile file number and the next unique player number; "profile_list.lua".
#pragma once

#include <string>
#include <vector>

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

constexpr int kMaxPlayers = 6;
constexpr size_t kMaxNameBytes = 199;

class _PROFILE_LIST {
public:
    int active_num = -1;  // list position of the active player, -1 for none
    int next_uin = 1;
    bool is_live[kMaxPlayers] = {};
    std::string name[kMaxPlayers];
    int slot[kMaxPlayers] = {0, 1, 2, 3, 4, 5};  // profile file number of each position

    // No players, active_num -1, next_uin 1, slot[k] = k.
    void Reset();

    // Reads "profile_list.lua"; a missing file leaves the record, one that
    // is refused or lacks its arrays is moved aside and leaves the record.
    // Without a list read, every profile file the record does not name is
    // moved aside too, so that no new player is written over it; so is the
    // profile of a player the list drops.
    void Load();
    void KeepUnlistedProfiles() const;
    // Writes the file in one piece over the old one; false on failure.
    bool Save() const;

    // Takes the values a state holds. False (nothing taken) when the state
    // lacks one of the arrays `is_live`, `name`, `slot`. A position whose
    // is_live is no truth value, or that has a name but no is_live, reads
    // as free: its player is dropped, named in a Warning, and its file
    // number, unless a live player holds it, goes to `droppedFiles`.
    bool ReadFrom(p_engine::Lua::State& state, std::vector<int>* droppedFiles = nullptr);
    std::string ToText() const;

    // Removes the player at position k; later players move down.
    void DeleteSlot(int k);

    // Whether a name may be given to a player: not empty, not only spaces,
    // not the name of another live position (`except`, -1 for none).
    bool IsNameAccepted(const std::string& candidate, int except = -1) const;
    // The smallest file number no live position uses; -1 when all are used.
    int FreeFileNumber() const;
    // The lowest position not live; -1 when all six are.
    int FreePosition() const;

    // Makes a new player active (name, live, file number), gives the active
    // profile a new player's values (uin = next_uin, full reset), writes the
    // new player's profile file at once and advances next_uin. False, with nothing changed, when the name is refused or the
    // list is full.
    bool AddPlayer(const std::string& playerName);
    // Renames the active player under the same rules.
    bool RenameActive(const std::string& playerName);

    // The profile file of the active player; empty when there is none.
    std::string ActiveProfilePath() const;
    // Its file number; -1 when there is none.
    int ActiveFileNumber() const;
    // Whether a live player owns profile file `file`.
    bool IsLiveFile(int file) const;
    // next_uin for a new player's record; the list moves on to the next.
    int TakeUin();

    static std::string Path();
};

// A name cut to at most 199 bytes without splitting a UTF-8 character.
std::string ClampName(const std::string& playerName);

_PROFILE_LIST& ProfileList();

// The start-up of the player data: resets and reads the list, gives the
// active profile a new player's values, then reads the active profile.
void LoadPlayers();

}  // namespace game
