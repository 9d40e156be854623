"""A case of a condition the text names ("Ако $D = 0$, уравнението има един
корен"): what its sentence claims under it is checked wherever the case
holds. Detail: "then: …" for a relation the sentence claims, "roots: 2" with
"eq: …" for how many different real roots the equation has, besides the
models and conditions of any row."""
import sympy as sp

from verify import (FUNCTION_MODEL, Failure, Corner, Values, chain_holds, describe, free_of, read_chain, read_detail,
                    sampler, signs)

RELATIONS = ('=', '<', '>', '<=', '>=', '!=')


def check_case(formula, detail_text):
    if FUNCTION_MODEL.fullmatch(formula.split('=')[0].strip()):
        detail_text = f'{formula}; {detail_text}'  # a case f(x) = C is the function the claims are about
    detail = read_detail(detail_text)
    if not detail.claims and detail.roots is None:
        raise Failure('say what the sentence claims in this case: "then: …", or "roots: 2" with "eq: …"')
    case = read_chain(formula, detail.context)
    if len(case) != 3 or case[1] not in RELATIONS:
        raise Failure('a case is one condition: "D = 0", "D > 0"')
    holds_in(formula, detail, case)
    if case[1] in ('<=', '>='):
        holds_in(formula, detail, [case[0], '=', case[2]])  # its edge, which no random point meets


def real_roots(side, unknown):
    """How many different real numbers make side zero."""
    if side.is_polynomial(unknown):
        polynomial = sp.Poly(side, unknown)
        if polynomial.is_zero:
            return sp.oo
        return len(set(sp.real_roots(polynomial))) if polynomial.degree() > 0 else 0
    found = sp.solveset(side, unknown, sp.S.Reals)
    if not isinstance(found, sp.FiniteSet):
        raise Failure(f'the roots of {side} = 0 are {found}, which are not counted')
    return len(found)


def holds_in(formula, detail, case):
    values = Values(detail)
    named = free_of([values.compose(s) for s in (case[0], case[2])])
    premises = [[values.compose(s) if isinstance(s, sp.Basic) else s for s in p]
                for p in values.take_equalities([case] + detail.premises)]
    compose = lambda chain: [values.compose(s) if isinstance(s, sp.Basic) else s for s in chain]
    claims = [compose(c) for c in detail.claims]
    equations, unknown = [compose(e) for e in detail.equations], None
    if detail.roots is not None:
        if len(equations) != 1 or len(equations[0]) != 3 or equations[0][1] != '=':
            raise Failure('"roots:" counts the roots of one equation: give it as "eq: …"')
        unknowns = free_of(equations[0]) - named - set(values.defs)
        if len(unknowns) != 1:
            raise Failure(f'the unknown of "eq:" is the one sign the case does not name; here {sorted(map(str, unknowns))}')
        unknown, = unknowns
    variables = sorted((free_of([s for c in claims + equations + premises for s in c])
                        | free_of([s for c in detail.conditions for s in c if not isinstance(s, tuple)]))
                       - set(values.defs) - {unknown}, key=str)
    for at in sampler(formula, variables, detail, values, premises):
        try:
            for claim in claims:
                if not all(chain_holds(s, at) for s in signs(claim)):
                    shown = ' '.join(str(s.xreplace(at)) if isinstance(s, sp.Basic) else s for s in claim)
                    raise Failure(f'in the case {formula} it is false at {describe(at)}: {shown}')
            if unknown is not None:
                side = sp.expand((equations[0][0] - equations[0][2]).xreplace(at))
                found, stated = real_roots(side, unknown), detail.roots[0]
                if found != stated:
                    raise Failure(f'in the case {formula} the equation has {found} different real roots, not {stated}, '
                                  f'at {describe(at)}: {side} = 0')
        except (ValueError, TypeError, ZeroDivisionError) as error:
            if isinstance(at, Corner):
                continue
            raise Failure(f'not defined at {describe(at)} ({error}): state its domain')
