"""View 1, the captain's desk: the oil lamp on its bracket (spot 4), the vent grille (spot 2),
the desk with its drawer (spot 1) and the magic lantern on it (camera), the projection screen
(spot 5) and the sea chest (spot 3)."""
