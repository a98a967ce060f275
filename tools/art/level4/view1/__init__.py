"""View 1, the great dial: the tower's clock face seen from inside, its amber glass lit by the day
outside; around it the bell bracket (spot 5), the magic lantern on its stool (spot 3), the shelf
with the moon box (spot 4), the star cabinet (spot 2), the rose medallion under the dial (spot 6)
and a loose floorboard (spot 1)."""
