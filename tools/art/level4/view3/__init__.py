"""View 3, the gear gallery: the way out, a great iron door (spot 18), among the tower's
clockwork: the bolted hatch (spot 12), the pendulum case (spot 13), the screwed panel (spot 14),
the rusted wheel valve (spot 15), the gear train (spot 16) and a nailed crate (spot 17)."""
