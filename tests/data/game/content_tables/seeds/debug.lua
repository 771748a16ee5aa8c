debug = { ["is_gamelog"] = false, ["is_collapse_coins"] = true, ["is_bonus_level_collapse"] = true, ["is_cheats"] = false, ["is_mapresult"] = true, ["is_newman_window"] = false, }
