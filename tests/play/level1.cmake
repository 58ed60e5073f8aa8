# Level 1 from the title page to the level-complete page; the seed fixes the tile puzzle's deal.
escape_play(level1 --seed 7)
