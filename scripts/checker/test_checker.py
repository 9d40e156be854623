"""The checker's own tests: the TeX it reads, and for each kind a true
formula it accepts beside a false one it must reject."""
import json
import re
import shutil
import tempfile
import unittest
from pathlib import Path

import sympy as sp

import tex
import contextlib
import io
import unittest.mock

import check_formulas
import questions
from check_formulas import Content, bound_premises, silent_problem
from classes import Row
from solutions import Solutions
from cases import check_case
from verify import Failure, check_equation, check_solves, check_values

a, b, n, x, y = sp.symbols('a b n x y')

READINGS = [
    (r'x^2 + 2xy', x ** 2 + 2 * x * y),
    (r'\frac{-b \pm \sqrt{D}}{2a}', (-b + tex.PM * sp.sqrt(sp.Symbol('D'))) / (2 * a)),
    (r'3 + \dfrac{9}{20}', sp.Rational(69, 20)),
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
    (r"\sphericalangle AH_bH_c + \sin\sphericalangle BB'C",
     sp.Symbol(r'\sphericalangleAH_bH_c') + sp.sin(sp.Symbol(r"\sphericalangleBB'C"))),
]

# an acute triangle, its angles and the feet of two heights
FEET = (r'A = (0, 0); B = (c, 0); C = (u, v); c > 0; v > 0; 0 < u < c; u(u - c) + v^2 > 0; '
        r'\beta = \operatorname{angle}(A, B, C); \gamma = \operatorname{angle}(A, C, B); '
        r'H_b = \operatorname{foot}(B, A, C); H_c = \operatorname{foot}(C, A, B); '
        r'\sphericalangle AH_bH_c = \operatorname{angle}(A, H_b, H_c)')

QUADRATIC = r'D = b^2 - 4ac; a \ne 0; eq: ax^2 + bx + c = 0; '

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
    ('rule', r'\sphericalangle AH_bH_c = \beta', FEET, True),
    ('rule', r'\sphericalangle AH_bH_c = \gamma', FEET, False),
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
    # a system's solution as the text writes it, its values the unknowns' in order (x, y)
    ('solves', r'(17; 10)', r'eq: x - y = 7; eq: x^2 - xy - y^2 = 19', True),
    ('solves', r'(4; -3)', r'eq: x - y = 7; eq: x^2 - xy - y^2 = 19', True),
    ('solves', r'(10; 17)', r'eq: x - y = 7; eq: x^2 - xy - y^2 = 19', False),  # the order swapped
    ('solves', r'(4; 3)', r'eq: x - y = 7; eq: x^2 - xy - y^2 = 19', False),  # solves the second only
    ('solves', r'(17; 10; 0)', r'eq: x - y = 7; eq: x^2 - xy - y^2 = 19', False),  # a value too many
    ('solves', r'x_{1,2} = \frac{-b \pm \sqrt{D}}{a}', r'eq: ax^2 + bx + c = 0; D = b^2 - 4ac; a \ne 0; '
     r'b^2 - 4ac \ge 0', False),
    # a case of a condition, checked with what its sentence claims under it
    ('case', 'D = 0', QUADRATIC + 'roots: 1', True),
    ('case', 'D = 0', QUADRATIC + 'roots: 2', False),
    ('case', 'D < 0', QUADRATIC + 'roots: 0', True),
    ('case', 'D > 0', QUADRATIC + 'roots: 2', True),
    ('case', 'D > 0', QUADRATIC + 'roots: 1', False),
    ('case', r'D \le 0', QUADRATIC + 'roots: 0', False),  # its edge D = 0 has a root
    ('case', 'a = b', r'then: a \le b', True),
    ('case', 'a = b', 'then: a < b', False),
    ('case', 'f(x) = C', r"g(x) = \sin x + x^2; y = f(x)g(x); then: y' = Cg'(x)", True),
    ('case', 'f(x) = x', r"g(x) = \sin x + x^2; y = f(x)g(x); then: y' = xg'(x)", False),
    ('case', 'D = 0', 'a = 1', False),  # no claim to check
    # a root checked in the case the text names, which no random point meets
    ('solves', r'x = -\frac{b}{2a}', r'eq: ax^2 + bx + c = 0; D = b^2 - 4ac; if: D = 0; a \ne 0', True),
    ('solves', r'x = -\frac{b}{a}', r'eq: ax^2 + bx + c = 0; D = b^2 - 4ac; if: D = 0; a \ne 0', False),
]
CHECKS = {'identity': check_values, 'example': check_values, 'rule': check_values, 'implies': check_values,
          'equation': check_equation, 'solves': check_solves, 'case': check_case}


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


