#!/usr/bin/env python3
"""Rewrites window definitions in one layout: one window property per line,
one control (or menu item) per line, so that a definition reads like a table."""
import json
import sys
from pathlib import Path


def line(value):
    return json.dumps(value, ensure_ascii=False)


def format_definition(window):
    out = ["{"]
    keys = list(window)
    for i, key in enumerate(keys):
        comma = "," if i < len(keys) - 1 else ""
        value = window[key]
        if key == "controls":
            out.append('  "controls": [')
            for j, control in enumerate(value):
                c = "," if j < len(value) - 1 else ""
                if "items" in control and control.get("kind") in ("TMainMenu", "TPopupMenu"):
                    head = {k: v for k, v in control.items() if k != "items"}
                    out.append("    " + line(head)[:-1] + ', "items": [')
                    for k, item in enumerate(control["items"]):
                        ic = "," if k < len(control["items"]) - 1 else ""
                        out.append("      " + line(item) + ic)
                    out.append("    ]}" + c)
                else:
                    out.append("    " + line(control) + c)
            out.append("  ]" + comma)
        else:
            out.append(f'  {line(key)}: {line(value)}{comma}')
    out.append("}")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    root = Path(__file__).resolve().parent.parent / "content"
    paths = [Path(p) for p in sys.argv[1:]] or sorted(root.glob("Form*.json"))
    for path in paths:
        window = json.loads(path.read_text(encoding="utf-8"))
        path.write_text(format_definition(window), encoding="utf-8")
