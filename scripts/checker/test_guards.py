"""Each guard of the checker carries its own weight: a small content folder
that breaks the guard's rule fails with the guard's words, and passes once
that guard alone is switched off. So a guard disabled, or weakened until it
no longer fires, turns a test red."""
import unittest
import unittest.mock

import check_formulas
from test_rules import HEAD, SUM, SUM_ROW, TABLE, TEXT, run_on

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

    def test_the_fixtures_kept_pass(self):
        for kept in ({TEXT: 'Решението е $(2; 3)$.\n', TABLE: HEAD + '1\t(2; 3)\tsolves\teq: x + y = 5; eq: x - y = -1\n'},
                     {TEXT: SUM, TABLE: HEAD + SUM_ROW},
                     heron(r'p = \frac{1}{2}(a + b + c),', HERON_MODEL)):
            with self.subTest(kept[TABLE]):
                status, printed = run_on(kept)
                self.assertEqual(status, 0, printed)


if __name__ == '__main__':
    unittest.main()