# False statements that are nearly true: true on most of the domain (all but a
# point, a half line, a sign of the variables), or off by a thousandth at an
# irrational point; each row kind, formula, detail, as a table would file it.
NEARLY = [
    ('identity', r'\sqrt{x^2} = x', ''),
    ('identity', r'|x| = x', ''),
    ('identity', r'\sqrt{xy} = \sqrt{x}\sqrt{y}', ''),
    ('identity', r'\sqrt{x^2} = x', r'x \ge -1'),
    ('identity', r'a^2 + b^2 > 2ab', ''),
    ('identity', r'x^2 + 1 > 2x', ''),
    ('identity', r'x + \frac{1}{x} > 2', r'x > 0'),
    ('identity', r'a^2 + ab + b^2 > 0', ''),
    ('identity', r'\sin(x) < x', r'x \ge 0'),
    ('identity', r'|a + b| < |a| + |b|', ''),
    ('identity', r'\sin(2x) = 2\sin(x)\cos(x) + 0{,}001\sin(\pi x)', ''),
    ('identity', r'\cos^2(x) = \frac{1 + \cos(2x)}{2} + \frac{x^3 - x}{1000}', ''),
    ('identity', r'\lg(x^2) = 2\lg(x)', ''),
    ('identity', r'(x^2)^{\frac{1}{2}} = x', ''),
    ('example', r'\sqrt{2} = 1{,}414', ''),
    ('example', r'\pi = 3{,}1416', ''),
    ('example', r'\sin(60^\circ) = 0{,}866', ''),
    ('example', r'\sqrt{3} \cdot \sqrt{12} = 6{,}001', ''),
    ('example', r'\operatorname{tg}(30^\circ) = \frac{\sqrt{3}}{3} + 0{,}001', ''),
    ('implies', r'a^2 > b^2', r'if: a > b'),
    ('implies', r'\frac{1}{x} < 1', r'if: x > 0'),
    ('implies', r'x^2 > x', r'if: x \ge 1'),
    ('equation', r'x^2 = 2', r'solutions: x \in \{1{,}414, -1{,}414\}'),
    ('equation', r'\sqrt{x} = x - 2', r'solutions: x \in \{1, 4\}'),
    ('equation', r'x^2 = x', r'solutions: x \in \{1\}'),
    ('equation', r'x^2 > 1', r'solutions: x > 1'),
    ('equation', r'x^2 \ge 4', r'solutions: x > 2'),
    ('solves', r'x = \sqrt{a}', r'eq: x^2 = a + 0{,}001; a \ge 0'),
]


class NearlyTrue(unittest.TestCase):
    def test_a_nearly_true_false_statement_is_rejected(self):
        for kind, formula, detail in NEARLY:
            with self.subTest(kind=kind, formula=formula, detail=detail):
                with self.assertRaises(Failure):
                    CHECKS[kind](formula, detail)

    def test_its_true_neighbour_passes(self):
        # the same statements made true: the check rejects the falsity, not the form
        for kind, formula, detail in [
                ('identity', r'\sqrt{x^2} = |x|', ''), ('identity', r'a^2 + b^2 \ge 2ab', ''),
                ('identity', r'a^2 + ab + b^2 \ge 0', ''), ('identity', r'x + \frac{1}{x} \ge 2', r'x > 0'),
                ('identity', r'\sin(x) < x', r'x > 0'), ('identity', r'\lg(x^2) = 2\lg(x)', r'x > 0'),
                ('identity', r'\sin(2x) = 2\sin(x)\cos(x)', ''), ('example', r'\sqrt{3} \cdot \sqrt{12} = 6', ''),
                ('implies', r'x^2 \ge x', r'if: x \ge 1'), ('equation', r'2x - 4 \ge 0', r'solutions: x \ge 2'),
                ('equation', r'\sqrt{x} = x - 2', r'solutions: x \in \{4\}')]:
            with self.subTest(kind=kind, formula=formula, detail=detail):
                CHECKS[kind](formula, detail)


