"""A teacher edits a lesson: a formula without a row gets the row that
passes, drafted from what its page says; rows whose formulas only moved are
checked where they stand and renumbered by one command, and the record
forgets the faults of formulas no longer in their text."""
import contextlib
import io
import tempfile
import unittest
from pathlib import Path

import check_formulas
from test_checker import make_content, run_checker
from test_rules import HEAD, SUM, SUM_ROW, TABLE, TEXT

QUADRATIC = ('Уравнението $ax^2 + bx + c = 0$, където $a \\ne 0$, и $D = b^2 - 4ac$.\n'
             'Ако $D < 0$, уравнението няма реални корени.\n'
             'Ако $D = 0$, уравнението има един корен:\n'
             '$$x = -\\frac{b}{2a}$$\n'
             'Ако $D > 0$, уравнението има два различни реални корена.\n'
             'Например при $a = 2$ и $b = 3$ изразът $2ab$ има стойност 12.\n')
QUADRATIC_ROWS = (HEAD + '1\tax^2 + bx + c = 0\tequation\ta = 1; b = -5; c = 6; solutions: x \\in \\{2, 3\\}\n'
                  '1\ta \\ne 0\tpremise\t\n1\tD = b^2 - 4ac\tdefinition\tthe discriminant\n')
QUADRATIC_DRAFTS = [  # D is the table's definition, carried on to the rows by itself
    '2\tD < 0\tcase\ta \\ne 0; eq: ax^2 + bx + c = 0; roots: 0',
    '3\tD = 0\tcase\ta \\ne 0; eq: ax^2 + bx + c = 0; roots: 1',
    '4\tx = -\\frac{b}{2a}\tsolves\teq: ax^2 + bx + c = 0; a \\ne 0; if: D = 0',
    '5\tD > 0\tcase\ta \\ne 0; eq: ax^2 + bx + c = 0; roots: 2',
    '6\ta = 2\tgiven\tthe value the example is worked for',
    '6\tb = 3\tgiven\tthe value the example is worked for',
    '6\t2ab\texample\ta = 2; b = 3; value: 12',
]


def lesson(root, files):
    make_content(root)
    for name, text in files.items():
        Path(root, name).parent.mkdir(parents=True, exist_ok=True)
        Path(root, name).write_text(text, encoding='utf-8')


def printed_by(call, *args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        call(*args)
    return out.getvalue()


class Drafts(unittest.TestCase):
    def test_the_rows_drafted_from_the_page_pass(self):
        with tempfile.TemporaryDirectory() as root:
            lesson(root, {TEXT: QUADRATIC, TABLE: QUADRATIC_ROWS})
            drafted = printed_by(check_formulas.draft, root, [Path(root, TEXT)]).splitlines()
            self.assertEqual(drafted, QUADRATIC_DRAFTS)
            Path(root, TABLE).write_text(QUADRATIC_ROWS + '\n'.join(drafted) + '\n', encoding='utf-8')
            status, printed = run_checker(root)
            self.assertEqual(status, 0, printed)

    def test_a_formula_without_a_row_is_told_the_row(self):
        with tempfile.TemporaryDirectory() as root:
            lesson(root, {TEXT: QUADRATIC, TABLE: QUADRATIC_ROWS + '\n'.join(QUADRATIC_DRAFTS[:2] + QUADRATIC_DRAFTS[3:])})
            status, printed = run_checker(root)
            self.assertEqual(status, 1, printed)
            self.assertIn(f'unclassified: add the row "{QUADRATIC_DRAFTS[2]}"', printed)
            self.assertEqual(printed.count('FAIL'), 1, printed)

    def test_a_wrong_root_is_told_the_values_that_show_it(self):
        wrong = QUADRATIC.replace('-\\frac{b}{2a}', '-\\frac{b}{a}')
        with tempfile.TemporaryDirectory() as root:
            lesson(root, {TEXT: wrong, TABLE: QUADRATIC_ROWS + '\n'.join(QUADRATIC_DRAFTS[:2] + QUADRATIC_DRAFTS[3:])})
            status, printed = run_checker(root)
            self.assertEqual(status, 1, printed)
            self.assertIn('as a root of $ax^2 + bx + c = 0$ in the case $D = 0$: does not solve the equation at', printed)


class Bookkeeping(unittest.TestCase):
    def test_rows_follow_their_formulas_and_one_command_renumbers_them(self):
        with tempfile.TemporaryDirectory() as root:
            lesson(root, {TEXT: 'Нов ред.\n' + SUM, TABLE: HEAD + SUM_ROW})
            status, printed = run_checker(root)
            self.assertEqual(status, 0, printed)
            self.assertIn('bookkeeping: 1 rows stand on other lines now', printed)
            printed_by(check_formulas.fix, root)
            self.assertEqual(Path(root, TABLE).read_text(encoding='utf-8'), HEAD + SUM_ROW.replace('1\t', '2\t', 1))
            status, printed = run_checker(root)
            self.assertEqual(status, 0, printed)
            self.assertNotIn('bookkeeping', printed)

    def test_the_faults_of_a_formula_gone_are_forgotten_those_of_one_kept_are_not(self):
        gone = 'Form2/Memo1.txt\t(x + 1)^2 = x^2 + 2x + 2\tno such fault'
        kept = 'Form2/Memo1.txt\t(x + 1)^2 = x^2 + 2x + 1\tno such fault'
        for record, status, words in [(gone, 0, 'bookkeeping: 1 recorded faults'), (kept, 1, 'rejected before passes now')]:
            with self.subTest(record), tempfile.TemporaryDirectory() as root:
                lesson(root, {TEXT: SUM, TABLE: HEAD + SUM_ROW, check_formulas.RECORD: f'0 1\n{record}\n'})
                exit_status, printed = run_checker(root)
                self.assertEqual(exit_status, status, printed)
                self.assertIn(words, printed)
                printed_by(check_formulas.fix, root)
                self.assertEqual(record in Path(root, check_formulas.RECORD).read_text(encoding='utf-8'), record == kept)


if __name__ == '__main__':
    unittest.main()
