"""The clip files. They hold only the skeleton, and drive any body."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from kit import METRE, Model

from .motions import exercises, gaits, gym_life, racing, resting
from .pose import SKELETON, local_matrices
from .rig import MOUTHS


@dataclass(frozen=True)
class Clip:
    motion: Callable
    seconds: float
    keys: int = 16


EVERYONE = {
    "idle": Clip(gaits.idle, 3.6, 48),
    "jog": Clip(gaits.jog, 0.56),
    "squat": Clip(exercises.squat, 1.2, 24),
    "cycle": Clip(exercises.cycle, 0.9, 24),
    "wipe": Clip(resting.wipe, 1.3, 24),
    "drink": Clip(resting.drink, 1.3, 18),
}

ATHLETES = {
    "unrack": Clip(exercises.unrack, 0.6, 12),
    "squat_ready": Clip(exercises.squat_ready, 3.6, 48),
    "bike_ready": Clip(exercises.bike_ready, 3.6, 48),
    "pant": Clip(resting.pant, 0.55, 12),
    "pant_seated": Clip(resting.pant_seated, 0.55, 12),
    "wipe_seated": Clip(partial(resting.wipe, seated=True), 1.3, 24),
    "drink_seated": Clip(partial(resting.drink, seated=True), 1.3, 18),
    "on_your_marks": Clip(racing.on_your_marks, 0.8, 8),
    "run": Clip(gaits.run, 0.44),
    "sprint": Clip(gaits.sprint, 0.32),
    "run_over": Clip(racing.run_over, 0.56),
    "dive": Clip(racing.dive, 1.5, 30),
    "swim": Clip(racing.swim, 1.1, 24),
    "swim_fast": Clip(racing.swim, 0.5, 24),
    "cheer": Clip(racing.cheer, 2.8, 56),
    "sulk": Clip(racing.sulk, 2.6, 40),
}

GYM = {
    "walk": Clip(gaits.walk, 0.66),
    "hurry": Clip(gaits.jog, 0.42),
    "bench_press": Clip(exercises.bench_press, 1.2),
    "butterfly": Clip(exercises.butterfly, 1.2),
    "incline_fly": Clip(exercises.incline_fly, 1.2),
    "shoulder_press": Clip(exercises.shoulder_press, 1.2),
    "treadmill": Clip(exercises.treadmill, 1.2, 32),
    "hurt": Clip(gym_life.hurt, 1.2),
    "scold": Clip(gym_life.scold, 1.2, 18),
    "rage": Clip(gym_life.rage, 1.1),
    "sleep": Clip(gym_life.sleep, 2.6, 20),
    "wipe_walking": Clip(gym_life.on_the_move(resting.wipe), 1.3, 24),
    "drink_walking": Clip(gym_life.on_the_move(resting.drink), 1.3, 24),
    "carry": Clip(gym_life.carrying(gaits.idle), 3.6, 48),
    "carry_walking": Clip(gym_life.carrying(gaits.walk), 0.66),
    "carry_hurrying": Clip(gym_life.carrying(gaits.jog), 0.42),
    "check_ticket": Clip(gym_life.check_ticket, 0.6, 12),
    "mop": Clip(gym_life.mop, 0.8),
    "hammer": Clip(gym_life.hammer, 0.5),
    "heal": Clip(gym_life.heal, 1.1),
    "calm_down": Clip(gym_life.calm_down, 1.4),
    "encourage": Clip(gym_life.encourage, 0.8),
    "slap": Clip(gym_life.slap, 0.6),
}

ALL = {**EVERYONE, **ATHLETES, **GYM}


def _channels(joint):
    """Limbs only turn, which leaves the game free to move them apart as the body grows."""
    if joint == "eyes" or joint in MOUTHS:
        return ("scale",)
    if joint.startswith("sweat"):
        return ("location", "rotation_quaternion", "scale")
    if joint in ("hips", "prop") or joint.startswith("brow"):
        return ("location", "rotation_quaternion")
    return () if joint.startswith(("hand", "nape")) else ("rotation_quaternion",)


def build():
    for name, clips in (("common_clips", EVERYONE), ("athlete_clips", ATHLETES), ("gym_clips", GYM)):
        model = Model(f"models/people/{name}", METRE, SKELETON)
        for clip_name, clip in clips.items():
            model.add_clip(clip_name, clip.seconds, lambda t: local_matrices(clip.motion(t)), clip.keys, _channels)
        model.save()
