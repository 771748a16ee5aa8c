-- CURSOR: mouse pointers by id. `node` is the NODES id of the pointer;
-- `force_custom` shows it even when the player chose the system cursor.

CURSOR.cursor_menu = { node = "cursor_arrow" }
