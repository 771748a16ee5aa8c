-- Nodes of the game field: what its cells and elements show and the effect
-- nodes its pools play. Pictures are the "gf_" images of data/engine/field.lua.
--
-- An effect replaces its node's scale and colour, so a node that needs a
-- tint or a size of its own is a holder (a plain node the effect drives)
-- with the picture as its child. A node that must go by itself (added to a
-- pool without an effect) carries an effect of its own and dies with it.

local white = { 255, 255, 255, 255 }

local function data(extra)
    local d = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = white, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

local function picture(id, image)
    NODES[id] = { type = 1, id = id, image = "gf_" .. image, node_data = data() }
end

-- colour {a, r, g, b}, scale, angle (radians); fx: the node's own effect, at
-- whose end it dies.
local function holder(id, image, look, fx)
    look = look or {}
    local pic = id .. "_pic"
    NODES[pic] = {
        type = 1, id = pic, image = "gf_" .. image,
        node_data = data({ color = look.colour or white, hscale = look.scale or 1, vscale = look.scale or 1,
                           angle = look.angle or 0 }),
    }
    NODES[id] = { type = 0, id = id, node_data = data(), children = { pic }, fx = fx, die_with_fx_stop = fx ~= nil }
end

local NO_SKIN = 20

-- Chips and what is made of them.
for s = 0, 14 do
    picture("element_0_" .. s, "chip_" .. s)
    picture("element_bl_0_" .. s, "chip_black_" .. s)
    picture("element_fly_0_" .. s, "chip_" .. s)
    picture("triger_" .. s, "trigger_" .. s)
    holder("ch_f_poyavl_rom_" .. s, "puff", { colour = { 230, 40, 40, 48 }, scale = 1.2 })
end
for _, s in ipairs({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, NO_SKIN }) do
    picture("mig_el_" .. s, "blink_" .. s)
    for d = 0, 5 do picture("strelka_" .. d .. "_" .. s, "arrow_" .. d .. "_" .. s) end
end

-- Elements.
for v = 0, 4 do picture("kamen_" .. v, "stone_" .. v) end
for n = 0, 15 do
    picture("gem_" .. n, "gem_" .. n)
    picture("gem_a_" .. n, "gem_a_" .. n)
end
for v = 0, 2 do picture("izumrud_" .. v, "emerald_" .. v) end
for k = 0, 4 do picture("bon_" .. k, "bonus_" .. k) end
picture("time", "time")
picture("ochki", "points")
picture("bomba", "bomb")
picture("bomba_mega", "megabomb")
picture("moneta", "coin")
picture("moneta_sv", "coin_bundle")
picture("sunduk", "chest")
picture("kombo", "combo")
for t = 1, 3 do
    picture("klyuch_" .. t, "key_" .. t)
    picture("dver_" .. t, "door_" .. t)
end
picture("pero", "feather")
picture("hercules_sbit", "aim_mark")

-- Cells: tiles by layers, selection marks, monoliths, locks, borders.
for layers = 0, 5 do picture("tile_" .. layers, "tile_" .. layers) end
picture("videlenniy", "tile_select")
picture("videlenniy_2", "tile_select_2")
for level = 0, 2 do
    for v = 0, 12 do picture("monolit_" .. level .. "_" .. v, "monolith_" .. level .. "_" .. v) end
end
picture("monolit_mega", "megamonolith")
NODES.empty = { type = 0, id = "empty", node_data = data() }
for lock = 1, 5 do
    picture("zamok_" .. (lock - 1), "lock_" .. lock)
    picture("zamok_select_" .. (lock - 1), "lock_select_" .. lock)
end
for _, side in ipairs({ "u", "u_r", "d_r", "d", "d_l", "u_l" }) do
    picture("border_" .. side, "border_" .. side)
    for v = 1, 3 do picture("border2_" .. side .. "_" .. v, "border2_" .. side .. "_" .. v) end
end

-- Debris: fragments, and the bursts that go by themselves.
local SHARDS = { kam = 6, zam = 6, mono_0 = 13, mono_1 = 4, mono_2 = 8, megamono = 17, ch_f = 14 }
for kind, count in pairs(SHARDS) do
    for n = 1, count do picture("oskolok_" .. kind .. "_" .. n, "shard_" .. kind .. "_" .. n) end
end
holder("g_monolith_expl", "puff", { colour = { 220, 190, 180, 160 }, scale = 1.6 }, "gf_puff_die")
holder("g_blackchip_dis", "puff", { colour = { 230, 30, 30, 36 }, scale = 1.3 }, "gf_puff_die")

