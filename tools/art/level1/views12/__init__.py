"""Views 1 and 2, the fountain wall and the potting wall, with their close-ups."""
