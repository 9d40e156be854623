"""The worked solutions of the test questions: beside each question a text of
its own (Form7/RadioGroup3.txt for RadioGroup3 of Form7.json). Its first line
names the lesson the solution rests on, "Урок: <topic>", a topic of the
matching lesson window; then come two to four lines of solution, the last
"Отговор: …" stating the answer the way an option states it.

The answer line has an answer row in the solution's table (formula: the
question's control, detail: "option: <position>"), and the check is that the
solution ends at the keyed option: the position is the program's key, the
stated answer has that option's value and no other option's, and it meets the
question's own condition from its question row.
"""
import re
from pathlib import Path

import sympy as sp

import faults
import questions
from verify import Failure

# Each test sheet and the lesson window whose topics its solutions link to.
LESSONS = {'Form7.json': 'Form2.json', 'Form8.json': 'Form3.json'}
TOPIC = 'Урок: '
ANSWER = 'Отговор:'


def topics(content, sheet):
    """The topic captions of the lesson window matching a test sheet."""
    window = questions.radio_groups(Path(content) / LESSONS[sheet])
    return list(window['RadioGroup1']['items'])


def solution_file(sheet, control):
    """Where a question's solution stands, relative to the content folder."""
    return f'{Path(sheet).stem}/{control}.txt'


def stated(line):
    """The answer as the answer line states it: the words after "Отговор:",
    without the closing full stop."""
    if not line.startswith(ANSWER):
        raise Failure(f'the last line states the answer: "{ANSWER} …"')
    return line[len(ANSWER):].strip().rstrip('.').strip()


def same(a, b):
    if a is None or b is None:
        return False
    return sp.simplify(a - b) == 0


def check_text(lines, captions):
    """The shape of a solution: its lesson, two to four lines, the answer last."""
    if lines and lines[-1] == '':
        lines = lines[:-1]
    if not lines or not lines[0].startswith(TOPIC):
        raise Failure(f'the first line names the lesson: "{TOPIC}<topic>"')
    topic = lines[0][len(TOPIC):]
    if topic not in captions:
        raise Failure(f'"{topic}" is no topic of the lesson window ({"; ".join(captions)})')
    if not 2 <= len(lines) - 1 <= 4:
        raise Failure(f'{len(lines) - 1} lines of solution; two to four are shown under a question')
    blank = [i + 1 for i, text in enumerate(lines) if not text.strip()]
    if blank:
        raise Failure(f'blank line {blank[0]}')
    stated(lines[-1])
    return lines


def check_answer(answer, group, key, option, detail=''):
    """The stated answer is the keyed option: the row names the key's
    position, the answer has that option's value, no other option has it, and
    it meets the question's condition (detail of its question row)."""
    if option != key:
        raise Failure(f'the solution ends at option {option}, the key marks option {key}')
    items = group['items']
    value = questions.option_value(answer)
    if value is None:
        raise Failure(f'the answer "{answer}" is no value')
    if not same(value, questions.option_value(items[key])):
        raise Failure(f'the answer "{answer}" is not the keyed option "{items[key].strip()}"')
    others = [k for k, item in enumerate(items) if k != key and same(value, questions.option_value(item))]
    if others:
        raise Failure(f'the answer "{answer}" is also option {others[0]}')
    if detail:
        if not questions.meets(value, *questions.condition(group['caption'], detail)):
            raise Failure(f'the answer "{answer}" does not meet the question\'s condition')


def option_of(row):
    found = re.fullmatch(r'\s*option:\s*(\d+)\s*', row.detail)
    if not found:
        raise Failure('an answer row names the option it ends at: "option: <position>"')
    return int(found.group(1))


class Solutions:
    """The solutions of both test sheets, read from the content."""

    def __init__(self, content):
        self.content = content  # a check_formulas.Content

    def sheets(self):
        for sheet in LESSONS:
            groups = questions.radio_groups(self.content.content / sheet)
            keys = questions.answer_keys(self.content.root, sheet)
            conditions = {r.formula: r.detail for r in self.content.rows
                          if r.kind == 'question' and r.file == sheet}
            for index, (control, group) in enumerate(groups.items()):
                yield sheet, control, group, keys[index], conditions.get(control, '')

    def check(self, sheet, control, group, key, condition, answer=None, option=None, text=None, topic_list=None):
        """Checks one solution; answer, option, text and topic_list replace
        what the content has (for the planted faults)."""
        file = solution_file(sheet, control)
        path = self.content.content / file
        if text is None:
            if not path.exists():
                raise Failure(f'no solution {file}')
            text = path.read_text(encoding='utf-8')
        lines = check_text(text.split('\n'), topic_list or topics(self.content.content, sheet))
        rows = [r for r in self.content.rows if r.file == file and r.kind == 'answer']
        if len(rows) != 1:
            raise Failure(f'{file}: one answer row (kind answer), not {len(rows)}')
        row = rows[0]
        if row.formula != control or row.line != len(lines):
            raise Failure(f'{file}: the answer row is {control} on the last line, {len(lines)}')
        for other in self.content.rows:
            if other.file == file and other.kind == 'unchecked':
                raise Failure(f'{file}: line {other.line}: a step of a solution is checked, not listed')
        check_answer(stated(lines[-1]) if answer is None else answer, group, key,
                     option_of(row) if option is None else option, condition)

    def faults(self, sheet, control, group, key, condition):
        """A solution ending at another option: its answer line stating each
        other option, its row naming another position, the key moved, and
        faults planted in the answer line's formulas."""
        file = solution_file(sheet, control)
        lines = (self.content.content / file).read_text(encoding='utf-8').rstrip('\n').split('\n')
        answer = stated(lines[-1])
        args = (sheet, control, group, key, condition)
        planted = []
        for k, item in enumerate(group['items']):
            if k == key:
                continue
            planted.append((f'answer stated as option {k}',
                            lambda a=item.strip(): self.check(*args, answer=a)))
            planted.append((f'answer row naming option {k}', lambda o=k: self.check(*args, option=o)))
            planted.append((f'key moved to {k}', lambda k=k: self.check(sheet, control, group, k, condition)))
        for match in re.finditer(r'\$([^$]+)\$', answer):
            for what, faulty in faults.plant(match.group(1), most=4):
                changed = answer[:match.start(1)] + faulty + answer[match.end(1):]
                planted.append((f'{what}: {changed}', lambda a=changed: self.check(*args, answer=a)))
        wrong_topic = lines[0] + ' ' if len(lines) > 1 else lines[0]
        planted.append(('no topic of the window', lambda t='\n'.join([wrong_topic] + lines[1:]):
                        self.check(*args, text=t)))
        return planted
