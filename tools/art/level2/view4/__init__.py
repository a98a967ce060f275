"""View 4, the skylight: the signal-rocket launcher under the skylight (the rocket) with its
firing box (spot 15), the strongbox (spot 14), the porthole and its deadlight (spot 16), the
stone jug on its shelf (the stone) and the screwdriver on the deck."""
