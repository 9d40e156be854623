"""Every premise a check assumes stands on the page the pupil reads: a
condition on the formula's own signs (n >= 1, a != 0, x > 0) that a row's
detail takes must be stated by its text, next to the formula or as the
page's convention. Otherwise the check passes a line that is false where
the pupil may take it to hold."""
import re

import sympy as sp

import tex
from verify import split_items

# the kinds whose detail states where their formula holds
KINDS = ('identity', 'implies', 'solves', 'iff', 'case', 'equation', 'domain')
CONDITION = re.compile(r'<|>|\\le(?![a-z])|\\ge(?![a-z])|\\ne(?![a-z])|\\in\s*\\mathbb\{N\}')
# a list of an index's values: n = 1, 2, 3, \ldots states n >= 1
LISTED = re.compile(r'([a-z])\s*=\s*([01]),\s*[12],\s*(?:[23],\s*)?\\ldots(?:,\s*[a-z])?')
# the same in words, the sign in dollars beside them
WORDS = [(re.compile(r'естествено число \$([a-z])'), r'{} \ge 1'),
         (re.compile(r'\$([a-z])\$ е естествено число'), r'{} \ge 1')]
# the page's convention that its formulas hold where they are defined
DEFINED_ONLY = ('където имат смисъл', 'когато са определени', 'където са определени')


def conditions(row, formula_signs):
    """The conditions a row's detail takes on the formula's own signs, as
    TeX; n \\in \\mathbb{N} is the condition n \\ge 1 (wholeness aside)."""
    found = []
    for item in split_items(row.detail):
        keyword = re.match(r'(\w+):\s*', item)
        if keyword and keyword.group(1) != 'if':
            continue
        body = item[keyword.end():] if keyword else item
        if not CONDITION.search(body):
            continue
        if re.fullmatch(r'([a-z])\s*\\ge\s*0', body) and f'{body[0]} \\in \\mathbb{{Z}}' in row.detail:
            continue  # a whole sign no less than 0 is a count: the top of a sum or of a binomial coefficient
        natural = re.fullmatch(r'([a-z])\s*\\in\s*\\mathbb\{N\}', body)
        body = f'{natural.group(1)} \\ge 1' if natural else body
        names = signs_of(body)
        if names and names <= formula_signs:
            found.append(body)
    return found


def signs_of(text):
    try:
        statements = tex.read(text)
    except tex.TexError:
        return frozenset()
    return frozenset(str(s) for _, chain in statements for side in chain if isinstance(side, sp.Basic)
                     for s in side.free_symbols)


def spaced(text):
    return ' '.join(text.split())


def statements(text, formulas):
    """What a page states: these formulas of it, each part of a formula after a
    comma or \\quad (", \\quad n \\ge 2"), the lists of an index's values
    and the words for a natural number, as conditions."""
    stated = set()
    for formula in formulas:
        for part in [formula] + re.split(r',\s*\\quad|\\quad|,\s+(?=[a-z]\s*\\[lg]e)', formula):
            stated.add(spaced(part.strip(' ,.')))
        listed = LISTED.fullmatch(formula.strip(' ,.'))
        if listed:
            stated.add(f'{listed.group(1)} \\ge {listed.group(2)}')
    for pattern, condition in WORDS:
        stated |= {condition.format(sign) for sign in pattern.findall(text)}
    return stated


def implied(condition, stated):
    """Whether a stated bound on one sign implies the condition (n \\ge 2
    implies n \\ge 1)."""
    try:
        wanted = tex.read(condition)[0][1]
    except tex.TexError:
        return False
    if len(wanted) != 3 or not isinstance(wanted[0], sp.Symbol) or wanted[0] in wanted[2].free_symbols:
        return False
    sign = wanted[0]
    relations = {'<': sp.Lt, '>': sp.Gt, '<=': sp.Le, '>=': sp.Ge}
    if wanted[1] not in relations:
        return False
    needed = sp.solveset(relations[wanted[1]](wanted[0], wanted[2]), sign, sp.S.Reals)
    for statement in stated:
        try:
            chain = tex.read(statement)[0][1]
        except (tex.TexError, IndexError):
            continue
        if len(chain) == 3 and chain[0] == sign and chain[1] in relations and not chain[2].free_symbols:
            if sp.solveset(relations[chain[1]](sign, chain[2]), sign, sp.S.Reals).is_subset(needed):
                return True
    return False


def unstated(row, text, formulas, conventions):
    """The premises the row's check takes that its page does not state: next
    to its formula (on its line, or the line that leads into it), or as the
    page's convention: a premise row of the page (a \\ne 0 in "Тук a, b и c
    са реални числа, като a \\ne 0"), or in words. formulas: (line, TeX) of
    the page; conventions: the formulas of its premise rows."""
    if row.kind not in KINDS:
        return []
    near = [formula for line, formula in formulas if line in (row.line, row.line - 1)]
    stated = statements(text, near + list(conventions))
    missing = []
    for condition in conditions(row, signs_of(row.formula)):
        if spaced(condition) in stated or implied(condition, stated):
            continue
        if re.search(r'\\ne(?![a-z])', condition) and any(words in text for words in DEFINED_ONLY):
            continue  # where the formula is defined, which the page says its formulas take
        missing.append(condition)
    return missing
