"""Checks that includes run one way between the form layer's rooms.

    platform/classroom/ may include forms/, typeset/, desktop/, embedded/
    platform/forms/     may include typeset/, desktop/, pictures/, embedded/
    platform/typeset/   may include embedded/
    platform/desktop/   may include embedded/
    platform/pictures/  may include embedded/
    platform/embedded/  includes no other room

The window units (app/, reference/, tests/) see forms/, and of classroom/
(the teaching features) only its entry point, Classroom.h. Inside a room a
header is included by its bare name, from another room by its path from the
source root ("platform/typeset/Formula.h").

    python3 check_includes.py [SOURCE_ROOT]   prints each wrong include; exits 1 if any
"""
import re
import sys
from pathlib import Path

ROOMS = {
    'classroom': {'classroom', 'forms', 'typeset', 'desktop', 'embedded'},
    'forms': {'forms', 'typeset', 'desktop', 'pictures', 'embedded'},
    'typeset': {'typeset', 'embedded'},
    'desktop': {'desktop', 'embedded'},
    'pictures': {'pictures', 'embedded'},
    'embedded': {'embedded'},
}
UNITS = {'app': {'forms'}, 'reference': {'forms'}, 'tests': {'forms'}}
# The one header of another room that the units may include.
ENTRY = 'platform/classroom/Classroom.h'
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = ('.cpp', '.h')


def room_of(include):
    """The room a "platform/ROOM/..." include names, or None for another path."""
    parts = include.split('/')
    if parts[0] != 'platform':
        return None
    return parts[1] if len(parts) == 3 else ''


def problems_in(path, root):
    relative = path.relative_to(root)
    top = relative.parts[0]
    own_room = relative.parts[1] if top == 'platform' and len(relative.parts) == 3 else None
    text = path.read_text(encoding='utf-8')
    for number, include in ((text.count('\n', 0, m.start()) + 1, m.group(1)) for m in INCLUDE.finditer(text)):
        where = f'{relative}:{number}: "{include}"'
        if include.endswith('.moc'):
            continue
        if top == 'platform' and own_room is None:
            yield f'{where}: every file of platform/ stands in a room'
            continue
        target = room_of(include)
        if own_room is not None:
            if target is None:
                if '/' in include or not (path.parent / include).exists():
                    yield f'{where}: not a header of this room; name another room\'s by its path'
                continue
            if target == own_room:
                yield f'{where}: a header of the same room is included by its bare name'
            elif target not in ROOMS[own_room]:
                yield f'{where}: {own_room}/ may not include {target or "platform/"}'
        elif top in UNITS and target is not None and target not in UNITS[top] and include != ENTRY:
            yield f'{where}: a window unit sees only forms/ and {ENTRY}'
        elif target == '' or (target is not None and target not in ROOMS):
            yield f'{where}: no such room'


def problems(root):
    root = Path(root)
    found = []
    for folder in ('platform', *UNITS, 'autotests', 'bench', 'fuzz'):
        for path in sorted((root / folder).rglob('*')):
            if path.suffix in SOURCES:
                found.extend(problems_in(path, root))
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    found = problems(root)
    for problem in found:
        print(problem)
    if found:
        print(f'{len(found)} includes run against the rooms\' arrows')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
