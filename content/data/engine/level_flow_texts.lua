-- Texts of the level-flow windows and of the tips. Count texts end in
-- "_1" (one), "_2" and "_3" (the plural forms of texts_format).

texts.common = texts.common or {}
texts.common.rank_hero = texts.common.rank_hero or "Hero"
texts.common.rank_expert = texts.common.rank_expert or "Expert"
texts.common.rank_master = texts.common.rank_master or "Master"

texts.a35_levelstart = {
    level = "Chapter %1%, level %2%",
    prize_desc_score_1 = "points",
    prize_desc_gold_1 = "gold",
    prize_desc_time_1 = "second",
    prize_desc_time_2 = "seconds",
    prize_desc_time_3 = "seconds",
    prize_desc_coin_1 = "coin",
    prize_desc_coin_2 = "coins",
    prize_desc_coin_3 = "coins",
    prize_desc_man_1 = "settler",
    prize_desc_man_2 = "settlers",
    prize_desc_man_3 = "settlers",
}

-- The level-start window's task lines say what the task panel's slots say:
-- its "_desc2" keys are copies of the panel's keys (level_screen.lua).
texts.g_int_task_desc = texts.g_int_task_desc or {}
do
    local d = texts.g_int_task_desc
    local copies = {}
    for key, text in pairs(d) do
        local start, rest = key:match("^(task_.+_desc)(.*)$")
        if start and not key:find("_desc2") then copies[start .. "2" .. rest] = text end
    end
    for key, text in pairs(copies) do d[key] = text end
end

texts.a36_levelfailed = {
    normal_skip_text = "Skips left: %1%",
}

texts.a7_levelsummary = {
    puzzle_prize_man = "+%1% settlers",
    puzzle_prize_gold = "+%1% gold",
    puzzle_total = "In all: %1%",
    puzzle_total_none = "No prize this time.",
}

texts.a7_hints = {
    hint_1 = "Long chains score far more than short ones.",
    hint_2 = "Finish early: the time you keep is paid in gold.",
    hint_3 = "Golden tiles crack one layer per chain across them.",
    hint_4 = "Heroes charge from the chips you remove. Call them when the board is stuck.",
    hint_5 = "A chain through a bomb sets it off.",
    hint_6 = "Coins falling into the bottom row are yours.",
    hint_7 = "Every settler you win moves into your city.",
    hint_8 = "Gold buys buildings; buildings feed and guard your settlers.",
    hint_9 = "Stones only fall: bring them to the bottom row.",
    hint_10 = "A puzzle has a fixed number of moves. Think before you drag.",
    hint_11 = "Chests open when a chain touches them.",
    hint_12 = "Keep your rank: the faster you win, the more gold you earn.",
}

