// The linear form of a formula, in Unicode: what copying a lesson gives and
// what a screen reader reads ("x²", "aₙ = a₁·qⁿ⁻¹", "(−b ± √D)/(2a)").
// It walks the MathML tree that MathJax's TeX input makes of the source, so
// the typeset and the linear form come from one reading of it.

const SUPERSCRIPTS = {
  '0': '⁰', '1': '¹', '2': '²', '3': '³', '4': '⁴', '5': '⁵', '6': '⁶', '7': '⁷', '8': '⁸', '9': '⁹',
  '+': '⁺', '−': '⁻', '=': '⁼', '(': '⁽', ')': '⁾', 'n': 'ⁿ', 'i': 'ⁱ', 'k': 'ᵏ', 'x': 'ˣ', 'm': 'ᵐ',
  'a': 'ᵃ', 'b': 'ᵇ', 'c': 'ᶜ', 'd': 'ᵈ', 'e': 'ᵉ', 'p': 'ᵖ', 't': 'ᵗ', 'r': 'ʳ', 's': 'ˢ', 'y': 'ʸ',
  '∘': '°', '°': '°',
};
const SUBSCRIPTS = {
  '0': '₀', '1': '₁', '2': '₂', '3': '₃', '4': '₄', '5': '₅', '6': '₆', '7': '₇', '8': '₈', '9': '₉',
  '+': '₊', '−': '₋', '=': '₌', '(': '₍', ')': '₎', 'a': 'ₐ', 'e': 'ₑ', 'h': 'ₕ', 'i': 'ᵢ', 'j': 'ⱼ',
  'k': 'ₖ', 'l': 'ₗ', 'm': 'ₘ', 'n': 'ₙ', 'o': 'ₒ', 'p': 'ₚ', 'r': 'ᵣ', 's': 'ₛ', 't': 'ₜ', 'u': 'ᵤ',
  'v': 'ᵥ', 'x': 'ₓ', ',': ',',
};
const DOUBLE_STRUCK = {R: 'ℝ', N: 'ℕ', Z: 'ℤ', Q: 'ℚ', C: 'ℂ'};
// Operator characters MathJax uses, as a reader expects them.
const OPERATOR_TEXT = {'⋅': '·', '∗': '*', '⋯': '…', '\u2061': '', '\u2062': '', '\u2063': ''};
const SPACED = new Set(['=', '+', '−', '±', '∓', '<', '>', '≤', '≥', '≠', '≈', '⇒', '⇔', '→', '∈', '∉', '⊂',
  '∪', '∩', '×', ':', '≡', '∼', '≅', '∥', '⊥', '⟹', '⟺', '÷']);
const SIGNS = new Set(['+', '−', '±', '∓']);
const TEXCLASS_OPEN = 4;

// Maps every character, or gives null when one has no such form.
function mapAll(text, table) {
  let out = '';
  for (const ch of text) {
    if (!(ch in table)) return null;
    out += table[ch];
  }
  return out;
}

function isAtom(text) {
  return /^[0-9]+([.,][0-9]+)?$/.test(text) ||
    /^[\p{L}][⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻ⁿⁱᵏˣᵐᵃᵇᶜᵈᵉᵖᵗʳˢʸ°₀-₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ′″,]*$/u.test(text) ||
    /^√?[\p{L}0-9]$/u.test(text) || isBracketed(text);
}

// "(…)" whose opening bracket closes only at the end.
function isBracketed(text) {
  if (!text.startsWith('(') || !text.endsWith(')')) return false;
  let depth = 0;
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === '(') ++depth;
    if (text[i] === ')' && --depth === 0 && i !== text.length - 1) return false;
  }
  return true;
}

// A binomial coefficient is a fraction without a bar.
function isBinomial(node) {
  const thickness = node.attributes.get('linethickness');
  return thickness === 0 || thickness === '0' || thickness === '0pt';
}

// The one node inside groups of one.
function unwrap(node) {
  while (node && ['TeXAtom', 'inferredMrow', 'mrow'].includes(node.kind) && node.childNodes.length === 1)
    node = node.childNodes[0];
  return node;
}

const isInfinity = (node) => Boolean(node) && node.kind === 'mi' && node.getText() === '∞';

// lim, ∑, sin²: the base of a script that takes an argument after it.
function isOperatorLike(node) {
  node = unwrap(node);
  if (!['munder', 'munderover', 'msup', 'msub', 'msubsup'].includes(node.kind)) return false;
  const base = unwrap(node.childNodes[0]);
  if (!base || !base.isToken) return false;
  const text = base.getText();
  return (base.kind === 'mi' && text.length > 1) || (base.kind === 'mo' && (text.length > 1 || /^[∑∏∫⋃⋂]$/.test(text)));
}

