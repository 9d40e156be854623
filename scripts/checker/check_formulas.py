"""Checks every formula of the lessons, pages and test questions against its
classification, then plants faults in each checked formula and requires the
check to reject them.

    check_formulas.py [--root DIR] [FILE…]    check, plant faults, report; with
                                              FILEs (texts of content/) only those,
                                              and the record only for them
    check_formulas.py --draft FILE…           print table rows for the formulas of
                                              these texts that have none yet
    check_formulas.py --renumber              move rows whose formula moved to
                                              another line of its text
    check_formulas.py --write-list            rewrite docs/unchecked-formulas.md
"""
import argparse
import re
import subprocess
import sys
import time
from collections import Counter, defaultdict
from dataclasses import replace
from pathlib import Path

import sympy as sp

import cases
import classes
import claims
import drafts
import faults
import earned
import picture_rows
import premises as stated_premises
import properties
import questions
import solutions
import tex
from sources import content_files, formulas_in_file, WINDOWS
from solutions import Solutions
from terms import check_terms
from verify import Failure, check_equation, check_solves, check_values, free_of, relational, split_items

ASSERTS = re.compile(r'=|<|>|\\(le|ge|ne|to|in)(?![a-z])|\\Rightarrow|\\Leftrightarrow')
BARE_SIGNS = {'=', '<', '>', r'\le', r'\ge', r'\ne', r'\Rightarrow'}  # a sign named in words asserts nothing
# Every sign that relates two things, in TeX and in Unicode: a row that asserts
# nothing (a name, a definition) holds none of them, but for the one "=" of a
# definition
RELATION_SIGN = re.compile(
    r'\\(?:ne|neq|le|leq|ge|geq|leqslant|geqslant|lt|gt|ll|gg|parallel|nparallel|perp|sim|simeq|cong|equiv|'
    r'approx|propto|in|notin|ni|subset|subseteq|subsetneq|supset|supseteq|to|gets|mapsto|rightarrow|'
    r'leftarrow|Rightarrow|Leftarrow|Leftrightarrow|leftrightarrow|iff|implies|impliedby|coloneqq|'
    r'eqqcolon|doteq|neg)(?![A-Za-z])'
    r'|[=<>≠≤≥≦≧≪≫∥∦⊥∼≃≅≈≡∈∉∋⊂⊆⊃⊇→←↔⇒⇐⇔↦≔∝]')
# what a definition defines: one sign, a function f(x), a sequence a_n
GREEK_LETTERS = ('alpha|beta|gamma|delta|varepsilon|epsilon|zeta|eta|theta|vartheta|iota|kappa|lambda|mu|nu|xi|pi|'
                 'rho|sigma|tau|upsilon|varphi|phi|chi|psi|omega|Gamma|Delta|Theta|Lambda|Xi|Pi|Sigma|Phi|Psi|Omega')
DEFINED = re.compile(r"\s*((?:\\(?:" + GREEK_LETTERS + r")(?![A-Za-z])|[A-Za-z])(?:'|_\{[^{}]*\}|_[A-Za-z0-9])?)(?:\([a-z]\))?\s*(?:=|\\coloneqq)")


def relation_signs(text):
    """The relation signs of a formula, in order."""
    return [m.group(0) for m in RELATION_SIGN.finditer(text)]


def silent_problem(kind, text):
    """Why a row filed as asserting nothing asserts something, or None."""
    text = text.strip()
    signs = relation_signs(text)
    if not signs or (kind == 'name' and text in BARE_SIGNS):
        return None
    if kind in ('definition', 'given'):
        defined = DEFINED.match(text)
        if len(signs) == 1 and signs[0] in ('=', r'\coloneqq') and defined and text[defined.end():].strip(' ,.'):
            return None
        return (f'a {kind} gives one sign its value with one "=", but this relates by {" ".join(signs)}: '
                f'classify how to check it')
    return f'it asserts something ({" ".join(signs)}), so it is no mere name: classify how to check it'
CHECKERS = {'identity': check_values, 'example': check_values, 'rule': check_values, 'implies': check_values,
            'equation': check_equation, 'solves': check_solves, 'terms': check_terms, 'case': cases.check_case,
            **properties.CHECKERS}
LIST = 'docs/unchecked-formulas.md'
RECORD = 'scripts/checker/rejected-faults.txt'  # the planted faults rejected when it was last written


def join(first, rest):
    """A formula continued on a later line: "… =" and "= …" meet once."""
    if first.rstrip().endswith('=') and rest.lstrip().startswith('='):
        return first.rstrip()[:-1].rstrip() + ' = ' + rest.lstrip()[1:].lstrip()
    return first.rstrip() + ' ' + rest.lstrip()


