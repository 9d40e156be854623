"""Checks one classified formula: evaluates it where its classification says
it holds and raises Failure with what it found when it does not."""
import functools
import random
import re
import zlib

import sympy as sp

import tex

POINTS = 25
X = sp.Symbol('x')
LIMITING = (sp.Limit, sp.Derivative, sp.Sum, sp.Product, sp.Integral)
RELATION = {'=': sp.Eq, '<': sp.Lt, '>': sp.Gt, '<=': sp.Le, '>=': sp.Ge, '!=': sp.Ne}


# The left sides of models: a function f(x), a sequence a_i, the terms \dots stands for
FUNCTION_MODEL = re.compile(r'([A-Za-z](?:_[\dn])?)\(([a-z])\)')
SEQUENCE_MODEL = re.compile(r'([a-z])_\{?([knij])\}?')
DOTS_MODEL = (r'\dots', r'\ldots', r'\cdots')


class Failure(Exception):
    pass


def split_items(detail):
    """The ;-separated items of a detail, leaving ; inside braces alone."""
    items, depth, start = [], 0, 0
    for i, ch in enumerate(detail):
        depth += {'{': 1, '}': -1, '(': 1, ')': -1}.get(ch, 0)
        if ch == ';' and depth == 0:
            items.append(detail[start:i])
            start = i + 1
    items.append(detail[start:])
    return [item.strip() for item in items if item.strip()]


class Detail:
    """A classification's detail read: models, given values, the domain."""

    def __init__(self, detail, extra_functions=None):
        self.assigns, self.conditions, self.integers, self.naturals = [], [], set(), set()
        self.premises, self.equations, self.solutions, self.value = [], [], None, None
        self.claims, self.roots = [], None  # what a case's sentence claims under it
        functions, sequences, dots, plain = dict(extra_functions or {}), {}, None, []
        words = set()
        for item in split_items(detail):
            keyword = re.match(r'(if|eq|solutions|value|then|roots):\s*', item)
            body = item[keyword.end():] if keyword else item
            left = re.split(r'\s*(=|<|>|\\le|\\ge|\\ne|\\in)\s', body, maxsplit=1)[0].strip()
            if len(re.findall(r'[A-Z]', re.sub(r'_(\{[^}]*\}|.)', '', left))) >= 2 and not left.startswith(tex.ANGLE):
                words.add(left.replace(' ', ''))
            plain.append((keyword.group(1) if keyword else None, body, left))
        base = tex.Context(functions, sequences, tex.DOTS, words)  # each model sees those before it
        for keyword, body, left in plain:
            function, sequence = FUNCTION_MODEL.fullmatch(left), SEQUENCE_MODEL.fullmatch(left)
            if keyword is None and function:
                functions[function.group(1)] = (sp.Symbol(function.group(2)), self.right(body, base))
            elif keyword is None and sequence:
                sequences[sequence.group(1)] = (sp.Symbol(sequence.group(2)), self.right(body, base))
        for keyword, body, left in plain:
            if keyword is None and left in DOTS_MODEL:
                dots = self.right(body, base)
        self.context = tex.Context(functions, sequences, dots, words)
        for keyword, body, left in plain:
            if keyword is None and (FUNCTION_MODEL.fullmatch(left) or SEQUENCE_MODEL.fullmatch(left)
                                    or left in DOTS_MODEL):
                continue
            chain = read_chain(body, self.context)
            if keyword == 'if':
                self.premises.append(chain)
            elif keyword == 'eq':
                self.equations.append(chain)
            elif keyword == 'solutions':
                self.solutions = chain
            elif keyword == 'value':
                self.value = chain
            elif keyword == 'then':
                self.claims.append(chain)
            elif keyword == 'roots':
                self.roots = chain
            elif len(chain) == 3 and chain[1] == 'in' and chain[2] in (sp.Integers, sp.Naturals):
                (self.naturals if chain[2] == sp.Naturals else self.integers).add(chain[0])
            elif len(chain) == 3 and chain[1] == '=' and isinstance(chain[0], sp.Symbol):
                self.assigns.append((chain[0], chain[2]))
            else:
                self.conditions.append(chain)

    def right(self, body, context):
        chain = read_chain(body, context)
        if len(chain) != 3 or chain[1] != '=':
            raise Failure(f'a model is written "name = expression": {body}')
        return chain[2]


