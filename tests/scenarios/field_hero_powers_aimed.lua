-- The aimed hero powers, fired through the debug chords (cheats on) on
-- chapter 0's first level with a board of our own (as in
-- field_hero_powers): prometheus's fireball comes down on the clicked
-- cell, heracles strikes from a chip put there for him, each seen
-- mid-power; then heracles is aimed and cancelled with the right button:
-- no power runs, the chips blink again and a chain is still taken.

-- Columns 1 to 13 of every row, random chips but for a few cells.
local special = {
    ["3,2"] = "L1", ["10,2"] = "L2", ["6,5"] = "M1", ["7,5"] = "M2", ["2,8"] = "L1", ["11,8"] = "M1",
}
local rows = {}
for y = 0, 10 do
    local row = { "#" }
    for x = 1, 13 do
        row[#row + 1] = special[x .. "," .. y] or "."
    end
    row[#row + 1] = "#"
    row[#row + 1] = "#"
    rows[#rows + 1] = table.concat(row, " ")
end
local board = table.concat(rows, "\n")

local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 600 },
    -- A player who has read every tip.
    { call = "all_tips_seen" },
    { call = "start_transition", arg = 13 },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 200 },
    { click = { 512, 576 } },
    { wait = "level_play_started", timeout = 200 },
    { wait = "field_shown", timeout = 200 },
    { wait = "field_waits_for_input", timeout = 200 },
    { call = "field_use_board", arg = board },
    { wait = "field_shown", timeout = 200 },
    { wait = "field_waits_for_input", timeout = 200 },
    { call = "cheats_on" },
}

local function add(step)
    steps[#steps + 1] = step
end

-- Shift, the hero's letter, and an arrow for the rank (right 1, up 2, down 3).
local function chord(letter, arrow)
    add({ press = "shift" })
    add({ press = letter })
    add({ key = arrow })
    add({ release = letter })
    add({ release = "shift" })
end

-- The centre of cell (x, y) on this level's board.
local function cell(x, y)
    return { 107 + 54 * x, 58 + 62 * y + (x % 2 == 1 and 31 or 0) }
end

-- The power ends, the field waits for the player and its chips blink again.
local function ends()
    add({ wait = { field_hero_power_active = 0 }, timeout = 400 })
    add({ wait = "field_waits_for_input", timeout = 400 })
    add({ check = "field_blinks_on" })
end

-- prometheus: aimed at a cell, the fireball comes down on it.
chord("p", "up")
add({ check = "field_hero_targeting" })
add({ move = cell(8, 3) })
add({ after = 2, click = cell(8, 3) })
add({ check = { field_hero_power_active = 1 } })
add({ after = 6, screenshot = "hero_prometheus", golden = true })
ends()

-- heracles: aimed at a chip put there for him, his blows ring out from it.
add({ call = "field_put", arg = "3 7 R" })
add({ wait = "field_waits_for_input", timeout = 200 })
chord("e", "up")
add({ check = "field_hero_targeting" })
add({ move = cell(3, 7) })
add({ after = 2, click = cell(3, 7) })
add({ check = { field_hero_power_active = 1 } })
add({ after = 12, screenshot = "hero_heracles", golden = true })
ends()

-- An aim cancelled with the right button.
chord("e", "right")
add({ check = "field_hero_targeting" })
add({ move = cell(6, 4) })
add({ after = 2, right_click = cell(6, 4) })
add({ after = 2, check = { field_hero_power_active = 0 } })
add({ check = "field_blinks_on" })
add({ check = "field_waits_for_input" })

-- The field takes a chain again.
add({ call = "remember_field" })
add({ wait = "field_drag_hint", timeout = 100 })
add({ wait = "field_score_grew", timeout = 100 })
add({ close = true })
add({ check = { window_open = 22 } })
add({ after = 5, close = true })

scenario = {
    frame_seconds = 0.04,
    max_frames = 4000,
    seed = 5,
    storage = "returning_player",
    steps = steps,
}