class Content:
    def __init__(self, root):
        self.root = Path(root)
        self.content = self.root / 'content'
        self.formulas = []
        self.rows = []
        self.problems = []
        for path in content_files(self.content):
            self.formulas += formulas_in_file(self.content, path)
        # every text with a table: one without formulas may still hold a picture's or a claim's row
        files = sorted({f.file for f in self.formulas} | {'Form7.json', 'Form8.json'}
                       | {p.relative_to(self.content).as_posix() for p in content_files(self.content)})
        for file in files:
            table = classes.table_of(self.content, file)
            if table.exists():
                rows, problems = classes.read_table(table, table.relative_to(self.root).as_posix())
                for row in rows:
                    row.file = file
                self.rows += rows
                self.problems += problems

    def matched(self):
        """Each formula with its row; the formulas without one; the rows whose
        formula is gone."""
        by_key = defaultdict(list)
        for row in self.rows:
            if row.kind not in ('question', 'answer', 'picture', 'words'):  # not rows of a formula
                by_key[(row.file, row.line, row.formula)].append(row)
        pairs, unclassified = [], []
        for formula in self.formulas:
            rows = by_key.get((formula.file, formula.line, formula.tex))
            if rows:
                pairs.append((formula, rows.pop(0)))
            else:
                unclassified.append(formula)
        stale = [row for rows in by_key.values() for row in rows]
        return pairs, unclassified, stale


def moved_to(row, line):
    moved = replace(row, line=line)
    moved.file = row.file
    return moved


def follow_moves(unclassified, stale):
    """The rows whose formula now stands on another line of its text,
    paired with it: a formula's rows go to its places there, in order, when
    they are as many. Returns (formula, row, line it stood on), and the
    formulas and rows left unpaired."""
    places, rows = defaultdict(list), defaultdict(list)
    for formula in unclassified:
        places[(formula.file, formula.tex)].append(formula)
    for row in sorted(stale, key=lambda r: (r.line, r.number)):
        rows[(row.file, row.formula)].append(row)
    moved = []
    for key, gone in rows.items():
        if len(gone) == len(places[key]):
            moved += [(formula, moved_to(row, formula.line), row.line) for formula, row in zip(places[key], gone)]
    paired = {id(formula) for formula, _, _ in moved} | {(r.table, r.number) for _, r, _ in moved}
    return (moved, [f for f in unclassified if id(f) not in paired],
            [r for r in stale if (r.table, r.number) not in paired])


def units(pairs):
    """What is checked as one: a formula with its continuations."""
    joined, last = [], None
    for formula, row in pairs:
        if row.kind == 'continued':
            if last is None or last[0].file != formula.file:
                joined.append((formula, row, formula.tex, 'continues no formula before it'))
                continue
            last[2] = join(last[2], formula.tex)
            last[3].append(formula)
            continue
        last = [formula, row, formula.tex, [formula]]
        joined.append(last)
    return joined


def closed(text, detail):
    """A statement about numbers only, which the checker evaluates exactly."""
    try:
        statements = tex.read(text)
    except tex.TexError:
        return False
    return not detail.strip() and all(not s.free_symbols for _, chain in statements for s in chain
                                      if isinstance(s, tex.sp.Basic))


def spaced(text):
    return ' '.join(text.split())


def as_condition(premise):
    """A premise as a detail states it: "n = 1, 2, 3, \\ldots" is "n \\in \\mathbb{N}"."""
    listed = re.fullmatch(r'\s*([a-z])\s*=\s*1,\s*2,\s*(3,\s*)?\\ldots\s*', premise)
    return f'{listed.group(1)} \\in \\mathbb{{N}}' if listed else premise


def bound_premises(rows):
    """The hypotheses the checked rows of each text take: their "if:" items,
    the conditions of their domains, the equations they solve and the
    conditions they hold exactly under ("iff:"). A premise
    row must be one of them, so that the text states what the check took."""
    bound = set()
    for row in rows:
        if row.kind not in CHECKERS:
            continue
        for item in split_items(row.detail):
            keyword = re.match(r'(if|iff|eq):\s*', item)
            body = item[keyword.end():] if keyword else item
            if keyword or not DEFINED.match(body) and not re.match(r'(solutions|value):', body):
                bound.add((row.file, spaced(body)))
    return bound


def definitions(rows):
    """The signs the definition rows of each text define: for each text, in
    order, (row, sign, its value's TeX)."""
    found = defaultdict(list)
    for row in rows:
        defined = DEFINED.match(row.formula) if row.kind == 'definition' else None
        value = row.formula[defined.end():].strip(' ,.;') if defined else ''
        # a function f(x) = …, a sequence a_n = … or a list of values is a model, not a value to put in
        if defined and not silent_problem('definition', row.formula) and '(' not in row.formula[:defined.end()] \
                and '_' not in defined.group(1)[:2] and not re.search(r'\\l?dots|,', value) \
                and not re.fullmatch(r'[A-Za-z]\([a-z]\)|[A-Za-z]+(_\{?\w+\}?)?', value) and re.search(r'(?<!\\)\b[A-Za-z]', value):
            # a given number holds for its example only; a sign defined by others, for the rest of the text
            found[row.file].append((row, defined.group(1), value))
    for file, signs in found.items():  # each holds until the text defines its sign again
        found[file] = [(row, sign, value, next((r for r, s, _ in signs[i + 1:] if s == sign), None))
                       for i, (row, sign, value) in enumerate(signs)]
    return found


