-- Plain, empty nodes (and effects that end at once) for the board's ids
-- that no descriptor file has defined: a board set up before its pictures
-- exist still loads without "not found" lines. A real descriptor of the
-- same id always wins, whichever file runs first.

local function plain(id)
    if NODES[id] == nil then
        NODES[id] = { type = 0, id = id,
                      node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1,
                                    color = { 255, 255, 255, 255 }, layer = 0 } }
    end
end

local function numbered(pattern, first, last)
    for n = first, last do plain(string.format(pattern, n)) end
end

plain("videlenniy")
plain("videlenniy_2")
plain("empty")
plain("pero")
plain("time")
plain("ochki")
plain("moneta")
plain("moneta_sv")
plain("bomba")
plain("bomba_mega")
plain("sunduk")
plain("kombo")
plain("monolit_mega")
numbered("tile_%d", 0, 9)
numbered("element_0_%d", 0, 14)
numbered("element_bl_0_%d", 0, 14)
numbered("kamen_%d", 0, 4)
numbered("gem_%d", 0, 9)
numbered("gem_a_%d", 0, 9)
numbered("izumrud_%d", 0, 2)
numbered("bon_%d", 0, 4)
numbered("klyuch_%d", 1, 3)
numbered("dver_%d", 1, 3)
numbered("triger_%d", 0, 14)
numbered("zamok_%d", 0, 4)
numbered("zamok_select_%d", 0, 4)
numbered("mig_el_%d", 0, 20)
for dir = 0, 5 do numbered("strelka_" .. dir .. "_%d", 0, 20) end
plain("pero_poyavlenie_rom")
plain("rom_poyavl_moneta")
plain("nt_g_int_no_moves")
plain("pokaz_monolit")
plain("pokaz_sunduk")
plain("pokaz_kamen")
for level = 0, 2 do numbered("monolit_" .. level .. "_%d", 0, 12) end

local function still(id)
    if FX[id] == nil then FX[id] = { stopflags = 1, lifetime = 0 } end
end

for _, id in ipairs({ "ch_f_poyavlenie", "padenie_el_na_pole", "padenie_el_na_pole_podskok", "droj_videlen_el",
                      "g_tip", "mig_el", "pero_poyavlenie", "pero_poyavlenie_rom", "rom_poyavl_moneta",
                      "pokaz_monolit", "pokaz_sunduk", "pokaz_kamen" }) do
    still(id)
end
