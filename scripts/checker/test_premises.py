"""Where a premise a check takes may stand on the page: next to its formula,
in the line that leads into it, as a premise row of the page or in words."""
import unittest

from classes import Row
from premises import unstated

SUM = r'\sum_{k=0}^{n} (-1)^k k \binom{n}{k} = 0'

# what the page says (its text, its formulas by line, its premise rows), the row's detail, what is missing
PAGES = [
    ('the condition beside the formula', f'${SUM}, \\quad n \\ge 2$', [(5, SUM + r', \quad n \ge 2')], [],
     r'n \in \mathbb{Z}; n \ge 2', []),
    ('a stronger condition beside it', '', [(5, SUM + r', \quad n \ge 3')], [], r'n \ge 2', []),
    ('a weaker condition beside it', '', [(5, SUM + r', \quad n \ge 1')], [], r'n \ge 2', [r'n \ge 2']),
    ('the line leading into it', 'Ако $n = 1, 2, 3, \\ldots$, то', [(4, r'n = 1, 2, 3, \ldots'), (5, SUM)], [],
     r'n \in \mathbb{N}', []),
    ('a list from 0, where the check takes n from 1', '', [(4, r'n = 0, 1, 2, \ldots'), (5, SUM)], [],
     r'n \in \mathbb{N}', [r'n \ge 1']),
    ('a condition of another formula, far away', '', [(1, r'n \ge 2'), (5, SUM)], [], r'n \ge 2', [r'n \ge 2']),
    ('a premise row of the page', '', [(1, r'n \ge 2'), (5, SUM)], [r'n \ge 2'], r'n \ge 2', []),
    ('in words', 'за всяко естествено число $n$', [(5, SUM)], [], r'n \in \mathbb{N}', []),
    ('a whole count from 0 is the form of a sum', '', [(5, SUM)], [], r'n \in \mathbb{Z}; n \ge 0', []),
    ('where the formulas are defined', 'формулите по-долу (където имат смисъл)',
     [(5, r'\operatorname{tg} u = \frac{\sin u}{\cos u}')], [], r'\cos u \ne 0', []),
    ('a condition not of the formula\'s signs', '', [(5, SUM)], [], r'c > 0', []),
]


class Premises(unittest.TestCase):
    def test_a_premise_is_stated_where_the_pupil_reads_it(self):
        for case, text, formulas, conventions, detail, missing in PAGES:
            with self.subTest(case):
                formula = formulas[-1][1]
                row = Row('t', 1, 5, formula, 'identity', detail)
                self.assertEqual(unstated(row, text, formulas, conventions), missing)


if __name__ == '__main__':
    unittest.main()
