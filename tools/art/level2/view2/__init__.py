"""View 2, the clock bulkhead: a fishing net under the deckhead (the stick), the ship's bell
(spot 6), the flag locker (spot 7), the ship's clock (spot 8) over its hidden hatch (spot 10),
the candle niche (spot 9) and the wall cupboard (spot 11)."""
