"""Kinds that assert nothing are earned, not chosen: a row filed as a
definition or a given value must be one, or a false formula could be
silenced by its kind alone."""
import functools
import re

import sympy as sp

import tex
from verify import split_items

# what a formula binds: the index of a sum or product, the variable of an integral or a limit
BOUND = re.compile(r'\\(?:sum|prod)_\{?\s*([A-Za-z])\s*=|\\lim_\{\s*([A-Za-z])\s*\\to|\\,\s*d([a-z])\b')
# a value an example is worked for: a number, or a number times one letter (10, 2{,}5, 5a)
GIVEN_VALUE = re.compile(r'\s*-?\d+(\{,\}\d+)?\s*([A-Za-z])?\s*[,.;]?\s*')


def uses(text, sign):
    """Whether a formula names the sign apart: u' uses u, \\sin does not use n."""
    return re.search(r'(?<![A-Za-z\\])' + re.escape(sign) + r'(?![A-Za-z_])', text) is not None


@functools.lru_cache(maxsize=4096)
def symbol_names(text):
    """The signs a formula reads as, its primes dropped (y' is y's)."""
    try:
        statements = tex.read(text)
    except tex.TexError:
        return frozenset()
    return frozenset(str(s).rstrip("'") for _, chain in statements for side in chain if isinstance(side, sp.Basic)
                     for s in side.free_symbols)


def mentions(text, sign):
    """Whether a formula uses the sign, also inside a product: ax^2 uses x."""
    return uses(text, sign) or sign in symbol_names(text)


def bound_signs(rows):
    """The signs a text does not leave free to define: for each text, the
    unknowns of its equations and roots, and the variables its sums,
    integrals and limits bind."""
    bound = {}
    for row in rows:
        signs = bound.setdefault(row.file, {})
        if row.kind == 'equation':
            for item in split_items(row.detail):
                if item.startswith('solutions:'):
                    for sign in re.findall(r'[A-Za-z]', re.split(r'\\in|[<>=]|\\[lg]e\b', item[10:])[0]):
                        signs.setdefault(sign, f'the unknown of ${row.formula}$ on line {row.line}')
        if row.kind == 'solves':
            root = re.match(r'\s*([A-Za-z])', row.formula)
            if root:
                signs.setdefault(root.group(1), f'the unknown whose root ${row.formula}$ on line {row.line} gives')
        for match in BOUND.finditer(row.formula):
            sign = next(g for g in match.groups() if g)
            signs.setdefault(sign, f'bound in ${row.formula}$ on line {row.line}')
    return bound


def defines(text, sign):
    """Whether a formula gives the sign a meaning of its own (y = C, or
    y = x^3 \\Rightarrow y' = …), which holds until it is given another."""
    return re.search(r'(^|\\Rightarrow|,|\\quad)\s*' + re.escape(sign) + r'(\([a-z]\))?\s*=', text) is not None


def own_model(detail, sign):
    """Whether a row's detail gives the sign a model of its own."""
    return any(re.fullmatch(re.escape(sign) + r'(\([a-z]\))?\s*=.*', item) for item in split_items(detail or ''))


def last_use(sign, earlier):
    """The last formula before that uses the sign in the meaning it has
    there: after the last that gives it one, or the last heading. A bare name
    of it uses nothing, nor does a rule whose model gives the sign its own
    meaning (a law for any u, shown for one); a name (Oy, ABC) uses only the
    signs it writes apart. earlier: (line, formula,
    detail, kind), a heading as (line, None, None, None)."""
    used = None
    for line, text, detail, kind in earlier:
        if text is None or defines(text, sign):
            used = None
        elif text.strip() != sign and (uses if kind == 'name' else mentions)(text, sign) \
                and not (kind == 'rule' and own_model(detail, sign)):
            used = (line, text)
    return used


def definition_problem(sign, formula, earlier, bound):
    """Why a row filed as defining the sign defines nothing new, or None:
    the page uses it in the meaning it has before this row (earlier: its
    formulas before this one, with their lines), binds it, or the value
    uses it (but for u = u(x), which says what u depends on)."""
    value = formula.split('=', 1)[1].strip(' ,.;') if '=' in formula else ''
    if re.fullmatch(re.escape(sign) + r'\([a-z]\)', value):
        return None  # u = u(x) gives u no value: it says what u depends on
    if uses(value, sign):
        return f'{sign} stands on both sides, so ${formula}$ defines nothing: classify what it claims'
    used = last_use(sign, earlier)
    if used:
        line, text = used
        return (f'{sign} is used before it, on line {line} (${text}$), so ${formula}$ defines nothing new: '
                f'classify what it claims (a root: solves; a case of a condition: case; the value an example '
                f'is worked for: given)')
    if sign in bound:
        return f'{sign} is {bound[sign]}, so ${formula}$ defines nothing new: classify what it claims'
    return None


def given_problem(sign, formula, earlier, examples):
    """Why a row filed as a given value is none, or None: a given value is a
    number (or a number times a letter) for a sign the page used before, and
    a worked example on its line or the next takes it (examples: their
    lines)."""
    value = formula.split('=', 1)[1] if '=' in formula else ''
    if not GIVEN_VALUE.fullmatch(value):
        return (f'${formula}$ gives {sign} no number to work an example with (a number or a number times a letter): '
                f'classify what it claims')
    if not any(text is not None and mentions(text, sign) for _, text, _, _ in earlier):
        return f'{sign} is used by no formula before ${formula}$: a new sign is a definition'
    if not examples:
        return f'no worked example on its line or the next takes {sign} = {value.strip(" ,.;")}'
    return None


# what a sentence claims of an equation's roots, in words a case row checks (roots: N)
ROOT_CLAIM = re.compile(r'(?:няма|има|имат)\s+(?:\S+\s+){0,3}?(?:реални\s+корена|реални\s+корени|реален\s+корен|корена|корени|корен)')
# a condition a sentence opens a case with: a sign compared with a number (D < 0)
CONDITION = re.compile(r'\s*[A-Za-z](?:_\{?\w+\}?)?\s*(?:=|<|>|\\ne|\\le|\\ge)\s*-?\d+\s*')


def root_claim_problem(formula, line_text):
    """Why a condition filed as asserting nothing or left unchecked is a
    case whose claim about roots its sentence states in words, or None."""
    at = line_text.find(f'${formula}$')
    if at < 0 or not CONDITION.fullmatch(formula):
        return None
    sentence = re.split(r'(?<=[.;:])\s|\$', line_text[at + len(formula) + 2:])[0]
    claim = ROOT_CLAIM.search(sentence)
    if claim is None:
        return None
    return (f'its sentence claims "{claim.group(0)}", which a model decides: file ${formula}$ as a case '
            f'("roots: N" with "eq: …"; scripts/check-formulas.sh --draft drafts it)')
