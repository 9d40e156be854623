"""Small models of plane figures by coordinates, for the rules of the
geometry lessons: a point is a pair (x, y), computed from its definition
(perpendicular foot, intersection of lines), never from a lesson's formula."""
import sympy as sp


def _xy(point):
    if not isinstance(point, sp.Tuple) or len(point) != 2:
        raise ValueError(f'{point} is not a point (x, y)')
    return point[0], point[1]


def _coordinates(point):
    """A point of the plane (x, y) or of space (x, y, z)."""
    if not isinstance(point, sp.Tuple) or len(point) not in (2, 3):
        raise ValueError(f'{point} is not a point (x, y) or (x, y, z)')
    return tuple(point)


def dist(p, q):
    a, b = _coordinates(p), _coordinates(q)
    if len(a) != len(b):
        raise ValueError(f'{p} and {q} are not points of one space')
    return sp.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


def area(*points):
    """The shoelace sum of a polygon given by its vertices in order; in
    space, of a plane polygon, the length of its vectors' shoelace sum
    (Newell's normal)."""
    if all(len(_coordinates(p)) == 2 for p in points):
        xy = [_xy(p) for p in points]
        twice = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(xy, xy[1:] + xy[:1]))
        return sp.Abs(twice) / 2
    xyz = [_coordinates(p) for p in points]
    if any(len(p) != 3 for p in xyz):
        raise ValueError('a polygon of points of the plane and of space')
    normal = [sum(p[i] * q[j] - p[j] * q[i] for p, q in zip(xyz, xyz[1:] + xyz[:1])) for i, j in ((1, 2), (2, 0), (0, 1))]
    return sp.sqrt(sum(c ** 2 for c in normal)) / 2


def volume(p, q, r, s):
    """The volume of a tetrahedron: a sixth of its edge vectors' determinant."""
    a, b, c, d = (_coordinates(t) for t in (p, q, r, s))
    if any(len(t) != 3 for t in (a, b, c, d)):
        raise ValueError('a tetrahedron has points of space (x, y, z)')
    u, v, w = ([x - y for x, y in zip(t, a)] for t in (b, c, d))
    return sp.Abs(sp.Matrix([u, v, w]).det()) / 6


def angle(p, vertex, q):
    (a, b), (c, d), (e, f) = _xy(p), _xy(vertex), _xy(q)
    u, v = (a - c, b - d), (e - c, f - d)
    # numerically, to 50 digits: SymPy 1.11 takes sin(acos(x)) to 0 for some exact x near 1
    return sp.N(sp.atan2(sp.Abs(u[0] * v[1] - u[1] * v[0]), u[0] * v[0] + u[1] * v[1]), 50)


def mid(p, q):
    (a, b), (c, d) = _xy(p), _xy(q)
    return sp.Tuple((a + c) / 2, (b + d) / 2)


def meet(p1, p2, q1, q2):
    """Where line p1p2 meets line q1q2 (Cramer's rule)."""
    (a, b), (c, d), (e, f), (g, h) = map(_xy, (p1, p2, q1, q2))
    determinant = (c - a) * (f - h) - (d - b) * (e - g)
    if determinant == 0:
        raise ValueError('the lines are parallel')
    s = ((e - a) * (f - h) - (f - b) * (e - g)) / determinant
    return sp.Tuple(a + s * (c - a), b + s * (d - b))


def foot(p, q1, q2):
    """The foot of the perpendicular from p to line q1q2."""
    (a, b), (c, d), (e, f) = map(_xy, (p, q1, q2))
    return meet(p, sp.Tuple(a - (f - d), b + (e - c)), q1, q2)


def centre(p, q, r):
    """Where the perpendicular bisectors of pq and qr meet."""
    (a, b), (c, d), (e, f) = map(_xy, (p, q, r))
    m, n = mid(p, q), mid(q, r)
    return meet(m, sp.Tuple(m[0] - (d - b), m[1] + (c - a)), n, sp.Tuple(n[0] - (f - d), n[1] + (e - c)))


def orthocentre(p, q, r):
    return meet(p, foot(p, q, r), q, foot(q, p, r))


def opposite(p, centre_):
    """The point symmetric to p about a centre: the other end of a diameter."""
    (a, b), (c, d) = _xy(p), _xy(centre_)
    return sp.Tuple(2 * c - a, 2 * d - b)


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
    'dist': dist, 'area': area, 'volume': volume, 'angle': angle, 'mid': mid, 'meet': meet, 'foot': foot,
    'centre': centre, 'orthocentre': orthocentre, 'opposite': opposite}.items()}
