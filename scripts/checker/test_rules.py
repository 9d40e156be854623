"""The whole checker run on small content folders, one a rule it enforces:
each folder breaks the rule and must fail with the words that name it, and
the same folder with the rule kept beside it must pass."""
import tempfile
import unittest
from pathlib import Path

import check_formulas
import properties
from test_checker import make_content, run_checker
from verify import Failure
from terms import check_terms, shifted

TEXT, TABLE, LIST = 'content/Form2/Memo1.txt', 'content/Form2/Memo1.checks', check_formulas.LIST
HEAD = 'line\tformula\tkind\tdetail\n'
SUM = '$(x + 1)^2 = x^2 + 2x + 1$\n'
SUM_ROW = '1\t(x + 1)^2 = x^2 + 2x + 1\tidentity\t\n'
PICTURE = 'content/Form3/figures/t.svg'
SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">'
       '<polyline points="10,90 {x},10 90,90" data-points="A B C" fill="none" stroke="#000"/></svg>')
PICTURE_ROW = 'line\tformula\tkind\tdetail\n1\tForm3/figures/t.svg\tpicture\t{}\n'
EQUAL_SIDES = r'\operatorname{dist}(A, B) = \operatorname{dist}(B, C)'
LISTED = '| Form2 «Алгебра» | Memo1 | 1 | 90° | a definition |\n'
PREMISES = 'Ако $a > 0$ и $b > 0$, то $ab > 0$.\n'

# what a text says of a function in a few signs, and the rows that check it
PERIOD, PERIOD_ROW = 'Периодът на синуса е ${}$.\n', '1\t{}\tperiod\tf(t) = \\sin t\n'
RANGE, RANGE_ROW = 'Стойностите на косинуса са в ${}$.\n', '1\t{}\trange\tf(t) = \\cos t\n'
POINT, POINT_ROW = 'Точката $P({})$.\n', '1\tP({})\tcoordinates\tangle: t\n'
LN = r"y = \ln x \Rightarrow y' = \frac{1}{x}"
DOMAIN = 'Вярно е при ${}$.\n'
DOMAIN_ROW = '1\t{}\tdomain\tof: ' + LN.replace('{', '{{').replace('}', '}}') + '\n'
FAMILY = 'Косинусът е нула при $t = \\dfrac{{\\pi}}{{2}}{}$.\n'
FAMILY_ROW = '1\tt = \\dfrac{{\\pi}}{{2}}{}\tsolves\teq: \\cos t = 0; k \\in \\mathbb{{Z}}\n'
IFF, IFF_ROW = '${}$ точно когато $a - b > 0$.\n', '1\t{}\tiff\tiff: a - b > 0\n1\ta - b > 0\tpremise\t\n'


def said(text, row, value):
    """A text saying value, and its table classifying it."""
    return {TEXT: text.format(value), TABLE: HEAD + row.format(value)}


