"""Plants faults in a copy of a formula's TeX, the slips an editor makes: a
sign flipped, a number (coefficient, exponent) changed by one, the sides of
an inequality swapped, a term dropped."""
import random
import re
import zlib

import terms

COMMAND = re.compile(r'\\[A-Za-z]+')


def _protected(tex):
    """Positions inside commands, subscripts and degree signs: a fault there
    changes a name, not the mathematics."""
    spans = [m.span() for m in COMMAND.finditer(tex)]
    for m in re.finditer(r'_(\{[^{}]*\}|.)', tex):
        spans.append(m.span())
    return lambda i: any(a <= i < b for a, b in spans)


def sign_flips(tex):
    inside = _protected(tex)
    for i, ch in enumerate(tex):
        if ch in '+-' and not inside(i):
            yield 'sign flipped', tex[:i] + ('-' if ch == '+' else '+') + tex[i + 1:]
    for m in re.finditer(r'(=|<|>|\\le |\\ge |\\ne )\s*(?=[^\s\-+=0])', tex):
        yield 'sign flipped', tex[:m.end()] + '-' + tex[m.end():]


def number_changes(tex):
    inside = _protected(tex)
    for m in re.finditer(r'\d+(\{,\}\d+)?', tex):
        if inside(m.start()) or m.group(1):
            continue
        value = int(m.group(0))
        for changed in (value + 1, value - 1):
            if changed >= 0:
                yield 'number changed by one', tex[:m.start()] + str(changed) + tex[m.end():]


def inequality_swaps(tex):
    swap = {'<': '>', '>': '<', r'\le': r'\ge', r'\ge': r'\le'}
    for m in re.finditer(r'\\le(?![a-z])|\\ge(?![a-z])|(?<![\\a-z])[<>]', tex):
        yield 'inequality turned', tex[:m.start()] + swap[m.group(0)] + tex[m.end():]


SWAPS = {r'\parallel': r'\perp', r'\perp': r'\parallel', '<': r'\le', r'\le': '<', '>': r'\ge', r'\ge': '>',
         '=': r'\ne', r'\ne': '=', r'\sim': r'\cong', r'\cong': r'\sim'}


def relation_swaps(tex):
    """One relation sign for a neighbour an author mistakes it for: parallel
    for perpendicular, strict for not, equal for unequal."""
    for m in re.finditer(r'\\(parallel|perp|le|ge|ne|sim|cong)(?![A-Za-z])|[<>=]', tex):
        swapped = SWAPS[m.group(0)]
        gap = ' ' if swapped[0] == '\\' and m.end() < len(tex) and tex[m.end()].isalpha() else ''
        yield 'relation swapped', tex[:m.start()] + swapped + gap + tex[m.end():]


def term_drops(tex):
    """Drops one + or − term at the outermost level of a side."""
    depth, starts = 0, []
    inside = _protected(tex)
    for i, ch in enumerate(tex):
        if ch in '({[':
            depth += 1
        elif ch in ')}]':
            depth -= 1
        elif ch in '+-' and depth == 0 and not inside(i) and tex[:i].strip() and tex[:i].rstrip()[-1] not in '=<>(':
            starts.append(i)
    for start in starts:
        depth, end = 0, len(tex)
        for j in range(start + 1, len(tex)):
            ch = tex[j]
            if ch in '({[':
                depth += 1
            elif ch in ')}]':
                depth -= 1
                if depth < 0:
                    end = j
                    break
            elif depth == 0 and (ch in '+-=<>' or tex.startswith(r'\Rightarrow', j) or tex.startswith(r'\le', j)
                                 or tex.startswith(r'\ge', j) or tex.startswith(r'\Leftrightarrow', j)):
                end = j
                break
        yield 'term dropped', tex[:start].rstrip() + ' ' + tex[end:].lstrip()


def plant(tex, most=8):
    """Planted faults of a formula (see _plant), and for a list of terms the
    list shifted by one place."""
    return _plant(tex, most) + terms.shifted(tex)


def _plant(tex, most=8):
    """Planted faults of a formula, taken in turn from each kind of slip so
    that every kind is tried; none equals the formula."""
    rng = random.Random(zlib.crc32(tex.encode()))
    queues = [list(maker(tex)) for maker in (sign_flips, number_changes, inequality_swaps, relation_swaps, term_drops)]
    for queue in queues:
        rng.shuffle(queue)  # from anywhere in the formula, the same on every run
    seen = {tex}
    planted = []
    while len(planted) < most and any(queues):
        for queue in queues:
            while queue:
                what, faulty = queue.pop(0)
                if faulty not in seen:
                    seen.add(faulty)
                    planted.append((what, faulty))
                    break
    return planted[:most]
