"""The pictures checked against their text. A picture's source (SVG) names its
points: data-points="A B C" on a line, polyline, polygon or a path of
straight pieces and arcs (M, L, A, Z) names its corners in order ("-" for
one without a name), data-point="O" on a circle names its centre (r_O is
then its radius), data-angle="X V Y" on a label says the label marks the angle XVY,
and data-length="O B" that it marks the length of OB. The checker reads the
points as the window shows them (every transform applied, the picture
stretched to its frame) and checks the statements of the picture's row about
them, within drawing tolerance."""
import json
import math
import re
import xml.etree.ElementTree as ET
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

import sympy as sp

import tex
from geometry import HELPERS
from verify import Corner, Detail, Failure, Values, free_of, sampler, split_items

SVG = '{http://www.w3.org/2000/svg}'
SAME_PLACE = 0.5      # px: one name drawn on two elements stands at one place
RELATIVE = 0.02       # a length or an angle as drawn, to 2 % (angles under a radian: to 0.02 rad)
LABEL_DEGREES = 1.5   # a number label states its angle to 1.5°
NEAR = 15             # px: a length's label stands this near its segment
MOVE = 0.06           # a planted fault moves a point by 6 % of the picture's larger side
GREEK = dict(zip('αβγδεφψω', (r'\alpha', r'\beta', r'\gamma', r'\delta', r'\varepsilon', r'\varphi', r'\psi',
                                r'\omega')))  # a label's letter as the formulas write it
TEXT_STYLE = ('font-size', 'text-anchor')  # what a label takes from its group
POINT_NAME = re.compile(r"[A-Z](?:_\{?[A-Za-z0-9]+\}?|')?")


@dataclass
class Picture:
    source: str                                  # relative to the content folder: Form8/Image3.svg
    size: tuple                                  # the frame's width and height as shown
    points: dict = field(default_factory=dict)   # name -> (x, y) in the frame's pixels
    angles: list = field(default_factory=list)   # (label text, (X, V, Y), label centre)
    letters: list = field(default_factory=list)  # (point name a label shows, label centre)
    lengths: list = field(default_factory=list)  # (label text, (P, Q), label centre)
    radii: dict = field(default_factory=dict)    # centre name -> radius of its circle
    along: dict = field(default_factory=dict)    # point name -> directions of the lines drawn through it

    def moved(self, name, dx, dy):
        points = dict(self.points)
        x, y = points[name]
        points[name] = (x + dx, y + dy)
        return Picture(self.source, self.size, points, self.angles, self.letters, self.lengths, self.radii, self.along)


def _transform(text):
    """An SVG transform as a 2×3 affine matrix (a, b, c, d, e, f)."""
    matrix = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r'(\w+)\s*\(([^)]*)\)', text or ''):
        n = [float(v) for v in re.split(r'[\s,]+', args.strip()) if v]
        if name == 'translate':
            step = (1, 0, 0, 1, n[0], n[1] if len(n) > 1 else 0)
        elif name == 'scale':
            step = (n[0], 0, 0, n[1] if len(n) > 1 else n[0], 0, 0)
        elif name == 'matrix':
            step = tuple(n)
        else:
            raise Failure(f'transform {name} is not read by the picture check')
        matrix = _compose(matrix, step)
    return matrix