def bound_detail(row, defined, replaced=None):
    """A row's detail with the definitions of the text before it that it
    uses: the text defines a sign once, for every later row, and no model may
    define it again. replaced: a definition row whose value is taken as given."""
    added = []
    for definition, sign, value, until in defined.get(row.file, ()):
        if (definition.line, definition.number) >= (row.line, row.number):
            continue
        if until is not None and (until.line, until.number) < (row.line, row.number):
            continue
        premised = any(earned.uses(item, sign) for item in split_items(row.detail) if re.match(r'(if|eq):', item))
        own = row.kind != 'case' and re.search(r'(^|\\Rightarrow|,|\\quad)\s*' + re.escape(sign) + r'\s*=', row.formula)
        if not (earned.uses(row.formula, sign) or premised) or own:
            continue  # a row that does not use it, or defines it for itself (a case of it is no definition)
        for item in split_items(row.detail):
            if not re.match(r'(if|eq|solutions|value):', item) and re.fullmatch(
                    re.escape(sign) + r'\s*(=|\\coloneqq)\s*.*', item):
                raise Failure(f'its model defines {sign} again, which the text defines on line {definition.line}: '
                              f'take the text\'s definition (drop "{item}")')
        if replaced is not None and definition is replaced[0]:
            value = replaced[1]
        added.append(f'{sign} = {value}')
    return '; '.join([row.detail] + added) if added else row.detail


def too_weak(planted, caught, still_true):
    """A check that rejects none of its row's planted faults, some of which
    are false, would catch no slip in the formula either."""
    return planted > 0 and caught == 0 and still_true < planted


def pages(content, joined):
    """Each text as the checker reads it in order: its formulas, each
    joined with its continuations, with their lines, details and kinds, and its
    headings as (line, None, None, None). And where each formula's unit stands."""
    headings = {}
    for file in {formula.file for formula, *_ in joined}:
        path = content.content / file
        lines = path.read_text(encoding='utf-8').split('\n') if file.endswith('.txt') else []
        headings[file] = [number for number, line in enumerate(lines, 1) if line.startswith('#')]
    page, place = defaultdict(list), {}
    for formula, row, text, parts in joined:
        sequence = page[formula.file]
        while headings[formula.file] and headings[formula.file][0] < formula.line:
            sequence.append((headings[formula.file].pop(0), None, None, None))
        place[id(formula)] = len(sequence)
        sequence.append((formula.line, text, row.detail, row.kind))
    return page, place


def unearned(row, text, earlier, bound, examples):
    """Why a row filed as a definition or a given value is none, or None."""
    defined = DEFINED.match(text)
    if defined is None:
        return None
    if row.kind == 'definition':
        return earned.definition_problem(defined.group(1), text, earlier, bound.get(row.file, {}))
    return earned.given_problem(defined.group(1), text, earlier, examples)


def check_one(kind, text, detail):
    if kind in CHECKERS:
        CHECKERS[kind](text, detail)


def check_question(content, row, text=None, key=None, items=None):
    groups = questions.radio_groups(content.content / row.file)
    if row.formula not in groups:
        raise Failure(f'no question {row.formula} in {row.file}')
    group = groups[row.formula]
    keys = questions.answer_keys(content.root, row.file)
    index = int(re.sub(r'\D', '', row.formula)) - 1
    questions.check_question(text if text is not None else group['caption'], items or group['items'],
                             keys[index] if key is None else key, row.detail)


def question_faults(content, row):
    """A wrong key, and faults planted in the caption's formulas and in the
    keyed option's."""
    group = questions.radio_groups(content.content / row.file)[row.formula]
    keys = questions.answer_keys(content.root, row.file)
    key = keys[int(re.sub(r'\D', '', row.formula)) - 1]
    planted = [('key moved', lambda k=k: check_question(content, row, key=k))
               for k in range(len(group['items'])) if k != key]
    for match in re.finditer(r'\$([^$]+)\$', group['caption']):
        for what, faulty in faults.plant(match.group(1), most=4):
            caption = group['caption'][:match.start(1)] + faulty + group['caption'][match.end(1):]
            planted.append((f'{what}: ${faulty}$', lambda c=caption: check_question(content, row, text=c)))
    for match in re.finditer(r'\$([^$]+)\$', group['items'][key]):
        for what, faulty in faults.plant(match.group(1), most=4):
            items = list(group['items'])
            items[key] = items[key][:match.start(1)] + faulty + items[key][match.end(1):]
            planted.append((f'{what}: ${faulty}$', lambda i=items: check_question(content, row, items=i)))
    return planted


def where_row(row):
    window = row.file.split('/')[0].split('.')[0]
    pane = Path(row.file).stem if row.file.endswith('.txt') else row.formula
    return f'{window} «{WINDOWS.get(window, window)}», {pane}, line {row.line}'


def selected_files(root, files):
    """The texts named, relative to the content folder (Form2/Memo5.txt); a
    table names its text. Raises ValueError for a file outside the content."""
    content = (Path(root) / 'content').resolve()
    chosen = set()
    for name in files:
        path = Path(name).resolve()
        if path.suffix == '.checks':
            path = next((p for p in (path.with_suffix('.txt'), path.with_suffix('.json')) if p.exists()), path)
        if not path.is_file() or content not in path.parents or path.suffix not in ('.txt', '.json'):
            raise ValueError(f'{name}: no text of {content}')
        chosen.add(path.relative_to(content).as_posix())
    return chosen


