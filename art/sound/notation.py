"""A small music notation.

Bars have four beats and end at "|" or at the end of a line. The words of a bar share it equally:

    C5  F#4  Bb3    a note (C4 is middle C)       -    holds the previous word
    C4+E4           notes together                .    a rest; alone, a silent bar
    C5?             played softly

An accompaniment names notes of the current chord instead (1 3 5 7 8), and a drum part names drums.
"""

from dataclasses import dataclass

BEATS_PER_BAR = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "tom": 45, "crash": 49, "hi": 60, "lo": 61, "shake": 82}


@dataclass
class Note:
    """One key held down; times are in beats."""

    start: float
    length: float
    key: int
    soft: bool


def key_of(name):
    """The MIDI key of a note name."""
    return SEMITONES[name[0]] + ACCIDENTALS[name[1:-1]] + 12 * (int(name[-1]) + 1)


def bars_of(text):
    return [bar.split() for bar in text.replace("\n", "|").split("|") if bar.strip()]


def read(text, first_bar, key_at):
    """Reads bars into notes; key_at(name, beat) says what a name means at that time."""
    notes, sounding = [], []
    for number, words in enumerate(bars_of(text), first_bar):
        step = BEATS_PER_BAR / len(words)
        for index, word in enumerate(words):
            beat = number * BEATS_PER_BAR + index * step
            if word == "-":
                for note in sounding:
                    note.length += step
            else:
                names = [] if word == "." else word.rstrip("?").split("+")
                sounding = [Note(beat, step, key_at(name, beat), word.endswith("?")) for name in names]
                notes += sounding
    return notes


def melody(text, bar=0):
    return read(text, bar, lambda name, _: key_of(name))


def drums(text, bar=0, times=1):
    return read("|".join([text] * times), bar, lambda name, _: DRUMS[name])


def accompany(chart, pattern, lowest, bar=0, close=False):
    """Repeats a pattern under a chart of chords such as "C | Am | Dm G".

    Roots lie in the octave from `lowest` up; with `close`, so do all other notes, which makes chords move smoothly.
    """
    chords = bars_of(chart)
    floor = key_of(lowest)

    def key_at(degree, beat):
        number, within = divmod(beat / BEATS_PER_BAR - bar, 1)
        in_bar = chords[int(number)]
        chord = in_bar[int(within * len(in_bar))]
        root = (key_of(chord.rstrip("m") + "0") - floor) % 12
        interval = {"1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7, "7": 10, "8": 12}[degree]
        return floor + ((root + interval) % 12 if close else root + interval)

    return read("|".join([pattern] * (len(chords) // len(bars_of(pattern)))), bar, key_at)