# A model that restates its formula passes the formula wrong in the same way; a
# model that computes the quantity by another road (a surface from its
# parametrisation, a prism's faces from coordinates, a cube sliced across its
# diagonal) rejects it. Each row: the true formula, a wrong one of the same
# shape, a model restating the wrong one, the independent model.
PRISM = (r'P = (0, 0, 0); Q = (a, 0, 0); T = (b, c, 0); P_1 = (u, v, w); Q_1 = (a + u, v, w); '
         r'T_1 = (b + u, c + v, w); g = u^2 + v^2 + w^2; k = -\frac{au}{g}; m = -\frac{bu + cv}{g}; '
         r'K = (a + ku, kv, kw); M = (b + mu, c + mv, mw); l = \operatorname{dist}(P, P_1); '
         r'p = \operatorname{dist}(P, K) + \operatorname{dist}(K, M) + \operatorname{dist}(M, P); '
         r'S = \operatorname{area}(P, Q, Q_1, P_1) + \operatorname{area}(Q, T, T_1, Q_1) + \operatorname{area}(T, P, P_1, T_1); '
         r'a > 0; c > 0; w > 0')
SOLID = (r'O = (0, 0, 0); P_1 = (p, 0, 0); P_2 = (q, r, 0); P_3 = (s, t, h); P_{12} = (p + q, r, 0); '
         r'P_{13} = (p + s, t, h); P_{23} = (q + s, r + t, h); P_{123} = (p + q + s, r + t, h); '
         r'V = \operatorname{volume}(O, P_1, P_{12}, P_{123}) + \operatorname{volume}(O, P_1, P_{13}, P_{123}) + '
         r'\operatorname{volume}(O, P_2, P_{12}, P_{123}) + \operatorname{volume}(O, P_2, P_{23}, P_{123}) + '
         r'\operatorname{volume}(O, P_3, P_{13}, P_{123}) + \operatorname{volume}(O, P_3, P_{23}, P_{123}); '
         r'S = \operatorname{area}(O, P_1, P_{12}, P_2); l = \operatorname{dist}(O, P_3); p > 0; r > 0; h > 0')
INDEPENDENT = [
    # an oblique parallelepiped's volume by its lateral edge, true only of a right one
    (r'V = S \cdot h', r'V = S \cdot l', r'V = \int_0^l S \, dx; S > 0; l > 0', SOLID),
    (r'S = 2\pi rh', r'S = \pi rh', r'S = \int_0^h \pi r \, dx; r > 0; h > 0',
     r'S = \int_0^h \int_0^{2\pi} \sqrt{(r\sin(t))^2 + (r\cos(t))^2} \, dt \, dz; r > 0; h > 0'),
    (r'S = 4\pi R^2', r'S = 2\pi R^2', r'S = \int_0^R 2\pi R \, dx; R > 0',
     r'S = \int_0^{\pi} 2\pi (R\sin(t)) R \, dt; R > 0'),
    (r'V = a^3', r'V = 3a^3', r'V = \int_0^a 3a^2 \, dx; a > 0',
     r'V = \int_0^a \frac{x^2}{2} \, dx + \int_a^{2a} \frac{x^2 - 3(x - a)^2}{2} \, dx + '
     r'\int_{2a}^{3a} \frac{(3a - x)^2}{2} \, dx; a > 0'),
    (r'B = \pi r^2', r'B = 2\pi r^2', r'B = \int_0^r 4\pi x \, dx; r > 0',
     r'B = \frac{1}{2}\int_0^{2\pi} \left(r\cos(t) \cdot r\cos(t) - r\sin(t) \cdot (-r\sin(t))\right) \, dt; r > 0'),
    # the lateral surface of an oblique prism by the base's perimeter, true only of a right prism
    ('S = lp', r'S = l(\operatorname{dist}(P, Q) + \operatorname{dist}(Q, T) + \operatorname{dist}(T, P))',
     r'p = s_1 + s_2 + s_3; S = l(s_1 + s_2 + s_3); P = (0, 0); Q = (s_1, 0); T = (0, s_2); s_1 > 0; s_2 > 0; '
     r's_3 = \operatorname{dist}(Q, T); l > 0', PRISM),
]


class IndependentModels(unittest.TestCase):
    def test_another_road_catches_a_wrong_formula_of_the_right_shape(self):
        for true, wrong, restating, independent in INDEPENDENT:
            with self.subTest(wrong):
                check_values(wrong, restating)  # the blindness: a restated model agrees with its formula
                check_values(true, independent)
                with self.assertRaises(Failure):
                    check_values(wrong, independent)


