escape_play(level3)
