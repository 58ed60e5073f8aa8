escape_play(level7)
