-- Hero powers fired through the debug chords (cheats on) on chapter 0's
-- first level, its board replaced by one of our own with locks and
-- monoliths for the cyclop: zeus, athena and the cyclop, each seen
-- mid-power, then aphrodite (her coins are not drawn yet: she is only seen
-- to end). Each power ends and hands the field back. The aimed heroes are
-- in field_hero_powers_aimed.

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

-- zeus: pairs of chips swap places through the air.
chord("z", "down")
add({ check = { field_hero_power_active = 1 } })
add({ after = 22, screenshot = "hero_zeus", golden = true })
ends()

-- athena: arrows fly in at her targets.
chord("n", "down")
add({ check = { field_hero_power_active = 1 } })
add({ after = 20, screenshot = "hero_athena", golden = true })
ends()

-- cyclop: boulders on the monoliths and locks.
chord("c", "down")
add({ check = { field_hero_power_active = 1 } })
add({ after = 12, screenshot = "hero_cyclop", golden = true })
ends()

-- aphrodite ends.
chord("f", "down")
add({ check = { field_hero_power_active = 1 } })
ends()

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
