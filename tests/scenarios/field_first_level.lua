-- A returning player continues chapter 0's first level from the main menu:
-- after Play the board comes into view ring by ring; a chain dragged with
-- the mouse is paid, goes, and the board refills.

-- Every cell of the board holds a chip (a cell with no place is "#").
local all_chips = [[(function()
    for y = 0, 10 do
        for x = 0, 15 do
            local t = field.cell[y][x]
            if t ~= "#" and not t:match("^[RGBYPCW]$") then return false end
        end
    end
    return true
end)()]]

-- The task panel counted chips of one skin only, at least a chain's three.
local one_skin_counted = [[(function()
    local skins, chips = 0, 0
    for skin = 0, 15 do
        if tasks.chip[skin] > 0 then skins, chips = skins + 1, chips + tasks.chip[skin] end
    end
    return skins == 1 and chips >= 3
end)()]]

-- The level's score task (type 13) shows the score counted so far.
local score_task_follows = [[(function()
    for i = 1, 4 do
        local slot = tasks.slot[i]
        if slot.used and slot.type == 13 then return slot.progress == tasks.counter.score end
    end
    return false
end)()]]

scenario = {
    frame_seconds = 0.02,
    max_frames = 6000,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { click = { 512, 576 } },
        -- The start-of-play text while the board comes into view.
        { after = 30, screenshot = "field_first_level_go", golden = true },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_shown", timeout = 300 },
        { wait = "field_waits_for_input", timeout = 300 },
        -- The appearance's effects have ended.
        { after = 30, screenshot = "field_first_level_shown", golden = true },
        -- The first task's card is whole on screen: its right rim shows,
        -- and the side bar beyond it is bare.
        { pixel = { 1015, 510, 0xFFF2C14E, 12 } },
        { pixel = { 1020, 481, 0xFF3B2F23, 12 } },
        { check = { lua = { "field.shown and not field.appearing and field.idle", all_chips,
                            "tasks.active and tasks.counter.score == 0", score_task_follows } } },
        { call = "remember_field" },
        { wait = "field_drag_hint", timeout = 100 },
        { wait = "field_score_grew", timeout = 50 },
        { wait = "field_waits_for_input", timeout = 500 },
        { check = { field_board_changed = 1 } },
        -- The chain went, its chips were counted, its points went to the
        -- score task, and the board refilled.
        { check = { lua = { all_chips, one_skin_counted,
                            "tasks.counter.score > 0", score_task_follows } } },
        { after = 30, screenshot = "field_first_level_refilled", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