def _compose(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def shown_in(content, source):
    """The window definition and the control that show a picture, or
    (None, None) for a figure drawn inside a lesson's text."""
    shown = str(Path(source).with_suffix('.jpg'))
    for definition in sorted(Path(content).glob('Form*.json')):
        for control in json.loads(definition.read_text(encoding='utf-8')).get('controls', []):
            # a picture rendered at a multiple of its size is named Image2@4x.jpg
            picture = re.sub(r'@\d+x(?=\.jpg$)', '', control.get('picture', ''))
            if control.get('kind') == 'TImage' and picture == shown:
                return definition.name, control
    return None, None


def frame_of(content, source):
    """The frame a window shows the picture in, (width, height), when it
    stretches the picture to it; None when it shows it at its own size."""
    _, control = shown_in(content, source)
    if control and control.get('stretch'):
        return float(control['width']), float(control['height'])
    return None


def _vertices(element):
    tag = element.tag.replace(SVG, '')
    if tag == 'line':
        return [(float(element.get('x1')), float(element.get('y1'))),
                (float(element.get('x2')), float(element.get('y2')))]
    if tag in ('polygon', 'polyline'):
        numbers = [float(v) for v in re.split(r'[\s,]+', element.get('points').strip())]
        return list(zip(numbers[::2], numbers[1::2]))
    if tag == 'circle':
        return [(float(element.get('cx')), float(element.get('cy')))]
    if tag == 'path':
        return [corner for corner, _ in _path_corners(element.get('d'))]
    raise Failure(f'<{tag}> names points, but only a line, polyline, polygon, path of straight pieces and arcs '
                  f'or circle can')


def _path_corners(d):
    """The corners of a path of straight pieces and elliptical arcs
    (M x,y L x,y A rx,ry angle large sweep x,y … [Z]), as drawn, each with
    whether the piece reaching it is straight. An arc's ends lie on it, a
    Bézier curve's control points do not."""
    commands = re.findall(r'([A-Za-z])([^A-Za-z]*)', d or '')
    if not commands or commands[0][0] != 'M' or any(c not in 'MLAZ' for c, _ in commands) \
            or any(c == 'M' for c, _ in commands[1:]) or any(c == 'Z' for c, _ in commands[:-1]):
        raise Failure(f'path "{d}" names points, but only one of straight pieces and arcs (M, L, A, Z) can')
    corners = []
    for command, args in commands:
        numbers = [float(v) for v in re.split(r'[\s,]+', args.strip()) if v]
        width = 7 if command == 'A' else 2
        corners += [((numbers[k + width - 2], numbers[k + width - 1]), command != 'A')
                    for k in range(0, len(numbers), width)]
    return corners


def _straight(element, count):
    """For each piece joining two corners (the closing one last), whether it
    is straight: a point moved along it stays on what is drawn."""
    if element.tag != SVG + 'path':
        return [True] * count
    return [straight for _, straight in _path_corners(element.get('d'))[1:]] + [True]


def _closed(element):
    """A polygon, or a path closed by Z: its last corner joins its first."""
    return element.tag == SVG + 'polygon' or (element.tag == SVG + 'path' and element.get('d').rstrip().endswith('Z'))


def _label(element):
    """A label's text, and the name it shows as the formulas write it: M with
    a subscript a is M_a, h with a subscript c is h_c."""
    main = (element.text or '').strip()
    sub = ''.join((t.text or '').strip() for t in element.findall(SVG + 'tspan'))
    text = main + sub
    if sub in ('′', "'"):
        return main + '′', main + "'"
    name = f'{main}_{sub}' if len(sub) == 1 else f'{main}_{{{sub}}}' if sub else main.replace('′', "'")
    return text, name


def _centre(element, matrix, text, inherited):
    """Roughly where a label's ink stands: the anchor moved to the middle of
    its glyphs, a third of the font size above the baseline. A group may set
    the font size and anchor of its labels."""
    size = float(element.get('font-size') or inherited.get('font-size') or 13)
    x, y = float(element.get('x') or 0), float(element.get('y') or 0)
    width = 0.55 * size * len(text)
    anchor = element.get('text-anchor') or inherited.get('text-anchor', 'start')
    x += {'start': width / 2, 'middle': 0, 'end': -width / 2}.get(anchor, 0)
    return _apply(matrix, x, y - 0.35 * size)


def read_picture(content, source):
    path = Path(content) / source
    if not path.exists():
        raise Failure(f'no picture {source}')
    root = ET.parse(path).getroot()
    width, height = float(root.get('width')), float(root.get('height'))
    frame = frame_of(content, source)
    stretch = (1, 0, 0, 1, 0, 0) if frame is None else (frame[0] / width, 0, 0, frame[1] / height, 0, 0)
    picture = Picture(source, frame or (width, height))
    labels = []

    def walk(element, matrix, inherited):
        matrix = _compose(matrix, _transform(element.get('transform')))
        inherited = {**inherited, **{a: element.get(a) for a in TEXT_STYLE if element.get(a)}}
        names = element.get('data-points') or element.get('data-point')
        if names:
            vertices = _vertices(element)
            listed = names.split()
            if len(listed) != len(vertices):
                raise Failure(f'{source}: data-points "{names}" names {len(listed)} points of {len(vertices)}')
            for name, (x, y) in zip(listed, vertices):
                if name == '-':
                    continue
                if not POINT_NAME.fullmatch(name):
                    raise Failure(f'{source}: "{name}" is no point name (a capital letter, maybe with _a or \')')
                at = _apply(matrix, x, y)
                if name in picture.points and math.dist(at, picture.points[name]) > SAME_PLACE:
                    raise Failure(f'{source}: point {name} is drawn at two places, {_shown(picture.points[name])} '
                                  f'and {_shown(at)}')
                picture.points.setdefault(name, at)
                if element.tag == SVG + 'circle' and float(element.get('r')) > 3:  # a circle drawn, not a dot
                    ends = [_apply(matrix, x + float(element.get('r')), y), at]
                    picture.radii[name] = math.dist(*ends)
            shown = [(n, _apply(matrix, x, y)) for n, (x, y) in zip(listed, vertices)]
            closing = [(shown[-1], shown[0])] if _closed(element) else []
            pieces = list(zip(shown, shown[1:])) + closing
            for ((n, p), (m, q)), straight in zip(pieces, _straight(element, len(pieces))):
                for name in {n, m} - {'-'} if straight else ():
                    picture.along.setdefault(name, []).append((q[0] - p[0], q[1] - p[1]))
        if element.tag == SVG + 'text':
            labels.append((element, matrix, inherited))
        for child in element:
            walk(child, matrix, inherited)

    walk(root, stretch, {})
    for element, matrix, inherited in labels:
        text, name = _label(element)
        centre = _centre(element, matrix, text, inherited)
        if element.get('data-angle'):
            corners = element.get('data-angle').split()
            if len(corners) != 3:
                raise Failure(f'{source}: data-angle "{element.get("data-angle")}" names three points, X V Y')
            picture.angles.append((text if re.match(r'\d', text) else name, tuple(corners), centre))
        elif element.get('data-length'):
            ends = element.get('data-length').split()
            if len(ends) != 2:
                raise Failure(f'{source}: data-length "{element.get("data-length")}" names two points, P Q')
            picture.lengths.append((name, tuple(ends), centre))
        elif POINT_NAME.fullmatch(name):
            picture.letters.append((name, centre))
    return picture


def _shown(at):
    return f'({at[0]:.1f}, {at[1]:.1f})'


def _point(picture, name):
    if name not in picture.points:
        raise Failure(f'{picture.source}: no point named {name} (data-points)')
    x, y = picture.points[name]
    return sp.Tuple(sp.Float(x, 30), sp.Float(y, 30))


def measure(picture, corners):
    """The angle XVY as drawn, in radians."""
    return float(HELPERS['angle'](*(_point(picture, n) for n in corners)))


def label_problems(picture):
    """Each label stands where it belongs: a letter nearer its own point than
    any other; an angle's label inside its angle, a number equal to it."""
    found = []
    for name, centre in picture.letters:
        if name not in picture.points:
            found.append(f'the letter {name} names no point of the picture (data-points)')
            continue
        nearest = min(picture.points, key=lambda n: math.dist(centre, picture.points[n]))
        if math.dist(centre, picture.points[nearest]) < math.dist(centre, picture.points[name]) - 1e-9:
            found.append(f'the letter {name} stands nearer to point {nearest} than to its own')
    for text, ends, centre in picture.lengths:
        if any(n not in picture.points for n in ends):
            found.append(f'the label {text} marks a length between points not both named: {" ".join(ends)}')
        elif _to_segment(centre, *(picture.points[n] for n in ends)) > NEAR:
            found.append(f'the label {text} stands away from {"".join(ends)}, the length it marks')
    for text, corners, centre in picture.angles:
        whole = measure(picture, corners)
        x, v, y = (picture.points.get(n) for n in corners)
        if None in (x, v, y):
            missing = [n for n in corners if n not in picture.points]
            found.append(f'the label {text} marks an angle at no point named {", ".join(missing)}')
            continue
        parts = _angle_at(x, v, centre) + _angle_at(centre, v, y)
        if abs(parts - whole) > 1e-6:
            found.append(f'the label {text} stands outside the angle {"".join(corners)} it marks')
        twin = next((c for t, c, _ in picture.angles if t == text and c != corners), None)
        if twin and not re.match(r'\d', text) and not _same(whole, measure(picture, twin)):
            found.append(f'the letter {text} marks the angles {"".join(corners)} and {"".join(twin)}, drawn unequal')
        number = re.fullmatch(r'(\d+)°', text)
        if number and abs(math.degrees(whole) - int(number.group(1))) > LABEL_DEGREES:
            found.append(f'the angle {"".join(corners)} marked {text} is drawn {math.degrees(whole):.1f}°')
    return found


def _to_segment(c, p, q):
    """How far a point stands from the segment pq."""
    length = math.dist(p, q) ** 2
    t = max(0, min(1, ((c[0] - p[0]) * (q[0] - p[0]) + (c[1] - p[1]) * (q[1] - p[1])) / length)) if length else 0
    return math.dist(c, (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))


def _angle_at(p, v, q):
    u, w = (p[0] - v[0], p[1] - v[1]), (q[0] - v[0], q[1] - v[1])
    return math.atan2(abs(u[0] * w[1] - u[1] * w[0]), u[0] * w[0] + u[1] * w[1])


def _segment(picture, text):
    """"AB" or "M_aG" as the two point names it joins."""
    text = text.replace(' ', '')
    for cut in range(1, len(text)):
        if text[:cut] in picture.points and text[cut:] in picture.points:
            return text[:cut], text[cut:]
    raise Failure(f'{picture.source}: "{text}" is no segment of two named points')


def _same(a, b):
    return abs(a - b) <= RELATIVE * max(abs(a), abs(b), 1)


def holds(picture, statement, option=None):
    """One statement of a picture's row, in the picture as drawn: a relation
    of the TeX the formulas use, with the picture's points and its angle
    letters, or "AB \\parallel CD", "AB \\perp CD"."""
    lines = re.fullmatch(r'(.+?)\\(parallel|perp)(.+)', statement)
    if lines:
        (a, b), (c, d) = _segment(picture, lines.group(1)), _segment(picture, lines.group(3))
        pa, pb, pc, pd = (picture.points[n] for n in (a, b, c, d))
        u, w = (pb[0] - pa[0], pb[1] - pa[1]), (pd[0] - pc[0], pd[1] - pc[1])
        sine = (u[0] * w[1] - u[1] * w[0]) / (math.hypot(*u) * math.hypot(*w))
        return abs(sine) <= RELATIVE if lines.group(2) == 'parallel' else abs(abs(sine) - 1) <= RELATIVE ** 2 / 2
    values = {sp.Symbol(n): _point(picture, n) for n in picture.points}
    values.update({tex.read_expression(GREEK.get(text, text)): sp.Float(measure(picture, corners), 30)
                   for text, corners, _ in picture.angles if not re.match(r'\d', text)})
    values.update({tex.read_expression(text): sp.Float(math.dist(*(picture.points[n] for n in ends)), 30)
                   for text, ends, _ in picture.lengths if all(n in picture.points for n in ends)})
    values.update({sp.Symbol(f'r_{name}'): sp.Float(r, 30) for name, r in picture.radii.items()})
    if option is not None:
        values[sp.Symbol('o')] = option
    statements = tex.read(statement)
    if len(statements) != 1:
        raise Failure(f'one relation per item: {statement}')
    chain = [s.xreplace(values) if isinstance(s, sp.Basic) else s for s in statements[0][1]]
    if len(chain) < 3:
        raise Failure(f'a statement about the picture relates two things: {statement}')
    for left, relation, right in zip(chain[::2], chain[1::2], chain[2::2]):
        a, b = (sp.N(side, 30) for side in (left, right))
        if not (a.is_number and b.is_number):
            unknown = sorted(map(str, (left.free_symbols | right.free_symbols)))
            raise Failure(f'{picture.source}: {statement}: no point or angle letter {", ".join(unknown)}')
        a, b = float(a), float(b)
        if not {'=': _same(a, b), '!=': not _same(a, b), '<': a < b, '>': a > b,
                '<=': a <= b or _same(a, b), '>=': a >= b or _same(a, b)}[relation]:
            return False
    return True


def check(picture, detail, option=None, others=()):
    """The picture's labels stand where they belong, each statement holds as
    drawn, and the keyed option (o) holds while no other option does."""
    problems = label_problems(picture)
    if problems:
        raise Failure(f'{picture.source}: {problems[0]}')
    items = split_items(detail)
    if not items:
        raise Failure(f'{picture.source}: a picture row states what the picture shows')
    for item in items:
        if not holds(picture, item, option):
            raise Failure(f'{picture.source}: as drawn, not {item}')
    for k, value in others:
        if all(holds(picture, item, value) for item in items if re.search(r'(?<![\\A-Za-z])o(?![A-Za-z])', item)) \
                and any(re.search(r'(?<![\\A-Za-z])o(?![A-Za-z])', item) for item in items):
            raise Failure(f'{picture.source}: as drawn, option {k} holds too')


def used_points(picture, detail):
    """The points a row's statements or the labels depend on."""
    named = set()
    for item in split_items(detail):
        named |= {n for n in picture.points if re.search(r'(?<![A-Za-z\\_{])' + re.escape(n) + r"(?![_'])", item)}
    for text, corners, _ in picture.angles + picture.lengths:
        named |= set(corners)
    return sorted(named)


def planted(picture, detail, option=None, others=()):
    """Each point the row relies on moved right and down: the picture as an
    author spoils it. (what, attempt, along) triples: an attempt raises when
    rejected; along, the point moved along a line drawn through it, where a
    picture may still show all its row states."""
    step = MOVE * max(picture.size)
    faults = []
    for name in used_points(picture, detail):
        for dx, dy, way in ((step, 0, 'right'), (0, step, 'down')):
            moved = picture.moved(name, dx, dy)
            along = any(abs(u * dy - v * dx) <= 1e-6 * math.hypot(u, v) * step for u, v in picture.along.get(name, ()))
            faults.append((f'point {name} moved {way}', lambda m=moved: check(m, detail, option, others), along))
    return faults


def model_points(detail_text):
    """The points a question's model defines by name (capital letters), with
    their values: a pair or a construction of the geometry helpers."""
    detail = Detail(detail_text)
    values = Values(detail)
    return detail, values, {s.name: v for s, v in values.defs.items()
                            if POINT_NAME.fullmatch(s.name) and (isinstance(v, sp.Tuple) or v.func.__name__ in HELPERS)}


def model_problems(picture, detail_text):
    """A question's model labels the picture's points as the picture does:
    every point it names is a point of the picture, and every angle the
    model fixes at three of them is the angle drawn there."""
    detail, values, points = model_points(detail_text)
    strangers = sorted(set(points) - set(picture.points))
    if strangers:
        return [f'the model names {", ".join(strangers)}, which {picture.source} does not name']
    variables = sorted(free_of(list(points.values())), key=str)
    samples = []
    if variables:
        for at in sampler(detail_text, variables, detail, values):
            if not isinstance(at, Corner):
                samples.append(at)
            if len(samples) == 3:
                break
    else:
        samples = [{}]
    found = []
    names = sorted(points)
    for v in names:
        for i, x in enumerate(names):
            for y in names[i + 1:]:
                if v in (x, y):
                    continue
                try:
                    seen = [float(sp.N(HELPERS['angle'](*(points[n].xreplace(at) for n in (x, v, y))), 30))
                            for at in samples]
                except (TypeError, ValueError, ZeroDivisionError):
                    continue
                if max(seen) - min(seen) > 1e-9:
                    continue  # the model leaves this angle free
                drawn = measure(picture, (x, v, y))
                if not _same(seen[0], drawn):
                    found.append(f'the model\'s angle {x}{v}{y} is {math.degrees(seen[0]):.1f}°, the picture '
                                 f'draws it {math.degrees(drawn):.1f}°')
    return found


ANGLE_LETTER = re.compile(r'\s*(\\?[A-Za-z]+)\s*=\s*\\operatorname\{angle\}\(\s*([^,]+?)\s*,\s*([^,]+?)\s*,\s*([^)]+?)\s*\)\s*')


def letter_problems(picture, detail_text):
    """A model of a lesson's rule that defines an angle letter the picture
    marks (m = \\operatorname{angle}(A, U, G)) names the angle the picture's
    label marks: the same vertex, between the same rays."""
    marked = defaultdict(list)  # a letter may mark several angles drawn equal
    for text, corners, _ in picture.angles:
        if not re.match(r'\d', text):
            marked[GREEK.get(text, text)].append(corners)
    found = []
    for item in split_items(detail_text):
        letter = ANGLE_LETTER.fullmatch(item)
        if not letter or letter.group(1) not in marked:
            continue
        x, v, y = letter.group(2, 3, 4)
        if not any(v == mv and {x, y} == {mx, my} for mx, mv, my in marked[letter.group(1)]):
            at = ' and '.join(''.join(c) for c in marked[letter.group(1)])
            found.append(f'the model takes {letter.group(1)} as the angle {x}{v}{y}, the picture marks it at {at}')
    return found
