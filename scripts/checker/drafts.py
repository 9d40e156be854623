"""Rows drafted from what the page says around a formula: a case its
sentence names ("Ако $D = 0$, …"), a root of the page's equation, a given
value of an example, a value stated in words. Each row is checked before it
is proposed, so a draft that fails is not offered."""
import re

from cases import check_case
from verify import check_solves, check_values

# the words that open a case of a condition, or give the values of an example
CASE_WORDS = re.compile(r'(?:^|[\s(])(?:Ако|ако|Когато|когато)\s+\$$')
GIVEN_WORDS = re.compile(r'(?:^|[\s(])(?:При|при|за)\s+\$$|\$\s*(?:и|,)\s+\$$')
SIGN_VALUE = re.compile(r'\s*([A-Za-z])\s*=\s*(-?\d+(?:\{,\}\d+)?\s*[A-Za-z]?)\s*')
ROOT = re.compile(r'\s*([xyzt])(?:_\{?[0-9, ]+\}?)?\s*=')
# a sign defined by others on the page: D = b^2 - 4ac
DEFINING = re.compile(r'\s*([A-Z])\s*=\s*(.*[a-z].*)')


class Page:
    """What a draft may take from the page: the formulas before the one
    drafted, with their lines, the premises its table states, the line's
    words, and the definitions its table carries on to later rows by
    itself."""

    def __init__(self, formulas, premises, line_text, carried):
        self.formulas, self.premises, self.line_text, self.carried = formulas, premises, line_text, carried

    def definition_of(self, sign):
        """The page's definition of the sign, as a model item, and whether its
        table carries it on to the row by itself (so the row leaves it out)."""
        for _, tex in reversed(self.formulas):
            found = DEFINING.fullmatch(tex.strip(' ,.'))
            if found and found.group(1) == sign:
                return f'{sign} = {found.group(2)}', tex in self.carried
        return None, False

    def equation_in(self, unknown):
        """The last equation before that has the unknown: "… = 0"."""
        for _, tex in reversed(self.formulas):
            if re.search(r'=\s*0\s*$', tex) and re.search(rf'(?<![\\A-Za-z]){unknown}|[a-z]{unknown}', tex) \
                    and not ROOT.match(tex):
                return tex
        return None

    def case_before(self, line):
        """A case the sentence names on this line or the one before."""
        for formula_line, tex in reversed(self.formulas):
            if formula_line in (line, line - 1) and re.fullmatch(r'\s*[A-Z]\s*(=|<|>|\\ne|\\le|\\ge)\s*0\s*', tex):
                return tex
        return None

    def words_before(self, tex):
        at = self.line_text.find(f'${tex}$')
        return self.line_text[:at + 1] if at >= 0 else ''


def models_for(page, text):
    """The page's definitions of the capital signs the text uses, and its
    premises: the items of the row, and those its check takes (the row's and
    the definitions the table carries on)."""
    row, checked = [], []
    for sign in sorted(set(re.findall(r'(?<![\\A-Za-z])([A-Z])(?![a-z])', text))):
        item, carried = page.definition_of(sign)
        if item:
            checked.append(item)
            if not carried:
                row.append(item)
    return row + list(page.premises), checked + list(page.premises)


def case_row(tex, page):
    """A case "Ако $D = 0$": how many roots the page's equation has in it."""
    if not CASE_WORDS.search(page.words_before(tex)):
        return None
    sign = re.match(r'\s*([A-Za-z])', tex)
    equation = page.equation_in('x')
    if not sign or not equation:
        return None
    row, checked = models_for(page, tex)
    for count in range(3):
        claim = [f'eq: {equation}', f'roots: {count}']
        try:
            check_case(tex, '; '.join(checked + claim))
            return 'case', '; '.join(row + claim)
        except Exception:
            continue
    return None


def root_row(tex, page, line):
    """A root "x = …": the page's equation in its unknown, under the case the
    sentence names."""
    root = ROOT.match(tex)
    equation = page.equation_in(root.group(1)) if root else None
    if not equation:
        return None
    case = page.case_before(line)
    row, checked = models_for(page, equation + (case or '') + tex)
    condition = [f'if: {case}'] if case else []
    try:
        check_solves(tex, '; '.join([f'eq: {equation}'] + checked + condition))
    except Exception as error:
        return None, f'as a root of ${equation}${f" in the case ${case}$" if case else ""}: {error}'
    return 'solves', '; '.join([f'eq: {equation}'] + row + condition)


def given_row(tex, page):
    """A value an example is worked for: "При $x = 10$ и $y = 5a$"."""
    if SIGN_VALUE.fullmatch(tex) and GIVEN_WORDS.search(page.words_before(tex)):
        return 'given', 'the value the example is worked for'
    return None


def value_row(tex, page, line):
    """An expression whose value the words after it give, at the values
    given on its line: "при $a = 2$ и $b = 3$ изразът $2ab$ има … 12"."""
    at = page.line_text.find(f'${tex}$')
    if at < 0 or re.search(r'=|<|>|\\[lg]e|\\ne', tex):
        return None
    number = re.match(r'[^$\d]*?(-?\d+(?:,\d+)?)', page.line_text[at + len(tex) + 2:])
    givens = [SIGN_VALUE.fullmatch(t) for given_line, t in page.formulas if given_line == line and SIGN_VALUE.fullmatch(t)]
    if not number or not givens:
        return None
    detail = '; '.join([f'{g.group(1)} = {g.group(2)}' for g in givens] + [f'value: {number.group(1).replace(",", "{,}")}'])
    try:
        check_values(tex, detail)
    except Exception:
        return None
    return 'example', detail


def propose_on_page(tex, line, page):
    """(kind, detail) from what the page says around the formula, or None."""
    return case_row(tex, page) or root_row(tex, page, line) or given_row(tex, page) or value_row(tex, page, line)