# the rule, the files that break it, the words its failure prints, the files that keep it
RULES = [
    ('every formula has a row', {TEXT: SUM, TABLE: HEAD}, 'unclassified', {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('a row has its formula', {TEXT: 'Текст.\n' + SUM.replace('2x', '3x'), TABLE: HEAD + SUM_ROW}, 'stale',
     {TEXT: SUM + 'Текст.\n', TABLE: HEAD + SUM_ROW}),
    ('a table names its columns', {TEXT: SUM, TABLE: 'line\tformula\n' + SUM_ROW}, 'must name the columns',
     {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('a row has a known kind', {TEXT: SUM, TABLE: HEAD + SUM_ROW.replace('identity', 'law')}, 'unknown kind',
     {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('what is not checked says why', {TEXT: '$\\triangle ABC$\n', TABLE: HEAD + '1\t\\triangle ABC\tname\t\n'},
     'needs a word why', {TEXT: '$\\triangle ABC$\n', TABLE: HEAD + '1\t\\triangle ABC\tname\ta triangle\n'}),
    ('a name asserts nothing', {TEXT: '$AB = AC$\n', TABLE: HEAD + '1\tAB = AC\tname\tsides\n'}, 'no mere name',
     {TEXT: '$AB$\n', TABLE: HEAD + '1\tAB\tname\ta side\n'}),
    ('a premise is what a checked row takes',
     {TEXT: PREMISES, TABLE: HEAD + '1\ta > 0\tpremise\t\n1\tb > 0\tpremise\t\n1\tab > 0\timplies\tif: a \\ge 1; if: b > 0\n'},
     'a premise of no checked row',
     {TEXT: PREMISES, TABLE: HEAD + '1\ta > 0\tpremise\t\n1\tb > 0\tpremise\t\n1\tab > 0\timplies\tif: a > 0; if: b > 0\n'}),
    ('a formula of a question belongs to a question', {TEXT: SUM, TABLE: HEAD + SUM_ROW.replace('identity', 'asked')},
     'no question row', {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('a continued formula continues one', {TEXT: '$= x^2 + 2x + 1$\n', TABLE: HEAD + '1\t= x^2 + 2x + 1\tcontinued\t\n'},
     'continues no formula before it',
     {TEXT: '$(x + 1)^2 =$\n$= x^2 + 2x + 1$\n',
      TABLE: HEAD + '1\t(x + 1)^2 =\tidentity\t\n2\t= x^2 + 2x + 1\tcontinued\t\n'}),
    ('a formula of an answer belongs to an answer', {TEXT: SUM, TABLE: HEAD + SUM_ROW.replace('identity', 'answered')},
     'no answer row for this line', {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('what is not checked is listed', {TEXT: '$x \\ne 0$\n', TABLE: HEAD + '1\tx \\ne 0\tunchecked\ta condition\n'},
     'unchecked but not in', {TEXT: '$x \\ne 0$\n', TABLE: HEAD + '1\tx \\ne 0\tunchecked\ta condition\n',
                              LIST: '| Form2 | Memo1 | 1 | $x \\ne 0$ | a condition |\n'}),
    ('a formula holds', {TEXT: '$(x + 1)^2 = x^2 + 1$\n', TABLE: HEAD + '1\t(x + 1)^2 = x^2 + 1\tidentity\t\n'},
     'false at', {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('a formula is read', {TEXT: '$\\oint x = 0$\n', TABLE: HEAD + '1\t\\oint x = 0\tidentity\t\n'}, 'unknown sign',
     {TEXT: SUM, TABLE: HEAD + SUM_ROW}),
    ('a list of terms is its general term\'s',
     {TEXT: '$1, \\frac{1}{3}, \\ldots$\n', TABLE: HEAD + '1\t1, \\frac{1}{3}, \\ldots\tterms\ta_n = \\frac{1}{n}\n'},
     'term 2 is', {TEXT: '$1, \\frac{1}{2}, \\ldots$\n',
                   TABLE: HEAD + '1\t1, \\frac{1}{2}, \\ldots\tterms\ta_n = \\frac{1}{n}\n'}),
    ('a picture shows what its row states',
     {PICTURE: SVG.format(x=60), 'content/Form3/Memo1.checks': PICTURE_ROW.format(EQUAL_SIDES),
      'content/Form3/Memo1.txt': 'Фигура.\n'}, 'as drawn, not',
     {PICTURE: SVG.format(x=50), 'content/Form3/Memo1.checks': PICTURE_ROW.format(EQUAL_SIDES),
      'content/Form3/Memo1.txt': 'Фигура.\n'}),
    ('a picture row relies on its points',
     {PICTURE: SVG.format(x=50), 'content/Form3/Memo1.checks': PICTURE_ROW.format('1 = 1'),
      'content/Form3/Memo1.txt': 'Фигура.\n'}, 'relies on no named point',
     {PICTURE: SVG.format(x=50), 'content/Form3/Memo1.checks': PICTURE_ROW.format(EQUAL_SIDES),
      'content/Form3/Memo1.txt': 'Фигура.\n'}),
    ('a claim in words is a formula or has a reason', {TEXT: 'Правият ъгъл е 90°.\n', TABLE: HEAD},
     'looks like a claim in words', {TEXT: 'Правият ъгъл е $90^\\circ$.\n', TABLE: HEAD + '1\t90^\\circ\tname\ta size\n'}),
    ('a claim left in words is listed', {TEXT: 'Правият ъгъл е 90°.\n', TABLE: HEAD + '1\t90°\twords\ta definition\n'},
     'but not in', {TEXT: 'Правият ъгъл е 90°.\n', TABLE: HEAD + '1\t90°\twords\ta definition\n', LIST: LISTED}),
    ('a claim\'s row has its claim', {TEXT: 'Правият ъгъл.\n', TABLE: HEAD + '1\t90°\twords\ta definition\n',
                                      LIST: LISTED}, 'stale: no claim',
     {TEXT: 'Правият ъгъл е 90°.\n', TABLE: HEAD + '1\t90°\twords\ta definition\n', LIST: LISTED}),
    ('a period is a period', said(PERIOD, PERIOD_ROW, r'\pi'),
     'differs from f(x)', said(PERIOD, PERIOD_ROW, r'2\pi')),
    ('a period is the least one', said(PERIOD, PERIOD_ROW, r'4\pi'),
     'is not the least', said(PERIOD, PERIOD_ROW, r'2\pi')),
    ('a range holds every value', said(RANGE, RANGE_ROW, '[0; 1]'),
     'leave [0; 1]', said(RANGE, RANGE_ROW, '[-1; 1]')),
    ('a range\'s ends are reached', said(RANGE, RANGE_ROW, '[-2; 2]'),
     'do not reach both ends', said(RANGE, RANGE_ROW, '[-1; 1]')),
    ('a point on the unit circle is at its angle',
     said(POINT, POINT_ROW, r'\sin t; \cos t'), 'at another angle',
     said(POINT, POINT_ROW, r'\cos t; \sin t')),
    ('a domain is where the formula holds, and no wider', said(DOMAIN, DOMAIN_ROW, 'x > -1'),
     'not defined at', said(DOMAIN, DOMAIN_ROW, 'x > 0')),
    ('a domain is no narrower than where the formula holds', said(DOMAIN, DOMAIN_ROW, 'x > 1'),
     'outside x > 1', said(DOMAIN, DOMAIN_ROW, 'x > 0')),
    ('a family of roots holds them all', said(FAMILY, FAMILY_ROW, r' + 2k\pi'),
     'the family misses roots', said(FAMILY, FAMILY_ROW, r' + k\pi')),
    ('one root is no family', said(FAMILY, FAMILY_ROW, ''),
     'the family misses roots', said(FAMILY, FAMILY_ROW, r' + k\pi')),
    ('"точно когато" holds both ways', said(IFF, IFF_ROW, r'a \ge b'),
     'the other not', said(IFF, IFF_ROW, 'a > b')),
    ('the share of planted faults rejected does not fall',
     {TEXT: '$\\sin(t - 2\\pi) = \\sin(t)$\n', TABLE: HEAD + '1\t\\sin(t - 2\\pi) = \\sin(t)\tidentity\t\n',
      check_formulas.RECORD: '1 1\n'}, 'planted faults rejected fell',
     {TEXT: '$\\sin(t - 2\\pi) = \\sin(t)$\n', TABLE: HEAD + '1\t\\sin(t - 2\\pi) = \\sin(t)\tidentity\t\n',
      check_formulas.RECORD: '0 1\n'}),
]


def run_on(files, **changes):
    with tempfile.TemporaryDirectory() as root:
        make_content(root, **changes)
        for name, text in files.items():
            Path(root, name).parent.mkdir(parents=True, exist_ok=True)
            Path(root, name).write_text(text, encoding='utf-8')
        return run_checker(root)


class Rules(unittest.TestCase):
    def test_each_rule_broken_fails_and_kept_passes(self):
        for rule, broken, words, kept in RULES:
            with self.subTest(rule):
                status, printed = run_on(broken)
                self.assertEqual(status, 1, printed)
                self.assertIn(words, printed)
                status, printed = run_on(kept)
                self.assertEqual(status, 0, printed)

    def test_a_key_the_question_does_not_meet_fails(self):
        status, printed = run_on({}, key=2)
        self.assertEqual(status, 1, printed)
        self.assertIn('meets the condition too, not only the keyed 2', printed)


    def test_the_slips_of_periods_points_and_families_are_planted_and_counted(self):
        for files, counted in [
                (said(PERIOD, PERIOD_ROW, r'2\pi'),
                 ['period halved: 1 of 1', 'period doubled: 1 of 1', 'in period rows: 4 of 4']),
                (said(POINT, POINT_ROW, r'\cos t; \sin t'),
                 ['coordinates swapped: 1 of 1', 'coordinate negated: 1 of 1']),
                (said(FAMILY, FAMILY_ROW, r' + k\pi'),
                 ['family halved: 1 of 1', 'family as one root: 1 of 1'])]:
            with self.subTest(files[TABLE]):
                status, printed = run_on(files)
                self.assertEqual(status, 0, printed)
                for words in counted:
                    self.assertIn(words, printed)


class Properties(unittest.TestCase):
    def test_periods_ranges_points_domains_and_conditions(self):
        tg, cotg = r'f(t) = \operatorname{tg} t', r'f(t) = \operatorname{cotg} t'
        arcsin = r"of: y = \arcsin x \Rightarrow y' = \frac{1}{\sqrt{1 - x^2}}"
        for kind, formula, detail, holds in [
                ('period', r'2\pi', r'f(t) = \sin t', True), ('period', r'2\pi', r'f(t) = \cos t', True),
                ('period', r'\pi', tg, True), ('period', r'\pi', cotg, True),
                ('period', r'\frac{\pi}{2}', tg, False), ('period', r'2\pi', tg, False),
                ('period', r'\pi', r'f(t) = \cos t', False), ('period', r'\frac{2\pi}{3}', r'f(t) = \sin(3t)', True),
                ('period', r'2\pi', r'f(t) = \sin(3t)', False),
                ('period', r'2\pi + \frac{1}{1000}', r'f(t) = \sin t', False),
                ('range', '[-1; 1]', r'f(t) = \sin t', True), ('range', '[-1; 1]', r'f(t) = \sin(t) \cos(t)', False),
                ('range', r'[-1; 1 + \frac{1}{1000}]', r'f(t) = \cos t', False),
                ('range', '[0; 1]', r'f(t) = \sin^2 t', True),
                ('coordinates', r'(\cos t; \sin t)', 'angle: t', True),
                ('coordinates', r'(\cos t; \sin(t + \frac{1}{1000}))', 'angle: t', False),
                ('coordinates', r'(2\cos t; 2\sin t)', 'angle: t', False),
                ('domain', '-1 < x < 1', arcsin, True), ('domain', '-1 < x < 0', arcsin, False),
                ('domain', '-2 < x < 2', arcsin, False),
                ('iff', 'a = b', 'iff: a - b = 0', True), ('iff', 'a < b', 'iff: a - b > 0', False),
                ('iff', r'a \le b', 'iff: a - b < 0', False)]:
            with self.subTest(kind=kind, formula=formula, detail=detail):
                if holds:
                    properties.CHECKERS[kind](formula, detail)
                else:
                    with self.assertRaises(Failure):
                        properties.CHECKERS[kind](formula, detail)


class Terms(unittest.TestCase):
    def test_listed_terms_against_the_general_term(self):
        for formula, detail, holds in [
                (r'1, \frac{1}{2}, \frac{1}{3}, \ldots, \frac{1}{n}, \ldots', r'a_n = \frac{1}{n}', True),
                (r'1, \frac{1}{2}, \frac{1}{3}, \ldots, \frac{1}{n + 1}, \ldots', r'a_n = \frac{1}{n}', False),
                (r'-1, 1, -1, 1, \ldots', r'a_n = (-1)^n', True),
                (r'1, -1, 1, \ldots', r'a_n = (-1)^n', False),
                (r'a_1, a_1 q, a_1 q^2, \ldots, a_1 q^{n-1}, \ldots', r'a_n = a_1 q^{n-1}', True),
                (r'a_1, a_1 q, a_1 q^3, \ldots', r'a_n = a_1 q^{n-1}', False)]:
            with self.subTest(formula=formula):
                if holds:
                    check_terms(formula, detail)
                else:
                    with self.assertRaises(Failure):
                        check_terms(formula, detail)

    def test_a_shifted_list_is_planted_and_rejected(self):
        faults = shifted(r'-1, 1, -1, 1, \ldots')
        self.assertEqual(faults, [('listed term shifted', r'1, -1, 1, \ldots')])
        with self.assertRaises(Failure):
            check_terms(faults[0][1], r'a_n = (-1)^n')
        self.assertEqual(shifted(r'\lim_{n\to\infty} a_n = e, \quad (e = 2{,}71828\ldots)'), [])


if __name__ == '__main__':
    unittest.main()
