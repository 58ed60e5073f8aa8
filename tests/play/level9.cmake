escape_play(level9)