const SCRIPT_CHARS = '⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻ⁿⁱᵏˣᵐᵃᵇᶜᵈᵉᵖᵗʳˢʸ°₀₁₂₃₄₅₆₇₈₉₊₋₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ′″';
const FUNCTIONS = 'sin|cos|tg|cotg|ln|lg|log|arcsin|arccos|arctg|arccotg|f|g|h';

// The text with each bracketed group, brackets and all, as one □.
function topLevel(text) {
  let out = '';
  let depth = 0;
  for (const ch of text) {
    if (ch === '(') {
      if (depth++ === 0) out += '□';
    } else if (ch === ')') {
      --depth;
    } else if (depth === 0) {
      out += ch;
    }
  }
  return out;
}

// A denominator that needs no brackets: one number, letter, function value
// ("cos(t)", "f(x)", "(g(x))²") or root.
function isSingleFactor(text) {
  const top = topLevel(text);
  const scripts = `[${SCRIPT_CHARS}]*`;
  return isAtom(text) || /^[0-9]+!$/.test(top) ||
    new RegExp(`^(?:(?:${FUNCTIONS})${scripts}□|□|√□|√[\\p{L}0-9])${scripts}$`, 'u').test(top);
}

const wrap = (text) => (isAtom(text) ? text : `(${text})`);

// An index inside a power ("x₁^(n₁)") is raised with it: "x₁ⁿ¹", as plain
// text writes the multinomial formula's powers.
const LOWERED = Object.fromEntries(Object.entries(SUBSCRIPTS).map(([plain, lowered]) => [lowered, plain]));
const raise = (text) => [...text].map((ch) => LOWERED[ch] || ch).join('');

function script(base, text, table, mark) {
  if (/^[′″‴]+$/.test(text)) return base + text;
  const mapped = mapAll(table === SUPERSCRIPTS ? raise(text) : text, table);
  if (mapped !== null) return base + mapped;
  return base + mark + (isBracketed(text) ? text : `(${text})`);
}

class Linearizer {
  constructor() {
    this.tokens = [];
  }

  // Pieces of an operand row: a list of {text, kind}; kind is 'operand',
  // 'op' (a binary operator or relation), 'open', 'close', 'punct', 'fn'.
  row(nodes) {
    const parts = [];
    nodes.forEach((node, i) => {
      if (!node) return;
      const kind = node.kind;
      if (kind === 'mo') {
        let text = node.getText();
        text = text in OPERATOR_TEXT ? OPERATOR_TEXT[text] : text;
        if (text === '') return;
        const previous = parts.length ? parts[parts.length - 1].kind : 'start';
        if (node.texClass === TEXCLASS_OPEN || '([{|'.includes(text) && node.texClass !== 5) {
          parts.push({text, kind: 'open'});
        } else if (node.texClass === 5) {
          parts.push({text, kind: 'close'});
        } else if (node.texClass === 6 || text === ',' || text === ';') {
          parts.push({text, kind: 'punct'});
        } else if (SPACED.has(text) && !['start', 'op', 'open', 'punct'].includes(previous)) {
          parts.push({text, kind: 'op'});
        } else if (SPACED.has(text) && (!SIGNS.has(text) || (text === '+' && previous === 'start' &&
            !isInfinity(nodes[i + 1])))) {
          // A step that goes on from the line before: "= 1 + 3a²"; but "+∞" is one sign.
          parts.push({text: `${text} `, kind: 'unary'});
        } else {
          parts.push({text, kind: 'unary'});
        }
      } else if (kind === 'mi' && node.getText().length > 1) {
        parts.push({text: node.getText(), kind: 'fn'});
      } else if (isOperatorLike(node)) {
        parts.push({text: this.node(node), kind: 'fn'});
      } else if (kind === 'mfrac' && !isBinomial(node)) {
        parts.push({text: this.node(node), kind: 'frac'});
      } else if (kind === 'mspace') {
        parts.push({text: ' ', kind: 'space'});
      } else {
        const text = this.node(node);
        if (text !== '') parts.push({text, kind: 'operand'});
      }
    });
    const juxtaposed = (part) => part && ['operand', 'frac', 'fn', 'open'].includes(part.kind);
    let out = '';
    parts.forEach((part, i) => {
      const previous = parts[i - 1];
      const next = parts[i + 1];
      if (part.kind === 'op') out += ` ${part.text} `;
      else if (part.kind === 'punct') out += part.text + (next && next.kind !== 'close' ? ' ' : '');
      else if (part.kind === 'fn') {
        const before = previous && ['operand', 'frac', 'close'].includes(previous.kind) ? ' ' : '';
        out += before + part.text + (next && ['operand', 'frac', 'fn'].includes(next.kind) ? ' ' : '');
      } else if (part.kind === 'frac') {
        // "(4/3)πr³": a fraction next to a factor is bracketed.
        const times = (part) => part && part.kind === 'unary' && part.text === '·';
        const factor = juxtaposed(next) || times(next) || times(previous) ||
          (previous && ['operand', 'frac', 'close', 'fn'].includes(previous.kind));
        out += factor && !isBracketed(part.text) ? `(${part.text})` : part.text;
      } else out += part.text;
    });
    // A system's brace opens with \left\{ and closes with nothing.
    if ((out.match(/\{/g) || []).length > (out.match(/\}/g) || []).length) out += '}';
    return out.replace(/ {2,}/g, ' ').trim();
  }

