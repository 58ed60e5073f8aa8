escape_play(level10)