def on_page(content):
    """(text, formula) for every formula, picture and question the content
    holds now: what a line of the record may belong to."""
    return {(f.file, f.tex) for f in content.formulas} | {(r.file, r.formula) for r in content.rows}


def recorded_here(line, present):
    """Whether a line of the record belongs to something still in its text;
    a solution's line (Form7/RadioGroup3.txt: RadioGroup3) always does."""
    cells = line.split('\t')
    return ': ' in cells[0] or (cells[0], cells[1]) in present


def recorded_file(line):
    """The text a line of the record belongs to: its first cell, without the
    control a solution's line adds (Form7/RadioGroup3.txt: RadioGroup3)."""
    return line.split('\t')[0].split(': ')[0]


def run(root, record=None, only=None):
    """Checks the content; only: a set of texts (relative to the content
    folder) to check alone, the record compared for them only."""
    started = time.monotonic()
    content = Content(root)
    failures = list(content.problems)
    pairs, unclassified, stale = content.matched()
    moved, unclassified, stale = follow_moves(unclassified, stale)
    order = {id(f): i for i, f in enumerate(content.formulas)}
    pairs = sorted(pairs + [(f, r) for f, r, _ in moved], key=lambda pair: order[id(pair[0])])
    if only is not None:
        failures = [p for p in failures if p.split(':')[0].removeprefix('content/').removesuffix('.checks')
                    in {Path(f).with_suffix('').as_posix() for f in only}]
        pairs = [(f, r) for f, r in pairs if f.file in only]
        unclassified = [f for f in unclassified if f.file in only]
        stale = [r for r in stale if r.file in only]
        moved = [m for m in moved if m[0].file in only]
    for formula in unclassified:
        failures.append(f'{formula.where()}: unclassified: {drafted_row(content, formula)}')
    for row in stale:
        failures.append(f'{row.table}:{row.number}: stale: no formula ${row.formula}$ on line {row.line} of {row.file}')
    passed = 0
    kinds = Counter()
    planted = rejected = 0
    survivors = []
    tally = defaultdict(lambda: [0, 0])  # fault kind → [planted, rejected]
    caught_now = set()  # identities of the planted faults rejected
    premises = bound_premises(content.rows)
    defined = definitions(content.rows)
    bound = earned.bound_signs(content.rows)
    page, place = pages(content, units(pairs))
    texts = {file: (content.content / file).read_text(encoding='utf-8') for file in {r.file for r in content.rows}}
    text_lines = {file: text.split('\n') for file, text in texts.items()}
    page_formulas, conventions = defaultdict(list), defaultdict(list)
    for formula in content.formulas:
        page_formulas[formula.file].append((formula.line, formula.tex))
    for row in content.rows:
        if row.kind == 'premise':
            conventions[row.file].append(row.formula)

    def premise_on_page(row, text, instead=None):
        """Fails a row whose check takes a premise its page does not state;
        instead: the formula of the page that text stands in for."""
        formulas = [(line, text if (line, formula) == (row.line, instead) else formula)
                    for line, formula in page_formulas[row.file]]
        missing = stated_premises.unstated(row, texts[row.file], formulas, conventions[row.file])
        if missing:
            raise Failure(f'its check takes {", ".join(f"${m}$" for m in missing)}, which the text does not '
                          f'state: write it next to the formula (", \\quad {missing[0]}") or as the page\'s '
                          f'convention, or check the formula without it')
    dependents = defaultdict(list)
    asked = {(row.file, row.formula) for row in content.rows if row.kind == 'question'}
    answers = {(row.file, row.line) for row in content.rows if row.kind == 'answer'}
    listed = Path(root, LIST).read_text(encoding='utf-8') if Path(root, LIST).exists() else ''
    for formula, row, text, parts in units(pairs):
        kinds[row.kind] += len(parts) if isinstance(parts, list) else 1
        if isinstance(parts, str):
            failures.append(f'{formula.where()}: {parts}')
            continue
        try:
            if row.kind in ('name', 'definition', 'given') and silent_problem(row.kind, text):
                raise Failure(silent_problem(row.kind, text))
            if row.kind in ('definition', 'given'):
                earlier = page[row.file][:place[id(formula)]]
                examples = [r.line for r in content.rows if r.file == row.file and r.kind == 'example'
                            and r.line in (row.line, row.line + 1)]
                problem = unearned(row, text, earlier, bound, examples)
                if problem:
                    kind, detail = draft_for(content, formula)
                    raise Failure(problem + (f'; it drafts as "{kind}\t{detail}"' if kind else f'; {detail}'))
            if row.kind in ('name', 'definition', 'given', 'premise', 'unchecked') and row.file.endswith('.txt'):
                claim = earned.root_claim_problem(row.formula, text_lines[row.file][row.line - 1])
                if claim:
                    raise Failure(claim)
            if row.kind == 'premise' and (row.file, spaced(as_condition(row.formula))) not in premises:
                raise Failure('a premise of no checked row of this text: no "if:", domain or "eq:" item of a detail '
                              'states it')
            if row.kind == 'asked' and (row.file, formula.pane) not in asked:
                raise Failure(f'no question row for {formula.pane} in this table')
            if row.kind == 'answered' and (row.file, row.line) not in answers:
                raise Failure('no answer row for this line in this table')
            if row.kind == 'unchecked' and f'${cell(row.formula)}$' not in listed:
                raise Failure(f'unchecked but not in {LIST} (scripts/check-formulas.sh --write-list)')
            premise_on_page(row, text)
            detail = bound_detail(row, defined) if row.kind in CHECKERS else row.detail
            check_one(row.kind, text, detail)
        except (Failure, tex.TexError) as error:
            failures.append(f'{formula.where()}: {error}')
            continue
        except Exception as error:  # a formula SymPy cannot take is a failure of that formula, named
            failures.append(f'{formula.where()}: cannot be checked ({type(error).__name__}: {error})')
            continue
        passed += len(parts)
        if row.kind in CHECKERS:
            caught = still_true = 0
            dependents[row.file].append((formula, row, text))
            faulty_all = faults.plant(text) + properties.extra_faults(row.kind, text)
            for what, faulty in faulty_all:
                try:
                    premise_on_page(row, faulty, instead=text)  # a condition of the page's changed as well
                    check_one(row.kind, faulty, detail)
                except Exception:  # rejected, for whatever reason the check gives
                    caught += 1
                    for counted in (what, f'in {row.kind} rows'):
                        tally[counted][0] += 1
                        tally[counted][1] += 1
                    caught_now.add(f'{row.file}\t{row.formula}\t{faulty}')
                    continue
                if closed(faulty, detail):
                    still_true += 1  # a changed number that leaves a true statement is no fault
                    continue
                tally[what][0] += 1
                tally[f'in {row.kind} rows'][0] += 1
                survivors.append(f'{formula.where()}: planted fault passed ({what}): ${faulty}$')
            planted += len(faulty_all) - still_true
            rejected += caught
            if too_weak(len(faulty_all), caught, still_true):
                failures.append(f'{formula.where()}: no planted fault is rejected: the check is too weak')
    for definition_row, sign, value, _ in (d for ds in defined.values() for d in ds
                                           if only is None or d[0].file in only):
        # a definition changed: the rows after it that use it must fail
        using = [(f, r, t) for f, r, t in dependents[definition_row.file]
                 if (r.line, r.number) > (definition_row.line, definition_row.number) and bound_detail(r, defined) != r.detail
                 and f'{sign} = {value}' in bound_detail(r, defined)]
        if not using:
            continue
        for what, faulty in faults.plant(value):
            planted += 1
            tally['definition changed (a row asserting nothing)'][0] += 1
            try:
                for f, r, t in using:
                    check_one(r.kind, t, bound_detail(r, defined, replaced=(definition_row, faulty)))
            except Exception:
                rejected += 1
                tally['definition changed (a row asserting nothing)'][1] += 1
                caught_now.add(f'{definition_row.file}\t{definition_row.formula}\t{sign} = {faulty}')
                continue
            survivors.append(f'{definition_row.table}:{definition_row.number}: planted fault passed (definition changed, '
                             f'{what}): ${sign} = {faulty}$')
    for row in (r for r in content.rows if r.kind == 'question' and (only is None or r.file in only)):
        kinds['question'] += 1
        try:
            check_question(content, row)
        except (Failure, tex.TexError) as error:
            failures.append(f'{where_row(row)}: {row.formula}: {error}')
            continue
        passed += 1
        caught = 0
        planted_here = question_faults(content, row)
        for what, attempt in planted_here:
            tally[what.split(':')[0]][0] += 1
            try:
                attempt()
            except Exception:
                caught += 1
                tally[what.split(':')[0]][1] += 1
                caught_now.add(f'{row.file}\t{row.formula}\t{what}')
                continue
            survivors.append(f'{where_row(row)}: {row.formula}: planted fault passed ({what})')
        planted += len(planted_here)
        rejected += caught
    solved = Solutions(content)
    for sheet, control, group, key, condition in solved.sheets():
        if only is not None and solutions.solution_file(sheet, control) not in only:
            continue
        kinds['answer'] += 1
        where = f'{solutions.solution_file(sheet, control)}: {control}'
        try:
            solved.check(sheet, control, group, key, condition)
        except (Failure, tex.TexError) as error:
            failures.append(f'{where}: {error}')
            continue
        passed += 1
        planted_here = solved.faults(sheet, control, group, key, condition)
        caught = 0
        for what, attempt in planted_here:
            tally['solution: ' + what.split(':')[0]][0] += 1
            try:
                attempt()
            except Exception:
                caught += 1
                tally['solution: ' + what.split(':')[0]][1] += 1
                caught_now.add(f'{where}\t{what}')
                continue
            survivors.append(f'{where}: planted fault passed ({what})')
        planted += len(planted_here)
        rejected += caught
    drawn, picture_failures, picture_faults = picture_rows.run(
        content, [r for r in content.rows if r.kind == 'picture' and (only is None or r.file in only)])
    failures += picture_failures
    for row, what, caught in picture_faults:
        tally['picture: point moved'][0] += 1
        planted += 1
        if caught:
            tally['picture: point moved'][1] += 1
            rejected += 1
            caught_now.add(f'{row.file}\t{row.formula}\t{what}')
        else:
            survivors.append(f'{row.table}:{row.number}: {row.formula}: planted fault passed ({what})')
    in_words, claims_checked, claim_failures = claims.check(content, only)
    failures += claim_failures + [f'{r.table}:{r.number}: a claim left in words but not in {LIST} '
                                  f'(scripts/check-formulas.sh --write-list)' for r in in_words
                                  if listed_claim(r) not in listed]
    steps = sum(len(parts) for formula, row, _, parts in units(pairs)
                if isinstance(parts, list) and row.kind in CHECKERS and row.file.startswith(tuple(
                    f'{Path(sheet).stem}/' for sheet in solutions.LESSONS)))
    for failure in failures:
        print(f'FAIL {failure}')
    for survivor in survivors:
        print(f'planted fault not rejected: {survivor}')
    total = len(content.formulas) if only is None else sum(f.file in only for f in content.formulas)
    checked = (sum(n for k, n in kinds.items() if k in classes.CHECKED or k == 'continued') - kinds['question']
               - kinds['answer'])
    silent = sum(kinds[k] for k in ('name', 'definition', 'given', 'premise'))
    unchecked = kinds['unchecked']
    print(f'formulas: {total} in all; checked {checked}; asserting nothing, each with its reason (names, '
          f'definitions, given values, premises) {silent}; not checkable {unchecked} (listed in {LIST})')
    if total:
        print(f'coverage: {100 * (checked + silent) / total:.1f} % of all formulas checked or asserting nothing; '
              f'{100 * checked / max(1, checked + unchecked):.1f} % of those that assert something checked')
    print(f'questions checked: {kinds["question"]}')
    print(f'pictures checked against their text: {drawn}')
    print(f'claims in words outside the dollars: {len(in_words)} left in words, each with its reason (listed in '
          f'{LIST}); {claims_checked} in options, answer lines and picture descriptions, checked by their rows')
    for why, count in sorted(claims.reasons(in_words).items(), key=lambda item: -item[1]):
        print(f'  {count} × {why}')
    print(f'solutions checked: {kinds["answer"]}, each ending at its keyed option; their steps checked: {steps}')
    print('by kind: ' + ', '.join(f'{k} {n}' for k, n in sorted(kinds.items())))
    if planted:
        print(f'planted faults rejected: {rejected} of {planted} ({100 * rejected / planted:.1f} %)')
        for what, (made, caught) in sorted(tally.items()):
            print(f'  {what}: {caught} of {made} ({100 * caught / made:.1f} %)')
    if record is not None:
        Path(root, RECORD).write_text(f'{rejected} {planted}\n' + ''.join(f'{c}\n' for c in sorted(caught_now)),
                                      encoding='utf-8')
    elif Path(root, RECORD).exists() and planted:
        lines = Path(root, RECORD).read_text(encoding='utf-8').split('\n')
        then_rejected, then_planted = map(int, lines[0].split())
        recorded = {line for line in lines[1:] if line and (only is None or recorded_file(line) in only)}
        present = on_page(content)
        gone = {line for line in recorded - caught_now if not recorded_here(line, present)}
        rowless = {line for line in recorded - caught_now if recorded_here(line, {(f.file, f.tex) for f in unclassified})}
        for lost in sorted(recorded - caught_now - gone - rowless):  # a formula without a row fails as unclassified
            failures.append(f'a planted fault rejected before passes now: {lost}')
        if gone:
            print(f'bookkeeping: {len(gone)} recorded faults belong to formulas no longer in their text '
                  f'(scripts/check-formulas.sh --fix drops them)')
        # the share is recorded for the whole content: a run of some texts compares their faults alone
        if only is None and rejected * then_planted < then_rejected * planted:
            failures.append(f'planted faults rejected fell to {100 * rejected / planted:.1f} % from '
                            f'{100 * then_rejected / then_planted:.1f} % ({RECORD})')
        for lost in [f for f in failures if f.startswith(('a planted fault rejected before', 'planted faults rejected fell'))]:
            print(f'FAIL {lost}')
    if moved:
        print(f'bookkeeping: {len(moved)} rows stand on other lines now, checked there '
              f'(scripts/check-formulas.sh --fix renumbers them): '
              + ', '.join(f'{r.table}:{r.number} line {was} → {r.line}' for _, r, was in moved[:5])
              + (' …' if len(moved) > 5 else ''))
    print(f'time: {time.monotonic() - started:.1f} s')
    print(f'formula checks: {passed} passed, {len(failures)} failed')
    return 1 if failures else 0


