"""View 4, the keeper's corner: the clock keeper's desk under a small window, the cuckoo clock
(spot 21), the wind-up drummer on the desk (spot 19), the crank cabinet (spot 20) and the
strongbox with the numeral lock on its shelf (spot 22); a sealed envelope lies on the desk."""
