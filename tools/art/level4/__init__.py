"""Level four, the clock tower: a stone tower room of four walls, with the clockwork behind
its great dial, the bell loft, the gear gallery with the way out, and the keeper's corner."""
LEVEL = 4
