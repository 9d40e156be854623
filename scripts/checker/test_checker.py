"""The checker's own tests: the TeX it reads, and for each kind a true
formula it accepts beside a false one it must reject."""
import unittest

import sympy as sp

import tex
from verify import Failure, check_equation, check_solves, check_values

a, b, n, x, y = sp.symbols('a b n x y')

READINGS = [
    (r'x^2 + 2xy', x ** 2 + 2 * x * y),
    (r'\frac{-b \pm \sqrt{D}}{2a}', (-b + tex.PM * sp.sqrt(sp.Symbol('D'))) / (2 * a)),
    (r'2 \cdot 10^4', 20000),
    (r'2{,}5', sp.Rational(5, 2)),
    (r'\sin^2 x + \cos(x)^2', sp.sin(x) ** 2 + sp.cos(x) ** 2),
    (r'\operatorname{tg}(x)\operatorname{cotg} x', sp.tan(x) * sp.cot(x)),
    (r'|a - b|', sp.Abs(a - b)),
    (r'30^\circ', sp.pi / 6),
    (r'\binom{n}{2}', sp.binomial(n, 2)),
    (r'3!', 6),
    (r'a_{n-1}', sp.Symbol('a_{n-1}')),
    (r'e^x', sp.exp(x)),
    (r'\lg 100', sp.log(100, 10)),
]

# kind, formula, detail, holds
CASES = [
    ('identity', r'(x + y)^2 = x^2 + 2xy + y^2', '', True),
    ('identity', r'(x + y)^2 = x^2 + y^2', '', False),
    ('identity', r'\operatorname{tg}(2u) = \frac{2\operatorname{tg}(u)}{1 - \operatorname{tg}^2(u)}',
     r'\cos(u) \ne 0; \cos(2u) \ne 0', True),
    ('identity', r'\cos(2u) = \cos^2(u) + \sin^2(u)', '', False),
    ('identity', r'\frac{x^2 - 1}{x - 1} = x + 1', r'x \ne 1', True),
    ('example', r'(10 - 4)^2 = 10^2 - 2 \cdot 10 \cdot 4 + 4^2 = 100 - 80 + 16 = 36', '', True),
    ('example', r'(10 - 4)^2 = 10^2 - 2 \cdot 10 \cdot 4 + 4^2 = 100 - 80 + 16 = 38', '', False),
    ('rule', r"y = \operatorname{arctg} x \Rightarrow y' = \frac{1}{1 + x^2}", '', True),
    ('rule', r"y = \operatorname{arctg} x \Rightarrow y' = \frac{1}{1 - x^2}", '', False),
    ('rule', r'\lim_{n\to\infty} (a_n b_n) = \lim_{n\to\infty} a_n \cdot \lim_{n\to\infty} b_n',
     r'a_i = a + \frac{r}{i}; b_i = b - \frac{s}{i^2}', True),
    ('rule', r'\lim_{n\to\infty} (a_n b_n) = \lim_{n\to\infty} a_n + \lim_{n\to\infty} b_n',
     r'a_i = a + \frac{r}{i}; b_i = b - \frac{s}{i^2}', False),
    ('rule', r'S = \frac{1}{2} a h_a', r'P = (0, 0); Q = (c, 0); T = (u, v); c > 0; v > 0; '
     r'a = \operatorname{dist}(Q, T); h_a = \operatorname{dist}(P, \operatorname{foot}(P, Q, T)); '
     r'S = \operatorname{area}(P, Q, T)', True),
    ('rule', r'S = a h_a', r'P = (0, 0); Q = (c, 0); T = (u, v); c > 0; v > 0; '
     r'a = \operatorname{dist}(Q, T); h_a = \operatorname{dist}(P, \operatorname{foot}(P, Q, T)); '
     r'S = \operatorname{area}(P, Q, T)', False),
    ('rule', r'V = \frac{1}{3}\pi r^2 h', r'V = \int_0^h \pi \left(\frac{rx}{h}\right)^2 \, dx; r > 0; h > 0', True),
    ('rule', r'V = \frac{1}{2}\pi r^2 h', r'V = \int_0^h \pi \left(\frac{rx}{h}\right)^2 \, dx; r > 0; h > 0', False),
    ('rule', r'S = \frac{1}{2}(a_1 + a_n)n', r'a_i = c + \sum_{j=2}^{i} d; S = \sum_{j=1}^{n} a_j; n \in \mathbb{N}', True),
    ('rule', r'S = \frac{1}{2}(a_1 + a_n)(n - 1)', r'a_i = c + \sum_{j=2}^{i} d; S = \sum_{j=1}^{n} a_j; '
     r'n \in \mathbb{N}', False),
    ('implies', r'ac < bc', r'if: a > b; if: c < 0', True),
    ('implies', r'ac > bc', r'if: a > b; if: c < 0', False),
    ('equation', r'-3x + 6 > 0 \Leftrightarrow -3x > -6 \Leftrightarrow x < 2', r'solutions: x < 2', True),
    ('equation', r'-3x + 6 > 0 \Leftrightarrow -3x > -6 \Leftrightarrow x > 2', r'solutions: x < 2', False),
    ('equation', r'\begin{cases} x - y = 7 \\ x^2 - xy - y^2 = 19 \end{cases}',
     r'solutions: (x, y) \in \{(17, 10), (4, -3)\}', True),
    ('equation', r'\begin{cases} x - y = 7 \\ x^2 - xy - y^2 = 19 \end{cases}',
     r'solutions: (x, y) \in \{(17, 10)\}', False),  # a solution left out
    ('solves', r'x_{1,2} = \frac{-b \pm \sqrt{D}}{2a}', r'eq: ax^2 + bx + c = 0; D = b^2 - 4ac; a \ne 0; '
     r'b^2 - 4ac \ge 0', True),
    ('solves', r'x_{1,2} = \frac{-b \pm \sqrt{D}}{a}', r'eq: ax^2 + bx + c = 0; D = b^2 - 4ac; a \ne 0; '
     r'b^2 - 4ac \ge 0', False),
]
CHECKS = {'identity': check_values, 'example': check_values, 'rule': check_values, 'implies': check_values,
          'equation': check_equation, 'solves': check_solves}


class Reading(unittest.TestCase):
    def test_the_subset_the_lessons_use(self):
        for source, expected in READINGS:
            with self.subTest(source=source):
                self.assertEqual(sp.simplify(tex.read_expression(source) - expected), 0)

    def test_a_sign_outside_the_subset_is_refused(self):
        for source in (r'\oint x', r'\frac{1}{2', r'x = = 1'):
            with self.subTest(source=source):
                with self.assertRaises(tex.TexError):
                    tex.read(source)


class Kinds(unittest.TestCase):
    def test_true_formulas_pass_and_false_ones_fail(self):
        for kind, formula, detail, true in CASES:
            with self.subTest(kind=kind, formula=formula):
                if true:
                    CHECKS[kind](formula, detail)
                else:
                    with self.assertRaises(Failure):
                        CHECKS[kind](formula, detail)


if __name__ == '__main__':
    unittest.main()
