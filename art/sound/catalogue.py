"""Every clip of the game and its place in the mix."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import effects
import jingles
import theme

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Sound"


@dataclass
class Clip:
    """A file named after its recipe, with its loudness in LUFS."""

    recipe: Callable
    level: float
    loops: bool = False

    @property
    def path(self):
        return FOLDER / f"{self.recipe.__name__}.ogg"


CLIPS = [
    Clip(theme.bgm, -21, loops=True),
    # Rare rewards stand above the music.
    Clip(jingles.win, -15),
    Clip(jingles.level_up, -16),
    Clip(jingles.unlocked, -16),
    Clip(jingles.lose, -17),
    Clip(effects.go, -16),
    Clip(effects.countdown, -18),
    Clip(effects.cheer, -19),
    Clip(effects.splash, -19),
    Clip(effects.coin_shower, -19),
    Clip(effects.money_explode, -19),
    # Answers to a touch sit level with it.
    Clip(effects.upgrade, -20),
    Clip(effects.refuse, -21),
    Clip(effects.popup, -23),
    Clip(effects.button_click, -23),
    # These come many times a second, and add up.
    Clip(effects.rep, -26),
    Clip(effects.water_get, -29),
    Clip(effects.water_put, -28),
    Clip(effects.money_in, -29),
    Clip(effects.money_out, -29),
    # The game plays these at half volume.
    Clip(effects.clean, -18, loops=True),
    Clip(effects.repair, -22, loops=True),
]
