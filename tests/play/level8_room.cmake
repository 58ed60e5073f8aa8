escape_play(level8_room)
