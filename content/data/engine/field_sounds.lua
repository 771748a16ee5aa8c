-- Sounds of the game field, synthesised at build time by tools/sounds
-- (tools/sounds/field_sounds.cpp writes a file of the same name for each).
-- All are effects (class 0), played once.

local function effect(id, volume)
    SOUNDS[id] = { "gen\\sounds\\" .. id .. ".wav", 0, false, volume }
end

-- Chains: a link selected (the note rises with the length), a chain released.
for n = 1, 8 do effect("g_select_" .. n, 60) end
for n = 1, 5 do effect("g_chain_" .. n, 80) end
effect("g_chain_bonus", 85)

-- The board at work.
for _, id in ipairs({ "g_fall", "g_hint", "g_no_moves", "g_stone_down", "g_lightning", "g_lightning_delete",
                      "g_bomb_expl", "g_black_chip_app", "g_coin_app", "g_coin_fly", "g_door_open",
                      "g_chest_show", "g_chest_dis", "g_chest_prize", "g_trigger_activate",
                      "g_trigger_cell_action" }) do
    effect(id, 75)
end

-- Breaks.
for _, id in ipairs({ "g_stone_destroy", "g_lock_destroy", "g_monolith_1_destroy", "g_monolith_2_destroy",
                      "g_megamonolith_destroy", "g_black_chip_destroy" }) do
    effect(id, 80)
end

-- Hero powers.
for _, id in ipairs({ "g_hero_athena_fire_fly", "g_hero_athena_fire_expl", "g_hero_poseidon_fire_fly",
                      "g_hero_poseidon_fire_expl", "g_hero_cyclop_fire", "g_hero_heracles_fire",
                      "g_hero_heracles_expl" }) do
    effect(id, 85)
end
for rank = 1, 3 do
    effect("g_hero_prometheus_fire_fly_" .. rank, 85)
    effect("g_hero_prometheus_fire_expl_" .. rank, 90)
end