def read_chain(body, context):
    negate = body.startswith(r'\lnot ')
    statements = tex.read(body[6:] if negate else body, context)
    if len(statements) != 1 or isinstance(statements[0][1][0], tex.System):
        raise Failure(f'one relation per item: {body}')
    chain = statements[0][1]
    return [('not', chain)] if negate else chain


class Values:
    """Substitutes the definitions and evaluates at sample points."""

    def __init__(self, detail):
        self.defs = {}
        for symbol, value in detail.assigns:
            self.defs[symbol] = self.compose(value)

    def compose(self, value):
        for _ in range(8):  # a definition may use one given after it
            replaced = value.xreplace(self.defs)
            if replaced == value:
                break
            value = replaced
        primed = {s for s in value.free_symbols if s.name.endswith("'") and sp.Symbol(s.name[:-1]) in self.defs}
        return value.xreplace({s: sp.diff(self.defs[sp.Symbol(s.name[:-1])], X) for s in primed})

    def define(self, symbol, value):
        self.defs[symbol] = self.compose(value)

    def take_equalities(self, premises):
        """The premises with each equality taken as a definition: no random
        point meets D = 0, so it is solved for one of its signs (c =
        b^2/(4a)) and that sign defined by it. The others are returned."""
        rest = []
        for premise in premises:
            if len(premise) != 3 or premise[1] != '=' or isinstance(premise[0], tuple):
                rest.append(premise)
                continue
            difference = self.compose(premise[0] - premise[2])
            if difference == 0:
                continue  # the models already state it
            for symbol in sorted(difference.free_symbols - set(self.defs) - {tex.PM, tex.DOTS}, key=str, reverse=True):
                solved = sp.solve(difference, symbol)
                if len(solved) == 1:
                    self.define(symbol, solved[0])
                    break
            else:
                raise Failure(f'the case {premise[0]} = {premise[2]} is solved for none of its signs: '
                              f'state it as "sign = …"')
        return rest


def number(value):
    if value.has(*LIMITING):
        value = value.doit()
    if value.has(sp.zoo, sp.nan) or value.has(*LIMITING):
        raise ValueError('undefined')
    if value in (sp.oo, -sp.oo) or value.is_Rational:
        return value
    numeric = sp.N(value, 30)
    if not numeric.is_number or abs(sp.im(numeric)) > 1e-20:
        raise ValueError('undefined')
    return sp.re(numeric)


def holds(left, relation, right):
    if relation == 'in':
        return left in right
    if isinstance(right, sp.Set):
        return number(left) in right if relation == '=' else None
    a, b = number(left), number(right)
    if relation in ('=', '!='):
        if a.is_Rational and b.is_Rational or a.is_infinite or b.is_infinite:
            same = a == b
        else:
            same = abs(a - b) <= sp.Float('1e-20', 30) * (1 + abs(a))
        return same if relation == '=' else not same
    difference = a - b
    return bool({'<': difference < 0, '>': difference > 0, '<=': difference <= 0, '>=': difference >= 0}[relation])


def chain_holds(chain, at):
    if chain and isinstance(chain[0], tuple) and chain[0][0] == 'not':
        return not chain_holds(chain[0][1], at)
    sides = [side.xreplace(at) if isinstance(side, sp.Basic) else side for side in chain]
    if len(sides) == 1:
        relation = sides[0]
        if relation in (sp.true, sp.false):
            return bool(relation)
        if not isinstance(relation, sp.core.relational.Relational):
            raise ValueError(f'{relation} is not a condition')
        return holds(relation.lhs, {'==': '=', '>=': '>=', '<=': '<=', '>': '>', '<': '<', '!=': '!='}[relation.rel_op],
                     relation.rhs)
    return all(holds(sides[i], sides[i + 1], sides[i + 2]) for i in range(0, len(sides) - 2, 2))


class Corner(dict):
    """A corner point: where the statement is not defined there, the random
    points decide whether its domain is stated; a corner only shows it false."""


CORNERS = (0, 1, -1, 2, -2, sp.Rational(1, 2), 3)


def corners(variables, detail):
    """The few points a random rational seldom hits but a statement true
    nearly everywhere fails at: every variable at one small value (0, 1,
    a = b), and each variable 0 in turn with the others 1. Whole numbers
    for what the detail declares whole."""
    def allowed(v, value):
        if v in detail.naturals:
            return value >= 1 and value == int(value)
        return value == int(value) if v in detail.integers else True

    points = [{v: sp.S(value) for v in variables} for value in CORNERS]
    if len(variables) > 1:
        points += [{v: sp.S(0 if v == w else 1) for v in variables} for w in variables]
    return [p for p in points if variables and all(allowed(v, value) for v, value in p.items())]


