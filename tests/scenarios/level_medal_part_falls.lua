-- A player who has read every tip plays chapter 0's medal level. Once play
-- has gone quiet and the medal's wait is over, the medallion part falls
-- onto its cell at the top of the board, bounces and stays there as the
-- cell's element.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 11,
    storage = "returning_player",
    -- Every tip read, the medal level of chapter 0 next.
    profile = { is_tip = no_tips, level_basic = 3, chapter_med = { 1, 0, 0, 0, 0 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "level.id == 'level_0_med_01'" } },
        { click = { 512, 576 } },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_shown", timeout = 300 },
        { check = { lua = "field.cell[0][7] ~= 'm'" } },
        { wait = "field_piece_falls", timeout = 400 },
        { after = 12, screenshot = "medal_part_falling", golden = true },
        { wait = { lua = "field.cell[0][7] == 'm'" }, timeout = 200 },
        { after = 5, screenshot = "medal_part_landed", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
