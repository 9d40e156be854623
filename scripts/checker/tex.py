"""Reads the TeX the content writes into SymPy: the subset the lessons use.

SymPy's own LaTeX reader needs ANTLR at exactly the version it was built
with, which Debian does not ship beside its python3-sympy; the subset here is
small and a formula outside it is reported, not guessed.

A formula reads as a list of statements (split at \\Rightarrow and
\\Leftrightarrow); a statement is a chain of expressions joined by relations.
"""
import re

import sympy as sp

from geometry import HELPERS


class TexError(ValueError):
    pass


RELATIONS = {'=': '=', '<': '<', '>': '>', r'\le': '<=', r'\leq': '<=', r'\ge': '>=', r'\geq': '>=',
             r'\ne': '!=', r'\neq': '!=', r'\to': 'to', r'\in': 'in'}
CONNECTIVES = {r'\Rightarrow': '=>', r'\Leftrightarrow': '<=>', r'\quad': ';'}
FUNCTIONS = {
    r'\sin': sp.sin, r'\cos': sp.cos, 'tg': sp.tan, 'cotg': sp.cot, r'\arcsin': sp.asin, r'\arccos': sp.acos,
    'arctg': sp.atan, 'arccotg': sp.acot, r'\ln': sp.log, 'lg': lambda v: sp.log(v, 10), r'\lg': lambda v: sp.log(v, 10),
}
GREEK = {r'\alpha': 'alpha', r'\beta': 'beta', r'\gamma': 'gamma', r'\varepsilon': 'varepsilon',
         r'\varphi': 'varphi', r'\delta': 'delta', r'\lambda': 'lambda'}
ANGLE = r'\sphericalangle'
IGNORED = {r'\left', r'\right', r'\,', r'\;', r'\!', r'\displaystyle', r'\limits'}
TOKEN = re.compile(r'\\operatorname\s*\{([A-Za-z]+)\}|\\[A-Za-z]+|\\.|\d+(?:\{,\}\d+)?|\s+|.')


def tokenize(tex):
    """Signs, commands and numbers; \\operatorname{tg} becomes "tg"."""
    tokens = []
    for match in TOKEN.finditer(tex):
        text = match.group(1) or match.group(0)
        if not text.isspace() and text not in IGNORED:
            tokens.append(text)
    return tokens


DOTS = sp.Symbol('DOTS')


class Context:
    """What the classification tells the reader: models of functions and
    sequences, and what \\dots stands for."""

    def __init__(self, functions=None, sequences=None, dots=None, words=()):
        self.functions = {} if functions is None else functions  # name -> (argument symbol, expression)
        self.sequences = {} if sequences is None else sequences  # base letter -> (index symbol, expression)
        self.dots = dots
        # names of more than one letter, as their tokens: AG, GM_a, AH_bH_c, BB'
        self.words = sorted((tokenize(word) for word in words), key=len, reverse=True)


