"""Samples as numpy arrays (time along the first axis): filtering, mixing, measuring and Ogg files."""

import subprocess

import numpy as np

RATE = 44100
PEAK_CEILING = -2.0  # dBFS; leaves room for the encoder's overshoot


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def filtered(samples, response):
    """Applies response(hertz). The filter is circular, so a loop stays a loop."""
    curve = response(np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1e-3))
    return np.fft.irfft(np.fft.rfft(samples.T) * curve, len(samples)).T


def band(low, high):
    """A pass band with slopes of 12 dB an octave."""
    return lambda hertz: ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4)) ** -0.5


def mix(*layers):
    """Adds up (start in seconds, samples) layers."""
    length = max(frames(start) + len(samples) for start, samples in layers)
    total = np.zeros((length, *layers[0][1].shape[1:]))
    for start, samples in layers:
        total[frames(start) : frames(start) + len(samples)] += samples
    return total


def looped(samples, seconds):
    """Wraps whatever rings on past the end round to the start."""
    length = frames(seconds)
    pieces = [(0, samples[start : start + length]) for start in range(0, len(samples), length)]
    return mix((0, np.zeros((length, *samples.shape[1:]))), *pieces)


def trimmed(samples):
    """Ends a mono sound where it has died away, and fades both ends to zero."""
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(-46))
    samples = samples[audible[0] : audible[-1]]
    end = len(samples) - 1
    faded = samples * np.interp(np.arange(len(samples)), [0, frames(0.001), end * 0.85, end], [0, 1, 1, 0])
    return np.pad(faded, (frames(0.004), 0))  # the encoder smears an attack a little ahead of itself


def loudness(samples):
    """Close to LUFS: ear-weighted power over 0.4 s windows, leaving out the pauses."""
    window = frames(0.4)
    padded = np.concatenate([samples, np.zeros((max(0, window - len(samples)), *samples.shape[1:]))])
    weighted = filtered(padded, lambda hertz: hertz**2 / (hertz**2 + 38**2) * (1 + 0.585 / (1 + (1600 / hertz) ** 3)))
    # A mono clip comes out of both speakers.
    power = (weighted**2).sum(axis=1) if samples.ndim == 2 else 2 * weighted**2
    blocks = np.array([power[start : start + window].mean() for start in range(0, len(power) - window + 1, window // 4)])
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.max() / 30].mean())


def at_loudness(samples, level):
    return samples * gain(level - loudness(samples))


def write_ogg(path, samples):
    if decibels(np.abs(samples).max()) > PEAK_CEILING:
        raise ValueError(f"{path.name} peaks above {PEAK_CEILING} dBFS: lower its level")
    # A fixed stream serial number keeps the bytes the same from run to run.
    encoder = ["oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}"]
    subprocess.run([*encoder, "-o", path, "-"], input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path):
    """Decodes to two channels."""
    decoded = subprocess.run(["sox", path, "-t", "f32", "-c", "2", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, np.float32).reshape(-1, 2).astype(float)
