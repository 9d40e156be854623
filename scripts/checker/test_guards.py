"""Each guard of the checker carries its own weight: a small content folder
that breaks the guard's rule fails with the guard's words, and passes once
that guard alone is switched off. So a guard disabled, or weakened until it
no longer fires, turns a test red."""
import unittest
import unittest.mock

import check_formulas
from test_rules import HEAD, LIST, SUM, SUM_ROW, TABLE, TEXT, run_on

ORIGINAL_MATCHED = check_formulas.Content.matched


def matched_without_stale(content):
    pairs, unclassified, _ = ORIGINAL_MATCHED(content)
    return pairs, unclassified, []


HERON_TEXT = 'Полупериметърът:\n$${}$$\nформулата на Херон:\n$S = \\sqrt{{p(p - a)(p - b)(p - c)}}$\n'
HERON_MODEL = (r'P = (0, 0); Q = (c, 0); T = (u, v); c > 0; v > 0; a = \operatorname{dist}(Q, T); '
               r'b = \operatorname{dist}(P, T); S = \operatorname{area}(P, Q, T)')


def heron(definition, model):
    """A lesson that defines p and uses it in Heron's formula below."""
    return {TEXT: HERON_TEXT.format(definition),
            TABLE: HEAD + f'2\t{definition}\tdefinition\tdefines the semiperimeter\n'
                          f'4\tS = \\sqrt{{p(p - a)(p - b)(p - c)}}\trule\t{model}\n'}


# The quadratic equation's lesson in three lines: line 2 names a case of D,
# line 3 a root; each author's slip below changes their formulas or rows.
QUADRATIC_TEXT = ('$ax^2 + bx + c = 0$, където $a \\ne 0$, с дискриминанта $D = b^2 - 4ac$ има корени '
                  '$x_{{1,2}} = \\frac{{-b \\pm \\sqrt{{D}}}}{{2a}}$ при $D \\ge 0$.\n'
                  'Ако ${case}$, уравнението {words}:\n$${root}$$\n')
QUADRATIC_ROWS = (HEAD + '1\tax^2 + bx + c = 0\tequation\ta = 1; b = -5; c = 6; solutions: x \\in \\{{2, 3\\}}\n'
                  '1\ta \\ne 0\tpremise\t\n1\tD = b^2 - 4ac\tdefinition\tthe discriminant\n'
                  '1\tx_{{1,2}} = \\frac{{-b \\pm \\sqrt{{D}}}}{{2a}}\tsolves\teq: ax^2 + bx + c = 0; if: D \\ge 0; '
                  'a \\ne 0\n1\tD \\ge 0\tpremise\t\n'
                  '2\t{case}\t{case_kind}\t{case_detail}\n3\t{root}\t{root_kind}\t{root_detail}\n')
CASE_ROW = ('D = 0', 'case', r'a \ne 0; eq: ax^2 + bx + c = 0; roots: 1')
ROOT_ROW = (r'x = -\frac{b}{2a}', 'solves', r'eq: ax^2 + bx + c = 0; if: D = 0; a \ne 0')


def quadratic(case=CASE_ROW, root=ROOT_ROW, words='има един корен'):
    fields = dict(case=case[0], case_kind=case[1], case_detail=case[2], root=root[0], root_kind=root[1],
                  root_detail=root[2], words=words)
    return {TEXT: QUADRATIC_TEXT.format(**fields), TABLE: QUADRATIC_ROWS.format(**fields)}


ALTERNATING = r'\sum_{k=0}^{n} (-1)^k \binom{n}{k} = 0'  # false at n = 0


# the guard, the files that break its rule, the words it fails with, what switches it alone off
GUARDS = [
    ('too weak: a check that rejects none of its planted faults',
     {TEXT: 'Решението е $(2; 3)$.\n', TABLE: HEAD + '1\t(2; 3)\tsolves\teq: x + y = y + x\n'},
     'the check is too weak', ('check_formulas.too_weak', lambda *counts: False)),
    ('stale: a row whose formula is gone',
     {TEXT: 'Текст.\n', TABLE: HEAD + SUM_ROW}, 'stale',
     ('check_formulas.Content.matched', matched_without_stale)),
    ('relation: a name asserts nothing',
     {TEXT: '$AB = AC$\n', TABLE: HEAD + '1\tAB = AC\tname\tsides\n'}, 'no mere name',
     ('check_formulas.silent_problem', lambda kind, text: None)),
    ('relation: a definition defines with one "="',
     {TEXT: '$p \\ne a$\n', TABLE: HEAD + '1\tp \\ne a\tdefinition\ta sign\n'}, 'relates by',
     ('check_formulas.silent_problem', lambda kind, text: None)),
    ('unbound definition: a model takes the text\'s definition, not its own',
     heron('p = a + b + c,', HERON_MODEL + r'; p = \frac{1}{2}(a + b + c)'), 'defines p again',
     ('check_formulas.bound_detail', lambda row, defined, replaced=None: row.detail)),
    ('premise on the page: what a check takes, the text states',
     {TEXT: f'${ALTERNATING}$\n', TABLE: HEAD + f'1\t{ALTERNATING}\tidentity\tn \\in \\mathbb{{Z}}; n \\ge 1\n'},
     'which the text does not state', ('check_formulas.stated_premises.unstated', lambda *row: [])),
    ('kind earned: a claim about roots in words is a case, not unchecked',
     {**quadratic(case=('D < 0', 'unchecked', 'the claim is in words'), words='няма реални корени'),
      LIST: '| Form2 | Memo1 | 2 | $D < 0$ | the claim is in words |\n'},
     'its sentence claims "няма реални корени"', ('check_formulas.earned.root_claim_problem', lambda *row: None)),
    ('kind earned: a definition defines a sign the page has not used',
     quadratic(case=('D = 0', 'definition', 'a case the sentence names'), words='се решава така'), 'D is used before it',
     ('check_formulas.unearned', lambda *row: None)),
]

