"""What a text says of a function in a few signs, checked numerically: its
period (2\\pi for the sine), its range ([-1; 1]), the coordinates of the point
an angle sets on the unit circle, the domain where a formula holds, and a
condition that holds exactly when the formula does ("точно когато")."""
import math
import re

import sympy as sp

import tex
from verify import Failure, chain_holds, check_values, describe, free_of, read_detail, sampler, split_items, Values

TOLERANCE = 1e-9
SAMPLES = [-7.3 + 0.61 * i for i in range(25)]  # irrational-looking points, spread over several periods
FINE = [-20 + 0.002 * i for i in range(20001)]  # dense enough to reach a range's ends within 1e-5


def model(detail_text):
    """The function a detail's "f(t) = …" models, as a float function."""
    detail = read_detail(detail_text)
    if len(detail.context.functions) != 1:
        raise Failure('give the function: "f(t) = …"')
    (variable, expression), = detail.context.functions.values()
    compiled = sp.lambdify(variable, expression, 'math')

    def value(x):
        try:
            found = compiled(x)
        except (ValueError, ZeroDivisionError, OverflowError):
            return None
        return found if isinstance(found, float) and math.isfinite(found) and abs(found) < 1e6 else None
    return value


def constant(text):
    value = tex.read_expression(text)
    if value.free_symbols:
        raise Failure(f'{text} is no number')
    return float(value)


def repeats(f, step):
    """f(x + step) = f(x) at every sample point where both are defined."""
    pairs = [(f(x), f(x + step)) for x in SAMPLES]
    pairs = [(a, b) for a, b in pairs if a is not None and b is not None]
    return len(pairs) > len(SAMPLES) // 2 and all(abs(a - b) <= TOLERANCE * (1 + abs(a)) for a, b in pairs)


def check_period(formula, detail):
    """The formula is a period of the function, and no part of it (T·k/m,
    k < m ≤ 6) is: the least period, as the text calls it."""
    f, period = model(detail), constant(formula)
    if period <= 0:
        raise Failure(f'a period is positive, not {period}')
    if not repeats(f, period):
        raise Failure(f'f(x + {formula}) differs from f(x)')
    for m in range(2, 7):
        for k in range(1, m):
            if math.gcd(k, m) == 1 and repeats(f, period * k / m):
                raise Failure(f'{k}/{m} of {formula} is a period too: {formula} is not the least')


def bounds(formula):
    found = re.fullmatch(r'\s*\[(.+);(.+)\]\s*', formula)
    if not found:
        raise Failure('a range reads "[a; b]"')
    return constant(found.group(1)), constant(found.group(2))


def check_range(formula, detail):
    """Every value of the function lies in [a; b], and both ends are reached."""
    f, (low, high) = model(detail), bounds(formula)
    values = [v for v in map(f, FINE) if v is not None]
    if not values:
        raise Failure('the function is defined nowhere sampled')
    least, most = min(values), max(values)
    if least < low - TOLERANCE or most > high + TOLERANCE:
        raise Failure(f'values from {least:.6g} to {most:.6g} leave {formula}')
    reach = 1e-5 * (1 + high - low)
    if least > low + reach or most < high - reach:
        raise Failure(f'values from {least:.6g} to {most:.6g} do not reach both ends of {formula}')


def coordinates(formula):
    found = re.fullmatch(r'\s*(?:[A-Z]\s*)?\((.+);(.+)\)\s*', formula)
    if not found:
        raise Failure('a point reads "P(x; y)" or "(x; y)"')
    return tex.read_expression(found.group(1)), tex.read_expression(found.group(2))


