escape_play(level8)
