"""What still looks like a claim outside the dollars: a number with a degree
sign or a unit, or a relation sign in running text. The checker never sees
it, so each is either written as a formula or listed with a reason: a row of
kind "words" in the text's table (line, the claim as found, words, why).
An option of a question and a solution's answer line are checked by their
own rows and need none."""
import re
from collections import Counter, defaultdict

from sources import PATTERN, content_files, definition_strings

NUMBER = r'\d+(?:[,.]\d+)?'
CLAIM = re.compile(NUMBER + r'\s*°|' + NUMBER + r'\s*(?:см²|см³|см2|см|мм|дм|км|м²|м³|м|лв|кг)(?![а-яА-Яa-zA-Z])'
                   r'|[=<>≤≥≠∥⊥≈≅∼]')
FIGURE = re.compile(r'\s*\[\[figure ')


def found_in(text):
    """The claims of one line of text, outside its formulas and figures."""
    if FIGURE.match(text):
        return []  # a figure's description: its picture row checks the drawing
    return [m.group(0) for m in CLAIM.finditer(PATTERN.sub(' ', text))]


def claims(content_dir):
    """(file, line, claim, control) for every claim of the content."""
    found = []
    for path in content_files(content_dir):
        name = path.relative_to(content_dir).as_posix()
        if path.suffix == '.json':
            for text, line, control in definition_strings(path):
                found += [(name, line, claim, control) for claim in found_in(text)]
        else:
            for number, text in enumerate(path.read_text(encoding='utf-8').split('\n'), 1):
                found += [(name, number, claim, path.stem) for claim in found_in(text)]
    return found


def checked_elsewhere(content, claim):
    """Why a claim needs no row: an option of a question checked by its row,
    the answer line of a solution, checked by its answer row, or the
    description of a picture checked by its picture row."""
    file, line, _, control = claim
    if any(r.kind == 'answer' and r.file == file and r.line == line for r in content.rows):
        return 'the answer line of a solution, checked by its answer row'
    if file.endswith('.json') and any(r.kind == 'picture' and r.line == line and r.file == file for r in content.rows):
        return 'the description of a picture checked by its picture row'
    if file.endswith('.json') and any(r.kind == 'question' and r.file == file and r.formula == control
                                      for r in content.rows):
        return 'in a question checked by its question row'
    return None


def check(content, only=None):
    """(left in words, checked elsewhere, failures)."""
    rows = defaultdict(list)
    for row in content.rows:
        if row.kind == 'words' and (only is None or row.file in only):
            rows[(row.file, row.line, row.formula)].append(row)
    left, elsewhere, failures = [], 0, []
    for claim in claims(content.content):
        file, line, text, control = claim
        if only is not None and file not in only:
            continue
        if checked_elsewhere(content, claim):
            elsewhere += 1
            continue
        listed = rows.get((file, line, text))
        if listed:
            left.append(listed.pop(0))
            continue
        failures.append(f'{file}, {control}, line {line}: "{text}" looks like a claim in words: write it as a '
                        f'formula between dollars, or give it a row "{line}\t{text}\twords\t<why>"')
    for rest in rows.values():
        for row in rest:
            failures.append(f'{row.table}:{row.number}: stale: no claim "{row.formula}" in words on line {row.line} '
                            f'of {row.file}')
    return left, elsewhere, failures


def reasons(rows):
    """How many claims are left in words for each kind of reason: a reason's
    words before its first colon or semicolon ("a definition")."""
    return Counter(re.split(r'[:;]', row.detail)[0] for row in rows)
