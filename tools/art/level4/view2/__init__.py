"""View 2, the bell loft: the great bell in its headstock under the roof beams; the wall shelf
(spot 7), the pipe board (spot 8), a heap under a tarp (spot 9), the iron box with the shapes
lock (spot 10) and the hoist over the floor hatch (spot 11)."""
