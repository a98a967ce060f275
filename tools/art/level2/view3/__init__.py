"""View 3, the chart corner: the roll-top desk (spot 12), the chart cabinet with its sea-sign
lock (spot 13) and the captain's parrot in its hanging cage (the flight)."""
