"""Finds the formulas of the content as the renderer does (sources.cjs):
TeX between $…$ or $$…$$, one line each, in lesson texts and in the strings
of window definitions."""
import json
import re
from dataclasses import dataclass
from pathlib import Path

PATTERN = re.compile(r'\$\$([^$]+)\$\$|\$([^$]+)\$')

# Names a teacher sees in a failure: the window of each content file.
WINDOWS = {
    'Form2': 'Алгебра', 'Form3': 'Геометрия', 'Form4': 'Тригонометрия',
    'Form5': 'Стереометрия', 'Form6': 'Биноми', 'Form7': 'Тест алгебра', 'Form8': 'Тест геометрия',
}


@dataclass(frozen=True)
class Formula:
    file: str      # relative to the content directory, e.g. "Form2/Memo1.txt"
    line: int
    tex: str
    pane: str      # the control that shows it: Memo1, RadioGroup3 …

    def where(self):
        window = self.file.split('/')[0].split('.')[0]
        return f'{window} «{WINDOWS.get(window, window)}», {self.pane}, line {self.line}: ${self.tex}$'


def formulas_in_line(text, file, line, pane):
    found = []
    for match in PATTERN.finditer(text):
        found.append(Formula(file, line, match.group(1) or match.group(2), pane))
    if '$' in PATTERN.sub('', text):
        raise ValueError(f'{file}:{line}: a dollar sign opens no formula or is left open')
    return found


def definition_strings(path):
    """Every string of a window definition with its line and its control."""
    raw = path.read_text(encoding='utf-8')
    lines = raw.split('\n')
    strings = []

    def walk(value, control):
        if isinstance(value, str):
            encoded = json.dumps(value, ensure_ascii=False)[1:-1]
            index = next((i for i, text in enumerate(lines) if encoded in text), -1)
            strings.append((value, index + 1, control))
        elif isinstance(value, dict):
            control = value.get('name', control)
            for item in value.values():
                walk(item, control)
        elif isinstance(value, list):
            for item in value:
                walk(item, control)

    walk(json.loads(raw), path.stem)
    return strings


def formulas_in_file(content, path):
    name = path.relative_to(content).as_posix()
    if path.suffix == '.json':
        return [f for text, line, control in definition_strings(path)
                for f in formulas_in_line(text, name, line, control)]
    lines = path.read_text(encoding='utf-8').split('\n')
    return [f for i, text in enumerate(lines) for f in formulas_in_line(text, name, i + 1, path.stem)]


def content_files(content):
    return sorted((p for p in Path(content).rglob('*') if p.suffix in ('.txt', '.json')),
                  key=lambda p: p.relative_to(content).as_posix())
