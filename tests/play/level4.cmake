escape_play(level4)
