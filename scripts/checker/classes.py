"""The classification of the formulas: one table beside each text, a row a
formula (Form2/Memo1.txt → Form2/Memo1.checks). Columns, tab-separated:

    line     the line the formula stands on
    formula  its TeX exactly as between the dollars (for a question: its
             control, RadioGroup3; its line is the caption's)
    kind     what it is and so how it is checked (see KINDS)
    detail   for the check: its domain, the values or models it holds for,
             the solutions the text states; for what is not checked, a word why

Lines starting with # are comments; the first other line names the columns.
"""
from dataclasses import dataclass
from pathlib import Path

KINDS = {
    'identity': 'both sides equal for every admissible value; detail: its domain',
    'example': 'a worked example: every "=" step holds; detail: the values it is worked for',
    'rule': 'holds in a model; detail: the model (functions, sequences, points by coordinates)',
    'equation': 'an equation, inequality or system; detail: "solutions: …" as the text states them',
    'implies': 'the conclusion of an "if … then"; detail: "if: …" for each premise',
    'terms': 'listed terms of a sequence, each the general term at its place; detail: "a_n = …"',
    'solves': 'a formula for a root; detail: "eq: …" the equation it solves',
    'period': 'the least period of a function (formula: 2\\pi); detail: the function "f(t) = …"',
    'range': 'the values of a function (formula: [-1; 1]), every one inside and both ends reached; detail: '
             '"f(t) = …"',
    'coordinates': 'the point at an angle on the unit circle (formula: P(\\cos t; \\sin t)); detail: "angle: t"',
    'domain': 'where a formula holds (formula: x > 0): it holds inside and fails or is undefined outside; detail: '
              '"of: …" the formula',
    'iff': 'holds exactly when a condition does ("точно когато"), both ways; detail: "iff: …" the condition',
    'continued': 'the rest of the formula on an earlier line, checked with it',
    'question': 'a test question: the keyed option meets the condition on o, the others do not',
    'asked': 'a formula of a test question, its caption or an option: checked with the question',
    'answer': 'the answer line of a solution (formula: its question\'s control); detail: "option: <position>" '
              'it ends at, which must be the keyed option',
    'answered': 'a formula of a solution\'s answer line: checked with its answer row',
    'picture': 'a picture (formula: its source, Form8/Image3.svg) checked as drawn; detail: what it shows, '
               'statements about its named points',
    'premise': 'a hypothesis of an "if … then", checked with its conclusion (an implies row)',
    'name': 'a name or an expression that asserts nothing; detail: a word why',
    'definition': 'gives a new sign its meaning (one the text has not used before nor binds), so asserts nothing; '
                  'detail: a word why',
    'given': 'the value a worked example is worked for (x = 10, y = 5a), a sign used before given a number; the '
             'example stands on its line or the next; detail: a word why',
    'case': 'a case of a condition the text names (D = 0): what its sentence claims under it holds; detail: '
            '"then: …" or "roots: 2" with "eq: …"',
    'words': 'a claim left in words outside the dollars (formula: the claim as found, 180°); detail: why it '
             'stays words',
    'unchecked': 'asserts something no model here reaches; detail: the reason, listed in docs/',
}
CHECKED = {'identity', 'example', 'rule', 'equation', 'implies', 'solves', 'terms', 'question', 'asked', 'answer', 'answered',
           'picture', 'period', 'range', 'coordinates', 'domain', 'iff', 'case'}
HEADER = ['line', 'formula', 'kind', 'detail']


@dataclass
class Row:
    table: str
    number: int     # the row's line in its table
    line: int
    formula: str
    kind: str
    detail: str


def table_of(content, text_file):
    return Path(content) / Path(text_file).with_suffix('.checks')


def read_table(path, relative):
    rows, problems, header_seen = [], [], False
    for number, text in enumerate(path.read_text(encoding='utf-8').split('\n'), 1):
        if not text.strip() or text.startswith('#'):
            continue
        cells = text.split('\t')
        if not header_seen:
            header_seen = True
            if cells != HEADER:
                problems.append(f'{relative}:{number}: the first row must name the columns {HEADER}')
            continue
        if len(cells) != 4 or not cells[0].isdigit():
            problems.append(f'{relative}:{number}: a row needs line, formula, kind and detail, tab-separated')
            continue
        if cells[2] not in KINDS:
            problems.append(f'{relative}:{number}: unknown kind "{cells[2]}" (one of {", ".join(KINDS)})')
            continue
        if cells[2] not in CHECKED and cells[2] not in ('continued', 'premise') and not cells[3].strip():
            problems.append(f'{relative}:{number}: a formula that is not checked needs a word why')
            continue
        rows.append(Row(relative, number, int(cells[0]), cells[1], cells[2], cells[3]))
    return rows, problems