# x = …, x_1 = …, x_{1,2} = … by the other letters: a root of some equation
ROOT_FORMULA = re.compile(r'\s*[xyzt](_\{?[0-9, ]+\}?)?\s*=')


def stated_solutions(unknowns, found):
    """The detail "solutions: …" for a set the solver found, or None when it
    takes a form the detail does not write."""
    names = ', '.join(sp.latex(u) for u in unknowns)
    if isinstance(found, sp.FiniteSet) and all(
            (isinstance(p, sp.Tuple) and all(c.is_real for c in p)) or (not isinstance(p, sp.Tuple) and p.is_real)
            for p in found):
        items = ', '.join('(' + ', '.join(sp.latex(c) for c in p) + ')' if isinstance(p, sp.Tuple) else sp.latex(p)
                          for p in found)
        return f'solutions: ({names}) \\in \\{{{items}\\}}' if len(unknowns) > 1 \
            else f'solutions: {names} \\in \\{{{items}\\}}'
    if isinstance(found, sp.Interval) and len(unknowns) == 1 and (found.start == -sp.oo) != (found.end == sp.oo):
        if found.end == sp.oo:
            sign, bound = ('>' if found.left_open else r'\ge'), found.start
        else:
            sign, bound = ('<' if found.right_open else r'\le'), found.end
        return f'solutions: {names} {sign} {sp.latex(bound)}'
    return None


