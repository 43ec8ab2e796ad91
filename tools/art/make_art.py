#!/usr/bin/env python3
"""Writes the game's vector art, the player's animation clips and the sprite settings beside them.

    tools/art/make_art.py [CONTENT_DIR]     (default: content/ next to tools/)

Everything is drawn from fixed palettes and seeds, so that re-running the script remakes the same files. One SVG user
unit is one design pixel; 100 of them make one world unit (one grid cell). A NAME.sprite.json beside a picture sets
its pivot (normalised, from the lower left) and pixelsPerUnit, and for a full-screen backdrop that is opaque to every
edge, 16-bit colour (rgb565). Cell pieces have their pivot at the lower left corner.

The drawings live in the drawing package beside this script, a module for each kind of art: output (where and
how a picture is written), svg (the shapes), palettes, tiles, devices, hazards, backdrops, rewards, hud, player
and player_clips. The menus' art is drawn by make_screens_art.py, pages_art.py and selection_art.py.

What each file is for (paths under content/resources/):

  art/tiles/<world>/wall_NN.svg   walls of a world (steps, woods, caves, works, starfall); NN = 20 + a mask of the
                                  neighbouring walls: bit 0 above, 1 right, 2 below, 3 left. Joined sides run to the
                                  cell's edge, open sides get an outline, and corners between two open sides round.
  theme/edge_tiles/               combined bases of timed extenders sharing a cell (all face up unrotated):
                                  00 single (one muzzle up), 01 hub (muzzles on all sides: vertical pair, cross),
                                  02 horizontal pair, 03 corner (muzzles up and left), 04 T (no muzzle right)
  theme/tiles/                    neutral tile pieces by index: 00-14 and 19 walls by neighbour mask (19 = mask 15),
                                  15-18 the L-shaped 2x2 corners (15 lacks the lower right quarter, 16 lower left,
                                  17 upper right, 18 upper left), 20-23 ledges (single, left end, middle, right end),
                                  24-27 decorations (grass, rock, crystal, gear), 28-31 pipes (horizontal,
                                  vertical, elbow, cross), 32 lamp, 33 star, 34 cloud, 35 arrow sign,
                                  36 the joint of two conveyor tubes
  theme/blocks/                   carrier block: 00 plain, 01 loaded, 02 loaded cracked, 03 cracked, 04 cracked other
  theme/lasers/                   laser emitter bases: 00 plain beam, 01 the variant beam
  theme/arrows/<world>/           backdrop_far (opaque sky), backdrop_mid, backdrop_near: the gravity hint arrows'
                                  three layers; 9 x 12.5 units, pivot at the centre, drawn far behind near
  art/player/                     body.svg (the Sprite child's own picture; faces left unflipped), body_blink,
                                  body_fall, body_land, body_dead, body_happy (faces swapped by the clips), foot,
                                  hand, sprout; player_sprite.json is the "Sprite" child as a prefab with its parts
  art/player/anim/                idle, walk, turn, fall, fall_long, land, die, celebrate, teeter (.anim) and
                                  player.controller
  art/devices/                    goal, goal_collected (marker), gravity_block, breakable_block,
                                  breakable_cracked/ (a folder holding the one cracked look),
                                  breakable_piece_1..4, carrier_block, laser_emitter, laser_emitter_variant,
                                  laser_beam, laser_beam_variant (tiled along y), laser_glow, laser_glow_variant,
                                  extender_base, extender_arm (tiled along y), extender_cap, gravity_switch_on,
                                  gravity_switch_off, gravity_switch_marker, lift_indicator, conveyor_pad,
                                  conveyor_tube_0..3 (tiled along x; frames of the moving belt), gate_closed,
                                  gate_open, gate_marker, portal_a, portal_b, mover, mover_grip, contact_surface, slow_zone,
                                  landing_hint, swipe_indicator, tutorial_hand, touch_marker_vertical,
                                  touch_marker_horizontal
  art/devices/anim/               conveyor_forward, conveyor_backward (.anim: the tube's frames)
  art/hazards/                    spikes, guarded (the hazard that spares a turning player), kill_zone, saw
                                  (moving hazard, pivot centre), turret_base, turret_head (barrel along +x, pivot
                                  centre), projectile
  art/rewards/W-L.svg             the collectible of each level: pebbles, leaves, crystals, gears, starlight
  screens/hud/                    the HUD's pieces, white so that the scene tints them: disc (round button),
                                  panel (9-sliced card), pill (9-sliced track), knob, star; and white glyphs
                                  drawn on them: pause, play, restart, home, levels, gear, music, speaker,
                                  next, check, close, list, reset, vibrate, gravity (an arrow pointing down),
                                  fail (a dizzy face), badge (a ribbon medal), skip
  screens/backgrounds/            the title's backdrop by background name (steps, woods, works, starfall, caves):
                                  NAME_far (opaque sky and far hills) and NAME_near (front hills, floating blocks
                                  and motes), 1080 x 1920 design pixels, stretched over the screen
  screens/title/                  logo (the game's wordmark), centre (the Continue disc), bubble (a ring bubble),
                                  bubble_icon_N (0 collection, 1 levels, 2 more, 4 options), glow, back
  screens/title/anim/             the title's intro, logo and backdrop clips and their controllers
  screens/common/                 star (the result panel's star, white so that tints show; the menu root holds
                                  it, apart from the HUD's own), badge, panel and pill (sliced)
  screens/feedback/               puff (the landing dust) and spark (gravity turns, the pick-up), white for tints
  theme/pages/, theme/worlds/, pages/
                                  the paged menu: card pictures, world pictures and its pieces (pages_art.py)
  screens/selection/              the world and level selection: world maps, button pieces, glyphs and the pictures
                                  of the levels, drawn from the level files (selection_art.py)
"""
import sys

from drawing import output
from drawing.backdrops import make_backdrops
from drawing.devices import make_blocks, make_devices, make_extenders, make_lasers
from drawing.hazards import make_hazards
from drawing.hud import make_hud_art
from drawing.player import make_player_art, make_player_rig
from drawing.player_clips import make_controller, make_player_clips
from drawing.rewards import make_rewards
from drawing.tiles import make_theme_tiles, make_walls
from make_screens_art import make_screens
from pages_art import make_pages_art
from selection_art import make_selection_art


def main():
    if len(sys.argv) > 1:
        output.use_content(sys.argv[1])
    make_walls()
    make_theme_tiles()
    make_extenders()
    make_blocks()
    make_lasers()
    make_devices()
    make_hazards()
    make_backdrops()
    make_rewards()
    make_player_art()
    make_player_rig()
    make_player_clips()
    make_controller()
    make_hud_art()
    make_screens()
    make_pages_art()
    make_selection_art()
    print("%d files under %s" % (len(output.written), output.RES))


if __name__ == "__main__":
    main()
