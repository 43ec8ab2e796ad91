"""The colours the art is drawn in: each world's palette, the neutral theme, the outline ink and the red of danger."""

WORLDS = ["steps", "woods", "caves", "works", "starfall"]
PAL = {
    "steps": dict(wall="#c7935d", light="#ecc892", shade="#a6743f", dark="#6e4728", deco="#b58250",
                  sky0="#fff4dc", sky1="#bfe4f0", mid="#9fd2c4", mid2="#86c0b1", near="#f7d8a0", glow="#ffffff"),
    "woods": dict(wall="#5f9446", light="#93c96a", shade="#4a7a36", dark="#2c4a22", deco="#538639",
                  sky0="#f1f8dc", sky1="#c9e7a8", mid="#8fc474", mid2="#74ad5b", near="#3f7a3a", glow="#fff7c2"),
    "caves": dict(wall="#6b6394", light="#9890c4", shade="#554e7a", dark="#2d2848", deco="#7c74a8",
                  sky0="#1b1930", sky1="#2c2850", mid="#3b3669", mid2="#48427d", near="#5ee0d8", glow="#9ff6f0"),
    "works": dict(wall="#7f90a4", light="#b3c2d2", shade="#66778b", dark="#3c4858", deco="#d1a447",
                  sky0="#ffe6c4", sky1="#f6b99a", mid="#fbf4ec", mid2="#e9dcd2", near="#a2b2c4", glow="#fff1d6"),
    "starfall": dict(wall="#4a5aa6", light="#7f90dc", shade="#3a4888", dark="#1f2656", deco="#ffe38a",
                     sky0="#0c1030", sky1="#232c66", mid="#3a3f8c", mid2="#5a4f9e", near="#ffe38a", glow="#fff6c8"),
}
NEUTRAL = dict(wall="#8e96a8", light="#bcc3d2", shade="#747c8f", dark="#444b5c", deco="#818a9d")
INK = "#3a2d4d"  # outlines of the character and the small props
DANGER = dict(red="#e8412c", orange="#ff8a2a", dark="#7a1a12", light="#ffd0a0")
