"""The include check on a small tree: the arrows it allows pass, each include
against them is named."""
import tempfile
import unittest
from pathlib import Path

from check_includes import problems

TREE = {
    'platform/forms/TForm.h': '#include "TObject.h"\n#include "platform/typeset/Formula.h"\n',
    'platform/forms/TObject.h': '',
    'platform/typeset/Formula.h': '#include "platform/embedded/ContentFile.h"\n',
    'platform/desktop/Zoom.h': '#include "platform/embedded/ContentFile.h"\n',
    'platform/pictures/Jpeg.h': '',
    'platform/embedded/ContentFile.h': '',
    'platform/classroom/Review.h': '#include "platform/forms/TForm.h"\n#include "platform/desktop/Zoom.h"\n',
    'platform/classroom/Classroom.h': '#include "Review.h"\n',
    'app/Unit1.h': '#include "platform/forms/TForm.h"\n#include "app/ShowOnly.h"\n',
    'tests/Unit9.cpp': '#include "platform/forms/TForm.h"\n#include "platform/classroom/Classroom.h"\n',
    'app/ShowOnly.h': '',
    'autotests/tst_zoom.cpp': '#include "platform/desktop/Zoom.h"\n#include "tst_zoom.moc"\n',
}

# (file, planted include, the words the report must hold)
PLANTED = [
    ('platform/typeset/Formula.h', 'platform/forms/TForm.h', 'typeset/ may not include forms'),
    ('platform/desktop/Zoom.h', 'platform/typeset/Formula.h', 'desktop/ may not include typeset'),
    ('platform/pictures/Jpeg.h', 'platform/desktop/Zoom.h', 'pictures/ may not include desktop'),
    ('platform/embedded/ContentFile.h', 'platform/pictures/Jpeg.h', 'embedded/ may not include pictures'),
    ('platform/typeset/Formula.h', 'TObject.h', 'not a header of this room'),
    ('platform/forms/TForm.h', 'platform/forms/TObject.h', 'bare name'),
    ('app/Unit1.h', 'platform/desktop/Zoom.h', 'sees only forms'),
    ('platform/forms/TForm.h', 'platform/classroom/Review.h', 'forms/ may not include classroom'),
    ('platform/desktop/Zoom.h', 'platform/classroom/Classroom.h', 'desktop/ may not include classroom'),
    ('platform/classroom/Review.h', 'platform/pictures/Jpeg.h', 'classroom/ may not include pictures'),
    ('tests/Unit9.cpp', 'platform/classroom/Review.h', 'sees only forms/ and platform/classroom/Classroom.h'),
    ('autotests/tst_zoom.cpp', 'platform/Zoom.h', 'no such room'),
]


def write_tree(root, extra=None):
    for name, text in TREE.items():
        path = Path(root) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding='utf-8')
    if extra:
        name, include = extra
        path = Path(root) / name
        path.write_text(path.read_text(encoding='utf-8') + f'#include "{include}"\n', encoding='utf-8')


class IncludeCheck(unittest.TestCase):
    def test_allowed_arrows_pass(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root)
            self.assertEqual(problems(root), [])

    def test_each_planted_include_is_named(self):
        for name, include, words in PLANTED:
            with self.subTest(name=name, include=include), tempfile.TemporaryDirectory() as root:
                write_tree(root, (name, include))
                found = problems(root)
                self.assertEqual(len(found), 1, found)
                self.assertIn(name, found[0])
                self.assertIn(words, found[0])

    def test_a_file_outside_the_rooms_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root)
            (Path(root) / 'platform/Loose.h').write_text('#include "platform/forms/TForm.h"\n', encoding='utf-8')
            found = problems(root)
            self.assertEqual(len(found), 1, found)
            self.assertIn('stands in a room', found[0])

    def test_this_source_tree_keeps_the_arrows(self):
        self.assertEqual(problems(Path(__file__).resolve().parents[2]), [])


if __name__ == '__main__':
    unittest.main()