class Reader:
    def __init__(self, tex, context):
        self.tokens = tokenize(tex)
        self.pos = 0
        self.context = context
        self.in_abs = 0

    # -- tokens
    def peek(self, ahead=0):
        index = self.pos + ahead
        return self.tokens[index] if index < len(self.tokens) else None

    def take(self, expected=None):
        token = self.peek()
        if token is None or (expected is not None and token != expected):
            raise TexError(f'expected {expected or "more"} but found {token or "the end"}')
        self.pos += 1
        return token

    def at_end(self):
        return self.pos >= len(self.tokens)

    def raw_group(self):
        """The TeX text of a braced group or of one token, unread."""
        if self.peek() == '{':
            depth, start = 0, self.pos
            while True:
                token = self.take()
                depth += {'{': 1, '}': -1}.get(token, 0)
                if depth == 0:
                    return ''.join(self.tokens[start + 1:self.pos - 1])
        return self.take()

    def group(self):
        if self.peek() == '{':
            self.take('{')
            value = self.expression()
            self.take('}')
            return value
        return self.primary(power=False)

    # -- formula
    def formula(self):
        """[(connective, [expr, relation, expr, …]), …]"""
        statements, connective = [], None
        while True:
            statements.append((connective, self.chain()))
            token = self.peek()
            if token in CONNECTIVES:
                connective = CONNECTIVES[self.take()]
                if self.at_end():
                    break
                continue
            if token == ',' and not self.at_end():
                self.take()
                connective = ','
                if self.peek() in CONNECTIVES:
                    connective = CONNECTIVES[self.take()]
                continue
            if not self.at_end():
                raise TexError(f'cannot read from "{"".join(self.tokens[self.pos:self.pos + 6])}"')
            return statements
        return statements

    def chain(self):
        if self.peek() == r'\begin':
            self.take()
            return [self.cases()]
        if self.peek() == '(':
            # a statement in brackets, "(e = 2{,}71828\ldots)"
            start = self.pos
            try:
                self.take('(')
                inner = self.chain()
                self.take(')')
                if len(inner) > 1 and (self.at_end() or self.peek() in CONNECTIVES):
                    return inner
            except TexError:
                pass
            self.pos = start
        items = [self.expression()]
        while self.peek() in RELATIONS:
            items.append(RELATIONS[self.take()])
            items.append(self.expression())
        return items

    def expression(self):
        terms = []
        sign = 1
        if self.peek() in ('+', '-'):
            sign = -1 if self.take() == '-' else 1
        elif self.peek() == r'\pm':
            self.take()
            sign = PM
        first = self.term()
        if not isinstance(first, sp.Expr) and sign == 1:
            return first  # a set, a point, or a condition standing for itself
        terms.append(sign * first)
        while self.peek() in ('+', '-', r'\pm'):
            op = self.take()
            term = self.term()
            terms.append(-term if op == '-' else PM * term if op == r'\pm' else term)
        return sp.Add(*terms)

    def starts_factor(self, token):
        if token is None or token in RELATIONS or token in CONNECTIVES:
            return False
        if token in ('+', '-', r'\pm', ')', '}', ',', ';', ']', r'\cdot', r'\times', ':', r'\}', '&', '\\\\'):
            return False
        if token == '|':
            return not self.in_abs
        return token not in (r'\end',)

    def term(self):
        value = self.factor()
        while True:
            token = self.peek()
            if token in (r'\cdot', r'\times'):
                self.take()
                if self.peek() in (r'\dots', r'\ldots', r'\cdots'):
                    self.take()
                    self.take(r'\cdot')
                    value = value * self.dots_value() * self.factor()
                    continue
                value = value * self.factor()
            elif token == ':':
                self.take()
                value = value / self.factor()
            elif token in ('/',):
                self.take()
                value = value / self.factor()
            elif self.starts_factor(token):
                value = value * self.factor()
            else:
                return value

    def factor(self):
        if self.peek() == '-':
            self.take()
            return -self.factor()
        return self.primary()

    def postfix(self, value, power=True):
        while True:
            token = self.peek()
            if token == '^' and power:
                self.take()
                if self.peek() == r'\circ':
                    self.take()
                    value = value * sp.pi / 180
                elif self.peek() == '{' and self.peek(1) == r'\circ':
                    self.take(), self.take(), self.take('}')
                    value = value * sp.pi / 180
                else:
                    value = value ** self.group()
            elif token == '!':
                self.take()
                value = sp.factorial(value)
            elif token == "'":
                self.take()
                value = derivative(value)
            else:
                return value

    def dots_value(self):
        if self.context.dots is None:
            raise TexError(r'\dots stands for terms the classification does not give')
        return self.context.dots

    def primary(self, power=True):
        token = self.take()
        if re.fullmatch(r'\d+(\{,\}\d+)?', token):
            value = sp.Rational(token.replace('{,}', '.'))
            if self.peek() in (r'\ldots', r'\dots') and '{,}' in token:
                self.take()  # a decimal cut short: every number it begins
                return sp.Interval.Ropen(value, value + sp.Rational(1, 10 ** len(token.split('{,}')[1])))
            return self.postfix(value, power)
        if token in (r'\dots', r'\ldots', r'\cdots'):
            return self.dots_value()
        if token == '(' or token == '[':
            value = self.expression()
            if self.peek() == ',':
                items = [value]
                while self.peek() == ',':
                    self.take()
                    items.append(self.expression())
                self.take(')')
                return sp.Tuple(*items)
            self.take(')' if token == '(' else ']')
            return self.postfix(value, power)
        if token == '{':
            value = self.expression()
            self.take('}')
            return self.postfix(value, power)
        if token == '|':
            self.in_abs += 1
            value = self.expression()
            self.in_abs -= 1
            self.take('|')
            return self.postfix(sp.Abs(value), power)
        # \dfrac: the same fraction, set at full size inside running text
        if token in (r'\frac', r'\dfrac'):
            numerator = self.group()
            return self.postfix(numerator / self.group(), power)
        if token == r'\sqrt':
            degree = 2
            if self.peek() == '[':
                self.take('[')
                degree = self.expression()
                self.take(']')
            return self.postfix(sp.root(self.group(), degree), power)
        if token == r'\binom':
            n = self.group()
            return self.postfix(sp.binomial(n, self.group()), power)
        if token == r'\{':
            items = [self.expression()]
            while self.peek() == ',':
                self.take()
                items.append(self.expression())
            self.take(r'\}')
            return sp.FiniteSet(*items)
        if token == r'\mathbb':
            return {'R': sp.Reals, 'Z': sp.Integers, 'N': sp.Naturals}[self.raw_group()]
        if token == r'\pi':
            return self.postfix(sp.pi, power)
        if token == r'\infty':
            return self.postfix(sp.oo, power)
        if token in FUNCTIONS:
            return self.function(FUNCTIONS[token], power)
        if token in HELPERS:
            self.take('(')
            args = [self.expression()]
            while self.peek() == ',':
                self.take()
                args.append(self.expression())
            self.take(')')
            return self.postfix(HELPERS[token](*args), power)
        if token == r'\lim':
            self.take('_')
            self.take('{')
            variable = self.symbol(self.take())
            self.take(r'\to')
            target = self.expression()
            self.take('}')
            # the index of a sequence runs through whole positive numbers
            return limit(self.term_of_operator(), variable, target)
        if token in (r'\sum', r'\prod'):
            self.take('_')
            self.take('{')
            variable = self.symbol(self.take())
            self.take('=')
            low = self.expression()
            self.take('}')
            self.take('^')
            high = self.group()
            return (sp.Sum if token == r'\sum' else sp.Product)(self.term_of_operator(), (variable, low, high))
        if token == r'\int':
            self.take('_')
            low = self.group()
            self.take('^')
            high = self.group()
            integrand = self.factor()
            while not (self.peek() == 'd' and re.fullmatch('[a-z]', self.peek(1) or '')):
                integrand = integrand * self.factor()
            self.take('d')
            return sp.Integral(integrand, (self.symbol(self.take()), low, high))
        if token in GREEK or re.fullmatch(r'[A-Za-z]', token):
            return self.postfix(self.letter(token), power)
        if token == ANGLE:
            return self.postfix(self.angle(), power)
        raise TexError(f'unknown sign "{token}"')

    def term_of_operator(self):
        """What \\lim or \\sum applies to: the factors that follow it."""
        value = self.factor()
        while self.starts_factor(self.peek()) and self.peek() not in (r'\lim', r'\sum'):
            value = value * self.factor()
        return value

    def cases(self):
        self.raw_group()  # {cases}
        rows = [self.chain()]
        while self.peek() == '\\\\':
            self.take()
            rows.append(self.chain())
        self.take(r'\end')
        self.raw_group()
        return System(rows)

    def function(self, apply, power):
        exponent = None
        if self.peek() == '^':
            self.take()
            exponent = self.group()
        if self.peek() == '(':
            self.take('(')
            argument = self.expression()
            self.take(')')
        else:
            argument = self.factor()
        value = apply(argument)
        if exponent is not None:
            value = value ** exponent
        return self.postfix(value, power)

    def angle(self):
        """\\sphericalangle ABC: the angle is one quantity, named by its sign
        and points, as a model names it."""
        start = self.pos
        while re.fullmatch(r"[A-Z]|'", self.peek() or ''):
            self.take()
            if self.peek() == '_':
                self.take()
                self.raw_group()
        if self.pos == start:
            raise TexError('an angle sign names no angle')
        return sp.Symbol(ANGLE + ''.join(self.tokens[start:self.pos]))

    def symbol(self, token):
        return sp.Symbol(GREEK.get(token, token))

    def letter(self, token):
        name = GREEK.get(token, token)
        if name == 'e' and self.peek() != '_':
            return sp.E  # the lessons use e only for Euler's number
        for word in self.context.words:
            if self.tokens[self.pos - 1:self.pos - 1 + len(word)] == word:
                self.pos += len(word) - 1
                return sp.Symbol(''.join(word))
        if self.peek() == '_':
            self.take()
            sub = self.raw_group()
            if name in self.context.sequences:
                index, model = self.context.sequences[name]
                return model.subs(index, read_expression(sub, self.context))
            name = f'{name}_{sub}' if len(sub) == 1 else f'{name}_{{{sub}}}'
        order = 0
        while self.peek() == "'":
            self.take()
            order += 1
        if name in self.context.functions and self.peek() == '(':
            return self.apply(name, order)
        return sp.Symbol(name + "'" * order)

    def apply(self, name, order):
        variable, model = self.context.functions[name]
        self.take('(')
        argument = self.expression()
        self.take(')')
        value = sp.diff(model, variable, order) if order else model
        return value.subs(variable, argument)


class System:
    """The rows of a \\begin{cases} system, each a chain."""

    def __init__(self, rows):
        self.rows = rows

    def __repr__(self):
        return f'System({self.rows})'


PM = sp.Symbol('PM')  # ±: both signs, the reader's caller takes each


def derivative(value):
    """(E)': the derivative of E by its only variable (x when it has none or
    many). A primed letter, y' or u', is left to the checker, which knows what
    the letter stands for."""
    free = sorted(value.free_symbols - {PM, DOTS}, key=str)
    variable = free[0] if len(free) == 1 else sp.Symbol('x')
    return sp.diff(value, variable)


def limit(term, variable, target):
    # the index of a sequence runs through whole positive numbers
    index = sp.Symbol(variable.name, integer=True, positive=True)
    return sp.Limit(term.xreplace({variable: index}), index, target)


def read(tex, context=None):
    return Reader(tex, context or Context()).formula()


def read_expression(tex, context=None):
    reader = Reader(tex, context or Context())
    value = reader.expression()
    if not reader.at_end():
        raise TexError(f'cannot read "{tex}" as one expression')
    return value
