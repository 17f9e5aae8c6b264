"""Where generated files go."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"
LINE_WIDTH = 140


def asset_file(resource, extension):
    """The file of a resource path, with its folder made."""
    path = ASSETS / f"{resource}.{extension}"
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_json(resource, data):
    """Writes data that has to agree with a model, such as its prefab, laid out for people to read."""
    asset_file(resource, "json").write_text(_layout(data) + "\n")
    print(f"made {resource}")


def _layout(value, indent="", used=0):
    line = json.dumps(value)
    if len(indent) + used + len(line) < LINE_WIDTH or not isinstance(value, (dict, list)):
        return line
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _layout(item, inner) for item in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {_layout(item, inner, len(key) + 4)}' for key, item in value.items()) + f"\n{indent}}}"