# A formula without a row and the kind --draft proposes for it, with its detail
# (None: no kind holds, the row is left to a teacher)
DRAFTS = [
    (r'x^2 - 5x + 6 = 0', 'equation', r'solutions: x \in \{2, 3\}'),
    (r'x^2 = 2', 'equation', r'solutions: x \in \{\sqrt{2}, - \sqrt{2}\}'),
    (r'2x - 4 > 0', 'equation', 'solutions: x > 2'),
    (r'3 - x \ge 1', 'equation', r'solutions: x \le 2'),
    (r'\begin{cases} x + y = 3 \\ x - y = 1 \end{cases}', 'equation', r'solutions: (x, y) \in \{(2, 1)\}'),
    (r'x_{1,2} = \frac{-b \pm \sqrt{D}}{2a}', 'solves', 'eq: (the equation it solves)'),
    (r'x_1 = \frac{-b + \sqrt{D}}{2a}', 'solves', 'eq: (the equation it solves)'),
    (r'x = -\frac{b}{2a}', 'solves', 'eq: (the equation it solves)'),
    (r'x = 5', 'equation', r'solutions: x \in \{5\}'),
    (r'(a + b)^2 = a^2 + 2ab + b^2', 'identity', ''),
    (r'\sin^2 x + \cos^2 x = 1', 'identity', ''),
    (r'3 \cdot 4 = 12', 'example', ''),
    (r'\triangle ABC', 'name', 'names what the text speaks of'),
    (r'\frac{a + b}{2}', 'name', 'names what the text speaks of'),
    (r'\le', 'name', 'names what the text speaks of'),
    (r'3 \cdot 4 = 13', None, None),
    (r'(a + b)^2 = a^2 + b^2', None, None),  # false, and of two unknowns no equation to solve
]


class Draft(unittest.TestCase):
    def test_the_kind_proposed(self):
        for formula, kind, detail in DRAFTS:
            with self.subTest(formula=formula):
                proposed, why = check_formulas.propose(formula)
                self.assertEqual(proposed, kind, why)
                if kind is not None:
                    self.assertEqual(why, detail)
                if kind in CHECKS and kind != 'solves':
                    CHECKS[kind](formula, detail)  # the row as drafted passes

    def test_the_rows_printed_for_a_text(self):
        with tempfile.TemporaryDirectory() as root:
            lesson = Path(root, 'content', 'Form2')
            lesson.mkdir(parents=True)
            (lesson / 'Memo1.txt').write_text('Решете $x^2 - 5x + 6 = 0$.\nЗа $\\triangle ABC$ е $3 \\cdot 4 = 13$.\n',
                                              encoding='utf-8')
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                check_formulas.draft(root, [lesson / 'Memo1.txt'])
            self.assertEqual(out.getvalue().split('\n')[:2],
                             ['1\tx^2 - 5x + 6 = 0\tequation\tsolutions: x \\in \\{2, 3\\}',
                              '2\t\\triangle ABC\tname\tnames what the text speaks of'])
            self.assertTrue(out.getvalue().split('\n')[2].startswith('# 2\t3 \\cdot 4 = 13\t?\tfalse at'))


# kind, formula, asserts: a name or a definition holds no relation of any kind,
# but for the one "=" by which a definition defines one sign
SILENT = [
    ('name', r'FL \parallel AH', True),
    ('name', r'FL \perp AH', True),
    ('name', r'FL ∥ AH', True),
    ('name', r'\triangle ABC \sim \triangle A_1B_1C_1', True),
    ('name', r'\triangle ABC \cong \triangle KLM', True),
    ('name', r'a \equiv b', True),
    ('name', r'x \in \mathbb{R}', True),
    ('name', r'A \subset B', True),
    ('name', r'a_n \to a', True),
    ('name', r'p \Rightarrow q', True),
    ('name', r'a \leq b', True),
    ('name', r'a ≤ b', True),
    ('name', r'x ≠ 0', True),
    ('name', r'AB = AC', True),
    ('name', r'\triangle ABC', False),
    ('name', r'\le', False),  # the sign named in words
    ('name', r'\frac{a + b}{2}', False),
    ('name', r'\lim_{n\to\infty} a_n', True),  # the arrow of a limit still relates: file it as checked
    ('definition', r'p = \frac{1}{2}(a + b + c),', False),
    ('definition', r'D = b^2 - 4ac', False),
    ('definition', r'f(x) = x^2 + x + 1', False),
    ('definition', r'\varepsilon = 0{,}01', False),
    ('definition', r'h \coloneqq PQ', False),
    ('definition', r'a \ne 0', True),
    ('definition', r'x > 0', True),
    ('definition', r"t + t' = 180^\circ", True),
    ('definition', r'ax^2 + bx + c = 0', True),
    ('definition', r'\cos(x) = 0', True),
    ('definition', r'p = q = 2', True),
    ('definition', r'p = a + b + c \ne 0', True),
    ('definition', r'S = A_1 \parallel B', True),
    ('definition', r'\sin : \mathbb{R} \to \mathbb{R}', True),
    ('definition', r'p =', True),
]


