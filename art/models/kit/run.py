"""What Blender runs: calls build() of the module named after "--". A second argument is the folder for previews."""

import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from kit import Model  # noqa: E402

module, *preview_folder = sys.argv[sys.argv.index("--") + 1:]
Model.preview_folder = Path(preview_folder[0]) if preview_folder else None
importlib.import_module(module).build()
