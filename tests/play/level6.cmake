escape_play(level6)