  children(node) {
    return (node.childNodes || []).filter(Boolean);
  }

  node(node) {
    const kids = this.children(node);
    switch (node.kind) {
      case 'mi': {
        const text = node.getText();
        const variant = node.attributes.get('mathvariant');
        if (variant === 'double-struck' && text in DOUBLE_STRUCK) return DOUBLE_STRUCK[text];
        return text;
      }
      case 'mn':
      case 'mtext':
        return node.getText();
      case 'mo': {
        const text = node.getText();
        return text in OPERATOR_TEXT ? OPERATOR_TEXT[text] : text;
      }
      case 'mspace':
        return ' ';
      case 'msup':
        return script(this.node(kids[0]), this.inner(node.childNodes[node.sup]), SUPERSCRIPTS, '^');
      case 'msub':
        return script(this.node(kids[0]), this.inner(node.childNodes[node.sub]), SUBSCRIPTS, '_');
      case 'msubsup': {
        const base = script(this.node(kids[0]), this.inner(node.childNodes[node.sub]), SUBSCRIPTS, '_');
        return script(base, this.inner(node.childNodes[node.sup]), SUPERSCRIPTS, '^');
      }
      case 'munder':
        return `${this.node(kids[0])}_(${this.inner(node.childNodes[node.under])})`;
      case 'mover':
        return this.node(kids[0]);
      case 'munderover':
        return script(`${this.node(kids[0])}_(${this.inner(node.childNodes[node.under])})`,
          this.inner(node.childNodes[node.over]), SUPERSCRIPTS, '^');
      case 'mfrac': {
        if (isBinomial(node)) {
          return script(script('C', this.inner(node.childNodes[0]), SUBSCRIPTS, '_'),
            this.inner(node.childNodes[1]), SUPERSCRIPTS, '^');
        }
        // A numerator that is one product reads right unbracketed ("abc/(4R)"), but not one with
        // factors left out ("(n(n − 1)…(n − k + 1))/k!");
        // a denominator that is one is bracketed ("(−b ± √D)/(2a)").
        const numerator = this.node(kids[0]);
        const denominator = this.node(kids[1]);
        return `${/[ /…]/.test(topLevel(numerator)) ? `(${numerator})` : numerator}/` +
          (isSingleFactor(denominator) ? denominator : `(${denominator})`);
      }
      case 'msqrt':
        return `√${wrap(this.row(this.flatten(kids)))}`;
      case 'mroot': {
        const index = this.node(kids[1]);
        const sign = {'3': '∛', '4': '∜'}[index] || `${mapAll(index, SUPERSCRIPTS) || index}√`;
        return sign + wrap(this.node(kids[0]));
      }
      case 'mtable':
        return kids.map((row) => this.node(row)).join('; ');
      case 'mtr':
      case 'mlabeledtr':
        return kids.map((cell) => this.node(cell)).join(' ').trim();
      default:
        return this.row(this.flatten(kids));
    }
  }

  // A script or limit, read on its own and set close: "qⁿ⁻¹", "_(n→∞)".
  inner(node) {
    return node ? this.node(node).replace(/ /g, '') : '';
  }

  // Inferred rows and plain groups take part in their parent's row, so that
  // an operator's spacing depends on its real neighbours.
  flatten(nodes) {
    const out = [];
    for (const node of nodes) {
      const kids = node ? this.children(node) : [];
      if (node && node.kind === 'mrow' && kids.length === 3 && kids[1].kind === 'mfrac' && isBinomial(kids[1])) {
        // Cₙᵏ already says what the brackets around a binomial coefficient say.
        out.push(kids[1]);
      } else if (node && (node.kind === 'inferredMrow' || node.kind === 'mrow' || node.kind === 'mstyle') &&
          !node.isEmbellished) {
        out.push(...this.flatten(this.children(node)));
      } else if (node) {
        out.push(node);
      }
    }
    return out;
  }
}

function linearForm(math) {
  return new Linearizer().node(math).replace(/ {2,}/g, ' ').trim();
}

module.exports = {linearForm};
