"""The background music: 32 bars in C major. Tune, tune again on steel drum, a singing bridge, and a quiet breather."""

from audio import looped
from ensemble import Instrument, Track, perform
from notation import BEATS_PER_BAR, accompany, drums, melody

TEMPO = 112
TUNE, REPRISE, BRIDGE, BREATHER, END = 0, 8, 16, 24, 32  # bar numbers

TUNE_CHORDS = "C | Am | F | G | C | Am | Dm G | C"
BRIDGE_CHORDS = "F | G | Em | Am | Dm | Em | F | G"
BREATHER_CHORDS = "Am | F | C | G | Am | F | Dm | G"

TUNE_MELODY = """
    E5 .  G5 E5 .  C5 D5 E5 | .  A4 .  C5 E5 -  .  .  | F5 .  A5 F5 .  C5 D5 F5 | .  D5 .  B4 G4 -  .  .
    E5 .  G5 E5 .  C5 D5 E5 | .  A5 .  G5 E5 -  C5 .  | D5 .  F5 A5 G5 .  D5 B4 | C5 -  .  G4? C5 . .  .
"""
REPRISE_MELODY = """
    E5 .  G5 E5 .  C5 D5 E5 | .  A4 .  C5 E5 -  .  .  | F5 .  A5 F5 .  C5 F5 A5 | .  G5 .  D5 B4 -  .  .
    E5 G5 .  E5 G5 .  A5 G5 | .  E5 .  C5 A4 -  C5 E5 | F5 .  E5 D5 .  B4 .  D5 | C5 -  -  .  .  .  .  .
"""
REPRISE_HARMONY = """
    C5 .  E5 C5 .  G4 B4 C5 | .  E4 .  A4 C5 -  .  .  | C5 .  F5 C5 .  A4 C5 F5 | .  D5 .  B4 G4 -  .  .
    C5 E5 .  C5 E5 .  F5 E5 | .  C5 .  A4 E4 -  A4 C5 | D5 .  C5 A4 .  G4 .  B4 | G4 -  -  .  C4 E4 G4 Bb4
"""
REPRISE_SPARKLE = """
    .                       | .  .  .  .  .  A5 C6 A5 | .                       | .  .  .  .  .  G5 B5 D6
    .                       | .                       | .                       | .  .  G5 C6 E6 -  .  .
"""
BRIDGE_MELODY = """
    A4 -  C5 -  F5 -  -  E5 | D5 -  -  B4 -  -  G4 .  | G4 -  B4 -  E5 -  -  D5 | C5 -  -  -  .  A4 B4 C5
    D5 -  -  F5 -  -  A5 -  | G5 -  -  E5 -  -  B4 -  | A4 -  C5 -  F5 -  A5 -  | G5 -  -  -  -  -  .  .
"""
BREATHER_CALL = """
    A3 .  C4 E4 .  A4 .  .  | .                       | G3 .  C4 E4 .  G4 .  .  | .
    A3 .  C4 E4 .  A4 G4 E4 | F4 .  .  .  .  .  .  .  | D4 .  F4 .  A4 .  F4 .  | G4 .  D4 .  G3 .  .  .
"""
BREATHER_ANSWER = """
    .                       | .  C5 A4 C5 F5 -  -  .  | .                       | .  B4 G4 B4 D5 -  -  .
    .                       | .  C5 A4 C5 F5 -  E5 -  | D5 -  -  -  .  .  .  .  | .  .  .  .  G4 A4 B4 D5
"""

BOUNCING_BASS = "1 - - . . . 1 . 5 - . 5? 8 . 5 . | 1 - - . . . 1 . 1 - . . 5 . 3 ."
STRIDING_BASS = "1 - . 1 5 - 8 5?"
RESTING_BASS = "1 - - . . . 5? ."
OFFBEAT_STRUM = ". . 1+3+5 . . . 1+3+5 1+3+5? . . 1+3+5 . . . 1+3+5 ."
HELD_CHORDS = "1+3+5 - - 1+3+5? - - - ."
RIPPLE = "1 5? 8 5? 3 5? 8 5?"

LIGHT_BEAT = "kick hat? rim hat? kick hat? rim hat? | kick hat? rim kick? kick hat? rim hat?"
FULL_BEAT = "kick hat? kick+clap hat? kick hat? kick+clap hat?"
BONGO_BEAT = "kick . . hi? . . lo . kick? . hi? . rim . lo? ."
FILL = "kick . hat? . kick+clap . hat? . kick . hi hi? lo . lo lo?"
SHAKER = "shake? shake? shake shake? " * 4


def bass_line():
    return (
        accompany(TUNE_CHORDS, BOUNCING_BASS, "F1", TUNE)
        + accompany(TUNE_CHORDS, BOUNCING_BASS, "F1", REPRISE)
        + accompany(BRIDGE_CHORDS, STRIDING_BASS, "F1", BRIDGE)
        + accompany(BREATHER_CHORDS, RESTING_BASS, "F1", BREATHER)
    )


def beat():
    return (
        drums(LIGHT_BEAT, TUNE, times=4)
        + drums(FULL_BEAT, REPRISE, times=7)
        + drums(FILL, BRIDGE - 1)
        + drums(FULL_BEAT, BRIDGE, times=7)
        + drums(FILL, BREATHER - 1)
        + drums(BONGO_BEAT, BREATHER, times=7)
        + drums(FILL, END - 1)
    )


def bgm():
    marimba = melody(TUNE_MELODY, TUNE) + melody(REPRISE_HARMONY, REPRISE) + accompany(BRIDGE_CHORDS, RIPPLE, "C3", BRIDGE)
    guitar = accompany(f"{TUNE_CHORDS} | {TUNE_CHORDS}", OFFBEAT_STRUM, "G3", TUNE, close=True)
    piano = accompany(f"{BRIDGE_CHORDS} | {BREATHER_CHORDS}", HELD_CHORDS, "G3", BRIDGE, close=True)
    music = perform(
        TEMPO,
        Track(Instrument.MARIMBA, marimba, level=-1, pan=-0.15),
        Track(Instrument.STEEL_DRUM, melody(REPRISE_MELODY, REPRISE), level=-1.5, pan=0.2),
        Track(Instrument.GLOCKENSPIEL, melody(REPRISE_SPARKLE, REPRISE), level=-9, pan=0.45),
        Track(Instrument.FLUTE, melody(BRIDGE_MELODY, BRIDGE), level=-0.5, pan=0.1, reverb=0.5),
        Track(Instrument.PIZZICATO, melody(BREATHER_CALL, BREATHER), level=-2, pan=-0.3),
        Track(Instrument.VIBRAPHONE, melody(BREATHER_ANSWER, BREATHER), level=-2, pan=0.3),
        Track(Instrument.NYLON_GUITAR, guitar, level=-6, pan=0.35),
        Track(Instrument.ELECTRIC_PIANO, piano, level=-7, pan=-0.25),
        Track(Instrument.FINGERED_BASS, bass_line(), level=-3, reverb=0),
        Track(Instrument.DRUM_KIT, beat(), level=-5, reverb=0.15),
        Track(Instrument.DRUM_KIT, drums(SHAKER, REPRISE, times=BREATHER - REPRISE), level=-17, reverb=0.15),
    )
    return looped(music, END * BEATS_PER_BAR * 60 / TEMPO)
