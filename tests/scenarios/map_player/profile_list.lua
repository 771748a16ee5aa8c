next_uin = 2;
active_num = 0;
is_live = { 1,0,0,0,0,0 };
name = { "Ann","","","","","" };
slot = { 0,1,2,3,4,5 };