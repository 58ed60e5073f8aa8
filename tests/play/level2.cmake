# Level 2 from the title page to the level-complete page; no random source takes part.
escape_play(level2)
