"""The picture rows of the tables: each picture checked against its text,
and a test picture against its question's key and model."""
import re

import pictures
import questions
import tex
from verify import Failure


def question_of(content, row):
    """For a test picture: its question's control, keyed option's value and
    the other options' values; (None, None, ()) for a lesson's picture."""
    sheet, control = pictures.shown_in(content.content, row.formula)
    if not control or not control.get('question'):
        return None, None, ()
    group = questions.radio_groups(content.content / sheet)[control['question']]
    key = questions.answer_keys(content.root, sheet)[int(re.sub(r'\D', '', control['question'])) - 1]
    values = [questions.option_value(item) for item in group['items']]
    return control['question'], values[key], [(k, v) for k, v in enumerate(values) if k != key and v is not None]


def check_row(content, row):
    """Raises Failure when the picture does not show what its row states, or
    when its question's model labels the points otherwise than it does."""
    picture = pictures.read_picture(content.content, row.formula)
    question, option, others = question_of(content, row)
    pictures.check(picture, row.detail, option, others)
    if question:
        model = next((r for r in content.rows if r.kind == 'question' and r.formula == question), None)
        problems = pictures.model_problems(picture, model.detail) if model else []
        if problems:
            raise Failure(f'{row.formula}: {question}: {problems[0]}')
    for rule in lesson_models(content, row, picture):
        problems = pictures.model_problems(picture, rule.detail) + pictures.letter_problems(picture, rule.detail)
        if problems:
            raise Failure(f'{row.formula}: the model of ${rule.formula}$ (line {rule.line}): {problems[0]}')
    return picture, option, others


def lesson_models(content, row, picture):
    """The models of the picture's own text that define an angle letter the
    picture marks: they must label it as the picture does."""
    letters = {pictures.GREEK.get(text, text) for text, _, _ in picture.angles}
    for rule in content.rows:
        if rule.file == row.file and rule.kind == 'rule' and any(
                (m := pictures.ANGLE_LETTER.fullmatch(item)) and m.group(1) in letters
                for item in pictures.split_items(rule.detail)):
            yield rule


def run(content, rows):
    """(checked, failures, planted faults as (row, what, rejected))."""
    checked, failures, planted = 0, [], []
    for row in rows:
        where = f'{row.table}:{row.number}: {row.formula}'
        try:
            picture, option, others = check_row(content, row)
        except (Failure, tex.TexError) as error:
            failures.append(f'{where}: {error}')
            continue
        checked += 1
        faults = pictures.planted(picture, row.detail, option, others)
        if not faults:
            failures.append(f'{where}: its row relies on no named point, so nothing in it is checked')
        for what, attempt, along in faults:
            try:
                attempt()
            except (Failure, tex.TexError):
                planted.append((row, what, True))
                continue
            if not along:  # a point moved along its own line that leaves the picture true is no fault
                planted.append((row, what, False))
        if faults and not any(rejected for r, _, rejected in planted if r is row):
            failures.append(f'{where}: no moved point is rejected: the row checks too little')
    return checked, failures, planted