def propose(text):
    """The kind a formula likely has, with its detail: (kind, detail), or
    (None, why) when the checker finds none that holds."""
    if not relation_signs(text) or text.strip() in BARE_SIGNS:
        return 'name', 'names what the text speaks of'
    try:
        statements = tex.read(text)
    except tex.TexError as error:
        return None, f'cannot be read ({error})'
    first = statements[0][1]
    if ROOT_FORMULA.match(text) and len(statements) == 1 and len(first) == 3 and free_of(first[2:]):
        return 'solves', 'eq: (the equation it solves)'
    system = isinstance(first[0], tex.System)
    if not system:
        try:
            check_values(text, '')
            return ('example' if not free_of(first) else 'identity'), ''
        except Exception as error:
            why = str(error)
    else:
        why = 'a system'
    rows = first[0].rows if system else [first]
    unknowns = sorted(free_of([s for row in rows for s in row]), key=str)
    try:
        if len(unknowns) == 1 and len(rows) == 1:
            found = sp.solveset(relational(rows[0]), unknowns[0], sp.S.Reals)
        elif unknowns and all(len(row) == 3 and row[1] == '=' for row in rows):
            found = sp.FiniteSet(*[sp.Tuple(*[solved[u] for u in unknowns])
                                   for solved in sp.solve([sp.Eq(r[0], r[2]) for r in rows], unknowns, dict=True)
                                   if all(u in solved for u in unknowns)])
        else:
            found = None
        detail = stated_solutions(unknowns, found) if found is not None else None
        if detail is not None:
            check_equation(text, detail)  # the row drafted passes as it stands
            return 'equation', detail
    except Exception as error:
        why = f'{why}; as an equation: {error}'
    return None, why