-- One text per tip, by tip id.
texts.a8_tips = {
    TIP_G_CHAIN = "Drag across chips of one colour that touch each other, then let go to remove the chain.",
    TIP_G_GOLD_TILES = "Every chain counts towards the tasks at the right: red chips fill the first bar.",
    TIP_G_ZEUS_INFO = "Zeus charges as you remove blue chips. When his slot glows, call him.",
    TIP_G_ZEUS_RANK_1 = "Zeus is charged! Click his slot, and his lightning swaps chips across the board.",
    TIP_G_TILES_LITTLE1 = "Nearly there! This task needs only a few more.",
    TIP_G_TILES_LITTLE2 = "Only one more for this task!",
    TIP_G_COIN = "A coin! Coins join a chain of any colour, and every coin in a chain is yours.",
    TIP_G_TIMER = "Time is running low. Hurry up!",
    TIP_G_MED_1 = "This level holds a piece of the medal. Complete the tasks to win it.",
    TIP_G_GEM_1 = "Golden tiles lie under some of the chips. Each chain across a tile cracks one layer; clear the tiles the task asks for.",
    TIP_G_LIGHTNING = "A bonus pattern: use it in a chain for a burst of lightning.",
    TIP_G_RANK = "The faster you win, the higher your rank and its prize.",
    TIP_G_MONOLITH = "Monoliths break after several chains beside them.",
    TIP_G_BONUSLEVEL = "A bonus level: gather as much gold as you can before the time is up.",
    TIP_G_BONUSLEVEL_MECH = "Long chains on a bonus level bring extra coins.",
    TIP_G_BONUSLEVEL_CHEST = "Open the chests for their gold.",
    TIP_G_2TASK = "Two tasks must be done to win this level. A task marked optional is up to you.",
    TIP_G_LOCK = "Locked chips can only be freed by a chain through them.",
    TIP_G_TRIGGER_COMMON_2 = "Triggers change the board when a chain reaches them.",
    TIP_G_TRIGGER_APP_ACTION = "The trigger brought the medal piece. Catch it!",
    TIP_G_PUZZLE_INFO = "A puzzle: the moves are counted. Solve the tasks within them.",
    TIP_G_PUZZLE_TURNS = "The counter shows the moves you have left.",
    TIP_G_TASKS_REMINDER = "Time is short. This task still waits for you.",
    TIP_G_MONOLITH_GEM = "Some monoliths here hold a gem: break them to set it free.",
    TIP_G_VIEW = "Use the view button to look at the background in peace.",
    TIP_G_STONE = "Stones come onto this board. They do not vanish: bring them down to the bottom.",
    TIP_G_STONE_DOWN = "A stone reached the bottom and left the board.",
    TIP_G_BONUS_TIME = "A time bonus! A chain through it adds seconds to the clock.",
    TIP_G_BONUS_BUNCH = "A bundle of coins for a long chain.",
    TIP_G_BONUS_BOMB = "A bomb! A chain through it blows up the chips around it.",
    TIP_G_BONUS_COMBO = "Quick chains one after another make a combo.",
    TIP_G_MEGAMONOLITH = "A great monolith takes many chains to break.",
    TIP_G_BLACKCHIP = "Black chips fit no chain. Clear the chips around them.",
    TIP_G_DOOR = "A door opens with a key.",
    TIP_G_KEY = "Keys come onto this board: bring one to the door to open it.",
    TIP_G_TRIGGER_REMINDER = "Do not forget the trigger.",
    TIP_G_TRIGGER_DESTROY_ACTION = "The trigger cleared part of the board.",
    TIP_G_TRIGGER_ADD_ACTION = "The trigger added new elements to the board.",
    TIP_G_PHOENIX = "A phoenix feather! Collect feathers for the city.",
    TIP_G_TASK_PHOENIX = "This task asks for phoenix feathers.",
    TIP_G_TASK_MONOLITH = "This task asks for broken monoliths.",
    TIP_G_TASK_CHEST = "This task asks for opened chests.",
    TIP_G_TASK_COIN = "This task asks for coins.",
    TIP_G_TASK_CHIP = "This task asks for chips of one colour.",
    TIP_G_TASK_STONE = "This task asks for stones brought down.",
    TIP_G_TASK_HERO = "This task asks for a hero's help.",
    TIP_G_TASK_BOMB = "This task asks for bombs set off.",
    TIP_G_TASK_COMBO = "This task asks for combos.",
    TIP_G_TASK_SCORE = "This task asks for points.",
    TIP_G_TASK_GOLD = "This task asks for gold.",
    TIP_G_PROMETHEUS_INFO = "Prometheus charges from red chips and sets the board on fire.",
    TIP_G_PROMETHEUS_RANK1 = "Prometheus is ready. Call him!",
    TIP_G_ATHENA_INFO = "Athena charges from green chips and shows the best chain.",
    TIP_G_ATHENA_RANK1 = "Athena is ready. Call her!",
    TIP_G_POSEIDON_INFO = "Poseidon charges from blue chips and washes a column away.",
    TIP_G_POSEIDON_RANK1 = "Poseidon is ready. Call him!",
    TIP_G_CYCLOP_INFO = "The Cyclops charges from yellow chips and smashes stones.",
    TIP_G_CYCLOP_RANK1 = "The Cyclops is ready. Call him!",
    TIP_G_CYCLOP_LOCK = "The Cyclops breaks locks too.",
    TIP_G_HERACLES_INFO = "Heracles charges from purple chips and breaks monoliths.",
    TIP_G_HERACLES_RANK1 = "Heracles is ready. Call him!",
    TIP_G_ODYSSEUS_INFO = "Odysseus charges from teal chips and swaps chips around.",
    TIP_G_ODYSSEUS_RANK1 = "Odysseus is ready. Call him!",
    TIP_G_APHRODITE_INFO = "Aphrodite charges from any chips and turns them one colour.",
    TIP_G_APHRODITE_RANK1 = "Aphrodite is ready. Call her!",
    TIP_M_INTRO = "This is your city. It grows with every level you win.",
    TIP_M_MAN_INFO = "Settlers live here. They need food, defence and culture.",
    TIP_M_RES_INFO_1 = "These stars show the city's food, defence and culture.",
    TIP_M_RES_INFO_2 = "Keep every row of stars full, or the settlers grow unhappy.",
    TIP_M_FOOD_LITTLE = "Every new settler needs food. A mill makes more of it.",
    TIP_M_GO_BUILD_1 = "Press Build to see what your gold can buy.",
    TIP_M_BUILDS_INFO = "Each building helps the city in its own way.",
    TIP_M_BUILD_MILL = "Buy the mill: it rises on its own site in the city.",
    TIP_M_MILL_COMPLETE = "The mill is built and feeds your settlers.",
    TIP_M_MILL_MSG = "Messages tell you what your city needs.",
    TIP_M_MED_PART = "As the city grows, its builders dig. When they find a piece of the old medal, their message tells you: win the medal level to bring it home.",
    TIP_M_CUSTOM_MSG = "A message from your settlers.",
    TIP_M_CONTINUE = "Press Play to go on to the next level.",
    TIP_M_DEFENCE_LITTLE = "A city needs defence too: buildings that guard it open for purchase as the village grows.",
    TIP_M_GO_BUILD_2 = "Press Build again to buy the next building.",
    TIP_M_BUILD_ACADEMY = "Buy the academy for culture.",
    TIP_M_ACADEMY_COMPLETE = "The academy is built.",
    TIP_M_ACADEMY_MSG = "Culture keeps your settlers happy.",
    TIP_M_MED_COMPLETE = "The medal is whole! A hero awaits you on the wall.",
    TIP_M_UP_INFO = "Upgrade the castle to make the city stronger.",
    TIP_M_COVER_INFO = "Rest the mouse on a building to read about it.",
    TIP_M_CLICK_MAN = "Click a settler to see what they are doing.",
    TIP_M_CLICK_MUSEUM = "Your trophies are kept in the treasures hall: Treasures in the main menu opens it.",
    TIP_M_UP_VIEW = "Look at the whole city from above.",
    TIP_M_UP_FINAL = "The castle is fully upgraded.",
    TIP_M_BUILD_REMINDER = "There is still something to build in this chapter.",
    TIP_M_STATUS = "Every building this chapter opens stands. Settlers from won levels will raise the town's status.",
    TIP_W_PROMETHEUS_1 = "This is the hero wall: each chapter's medal opens a hero's slot. Play to free Prometheus.",
    TIP_W_PROMETHEUS_2 = "Click a free hero's slot to play for them.",
    TIP_W_ATHENA = "Athena's slot is open. Play to free her.",
    TIP_W_POSEIDON = "Poseidon's slot is open. Play to free him.",
    TIP_W_CYCLOP = "The Cyclops' slot is open. Play to free him.",
    TIP_W_HERACLES = "Heracles' slot is open. Play to free him.",
    TIP_W_ODYSSEUS = "Odysseus' slot is open. Play to free him.",
    TIP_W_APHRODITE = "Aphrodite's slot is open. Play to free her.",
    TIP_W_PLAYER = "Your own medal opened your slot at the end of the wall. Play to win your picture.",
    TIP_W_PUZZLE_1 = "Put the pieces together to complete the picture.",
    TIP_W_PUZZLE_2 = "Right-click a piece to turn it.",
    TIP_W_ISPY_START = "Find the objects named in the list.",
    TIP_W_WALLPAPER_OPEN = "The picture is yours; set it as your wallpaper if you like.",
    TIP_W_ISPY_COMMON = "Click an object in the picture when you find it.",
    TIP_W_ISPY_PART_1 = "Some objects come in parts.",
    TIP_W_ISPY_PART_2 = "Collect every part to complete the object.",
    TIP_W_ISPY_OBJECT = "This object is needed elsewhere in the picture. Click its card to take it.",
    TIP_W_ISPY_USE = "Now click the place in the picture where it belongs.",
    TIP_W_ISPY_NEWPART = "A new part of the picture opened.",
    TIP_W_ISPY_GO = "Go on to the next part of the picture.",
    TIP_W_ISPY_TIP = "Stuck? The hint shows where to look.",
}
