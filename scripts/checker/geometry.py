"""Small models of plane figures by coordinates, for the rules of the
geometry lessons: a point is a pair (x, y), computed from its definition
(perpendicular foot, intersection of lines), never from a lesson's formula."""
import sympy as sp


def _xy(point):
    if not isinstance(point, sp.Tuple) or len(point) != 2:
        raise ValueError(f'{point} is not a point (x, y)')
    return point[0], point[1]


def dist(p, q):
    (a, b), (c, d) = _xy(p), _xy(q)
    return sp.sqrt((a - c) ** 2 + (b - d) ** 2)


def area(*points):
    """The shoelace sum of a polygon given by its vertices in order."""
    xy = [_xy(p) for p in points]
    twice = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(xy, xy[1:] + xy[:1]))
    return sp.Abs(twice) / 2


def angle(p, vertex, q):
    (a, b), (c, d), (e, f) = _xy(p), _xy(vertex), _xy(q)
    u, v = (a - c, b - d), (e - c, f - d)
    return sp.acos((u[0] * v[0] + u[1] * v[1]) / sp.sqrt((u[0] ** 2 + u[1] ** 2) * (v[0] ** 2 + v[1] ** 2)))


def mid(p, q):
    (a, b), (c, d) = _xy(p), _xy(q)
    return sp.Tuple((a + c) / 2, (b + d) / 2)


def meet(p1, p2, q1, q2):
    """Where line p1p2 meets line q1q2."""
    (a, b), (c, d), (e, f), (g, h) = map(_xy, (p1, p2, q1, q2))
    s, t = sp.symbols('s t')
    found = sp.solve([a + s * (c - a) - e - t * (g - e), b + s * (d - b) - f - t * (h - f)], [s, t], dict=True)
    if not found:
        raise ValueError('the lines are parallel')
    return sp.Tuple(a + found[0][s] * (c - a), b + found[0][s] * (d - b))


def foot(p, q1, q2):
    """The foot of the perpendicular from p to line q1q2."""
    (a, b), (c, d), (e, f) = map(_xy, (p, q1, q2))
    return meet(p, sp.Tuple(a - (f - d), b + (e - c)), q1, q2)


def centre(p, q, r):
    """The point equally far from three points."""
    (a, b), (c, d), (e, f) = map(_xy, (p, q, r))
    x, y = sp.symbols('x y')
    found = sp.solve([(x - a) ** 2 + (y - b) ** 2 - (x - c) ** 2 - (y - d) ** 2,
                      (x - a) ** 2 + (y - b) ** 2 - (x - e) ** 2 - (y - f) ** 2], [x, y], dict=True)
    return sp.Tuple(found[0][x], found[0][y])


def orthocentre(p, q, r):
    return meet(p, foot(p, q, r), q, foot(q, p, r))


def centroid(p, q, r):
    (a, b), (c, d), (e, f) = map(_xy, (p, q, r))
    return sp.Tuple((a + c + e) / 3, (b + d + f) / 3)


def dot(p, q):
    (a, b), (c, d) = _xy(p), _xy(q)
    return a * c + b * d


def _deferred(name, compute):
    """A SymPy function that computes once its points have numbers, so a
    model's points can be written with letters and sampled later."""

    def eval_(cls, *args):
        if all(isinstance(a, sp.Tuple) and all(c.is_number for c in a) for a in args):
            return compute(*args)
        return None

    return type(name, (sp.Function,), {'eval': classmethod(eval_)})


# As the TeX names them: \operatorname{area}(A, B, C) …
HELPERS = {name: _deferred(name, compute) for name, compute in {
    'dist': dist, 'area': area, 'angle': angle, 'mid': mid, 'meet': meet, 'foot': foot,
    'centre': centre, 'orthocentre': orthocentre, 'centroid': centroid, 'dot': dot}.items()}