class Silent(unittest.TestCase):
    def test_what_asserts_nothing_holds_no_relation(self):
        for kind, formula, asserts in SILENT:
            with self.subTest(kind=kind, formula=formula):
                self.assertEqual(silent_problem(kind, formula) is not None, asserts)

    def test_a_premise_is_bound_to_what_a_checked_row_takes(self):
        rows = [Row('t', 1, 1, r'x > -\frac{b}{a}', 'implies', r'if: ax + b > 0; if: a > 0'),
                Row('t', 2, 2, r'\operatorname{tg}(t) = \frac{\sin(t)}{\cos(t)}', 'identity', r'\cos(t) \ne 0'),
                Row('t', 3, 3, r'x = \frac{\pi}{2}', 'solves', r'eq: \cos(x) = 0; a = 2'),
                Row('t', 4, 4, r'a \ne 0', 'name', r'if: a < 0')]
        for row in rows:
            row.file = 'f'
        bound = bound_premises(rows)
        for premise, taken in [('a > 0', True), ('a  >  0', True), ('ax + b > 0', True), (r'\cos(t) \ne 0', True),
                               (r'\cos(x) = 0', True), (r'a \ge 0', False), ('a < 0', False), ('a = 2', False),
                               (r'\sin(t) \ne 0', False)]:
            with self.subTest(premise=premise):
                self.assertEqual(('f', ' '.join(premise.split())) in bound, taken)


# A small content folder: one question a sheet, each with its solution.
SHEET = {'controls': [{'name': 'RadioGroup1', 'kind': 'TRadioGroup', 'caption': 'Колко е $2 + 3$?',
                       'items': ['4', ' 5 ', '6 и $\\frac{1}{2}$']}]}
TOPICS = {'Form2.json': ['Рационални изрази', 'Неравенства'], 'Form3.json': ['Формули за лица']}
SOLUTION = 'Урок: {topic}\nСъбираме:\n$2 + 3 = 5$\nОтговор: {answer}\n'
TABLE = 'line\tformula\tkind\tdetail\n3\t2 + 3 = 5\texample\t\n4\tRadioGroup1\tanswer\toption: {option}\n'
QUESTION = ('line\tformula\tkind\tdetail\n6\tRadioGroup1\tquestion\teq: o = F_1\n6\t2 + 3\tasked\t\n'
            '10\t\\frac{1}{2}\tasked\t\n')


def make_content(root, key=1, topic='Рационални изрази', answer='5.', option=1, text=None):
    content = Path(root, 'content')
    (content / 'Form7').mkdir(parents=True)
    (content / 'Form8').mkdir()
    Path(root, 'tests').mkdir()
    Path(root, 'tests', 'Unit9.cpp').write_text(
        f'const std::vector<int> kAlgebraKey = {{{key}}};\nconst std::vector<int> kGeometryKey = {{1}};\n')
    for window, captions in TOPICS.items():
        (content / window).write_text(json.dumps({'controls': [
            {'name': 'RadioGroup1', 'kind': 'TRadioGroup', 'caption': 'Теми', 'items': captions}]}))
    for sheet, lesson in (('Form7', topic), ('Form8', 'Формули за лица')):
        (content / f'{sheet}.json').write_text(json.dumps(SHEET, ensure_ascii=False, indent=1))
        (content / f'{sheet}.checks').write_text(QUESTION, encoding='utf-8')
        solution = text if text is not None and sheet == 'Form7' else SOLUTION.format(
            topic=lesson, answer=answer if sheet == 'Form7' else '5.')
        if solution:
            (content / sheet / 'RadioGroup1.txt').write_text(solution, encoding='utf-8')
        (content / sheet / 'RadioGroup1.checks').write_text(
            TABLE.format(option=option if sheet == 'Form7' else 1), encoding='utf-8')


