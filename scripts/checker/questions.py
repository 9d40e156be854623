"""Checks a test question: the option its key marks meets the question's
condition, and every other option does not."""
import json
import re
from pathlib import Path

import sympy as sp

import tex
from sources import PATTERN
from verify import Detail, Failure, Values, chain_holds, sampler, free_of, X

OPTION = sp.Symbol('o')  # an option's value, in a question's condition

# The program's own answer keys, where the scoring reads them.
KEYS = {'Form7.json': 'kAlgebraKey', 'Form8.json': 'kGeometryKey'}
UNITS = re.compile(r'\s*(см2|см²|см|км\.?|лв\.?|л\.?)\s*$')


def answer_keys(root, definition):
    """The key as the program's tests define it, in whichever of their
    sources (tests/*.h, tests/*.cpp) that is."""
    for source in sorted((Path(root) / 'tests').glob('*.[hc]*')):
        found = re.search(KEYS[definition] + r'\s*=\s*\{([^}]*)\}', source.read_text(encoding='utf-8'))
        if found:
            return [int(k) for k in found.group(1).split(',')]
    raise Failure(f'the answer key {KEYS[definition]} is defined in no source of tests/')


def radio_groups(path):
    return {c['name']: c for c in json.loads(Path(path).read_text(encoding='utf-8'))['controls']
            if c.get('kind') == 'TRadioGroup'}


def option_value(text):
    """An option as a number or expression, "8 и $\\frac{1}{10}$" as 8 + 1/10;
    None for an option in words ("няма такова решение")."""
    formulas = [a or b for a, b in PATTERN.findall(text)]
    mixed = re.fullmatch(r'\s*(-?\d+)\s+и\s+\$([^$]+)\$\s*', text)
    if mixed:
        return sp.Integer(mixed.group(1)) + tex.read_expression(mixed.group(2))
    if len(formulas) == 1:
        return tex.read_expression(formulas[0])
    plain = UNITS.sub('', text.strip())
    degrees = plain.endswith('°')
    plain = plain.rstrip('°').strip()
    mixed = re.fullmatch(r'(-?\d+)\s+и\s+(\d+)/(\d+)', plain)
    if mixed:
        value = sp.Integer(mixed.group(1)) + sp.Rational(int(mixed.group(2)), int(mixed.group(3)))
    elif re.fullmatch(r'-?\d+/\d+', plain):
        value = sp.Rational(plain)
    elif re.fullmatch(r'-?\d+(,\d+)?', plain):
        value = sp.Rational(plain.replace(',', '.'))
    elif re.search(r'\d', plain):
        value = tex.read_expression(re.sub(r'E(\d)', r'^\1', plain))
    else:
        return None
    return value * sp.pi / 180 if degrees else value


def caption_formulas(caption):
    """F_1, F_2 …: the caption's formulas, for the condition to refer to."""
    models = {}
    for index, (a, b) in enumerate(PATTERN.findall(caption), 1):
        statements = tex.read(a or b)
        chain = statements[0][1]
        value = chain[0] if len(chain) == 1 else {'=': sp.Eq, '<': sp.Lt, '>': sp.Gt, '<=': sp.Le,
                                                  '>=': sp.Ge}[chain[1]](chain[0], chain[2])
        models[f'F_{index}'] = (X, value)
    return models


def meets(value, detail, values):
    """Whether an option's value meets every condition, at every point of
    the other letters' domain."""
    if value is None:
        return False
    conditions = [[values.compose(s).xreplace({OPTION: value}) if isinstance(s, sp.Basic) else s for s in chain]
                  if not isinstance(chain[0], tuple) else
                  [('not', [values.compose(s).xreplace({OPTION: value}) if isinstance(s, sp.Basic) else s
                            for s in chain[0][1]])]
                  for chain in detail.equations]
    variables = sorted(free_of([s for c in conditions for s in (c[0][1] if isinstance(c[0], tuple) else c)]),
                       key=str)
    points = list(sampler(str(value), variables, detail, values)) if variables else [{}]
    try:
        return all(chain_holds(c, at) for c in conditions for at in points)
    except (ValueError, TypeError):
        return False


def condition(caption, detail_text):
    """A question's condition on o read, with the caption's formulas as
    F_1, F_2 …"""
    models = caption_formulas(caption)
    detail = Detail(detail_text, models)
    if not detail.equations:
        raise Failure('give the condition an option o must meet: "eq: o = …"')
    values = Values(detail)
    values.defs.update({sp.Symbol(name): model for name, (_, model) in models.items()})
    return detail, values


def check_question(caption, items, key, detail_text):
    """F_1, F_2 … in the condition are the caption's formulas, as functions
    of its x; o is the option's value."""
    detail, values = condition(caption, detail_text)
    for index, item in enumerate(items):
        met = meets(option_value(item), detail, values)
        if index == key and not met:
            raise Failure(f'the keyed option {index} "{item.strip()}" does not meet the condition')
        if index != key and met:
            raise Failure(f'option {index} "{item.strip()}" meets the condition too, not only the keyed {key}')
