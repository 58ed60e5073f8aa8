escape_play(level5)
