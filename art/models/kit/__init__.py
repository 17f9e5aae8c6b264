"""The modelling kit. Z is up and things face -Y; angles are degrees; colours are "#RRGGBB"."""

from . import palette
from .assets import ASSETS, write_json
from .material import GLASS, OUTLINED, UNLIT, WORLD, Material
from .maths import METRE, Matrix, Vector, aim, lerp, place, smoothstep, to_game
from .mesh import Mesh
from .model import Model
from .skeleton import Skeleton

__all__ = ["ASSETS", "GLASS", "METRE", "OUTLINED", "UNLIT", "WORLD", "Material", "Matrix", "Mesh", "Model", "Skeleton", "Vector",
           "aim", "lerp", "palette", "place", "smoothstep", "to_game", "write_json"]