def draft_for(content, formula):
    """The kind and detail proposed for a formula: from what its page says
    around it (a case, a root, a given value, a value in words), else from
    the formula alone."""
    path = content.content / formula.file
    lines = path.read_text(encoding='utf-8').split('\n') if formula.file.endswith('.txt') else []
    before = content.formulas[:content.formulas.index(formula)]
    rows = [r for r in content.rows if r.file == formula.file]
    page = drafts.Page([(f.line, f.tex) for f in before if f.file == formula.file],
                       [r.formula for r in rows if r.kind == 'premise'],
                       lines[formula.line - 1] if formula.line <= len(lines) else '',
                       {r.formula for r in rows if r.kind == 'definition'})
    return drafts.propose_on_page(formula.tex, formula.line, page) or propose(formula.tex)


def drafted_row(content, formula):
    """What an unclassified formula's message proposes: the row that passes."""
    kind, detail = draft_for(content, formula)
    if kind is None:
        return f'no row the checker drafts holds ({" ".join(detail.split())}): mend the formula, or classify it by hand'
    return (f'add the row "{formula.line}\t{formula.tex}\t{kind}\t{detail}" to its .checks table '
            f'(scripts/check-formulas.sh --draft {Path("content", formula.file)} prints it)')


def draft(root, files):
    """Rows to start from for the formulas of these texts that have none: the
    kind each likely has, as proposed. A formula the checker finds no kind for
    is printed as a comment, to be classified by hand."""
    content = Content(root)
    _, unclassified, stale = content.matched()
    _, unclassified, _ = follow_moves(unclassified, stale)
    wanted = {Path(f).resolve() for f in files}
    for formula in unclassified:
        if (content.content / formula.file).resolve() in wanted:
            kind, detail = draft_for(content, formula)
            if kind is None:
                print(f'# {formula.line}\t{formula.tex}\t?\t{" ".join(detail.split())}: give its domain, model or kind')
            else:
                print(f'{formula.line}\t{formula.tex}\t{kind}\t{detail}')


