"""The game's art, drawn as SVG a module an idea; tools/art/make_art.py runs it."""