def check_point(formula, detail):
    """The point at angle t on the unit circle: it lies on the circle, and the
    ray from O through it makes the angle t with Ox (by atan2, not by cos)."""
    angle = re.fullmatch(r'\s*angle:\s*([a-z])\s*', detail)
    if not angle:
        raise Failure('name the angle: "angle: t"')
    t = sp.Symbol(angle.group(1))
    x, y = (sp.lambdify(t, c, 'math') for c in coordinates(formula))
    for at in SAMPLES:
        px, py = x(at), y(at)
        if abs(math.hypot(px, py) - 1) > TOLERANCE:
            raise Failure(f'at {t} = {at:.3g} the point ({px:.6g}; {py:.6g}) is off the unit circle')
        turn = (math.atan2(py, px) - at) / (2 * math.pi)
        if abs(turn - round(turn)) > TOLERANCE:
            raise Failure(f'at {t} = {at:.3g} the ray to ({px:.6g}; {py:.6g}) is at another angle')


def undefined_at(text, at):
    """Whether a function the formula applies takes no real value there."""
    for _, chain in tex.read(text):
        for side in chain:
            if not isinstance(side, sp.Basic):
                continue
            for applied in side.atoms(sp.Function):
                value = sp.N(applied.xreplace(at))
                if not value.is_number or value.has(sp.zoo, sp.nan) or abs(sp.im(value)) > 1e-20:
                    return True
    return False


def check_domain(formula, detail):
    """The formulas of "of: …" hold where the condition does, and each fails
    or is undefined at every point sampled where it does not."""
    formulas = [item[3:].strip() for item in split_items(detail) if item.startswith('of:')]
    if not formulas:
        raise Failure('name the formula it is the domain of: "of: …"')
    outside = read_detail(r'\lnot ' + formula)
    for text in formulas:
        check_values(text, formula)
        variables = sorted(free_of(outside.conditions[0][0][1]), key=str)
        for at in sampler(formula, variables, outside, Values(outside)):
            if undefined_at(text, at):
                continue
            try:
                check_values(text, '', points=[dict(at)])  # a corner, too, must be defined there
            except Failure:
                continue
            raise Failure(f'{text} holds at {describe(at)} too, outside {formula}')


def check_iff(formula, detail):
    """The formula holds exactly where each "iff: …" condition holds: both
    directions, at the corners (a = b among them) and at random points."""
    conditions = [item[4:].strip() for item in split_items(detail) if item.startswith('iff:')]
    if not conditions:
        raise Failure('give the condition it holds exactly under: "iff: …"')
    (_, stated), = tex.read(formula)
    for condition in conditions:
        (_, chain), = tex.read(condition)
        variables = sorted({s for side in stated + chain if isinstance(side, sp.Basic) for s in side.free_symbols},
                           key=str)
        empty = read_detail('')
        for at in sampler(formula + condition, variables, empty, Values(empty)):
            if chain_holds(stated, at) != chain_holds(chain, at):
                raise Failure(f'at {describe(at)} one of {formula} and {condition} holds, the other not')


def extra_faults(kind, text):
    """The slips an author makes in these: a period halved or doubled, a point's
    coordinates swapped or one negated, a family of roots halved or written as
    one root."""
    if kind == 'period':
        return [('period halved', rf'\frac{{{text}}}{{2}}'), ('period doubled', rf'2 \cdot ({text})')]
    if kind == 'coordinates':
        point = re.fullmatch(r'(\s*(?:[A-Z]\s*)?\()(.+);(.+)(\)\s*)', text)
        if point:
            start, x, y, end = point.groups()
            return [('coordinates swapped', f'{start}{y.strip()}; {x.strip()}{end}'),
                    ('coordinate negated', f'{start}-{x.strip()}; {y.strip()}{end}')]
    whole = re.compile(r'(?<![A-Za-z\\])k(?![A-Za-z])')
    if kind == 'solves' and whole.search(text):
        return [('family halved', whole.sub('2k', text)), ('family as one root', whole.sub('0', text))]
    return []


CHECKERS = {'period': check_period, 'range': check_range, 'coordinates': check_point, 'domain': check_domain,
            'iff': check_iff}