def sampler(seed, variables, detail, values, premises=()):
    """Yields the corners of the domain, then POINTS points of it (four
    times as many under premises, whose corners are harder to reach):
    random rationals, small ones often, whole numbers for what the detail
    declares whole."""
    rng = random.Random(zlib.crc32(seed.encode()))
    conditions = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in c] if not isinstance(c[0], tuple)
                  else [('not', [values.compose(s) if isinstance(s, sp.Basic) else s for s in c[0][1]])]
                  for c in list(detail.conditions) + list(premises)]
    for at in corners(variables, detail):
        # where a nearly true statement fails: a side equal to the other at 0, 1, a = b
        try:
            if all(chain_holds(c, at) for c in conditions):
                yield Corner(at)
        except (ValueError, TypeError):
            continue
    found = 0
    for _ in range(6000):
        at = {}
        for v in variables:
            if v in detail.naturals:
                at[v] = sp.Integer(rng.randint(1, 9))
            elif v in detail.integers:
                at[v] = sp.Integer(rng.randint(-9, 9))
            else:
                scale = rng.choice((3, 12, 400))  # near each other, small, far apart
                at[v] = sp.Rational(rng.randint(-scale, scale), rng.randint(1, 7))
        try:
            if all(chain_holds(c, at) for c in conditions):
                found += 1
                yield at
        except (ValueError, TypeError):
            continue
        if found == (4 * POINTS if premises else POINTS):
            return
    if found == 0:
        raise Failure('no point of the stated domain found: check the detail')


def free_of(items):
    free = set()
    for item in items:
        if isinstance(item, sp.Basic):
            free |= item.free_symbols
    return free - {tex.PM, tex.DOTS}


def signs(chain):
    """A chain with ± read once with + and once with −."""
    if not free_of(chain) & {tex.PM} and not any(isinstance(s, sp.Basic) and s.has(tex.PM) for s in chain):
        return [chain]
    return [[s.xreplace({tex.PM: k}) if isinstance(s, sp.Basic) else s for s in chain] for k in (1, -1)]


def describe(at):
    return ', '.join(f'{k} = {v}' for k, v in sorted(at.items(), key=lambda kv: str(kv[0])))


def trigonometric_polynomial(function, variable):
    """A polynomial in the variable, or in its sine and cosine."""
    sine, cosine = sp.Dummy(), sp.Dummy()
    replaced = function.xreplace({sp.sin(variable): sine, sp.cos(variable): cosine})
    return function.is_polynomial(variable) or (not replaced.has(variable) and replaced.is_polynomial(sine, cosine))


def settle(value):
    """Takes the limits of rational sequences and the integrals of
    polynomials (or of polynomials in sin and cos) once, symbolically, rather
    than at every point."""
    settled = {}
    for found in value.atoms(sp.Limit):
        term, (variable,) = found.args[0], found.args[1:2]
        if term.is_rational_function(variable):
            settled[found] = found.doit()
    for found in value.atoms(sp.Integral):
        function = found.function
        if any(function.has(sp.sin(v), sp.cos(v)) for v in found.variables):
            function = sp.trigsimp(function)  # the speed of a circle's parametrisation: sqrt(r^2)
        if all(trigonometric_polynomial(function, v) for v in found.variables):
            settled[found] = sp.Integral(function, *found.limits).doit()
    return value.xreplace(settled) if settled else value


@functools.lru_cache(maxsize=64)
def read_detail(detail_text):
    """A detail read once for the formula and all its planted faults."""
    return Detail(detail_text)