# Slips an author makes, each rejected: a wrong formula filed under a kind that
# would silence it, a claim that does not hold in its case.
AUTHOR_FAULTS = [
    ('a wrong root filed as a definition', quadratic(root=(r'x = -\dfrac{b}{a}', 'definition', 'the root')),
     'x is used before it, on line 1 ($ax^2 + bx + c = 0$)'),
    ('a case filed as a definition', quadratic(case=('D = 0', 'definition', 'a case the sentence names')),
     'D is used before it, on line 1 ($D \\ge 0$)'),
    ('a wrong root filed as a given value', quadratic(root=(r'x = -\dfrac{b}{a}', 'given', 'the root')),
     'gives x no number'),
    ('a wrong root filed as a given number', quadratic(root=('x = 5', 'given', 'the root')),
     'no worked example'),
    ('a wrong root filed as a name', quadratic(root=(r'x = -\dfrac{b}{a}', 'name', 'the root')), 'no mere name'),
    ('a wrong root filed as a root', quadratic(root=(r'x = -\dfrac{b}{a}', 'solves', ROOT_ROW[2])),
     'does not solve the equation'),
    ('a case claiming the roots of another', quadratic(case=('D > 0', 'case', CASE_ROW[2])),
     'different real roots, not 1'),
    ('a premise moved into the row only',
     {TEXT: f'${ALTERNATING}$\n', TABLE: HEAD + f'1\t{ALTERNATING}\tidentity\tn \\in \\mathbb{{Z}}; n \\ge 1\n'},
     'its check takes $n \\ge 1$, which the text does not state'),
    ('a premise hidden in a natural number',
     {TEXT: f'${ALTERNATING}$\n', TABLE: HEAD + f'1\t{ALTERNATING}\tidentity\tn \\in \\mathbb{{N}}\n'},
     'its check takes $n \\ge 1$'),
    ('a premise dropped from the row', {TEXT: f'${ALTERNATING}$\n',
                                        TABLE: HEAD + f'1\t{ALTERNATING}\tidentity\tn \\in \\mathbb{{Z}}; n \\ge 0\n'},
     'false at n = 0'),
    ('two roots claimed where there are none, the case left unchecked',
     {**quadratic(case=('D < 0', 'unchecked', 'the claim is in words'), words='има два различни реални корена'),
      LIST: '| Form2 | Memo1 | 2 | $D < 0$ | the claim is in words |\n'},
     'its sentence claims "има два различни реални корена"'),
    ('a sign defined with its own value', {TEXT: '$p = p + 1$\n', TABLE: HEAD + '1\tp = p + 1\tdefinition\tp\n'},
     'p stands on both sides'),
]


class Guards(unittest.TestCase):
    def test_each_guard_alone_rejects_its_fixture(self):
        for guard, broken, words, (target, switched_off) in GUARDS:
            with self.subTest(guard):
                status, printed = run_on(broken)
                self.assertEqual(status, 1, printed)
                self.assertIn(words, printed)
                with unittest.mock.patch(target, switched_off):
                    status, printed = run_on(broken)
                self.assertEqual(status, 0, f'{guard}: the fixture fails for another reason:\n{printed}')

    def test_an_authors_slips_are_rejected(self):
        for slip, files, words in AUTHOR_FAULTS:
            with self.subTest(slip):
                status, printed = run_on(files)
                self.assertEqual(status, 1, printed)
                self.assertIn(words, printed)

    def test_the_fixtures_kept_pass(self):
        for kept in ({TEXT: 'Решението е $(2; 3)$.\n', TABLE: HEAD + '1\t(2; 3)\tsolves\teq: x + y = 5; eq: x - y = -1\n'},
                     {TEXT: SUM, TABLE: HEAD + SUM_ROW},
                     heron(r'p = \frac{1}{2}(a + b + c),', HERON_MODEL), quadratic(),
                     quadratic(case=('D > 0', 'case', CASE_ROW[2].replace('roots: 1', 'roots: 2')), words='има два корена'),
                     {TEXT: f'${ALTERNATING}, \\quad n \\ge 1$\n',
                      TABLE: HEAD + f'1\t{ALTERNATING}, \\quad n \\ge 1\tidentity\tn \\in \\mathbb{{Z}}; n \\ge 1\n'},
                     {TEXT: SUM + 'При $x = 2$ получаваме $(2 + 1)^2 = 4 + 4 + 1$.\n',
                      TABLE: HEAD + SUM_ROW + '2\tx = 2\tgiven\tthe value of the example\n'
                                              '2\t(2 + 1)^2 = 4 + 4 + 1\texample\t\n'}):
            with self.subTest(kept[TABLE]):
                status, printed = run_on(kept)
                self.assertEqual(status, 0, printed)


if __name__ == '__main__':
    unittest.main()