def fix(root):
    """The bookkeeping of a lesson edited, in one command: rows follow their
    formulas to their new lines, the record drops the faults of formulas no
    longer in their text, the list of unchecked formulas is rewritten and the
    formulas are typeset again."""
    renumber(root)
    record = Path(root, RECORD)
    if record.exists():
        lines = record.read_text(encoding='utf-8').split('\n')
        present = on_page(Content(root))
        kept = [line for line in lines[1:] if line and recorded_here(line, present)]
        record.write_text('\n'.join([lines[0]] + kept) + '\n', encoding='utf-8')
        print(f'{RECORD}: {len(lines) - 2 - len(kept)} faults of formulas no longer in their text dropped')
    write_list(root)
    render = Path(root, 'scripts', 'render-formulas.sh')
    if render.exists():
        subprocess.run([str(render)], check=True)


def renumber(root):
    """Moves the rows whose formula now stands on another line of its text:
    the rows of one formula to its places there, in order, when they are as
    many."""
    content = Content(root)
    _, unclassified, stale = content.matched()
    moved, _, left = follow_moves(unclassified, stale)
    for row in left:
        print(f'{row.table}:{row.number}: ${row.formula}$ is not in {row.file} as often as it has rows: edit by hand')
    edits = defaultdict(dict)
    for _, row, was in moved:
        edits[row.table][row.number] = row.line
        print(f'{row.table}:{row.number}: line {was} → {row.line}')
    for table, lines_of in edits.items():
        path = Path(root, table)
        lines = path.read_text(encoding='utf-8').split('\n')
        for number, line in lines_of.items():
            lines[number - 1] = '\t'.join([str(line)] + lines[number - 1].split('\t')[1:])
        path.write_text('\n'.join(lines), encoding='utf-8')


def cell(text):
    """Text for a cell of a Markdown table, its bars escaped."""
    return text.replace('|', '\\|')


def write_list(root):
    content = Content(root)
    pairs, _, _ = content.matched()
    lines = ['# Formulas the checker does not check', '',
             'Every formula of the lessons, pages and questions is classified in a `.checks` table beside',
             'its text (`content/Form2/Memo1.checks` beside `Memo1.txt`), and `scripts/check-formulas.sh`',
             'checks it by its kind. These few assert something no model of the checker reaches; a',
             'teacher checks them by reading. `scripts/check-formulas.sh --write-list` rewrites this list.', '',
             '| window | pane | line | formula | why not checked |', '|---|---|---|---|---|']
    for formula, row in pairs:
        if row.kind == 'unchecked':
            window = formula.file.split('/')[0].split('.')[0]
            lines.append(f'| {window} «{WINDOWS.get(window, window)}» | {formula.pane} | {formula.line} '
                         f'| ${cell(formula.tex)}$ | {cell(row.detail)} |')
    lines += ['', '## Claims left in words', '',
              'What looks like a claim outside the dollars (a number with a degree sign or a unit, a relation',
              'sign in running text) is written as a formula, or stays in words for the reason given here',
              '(a row of kind `words` in the text\'s table). Options of questions, answer lines of solutions',
              'and descriptions of checked pictures are checked by their own rows and are not listed.', '',
              '| window | pane | line | claim | why it stays in words |', '|---|---|---|---|---|']
    lines += [listed_claim(row) for row in sorted((r for r in content.rows if r.kind == 'words'),
                                                  key=lambda r: (r.file, r.line))]
    Path(root, LIST).parent.mkdir(parents=True, exist_ok=True)
    Path(root, LIST).write_text('\n'.join(lines) + '\n', encoding='utf-8')


def listed_claim(row):
    """A claim left in words as a row of the list in docs/."""
    window = row.file.split('/')[0].split('.')[0]
    return (f'| {window} «{WINDOWS.get(window, window)}» | {Path(row.file).stem} | {row.line} | {cell(row.formula)} '
            f'| {cell(row.detail)} |')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--root', default=Path(__file__).resolve().parents[2])
    parser.add_argument('--draft', nargs='+', metavar='FILE')
    parser.add_argument('--renumber', action='store_true')
    parser.add_argument('--fix', action='store_true',
                        help='renumber the rows, drop the recorded faults of formulas gone, rewrite the list, typeset')
    parser.add_argument('--write-list', action='store_true')
    parser.add_argument('--write-record', action='store_true',
                        help=f'rewrite {RECORD}, the planted faults rejected, which later runs must still reject')
    parser.add_argument('files', nargs='*', metavar='FILE', help='texts to check alone (content/Form2/Memo5.txt)')
    args = parser.parse_args()
    if args.files and (args.draft or args.renumber or args.fix or args.write_list or args.write_record):
        parser.error('FILE checks those texts alone; --draft takes its own, and the others work on all the content')
    if args.draft:
        draft(args.root, args.draft)
    elif args.renumber:
        renumber(args.root)
    elif args.fix:
        fix(args.root)
    elif args.write_list:
        write_list(args.root)
    else:
        try:
            only = selected_files(args.root, args.files) if args.files else None
        except ValueError as error:
            parser.error(str(error))
        sys.exit(run(args.root, record=True if args.write_record else None, only=only))


if __name__ == '__main__':
    main()
