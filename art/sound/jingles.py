"""Short played phrases, in the key of the background music so that they sit well on top of it."""

from ensemble import Instrument, Track, perform
from notation import drums, melody


def jingle(tempo, *tracks):
    return perform(tempo, *tracks).mean(axis=1)


def unlocked():
    return jingle(
        200,
        Track(Instrument.MARIMBA, melody("C5 E5 G5 A5 . G5 C6+E5 - - - - - . . . .")),
        Track(Instrument.GLOCKENSPIEL, melody(". . . . . . C6 - E6? G6? - - . . . ."), level=-5),
        Track(Instrument.PIZZICATO, melody("C3 . . C4+G4 . . . ."), level=-4),
    )


def level_up():
    return jingle(
        190,
        Track(Instrument.STEEL_DRUM, melody("C4 E4 G4 D4 G4 B4 E4 G4 C5 E5 - - | C5+E5+G5 - . .")),
        Track(Instrument.BRASS, melody(". | C4+G4+E5 - - . . . . ."), level=-2),
        Track(Instrument.GLOCKENSPIEL, melody(". | C6 E6? G6? - - - . . . . . ."), level=-7),
    )


def win():
    return jingle(
        168,
        Track(Instrument.TRUMPET, melody("G4 - C5 E5 - C5 F5 - A5 G5 - D5 | E5 - G5 C6 - - - - - . . .")),
        Track(Instrument.BRASS, melody("C4+E4 C4+G4 C4+F4+A4 D4+G4+B4 | E4+G4+C5 - - ."), level=-3),
        Track(Instrument.TUBA, melody("C3 E2 F2 G2 | C2 - - ."), level=-7),
        Track(Instrument.DRUM_KIT, drums("kick . snare? snare . snare? kick . snare? snare snare? snare | kick+crash"), level=-8),
    )


def lose():
    return jingle(
        150,
        Track(Instrument.CLARINET, melody("A4 - F4 Ab4 - F4 Eb4 - D4 C4 - - | - . . .")),
        Track(Instrument.TUBA, melody("F2 F2 G2 C2 | - . . ."), level=-4),
    )


def applause():
    """Hands for the crowd to clap with."""
    return jingle(100, Track(Instrument.APPLAUSE, melody("C4")))
