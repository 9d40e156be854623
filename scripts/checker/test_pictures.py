"""The picture check's own tests: a small picture drawn true beside each way
an author spoils one, and the real content's labelling faults."""
import json
import tempfile
import unittest
from pathlib import Path

import pictures
from verify import Failure, check_values

ROOT = Path(__file__).resolve().parents[2]

# A triangle ABC with the median from A to the midpoint M of BC, its letters
# beside their vertices and the angle at A marked.
TRIANGLE = '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120">
  <polygon points="10,110 190,110 60,10" data-points="A B C" fill="none" stroke="#000"/>
  <line x1="10" y1="110" x2="{m_x}" y2="60" data-points="A M" stroke="#000"/>
  {extra}
  <text x="4" y="120" font-size="12" text-anchor="end">A</text>
  <text x="{b_x}" y="120" font-size="12">B</text>
  <text x="60" y="6" font-size="12" text-anchor="middle">C</text>
  <text x="128" y="56" font-size="12">M</text>
  <text x="{alpha_x}" y="{alpha_y}" font-size="12" data-angle="B A C">{alpha}</text>
</svg>'''
DRAWN = {'extra': '', 'm_x': 125, 'b_x': 192, 'alpha_x': 30, 'alpha_y': 104, 'alpha': 'α'}
MEDIAN = r'\operatorname{dist}(B, M) = \operatorname{dist}(M, C); \operatorname{angle}(B, M, C) = 180^\circ'

# what the author changed, in the picture or its row, and the words of the failure (None: it passes)
SPOILT = [
    ('as drawn', {}, MEDIAN, None),
    ('the median ends off the midpoint', {'m_x': 118}, MEDIAN, 'as drawn, not'),
    ('a point named at two places', {'extra': '<circle cx="120" cy="70" r="2" data-point="M"/>'}, MEDIAN,
     'drawn at two places'),
    ('a letter beside another vertex', {'b_x': 64}, MEDIAN, 'nearer to point'),
    ('an angle\'s number that is not its size', {'alpha': '70°'}, MEDIAN, 'is drawn'),
    ('an angle\'s label outside its angle', {'alpha_x': 20, 'alpha_y': 40}, MEDIAN, 'outside the angle'),
    ('one letter on two angles drawn unequal',
     {'extra': '<text x="170" y="104" font-size="12" data-angle="A B C">α</text>'}, MEDIAN, 'drawn unequal'),
    ('a statement about a point not named', {}, r'\operatorname{dist}(B, N) = \operatorname{dist}(N, C)',
     'no point or angle letter'),
    ('a name that is no point name', {'extra': '<circle cx="120" cy="70" r="2" data-point="mid"/>'}, MEDIAN,
     'no point name'),
    ('a path of straight pieces naming the median', {'extra': '<path d="M 10,110 L 125,60 Z" data-points="A M"/>'},
     MEDIAN, None),
    ('a path drawing the median to another end', {'extra': '<path d="M10,110 L118,60" data-points="A M"/>'}, MEDIAN,
     'drawn at two places'),
    ('an arc naming its ends', {'extra': '<path d="M 10,110 A 60,40 0 0 1 125,60" data-points="A M"/>'}, MEDIAN,
     None),
    ('an arc ending off the point it names', {'extra': '<path d="M 10,110 A 60,40 0 0 1 118,60" data-points="A M"/>'},
     MEDIAN, 'drawn at two places'),
    ('a curved path naming points', {'extra': '<path d="M10,110 Q50,50 125,60" data-points="A M"/>'}, MEDIAN,
     'straight pieces'),
]


def picture(root, changes=None, source='Form3/figures/t.svg', window=None):
    """The triangle written into a content folder, read as the checker reads it."""
    path = Path(root, 'content', source)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(TRIANGLE.format(**{**DRAWN, **(changes or {})}), encoding='utf-8')
    if window:
        Path(root, 'content', 'Form8.json').write_text(json.dumps({'controls': [window]}), encoding='utf-8')
    return pictures.read_picture(Path(root, 'content'), source)


class Pictures(unittest.TestCase):
    def test_a_picture_is_checked_as_drawn(self):
        for name, changes, detail, words in SPOILT:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                if words is None:
                    pictures.check(picture(root, changes), detail)
                    continue
                with self.assertRaises(Failure) as raised:
                    pictures.check(picture(root, changes), detail)
                self.assertIn(words, str(raised.exception))

    def test_the_midpoint_moved_is_rejected(self):
        with tempfile.TemporaryDirectory() as root:
            drawn = picture(root)
            faults = pictures.planted(drawn, MEDIAN)
            self.assertEqual({what for what, _, _ in faults},
                             {f'point {n} moved {w}' for n in 'ABCM' for w in ('right', 'down')})
            self.assertEqual({what for what, _, along in faults if along},
                             {'point A moved right', 'point B moved right'})  # along their side AB

    def test_a_point_moved_along_an_arc_leaves_what_is_drawn(self):
        with tempfile.TemporaryDirectory() as root:
            drawn = picture(root, {'extra': '<path d="M 125,60 A 25,10 0 0 1 175,60" data-points="M -"/>'})
            faults = pictures.planted(drawn, MEDIAN)
            self.assertEqual({what for what, _, along in faults if along},
                             {'point A moved right', 'point B moved right'})  # not M, though the arc's chord is level
            for what, attempt, _ in faults:
                if what.startswith('point A'):
                    continue  # the median's own end: moved, it is still a median
                with self.subTest(what), self.assertRaises(Failure):
                    attempt()

    def test_a_label_takes_its_size_and_anchor_from_its_group(self):
        group = '<g text-anchor="middle" font-size="20"><text x="150" y="40">M</text></g>'
        with tempfile.TemporaryDirectory() as root:
            letters = picture(root, {'extra': group}).letters
            self.assertIn(('M', (150, 40 - 0.35 * 20)), letters)

    def test_a_stretched_picture_is_measured_as_shown(self):
        # drawn 200 × 120, shown in a 200 × 60 frame: the angle at A is half as steep
        window = {'name': 'Image1', 'kind': 'TImage', 'width': 200, 'height': 60, 'picture': 'Form8/t.jpg',
                  'stretch': True}
        with tempfile.TemporaryDirectory() as root:
            shown = picture(root, source='Form8/t.svg', window=window)
            self.assertAlmostEqual(shown.points['C'][1], 5)
            pictures.check(shown, r'\alpha < 50^\circ')
            with self.assertRaises(Failure):
                pictures.check(picture(root, source='Form3/t.svg'), r'\alpha < 50^\circ')

    def test_the_keyed_option_and_no_other(self):
        with tempfile.TemporaryDirectory() as root:
            drawn = picture(root)
            size = pictures.measure(drawn, ('B', 'A', 'C'))
            pictures.check(drawn, r'o = \alpha', option=size, others=[(0, size + 0.5)])
            for option, others, words in [(size + 0.5, [], 'as drawn, not'),
                                          (size, [(3, size * 1.005)], 'option 3 holds too')]:
                with self.subTest(option=option), self.assertRaises(Failure) as raised:
                    pictures.check(drawn, r'o = \alpha', option=option, others=others)
                self.assertIn(words, str(raised.exception))


class Labelling(unittest.TestCase):
    """A model labels a picture's points and angles as the picture does."""

    def test_the_geometry_test_question_3_model(self):
        drawn = pictures.read_picture(ROOT / 'content', 'Form8/Image2.svg')
        for detail, words in [
                # the angles at the vertices the picture puts them: 110° outside at P, 150° at R, α at Q
                (r'eq: o = \operatorname{angle}(P, Q, R); P = (0, 0); R = (\cos(70^\circ), \sin(70^\circ)); '
                 r'Q = \operatorname{meet}(P, (1, 0), R, (\cos(70^\circ) + \cos(280^\circ), \sin(70^\circ) + '
                 r'\sin(280^\circ)))', None),
                # the model as it stood: α at the top vertex, points the picture does not name
                (r'eq: o = \operatorname{angle}(P, \operatorname{meet}(P, K, Q, L), Q); P = (0, 0); '
                 r'K = (\cos(70^\circ), \sin(70^\circ)); Q = (1, 0); L = (1 - \cos(30^\circ), \sin(30^\circ))',
                 'does not name'),
                # the picture's names, but 150° put at Q and α at R
                (r'eq: o = \operatorname{angle}(P, R, Q); P = (0, 0); R = (\cos(70^\circ), \sin(70^\circ)); '
                 r'Q = \operatorname{meet}(P, (1, 0), R, (\cos(70^\circ) + \cos(300^\circ), \sin(70^\circ) + '
                 r'\sin(300^\circ)))', 'the picture draws it')]:
            with self.subTest(detail=detail):
                problems = pictures.model_problems(drawn, detail)
                if words is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(problems and words in problems[0], problems)

    def test_the_angles_lesson_letters(self):
        drawn = pictures.read_picture(ROOT / 'content', 'Form3/Image4.svg')
        lines = (r'O = (0, 0); U = (u, 1); B = (u + 1, 1); G = (2u, 2); A = (u - 1, 1); D = (1, 0); C = (-1, 0); '
                 r'K = (-u, -1); ')
        as_drawn = lines + r'o = \operatorname{angle}(A, U, O); q = \operatorname{angle}(C, O, U)'
        swapped = lines + r'o = \operatorname{angle}(A, U, O); q = \operatorname{angle}(U, O, D)'  # q and r swapped
        self.assertEqual(pictures.letter_problems(drawn, as_drawn), [])
        self.assertIn('the picture marks it at COU', pictures.letter_problems(drawn, swapped)[0])
        # labelled as drawn, the co-interior angles' sum holds and their equality fails
        check_values(r'o + q = 180^\circ', as_drawn)
        with self.assertRaises(Failure):
            check_values(r'o = q', as_drawn)

    def test_every_picture_row_of_the_content_passes(self):
        import check_formulas
        import picture_rows
        content = check_formulas.Content(ROOT)
        rows = [r for r in content.rows if r.kind == 'picture']
        self.assertGreaterEqual(len(rows), 12)
        checked, failures, planted = picture_rows.run(content, rows)
        self.assertEqual(failures, [])
        self.assertEqual(checked, len(rows))
        self.assertGreater(sum(caught for _, _, caught in planted), 0.9 * len(planted))


if __name__ == '__main__':
    unittest.main()