def check_values(formula, detail_text, points=None):
    """identity, example, rule, implies: every statement holds at the points
    (the points given, or those sampled from the domain)."""
    detail = read_detail(detail_text)
    values = Values(detail)
    inequalities = values.take_equalities(detail.premises)
    statements = tex.read(formula, detail.context)
    if detail.value is not None:
        # an expression whose value the text states in words
        if len(statements) != 1 or len(statements[0][1]) != 1 or len(detail.value) != 1:
            raise Failure('"value:" belongs to a formula that is one expression')
        statements = [(None, statements[0][1] + ['='] + detail.value)]
    logical = any(c in ('=>', '<=>') for c, _ in statements[1:])
    parameters = free_of([v for _, v in detail.assigns]) | free_of([s for c in detail.conditions for s in c
                                                                    if not isinstance(s, tuple)])
    checks = []  # (connective, chain) with definitions taken out
    for index, (connective, chain) in enumerate(statements):
        if isinstance(chain[0], tex.System):
            raise Failure('a system is checked as an equation')
        defining = (isinstance(chain[0], sp.Symbol) and chain[0] not in set(values.defs) | parameters and len(chain) >= 3
                    and chain[1] == '=' and (len(chain) > 3 or index + 1 < len(statements))
                    and connective in (None, '=>') and not chain[0].name.endswith("'")
                    and chain[0] not in free_of(chain[2:]))
        if defining:
            values.define(chain[0], chain[2])
            chain = chain[2:]
            logical = logical and index + 1 < len(statements) and statements[index + 1][0] == '<=>'
            if len(chain) == 1:
                continue
        chain = [values.compose(s) if isinstance(s, sp.Basic) else s for s in chain]
        if len(chain) == 3 and chain[1] == 'to':
            chain = [tex.limit(chain[0], sp.Symbol('n'), sp.oo), '=', chain[2]]  # a_n → a: the term's limit
        checks.append((connective, [settle(s) if isinstance(s, sp.Basic) else s for s in chain]))
    if not checks:
        raise Failure('nothing to check: it only names a value; give a model or classify it as a definition')
    premises = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in p] for p in inequalities]
    variables = sorted(free_of([s for _, c in checks for s in c]) | free_of([s for p in premises for s in p])
                       | free_of([s for c in detail.conditions for s in c if not isinstance(s, tuple)]), key=str)
    variables = [v for v in variables if v not in values.defs]
    for at in sampler(formula, variables, detail, values, premises) if points is None else points:
        try:
            truths = [(c, all(chain_holds(s, at) for s in signs(chain))) for c, chain in checks]
        except (ValueError, TypeError, ZeroDivisionError) as error:
            if isinstance(at, Corner):
                continue
            raise Failure(f'not defined at {describe(at)} ({error}): state its domain')
        if logical:
            for (_, a), (c, b) in zip(truths, truths[1:]):
                if (c == '<=>' and a != b) or (c == '=>' and a and not b):
                    raise Failure(f'the two sides of "{ {"<=>": "⇔", "=>": "⇒"}[c]}" differ at {describe(at)}')
        else:
            for (_, truth), (_, chain) in zip(truths, checks):
                if not truth:
                    shown = ' '.join(str(s.xreplace(at)) if isinstance(s, sp.Basic) else s for s in chain)
                    raise Failure(f'false at {describe(at)}: {shown}')


def relational(chain):
    parts = [RELATION[chain[i + 1]](chain[i], chain[i + 2]) for i in range(0, len(chain) - 2, 2)]
    return sp.And(*parts)


def check_equation(formula, detail_text):
    """Each statement's solutions, from SymPy's solver, are those stated."""
    detail = read_detail(detail_text)
    values = Values(detail)
    if detail.solutions is None:
        raise Failure('state the solutions: "solutions: x \\in \\{…\\}" or "solutions: x > …"')
    stated = detail.solutions
    unknowns = list(stated[0]) if isinstance(stated[0], sp.Tuple) else [stated[0]]
    if stated[1] == 'in':
        expected = stated[2]
    else:
        expected = sp.solveset(relational(stated), unknowns[0], sp.S.Reals)
    for connective, chain in tex.read(formula, detail.context):
        rows = chain[0].rows if isinstance(chain[0], tex.System) else [chain]
        rows = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in row] for row in rows]
        extra = free_of([s for row in rows for s in row]) - set(unknowns)
        if extra:
            raise Failure(f'unknowns besides {unknowns}: {sorted(map(str, extra))}; give them values')
        if isinstance(expected, sp.FiniteSet):
            # the stated solutions substituted first: a wrong one shows at once
            for point in expected:
                at = dict(zip(unknowns, point if isinstance(point, sp.Tuple) else [point]))
                if not all(chain_holds(row, at) for row in rows):
                    raise Failure(f'{point} stated as a solution does not solve it')
        if len(unknowns) == 1:
            found = sp.solveset(relational(rows[0]), unknowns[0], sp.S.Reals) if len(rows) == 1 else None
        else:
            solved = sp.solve([RELATION[r[1]](r[0], r[2]) for r in rows], unknowns, dict=True)
            found = sp.FiniteSet(*[sp.Tuple(*[s[u] for u in unknowns]) for s in solved
                                   if all(s[u].is_real for u in unknowns)])
        if found is None or found.symmetric_difference(expected).simplify() != sp.S.EmptySet:
            raise Failure(f'solutions {found}, the text states {expected}')