# What a solution of the Algebra sheet gets wrong, and the words its failure names
WRONG = [
    ('the answer stated is another option', {'answer': '6 и $\\frac{1}{2}$.'}, 'not the keyed option'),
    ('the answer stated is no option at all', {'answer': '7.'}, 'not the keyed option'),
    ('the answer row names another option', {'option': 0}, 'ends at option 0'),
    ('the program\'s key marks another option', {'key': 2}, 'the key marks option 2'),
    ('the lesson is no topic of the Algebra window', {'topic': 'Формули за лица'}, 'no topic'),
    ('the lesson is misspelt', {'topic': 'Рационални изрази '}, 'no topic'),
    ('no solution at all', {'text': ''}, 'no solution'),
    ('the answer is not on the last line', {'text': 'Урок: Неравенства\nОтговор: 5.\n$2 + 3 = 5$\n'},
     'the last line states the answer'),
    ('one line of solution only', {'text': 'Урок: Неравенства\nОтговор: 5.\n'}, '1 lines of solution'),
]


class Solutions_(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def solutions(self, **changes):
        root = Path(self.root, str(len(list(Path(self.root).iterdir()))))
        make_content(root, **changes)
        solved = Solutions(Content(root))
        return solved, list(solved.sheets())

    def test_the_key_is_read_where_the_tests_define_it(self):
        root = Path(self.root, 'keys')
        make_content(root)
        Path(root, 'tests', 'Unit9.cpp').write_text('CountCorrect(AlgebraQuestions(), kAlgebraKey);\n')
        Path(root, 'tests', 'TestKeys.h').write_text('inline const std::vector<int> kAlgebraKey = {2, 0};\n')
        self.assertEqual(questions.answer_keys(root, 'Form7.json'), [2, 0])
        with self.assertRaises(Failure):
            questions.answer_keys(root, 'Form8.json')

    def test_a_solution_ending_at_the_keyed_option_passes(self):
        solved, sheets = self.solutions()
        self.assertEqual(len(sheets), 2)
        for sheet in sheets:
            solved.check(*sheet)

    def test_a_solution_ending_elsewhere_fails(self):
        for name, changes, words in WRONG:
            with self.subTest(name):
                solved, sheets = self.solutions(**changes)
                with self.assertRaises(Failure) as raised:
                    solved.check(*sheets[0])
                self.assertIn(words, str(raised.exception))
                solved.check(*sheets[1])  # the Geometry sheet's solution is untouched

    def test_every_planted_fault_in_an_answer_is_rejected(self):
        solved, sheets = self.solutions(answer='5.')
        planted = solved.faults(*sheets[0])
        self.assertGreaterEqual(len(planted), 7)  # two other options, each three ways, and the topic
        for what, attempt in planted:
            with self.subTest(what):
                with self.assertRaises(Failure):
                    attempt()


# A lesson with Heron's formula: its text defines p, the formula below uses it.
HERON_MODEL = (r'P = (0, 0); Q = (c, 0); T = (u, v); c > 0; v > 0; a = \operatorname{dist}(Q, T); '
               r'b = \operatorname{dist}(P, T); S = \operatorname{area}(P, Q, T)')
HERON = [
    # what is changed, the definition, the model of the formula below it, the words of its failure or None
    ('as the lesson has it', r'p = \frac{1}{2}(a + b + c),', HERON_MODEL, None),
    ('the definition without its half', r'p = a + b + c,', HERON_MODEL, 'false at'),
    ('a sign changed in the definition', r'p = \frac{1}{2}(a + b - c),', HERON_MODEL, 'false at'),
    ('the model defines p again, rightly', r'p = \frac{1}{2}(a + b + c),',
     HERON_MODEL + r'; p = \frac{1}{2}(a + b + c)', 'defines p again'),
    ('the model puts right what the text gets wrong', r'p = a + b + c,',
     HERON_MODEL + r'; p = \frac{1}{2}(a + b + c)', 'defines p again'),
    ('a relation filed as the definition', r'p \ne a + b + c,', HERON_MODEL, 'relates by'),
]


def run_checker(root):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = check_formulas.run(root)
    return status, out.getvalue()


class Definitions(unittest.TestCase):
    def test_a_definition_holds_for_the_rows_after_it(self):
        for name, definition, model, words in HERON:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                make_content(root)  # the two test sheets, passing, beside the lesson
                lesson = Path(root, 'content', 'Form3')
                lesson.mkdir()
                (lesson / 'Memo1.txt').write_text(
                    f'Полупериметърът:\n$${definition}$$\nформулата на Херон:\n$S = \\sqrt{{p(p - a)(p - b)(p - c)}}$\n',
                    encoding='utf-8')
                (lesson / 'Memo1.checks').write_text(
                    'line\tformula\tkind\tdetail\n'
                    f'2\t{definition}\tdefinition\tdefines the semiperimeter\n'
                    f'4\tS = \\sqrt{{p(p - a)(p - b)(p - c)}}\trule\t{model}\n', encoding='utf-8')
                status, printed = run_checker(root)
                if words is None:
                    self.assertEqual(status, 0, printed)
                    # the definition changed every way, and every change rejected where p is used
                    made = re.search(r'definition changed \(a row asserting nothing\): (\d+) of (\d+)', printed)
                    self.assertIsNotNone(made, printed)
                    self.assertGreater(int(made.group(2)), 0)
                    self.assertEqual(made.group(1), made.group(2), printed)
                else:
                    self.assertEqual(status, 1, printed)
                    self.assertIn(words, printed)


# Two lesson texts, the second with a false formula; each case checks some of them
# with a record of rejected faults, and names what the run must print and must not.
TWO_TEXTS = {'Memo1': r'(x + 1)^2 = x^2 + 2x + 1', 'Memo2': r'(x + 1)^2 = x^2 + 1'}
LOST = 'Form2/{}.txt\t{}\tno such fault'  # a fault the record holds and no run rejects
ONE_TEXT = [
    # texts named, record lines, exit status, words printed, words not printed
    (['Memo1'], [], 0, ['formulas: 1 in all'], ['Memo2', 'false at']),
    (['Memo1'], [LOST.format('Memo2', TWO_TEXTS['Memo2'])], 0, ['planted faults rejected: '], ['Memo2']),
    (['Memo1'], [LOST.format('Memo1', TWO_TEXTS['Memo1'])], 1, ['rejected before passes now: Form2/Memo1.txt'],
     ['Memo2']),
    (['Memo2'], [], 1, ['Memo2, line 1', 'false at'], ['Memo1']),
    ([], [], 1, ['Memo2, line 1', 'formulas: 8 in all'], ['Memo1, line 1']),  # the whole content, sheets too
]


class OneText(unittest.TestCase):
    def test_a_run_of_some_texts_checks_and_compares_those_alone(self):
        for texts, record, status, shown, hidden in ONE_TEXT:
            with self.subTest(texts=texts, record=record), tempfile.TemporaryDirectory() as root:
                make_content(root)
                lessons = Path(root, 'content', 'Form2')
                lessons.mkdir()
                for name, formula in TWO_TEXTS.items():
                    (lessons / f'{name}.txt').write_text(f'${formula}$\n', encoding='utf-8')
                    (lessons / f'{name}.checks').write_text(f'line\tformula\tkind\tdetail\n1\t{formula}\tidentity\t\n',
                                                            encoding='utf-8')
                Path(root, 'scripts', 'checker').mkdir(parents=True)
                Path(root, check_formulas.RECORD).write_text('\n'.join(['0 1'] + record) + '\n', encoding='utf-8')
                argv = ['check_formulas.py', '--root', root] + [str(lessons / f'{t}.txt') for t in texts]
                out = io.StringIO()
                with contextlib.redirect_stdout(out), unittest.mock.patch('sys.argv', argv), \
                        self.assertRaises(SystemExit) as exited:
                    check_formulas.main()
                printed = out.getvalue()
                self.assertEqual(exited.exception.code, status, printed)
                for words in shown:
                    self.assertIn(words, printed)
                for words in hidden:
                    self.assertNotIn(words, printed)

    def test_a_file_outside_the_content_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            make_content(root)
            for name in (Path(root, 'tests', 'Unit9.cpp'), Path(root, 'content', 'Form2', 'Memo9.txt')):
                with self.subTest(name=name), self.assertRaises(ValueError):
                    check_formulas.selected_files(root, [name])
            self.assertEqual(check_formulas.selected_files(root, [Path(root, 'content', 'Form7.checks')]),
                             {'Form7.json'})


if __name__ == '__main__':
    unittest.main()
