escape_play(level3_room)
