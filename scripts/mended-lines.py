#!/usr/bin/env python3
"""Writes docs/mended-lines.md from the tables of mended lines in
autotests/data/mended/ (the tables are what the tests check; this is the
readable list). Run it after changing a table."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLES = ROOT / "autotests" / "data" / "mended"
WINDOWS = {
    "Form2": "Algebra window («Алгебра»)",
    "Form3": "Geometry window («Геометрия»)",
    "Form4": "Trigonometry page («Тригонометрия»)",
    "Form5": "Stereometry page («Стереометрия»)",
    "Form6": "Binomials page («Биноми»)",
    "Form7": "Algebra test («Тест алгебра»)",
    "Form8": "Geometry test («Тест геометрия»)",
}
HEAD = """# Mended lines

Formulas are now typeset: each is written in TeX where it stands in the text (`$a_n = a_1 q^{{n-1}}$`
in `content/FormN/MemoK.txt`, and in the questions of `content/Form7.json` and `content/Form8.json`),
rendered by MathJax with `scripts/render-formulas.sh` into `content/formulas/`, and drawn in the
panes; copying and screen readers get each formula's linear Unicode form ("x₁,₂ = (−b ± √D)/(2a)").
Paragraphs are no longer hard-wrapped, so each is one line. The tables below keep the mends as they
were made, in the old plain-text notation (x2 for x², an for aₙ, "." for a product); mends made
since are written as the program shows them (xⁿ, −). The line is where the mended text stands now.

The lesson texts, pages and questions reached us damaged: signs outside an old 8-bit character set
had become "?", some formulas had become caption lines, and some statements were wrong or held
slips (Latin letters inside Cyrillic words, words run into letters, English lines). Every line we
mended is listed here, by window, control and line, with the reason: {total} lines in all. The
tables in `autotests/data/mended/` are the source of this list (`scripts/mended-lines.py` writes
it), and `tst_readable_text` checks that the program shows each mend's words, signs and letters, in
order, at the place its table gives. In the tables below a tab is written →.
"""
PICTURES = """## Pictures

All 29 pictures are saved with full colour resolution (4:4:4): with the colour subsampled, the thin
crimson and blue lines of the trigonometric circle turned a dull maroon. Redrawn:

| picture | what was wrong |
|---|---|
| Geometry test, `Image6` (question 7) | the triangle was so small that C, H and B almost touched; now it spans the frame, with right-angle marks at C and H and every letter clear of the others |
| Binomials, `Image4` and `Image5` | shown stretched to their frames without compensation: the formulas looked distorted; now drawn pre-compensated. The last identity of `Image4`, the alternating sum of k·C(n,k), holds only for n ≥ 2 and says so |
| Stereometry, `Image10` | the sphere, stretched from 182 × 185 to a 129 × 185 frame, looked like an egg; now round in its frame, with the centre O marked |
| Stereometry, `Image4` | the letter O stood away from the foot of the height; now beside it, with a dot at the foot |
| Stereometry, `Image1`, `Image2` and `Image3` | the text names the plane α, the drawings did not; each now labels its plane α, and its description says so |
| Geometry test, `Image1` (question 1) | the question cuts away the hatched corners, the picture filled them black; now hatched, and moved beside its question in a smaller frame (it stood beside question 2) |
| Geometry test, `Image3` to `Image6` (questions 4 to 7) | each stood beside another question (4's triangle beside 5, 5's parallelogram beside 4, 6's figure beside 7); now each stands beside or below its own, question 5 and 6 a little higher, and each is redrawn true in its new frame |
| Geometry window, `Image3` | the adjacent angles a and d shared a colour, which in the next picture means "equal"; now the equal vertical angles share one: a and c red, b and d blue |
"""


def cell(text):
    text = text.replace("\\t", "→").replace("|", "\\|")
    return f"`{text}`" if text.strip() else "(blank)"


def place(row):
    control, line = row[0], row[1]
    return (control.rstrip("0123456789"), int(control[len(control.rstrip("0123456789")):] or 0),
            int(line) if line.isdigit() else 0, line)


def main():
    sections, total = [], 0
    for table in sorted(TABLES.glob("*.tsv"), key=lambda path: int(path.stem[4:])):
        rows = [line.split("\t") for line in table.read_text(encoding="utf-8").splitlines()[1:] if line]
        rows.sort(key=place)
        total += len(rows)
        sections.append(f"## {table.stem}: {WINDOWS[table.stem]}, {len(rows)} lines\n")
        sections.append("| control | line | before | after | why |\n|---|---|---|---|---|")
        sections += [f"| {c} | {n} | {cell(b)} | {cell(a)} | {why} |" for c, n, b, a, why in rows]
        sections.append("")
    text = HEAD.format(total=total) + "\n" + "\n".join(sections) + "\n" + PICTURES
    (ROOT / "docs" / "mended-lines.md").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
