-- An extra bonus level reached as a player reaches it: a returning player
-- past the chapter's basic and reserve levels, with no gold, so that the
-- map's Play is not held back for a building to buy. Play and Continue from
-- the main menu lead to the map, whose Play starts the extra level the
-- profile's counter calls a bonus level. Which of them is drawn at random:
-- the script's seed picks it, and the check after the start fails when a
-- change to the game's earlier draws brings another (then pick another
-- seed). Chains are played until the clock ends the level; the summary's
-- gold is what the player got, and the saved profile asks for the next
-- extra level.
--
-- t = { level = id expected, seed, chapter, level_extra, basic, reserve }
-- (basic and reserve: the chapter's counts of them).
function extra_bonus_level(t)
    local common = t.basic + t.reserve + t.level_extra
    local no_tips = {}
    for i = 1, 114 do no_tips[i] = false end
    -- The trophies a bonus level wins (chests, coins) are shown in the hall
    -- first: another scenario's subject, so this player holds them all.
    local all_trophies = {}
    for i = 1, 27 do all_trophies[i] = true end

    local steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 10, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "not map.play_locked" } },
        { after = 10, click = { 905, 300 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "level.id == '" .. t.level .. "' and level.mode == 'bonus'" } },
        -- The bonus window is the small one: its Play sits higher.
        { after = 2, click = { 512, 484 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { wait = "level_play_started", timeout = 300 },
    }
    -- The longest chain a step (long chains bring coins); once the clock has
    -- ended the level, the rest pass at once.
    for i = 1, 400 do
        steps[#steps + 1] = { wait = "field_play_longest_chain", timeout = 400 }
        if i == 12 then
            steps[#steps + 1] = { wait = "field_waits_for_input", timeout = 300 }
            steps[#steps + 1] = { after = 10, screenshot = "level", golden = true }
        end
    end
    local won = "profile.level_type == 2 and profile.level_extra == " .. t.level_extra + 1 ..
        " and profile.level_common == " .. common + 1 .. " and profile.chapter == " .. t.chapter
    local saved = "saved_profile.gold == profile.gold and saved_profile.level_type == 2 and " ..
        "saved_profile.level_extra == " .. t.level_extra + 1 .. " and saved_profile.level_common == " .. common + 1
    local rest = {
        { wait = "level_win_requested", timeout = 300 },
        { wait = { window_open = 7 }, timeout = 800 },
        -- A click shows the rows at once.
        { after = 60, click = { 300, 700 } },
        { after = 40, screenshot = "summary", golden = true },
        { check = { lua = "level.id == '" .. t.level .. "'" } },
        -- The player had no gold: now the level's gold as the summary shows
        -- it, and the city's income booked with the win.
        { check = { lua = "tonumber(summary.result_gold) > 0 and profile.gold == tonumber(summary.result_gold) + map.income" } },
        { check = { lua = won } },
        { check = { lua = saved } },
        { click = { 512, 576 } },
        { wait = { transition_code = 55, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_closed = 1, window_open = 29 } },
        { wait = "transition_idle", timeout = 200 },
        { close = true },
        { after = 5, close = true },
    }
    for _, s in ipairs(rest) do steps[#steps + 1] = s end

    return {
        frame_seconds = 0.05,
        max_frames = 6000,
        seed = t.seed,
        storage = "returning_player",
        profile = {
            is_play = 1, is_tip = no_tips, is_trophy = all_trophies, gold = 0, chapter = t.chapter, level_type = 2,
            level_basic = 0, level_reserve = 0, level_extra = t.level_extra,
            level_common = common, max_level = common,
        },
        steps = steps,
    }
end
