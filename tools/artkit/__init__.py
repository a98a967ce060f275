"""The studio's art kit: palette by role (palette), the SVG writer (svg), the symbol writer
(symbols), the engine's art contract by level tag (contract), the scene-table reader (scene),
stub art for any scene table (stub) and the build that runs the art modules under tools/art
(build; `python3 -m artkit`). See tools/artkit/README.md."""
