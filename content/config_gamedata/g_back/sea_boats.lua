-- The bay, shared by its day and dusk files: they name the back, the
-- shore, the boats' node prefix, the clouds' tint, the sounds and the
-- borders.

function g_back_bay(look)
    max_textures = 2
    tex_num = { 126, 127 }
    sounds = {
        sound_surr_num = 3,
        sound_surr_name = look.sounds,
        sound_surr_time = { { 6000, 14000 }, { 9000, 20000 }, { 20000, 36000 } },
    }
    border_color = look.border

    effect_wave_back = { node = look.back, start_pos = { 0, 0 }, vel = 0.1, dir = 2 }
    effect_wave_coast = { node = look.coast, start_pos = { 0, 212 }, vel = 0.2, dir = 2 }

    -- Ripples nearer the shore are fewer and slower; the dark ones lie
    -- in the boats' shadows.
    local surf = g_back_surf
    effect_surf_ripples1_1 = surf("gbx_ripple", "gbx_ripple", { 40, 350, 980, 370 }, { 60, 352, 1000, 372 }, 1, 3)
    effect_surf_ripples2_1 = surf("gbx_ripple", "gbx_ripple", { 40, 390, 980, 420 }, { 80, 392, 1000, 422 }, 1, 3)
    effect_surf_ripples3_1 = surf("gbx_ripple", "gbx_ripple", { 40, 440, 980, 480 }, { 100, 442, 1000, 482 }, 1, 3)
    effect_surf_surfdark1_1 = surf("gbx_ripple", "gbx_ripple_dark", { 100, 600, 200, 620 }, { 160, 602, 260, 622 }, 0, 2)
    effect_surf_surfdark2_1 = surf("gbx_ripple", "gbx_ripple_dark", { 820, 560, 920, 580 }, { 880, 562, 980, 582 }, 0, 2)
    local bands = { { 500, 540 }, { 560, 600 }, { 620, 670 }, { 680, 740 } }
    for k, band in ipairs(bands) do
        _G["effect_surf_surf" .. k .. "_1"] = surf("gbx_ripple", "gbx_ripple", { 0, band[1], 480, band[2] },
                                                   { 80, band[1], 560, band[2] }, 1, 2)
        _G["effect_surf_surf" .. k .. "_2"] = surf("gbx_ripple", "gbx_ripple", { 520, band[1], 1000, band[2] },
                                                   { 600, band[1], 1024, band[2] }, 1, 2)
    end

    effect_cloud_clouds = g_back_cloud_layer({
        g_back_cloud("gb1_cloud_1", look.cloud_fx, 80, -30, -50, 0),
        g_back_cloud("gb1_cloud_2", look.cloud_fx, 600, 20, 0, 40),
    })

    -- The boats: where they lie differs by scenario.
    local function boats(list)
        local t = { num_boats = #list, boat_node = {} }
        for i, n in ipairs(list) do t.boat_node[i] = look.boat .. n end
        return t
    end
    scenario_0 = boats({ 1, 2, 3 })
    scenario_1 = boats({ 4, 5, 6 })
    scenario_2 = boats({ 1, 3, 4, 6 })
end