# a solution of a system as a text writes it, (17; 10): one value an unknown
SOLUTION_PAIR = re.compile(r'\((?:[^();]+;)+[^();]+\)')


def check_solves(formula, detail_text):
    """The formula's value, put into the equation it solves, satisfies it."""
    detail = read_detail(detail_text)
    values = Values(detail)
    if not detail.equations:
        raise Failure('name the equation it solves: "eq: …"')
    if SOLUTION_PAIR.fullmatch(formula.strip()):
        check_solution_pair(formula, detail, values)
        return
    statements = tex.read(formula, detail.context)
    if len(statements) != 1 or len(statements[0][1]) != 3 or statements[0][1][1] != '=':
        raise Failure('a root formula reads "x = …"')
    unknown = sp.Symbol(re.sub(r'_.*', '', str(statements[0][1][0])))
    premises = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in p]
                for p in values.take_equalities(detail.premises)]
    root = values.compose(statements[0][1][2])
    equations = [[values.compose(s).xreplace({unknown: root}) if isinstance(s, sp.Basic) else s for s in e]
                 for e in detail.equations]
    variables = sorted(free_of([s for e in equations for s in e]) | free_of([s for p in premises for s in p])
                       | free_of([s for c in detail.conditions for s in c if not isinstance(s, tuple)]), key=str)
    variables = [v for v in variables if v not in values.defs]
    for at in sampler(formula, variables, detail, values, premises):
        for equation in equations:
            try:
                ok = all(chain_holds(e, at) for e in signs(equation))
            except (ValueError, TypeError) as error:
                if isinstance(at, Corner):
                    break
                raise Failure(f'not defined at {describe(at)} ({error}): state its domain')
            if not ok:
                raise Failure(f'does not solve the equation at {describe(at)}')
    if detail.integers:
        compare_family(unknown, root, detail, values)


def check_solution_pair(formula, detail, values):
    """(17; 10) solves every equation of its system, its values taken by the
    unknowns in alphabetical order (x, y), as a point's coordinates are."""
    parts = [p.strip() for p in formula.strip()[1:-1].split(';')]
    equations = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in e] for e in detail.equations]
    unknowns = sorted(free_of([s for e in equations for s in e]) - set(values.defs), key=str)
    if len(unknowns) != len(parts):
        raise Failure(f'{len(parts)} values for the unknowns {", ".join(map(str, unknowns)) or "none"} of its system')
    at = {u: tex.read_expression(p, detail.context) for u, p in zip(unknowns, parts)}
    for equation in equations:
        if not all(chain_holds(e, at) for e in signs(equation)):
            raise Failure(f'does not solve the system at {describe(at)}')


WINDOW = sp.Interval(-6 * sp.pi, 6 * sp.pi)  # three periods of the sine each side of 0


def compare_family(unknown, root, detail, values):
    """A family of roots (k whole) is every root of its equation: the two
    sets compared over a window of periods, both ways, so that a family
    halved or a single root stated for them all fails."""
    whole = detail.integers
    others = root.free_symbols - whole
    equations = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in e] for e in detail.equations]
    if others or len(whole) != 1 or len(equations) != 1 or free_of(equations[0]) != {unknown}:
        raise Failure(f'a family of roots is compared with its equation\'s: one equation in {unknown} alone')
    k, = whole
    solved = sp.solveset(relational(equations[0]), unknown, WINDOW)
    if not isinstance(solved, sp.FiniteSet):
        raise Failure(f'the solver gives {solved} in {WINDOW}')
    inner = (float(WINDOW.start) + 1e-6, float(WINDOW.end) - 1e-6)
    expected = {round(float(s), 9) for s in solved if inner[0] < float(s) < inner[1]}
    family = {round(float(root.subs(k, j)), 9) for j in range(-200, 201)}
    family = {v for v in family if inner[0] < v < inner[1]}
    if family != expected:
        missing, extra = sorted(expected - family), sorted(family - expected)
        raise Failure(f'the family misses roots {missing[:3]} and has non-roots {extra[:3]} in {WINDOW}')
