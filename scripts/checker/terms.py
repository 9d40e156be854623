"""Listed terms of a sequence ("1, \\frac{1}{2}, \\frac{1}{3}, \\ldots,
\\frac{1}{n}, \\ldots") checked against its general term: the k-th term
listed is the general term at k, and a term written after the dots is the
general term itself."""
import re

import sympy as sp

import tex
from verify import Failure, split_items

DOTS = (r'\dots', r'\ldots', r'\cdots')


def items(formula):
    """The top-level, comma-separated items of a list."""
    found, depth, start = [], 0, 0
    for i, ch in enumerate(formula):
        depth += {'{': 1, '}': -1, '(': 1, ')': -1, '[': 1, ']': -1}.get(ch, 0)
        if ch == ',' and depth == 0:
            found.append(formula[start:i].strip())
            start = i + 1
    found.append(formula[start:].strip())
    return found


def general_term(detail):
    """The detail's "a_n = …": the index and the term."""
    for item in split_items(detail):
        found = re.fullmatch(r'[a-z]_\{?([a-z])\}?\s*=\s*(.+)', item)
        if found:
            return sp.Symbol(found.group(1)), tex.read_expression(found.group(2))
    raise Failure('give the general term: "a_n = …"')


def check_terms(formula, detail):
    index, term = general_term(detail)
    listed = items(formula)
    if not any(item in DOTS for item in listed) or len(listed) < 3:
        raise Failure('a list of terms reads "t_1, t_2, …, \\ldots"')
    position, after_dots = 1, False
    for item in listed:
        if item in DOTS:
            after_dots = True
            continue
        value = tex.read_expression(item)
        expected = term if after_dots else term.subs(index, position)
        if sp.simplify(value - expected) != 0:
            where = 'the general term' if after_dots else f'term {position}'
            raise Failure(f'{where} is {sp.sstr(expected)}, the list has {item}')
        position += 1


def shifted(formula):
    """The list with its first term left out: every term one place early."""
    listed = items(formula)
    if len(listed) < 3 or not any(item in DOTS for item in listed) or listed[0] in DOTS:
        return []
    return [('listed term shifted', ', '.join(listed[1:]))]