-- Hints, blinks and task tips.
picture("mig_tile", "tile_glint")
picture("mig_tile_flash", "tile_flash")
holder("pokaz_monolit", "ring", { colour = { 255, 200, 190, 170 }, scale = 1.1 })
holder("pokaz_sunduk", "ring", { colour = { 255, 255, 210, 90 }, scale = 1.1 })
holder("pokaz_kamen", "ring", { colour = { 255, 170, 200, 255 }, scale = 1.1 })

-- Lightning: a bolt for each direction and its hit.
local SIDES = { "u", "u_r", "d_r", "d", "d_l", "u_l" }
for d, side in ipairs(SIDES) do
    picture("molniya_" .. side, "bolt_" .. (d - 1))
    holder("molniya_popala_" .. side, "sparkle", { colour = { 255, 170, 210, 255 }, scale = 2 })
end

-- Bombs.
holder("vzriv_bomba", "burst", { scale = 1.4 })
holder("vzriv_megabomba", "burst", { colour = { 255, 255, 140, 120 }, scale = 2.6 })

-- Keys, doors, chests, coins, medallions, feathers.
for t = 1, 3 do
    picture("rom_klyuch_" .. t, "key_" .. t)
    picture("rom_otkriv_dver_" .. t, "door_" .. t)
end
picture("sunduk_show", "chest")
holder("sunduk_dis", "burst", { colour = { 255, 255, 220, 120 } })
picture("moneta_fly", "coin")
holder("g_moneta_land", "sparkle", { colour = { 255, 255, 220, 90 }, scale = 2.2 }, "gf_spark_die")
holder("rom_poyavl_moneta", "glow", { colour = { 255, 255, 200, 60 }, scale = 1.2 })
holder("med_gf_train", "glow", { colour = { 200, 255, 220, 120 }, scale = 0.6 })
holder("med_gf_fall", "puff", { colour = { 200, 210, 190, 150 }, scale = 1.4 }, "gf_puff_die")
holder("pero_poyavlenie_rom", "glow", { colour = { 255, 255, 150, 60 }, scale = 1.3 })

-- Triggers and combo elements.
holder("rom_triger_load", "ring", { colour = { 255, 255, 220, 110 } })
holder("rom_triger_expl", "burst", { colour = { 255, 255, 230, 150 } })
holder("ojivanie_yacheyki", "tile_flash", { colour = { 255, 170, 255, 200 } })
holder("unichtojen_triger", "burst", { colour = { 255, 200, 120, 255 }, scale = 0.8 })
holder("zamena_triger", "sparkle", { colour = { 255, 170, 255, 170 }, scale = 2.2 })
holder("sbitiy_kombo", "sparkle", { colour = { 255, 255, 255, 255 }, scale = 2 })
holder("spr_pri_sbit_kombo", "glow", { colour = { 255, 255, 180, 255 }, scale = 1.2 })

-- The no-moves notice, which goes by itself.
NODES.nt_g_int_no_moves = {
    type = 4, id = "nt_g_int_no_moves", font = "font_title", h_al = 1, v_al = 1, text = "No more moves",
    node_data = data({ x = 512, y = 360, color = { 255, 255, 236, 180 } }), fx = "gf_text_die", die_with_fx_stop = true,
}

-- Hero powers.
for rank = 1, 3 do
    holder("g_hero_zeus_fire_main_" .. rank, "glow",
           { colour = { 255, 200, 225, 255 }, scale = 6 + 2 * rank }, "gf_flash_die")
    holder("g_hero_prometheus_fire_fireball_" .. rank, "fireball", { scale = 1 + 0.3 * rank })
    holder("g_hero_prometheus_fire_fireball_" .. rank .. "_expl", "burst", { scale = 1.2 + 0.4 * rank })
end
holder("g_hero_athena_fire", "spear", { angle = 1.22 })
holder("g_hero_athena_fire_expl", "burst", { colour = { 255, 230, 240, 255 } }, "gf_burst_die")
holder("g_hero_poseidon_fire_thundercloud", "cloud", { scale = 2 }, "gf_cloud_die")
holder("g_hero_poseidon_fire_blob", "splash")
holder("g_hero_poseidon_fire_expl", "splash", { scale = 1.8 }, "gf_burst_die")
holder("g_hero_cyclop_fire_fly", "boulder")
holder("g_hero_cyclop_fire_expl", "puff", { colour = { 230, 150, 120, 90 }, scale = 1.6 })
holder("g_hero_heracles_fire_fly", "club", { angle = 1.2 })
holder("g_hero_heracles_fire_expl", "burst", { colour = { 255, 255, 200, 160 } })
