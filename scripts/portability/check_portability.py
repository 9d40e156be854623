"""Checks that what only glibc or Unix has stays out of the Windows build, and
that every source file the Windows build lists exists.

    glibc's own calls: __libc_* and malloc.h's malloc_trim, mallinfo, mallinfo2,
        mallopt, malloc_usable_size (mingw-w64's malloc.h has none of them)
    Unix headers: <unistd.h>, <sys/...>, <dlfcn.h>, <execinfo.h> (Windows has
        none; mingw-w64 fakes a few with a fraction of their calls)

may stand only in a file the Windows build never compiles: one the
CMakeLists.txt files list only where the Windows build does not go (if(UNIX),
if(NOT WIN32), the else() of if(WIN32)), or, if they list it nowhere, a
*Unix.cpp or *Unix.h beside its *Windows twin. Comments and string literals
do not count.

The CMakeLists.txt files are read from the top one down through
add_subdirectory(), as the Windows build sees them: WIN32 true, UNIX false,
CMAKE_SYSTEM_NAME Windows. A condition that hangs on anything else may go
either way, so both builds are taken to enter it. Sources named through other
variables, generated ones and globs are not followed.

    python3 check_portability.py [SOURCE_ROOT]   prints each fault; exits 1 if any
"""
import posixpath
import re
import sys
from dataclasses import dataclass
from pathlib import Path

FOLDERS = ('platform', 'app', 'reference', 'tests', 'autotests', 'bench', 'fuzz')
SOURCES = ('.cpp', '.h')
GLIBC_CALL = re.compile(r'\b(__libc_\w+|malloc_trim|mallinfo2?|mallopt|malloc_usable_size)\b')
UNIX_HEADER = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(<(?:unistd\.h|dlfcn\.h|execinfo\.h|sys/[^>\n]+)>)', re.MULTILINE)
WHERE_ALLOWED = ('only a file the Windows build never compiles may have it: a *Unix.cpp or *Unix.h beside its '
                 '*Windows twin, or a file CMake lists only under if(UNIX)')
# Comments, string and character literals: what they say is not code.
NOT_CODE = re.compile(r'''
    //[^\n]* | /\*.*?\*/
  | R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)"
  | "(?:\\.|[^"\\\n])*"
  | '(?:\\.[^'\n]*|[^'\\\n])'
''', re.VERBOSE | re.DOTALL)

CMAKE_TOKEN = re.compile(r'''
    \#\[(?P<comment_level>=*)\[.*?\](?P=comment_level)\]
  | \#[^\n]*
  | (?P<open>\() | (?P<close>\))
  | (?P<argument> \[(?P<bracket_level>=*)\[.*?\](?P=bracket_level)\]
      | "(?:\\.|[^"\\])*"
      | (?:\\.|[^\s()#"\\])+ )
''', re.VERBOSE | re.DOTALL)
LISTING_COMMANDS = {'add_executable', 'add_library', 'target_sources', 'qt_add_executable', 'qt6_add_executable',
                    'qt_add_library', 'qt6_add_library'}
LISTED_SUFFIXES = ('.cpp', '.h', '.c', '.rc', '.qrc')
SYSTEM_NAME = {'CMAKE_SYSTEM_NAME', '${CMAKE_SYSTEM_NAME}'}
UNARY_TESTS = {'EXISTS', 'COMMAND', 'DEFINED', 'TARGET', 'POLICY', 'TEST', 'IS_DIRECTORY', 'IS_SYMLINK',
               'IS_ABSOLUTE', 'IS_READABLE', 'IS_WRITABLE', 'IS_EXECUTABLE'}
BINARY_TESTS = {'EQUAL', 'LESS', 'LESS_EQUAL', 'GREATER', 'GREATER_EQUAL', 'STREQUAL', 'STRLESS', 'STRLESS_EQUAL',
                'STRGREATER', 'STRGREATER_EQUAL', 'VERSION_EQUAL', 'VERSION_LESS', 'VERSION_LESS_EQUAL',
                'VERSION_GREATER', 'VERSION_GREATER_EQUAL', 'PATH_EQUAL', 'MATCHES', 'IN_LIST', 'IS_NEWER_THAN'}


class Argument(str):
    """A command's argument, with the line it stands on."""

    def __new__(cls, text, line):
        argument = super().__new__(cls, text)
        argument.line = line
        return argument


def cmake_commands(text):
    """Each command of a CMakeLists.txt as (lower-case name, arguments)."""
    name = arguments = None
    depth = read = 0
    line = 1
    for token in CMAKE_TOKEN.finditer(text):
        if not (token['open'] or token['close'] or token['argument']):
            continue
        line += text.count('\n', read, token.start())
        read = token.start()
        if arguments is None:
            if token['open'] and name:
                arguments, depth = [], 1
            else:
                name = token['argument'] and token['argument'].lower()
            continue
        depth += 1 if token['open'] else -1 if token['close'] else 0
        if depth == 0:
            yield name, arguments
            name = arguments = None
        else:
            arguments.append(Argument(token[0], line))


def unquoted(argument):
    return argument[1:-1] if len(argument) > 1 and argument[0] == argument[-1] == '"' else argument


class Condition:
    """What an if() condition comes to in the Windows build: True, False, or None
    when it hangs on more than the platform. CMake's order: parentheses, unary
    and binary tests, NOT, then AND and OR alike from left to right."""

    def __init__(self, words):
        self.words = words
        self.at = 0

    def value(self):
        try:
            result = self.logical()
        except (IndexError, ValueError):  # a condition cut short or out of shape
            return None
        return result if self.at == len(self.words) else None

    def logical(self):
        result = self.negation()
        while self.at < len(self.words) and self.words[self.at] in ('AND', 'OR'):
            operator = self.words[self.at]
            self.at += 1
            right = self.negation()
            if operator == 'AND':
                result = False if False in (result, right) else (True if result and right else None)
            else:
                result = True if True in (result, right) else (False if result is False and right is False else None)
        return result

    def negation(self):
        if self.words[self.at] == 'NOT':
            self.at += 1
            inner = self.negation()
            return None if inner is None else not inner
        return self.test()

    def test(self):
        word = self.words[self.at]
        self.at += 1
        if word == '(':
            inner = self.logical()
            if self.words[self.at] != ')':
                raise ValueError(self.words[self.at])
            self.at += 1
            return inner
        if word in UNARY_TESTS:
            self.at += 1
            return None
        if self.at < len(self.words) and self.words[self.at] in BINARY_TESTS:
            operator, right = self.words[self.at], self.words[self.at + 1]
            self.at += 2
            return system_name_test(word, operator, right)
        return {'WIN32': True, 'UNIX': False}.get(word)


def system_name_test(left, operator, right):
    if operator != 'STREQUAL':
        return None
    for name, other in ((left, right), (right, left)):
        if name in SYSTEM_NAME and '$' not in other:
            return unquoted(other) == 'Windows'
    return None


@dataclass
class Branch:
    """One open if() block: whether the Windows build may reach it, whether an
    earlier branch surely took that build, whether it may enter this branch."""
    outer: bool
    settled: bool
    entered: bool

    def take(self, value):
        self.entered = self.outer and not self.settled and value is not False
        self.settled = self.settled or value is True


def source_path(argument, folder):
    """The path from the source root of a listed source file, or None for a
    generated one or one named through a variable."""
    path = unquoted(argument)
    if not path.endswith(LISTED_SUFFIXES) or path.startswith(('${CMAKE_BINARY_DIR}', '${CMAKE_CURRENT_BINARY_DIR}')):
        return None
    for prefix, base in (('${CMAKE_SOURCE_DIR}/', '.'), ('${CMAKE_CURRENT_SOURCE_DIR}/', folder)):
        if path.startswith(prefix):
            path, folder = path[len(prefix):], base
    if '$' in path or posixpath.isabs(path):
        return None
    return posixpath.normpath(posixpath.join(folder, path))


def read_listing(root, folder, windows, found):
    """Adds (CMakeLists.txt, line, path, whether the Windows build may compile
    it) for each source file listed in FOLDER's CMakeLists.txt and below;
    WINDOWS says whether that build may read the file at all."""
    listing = root / folder / 'CMakeLists.txt'
    if not listing.is_file():
        return
    name = posixpath.normpath(posixpath.join(folder, 'CMakeLists.txt'))
    branches = []
    for command, arguments in cmake_commands(listing.read_text(encoding='utf-8')):
        here = branches[-1].entered if branches else windows
        if command == 'if':
            branches.append(Branch(here, False, False))
            branches[-1].take(Condition(arguments).value())
        elif command == 'elseif' and branches:
            branches[-1].take(Condition(arguments).value())
        elif command == 'else' and branches:
            branches[-1].take(True)
        elif command == 'endif' and branches:
            branches.pop()
        elif command == 'add_subdirectory' and arguments and '$' not in arguments[0]:
            read_listing(root, posixpath.normpath(posixpath.join(folder, unquoted(arguments[0]))), here, found)
        elif command in LISTING_COMMANDS:
            for argument in arguments[1:]:
                path = source_path(argument, folder)
                if path:
                    found.append((name, argument.line, path, here))


def listed_sources(root):
    found = []
    read_listing(Path(root), '.', True, found)
    return found


def has_windows_twin(path):
    unix = re.fullmatch(r'(.+)Unix', path.stem)
    return unix is not None and path.with_name(f'{unix[1]}Windows{path.suffix}').is_file()


def unix_uses(path, relative):
    code = NOT_CODE.sub(lambda match: ' ' + '\n' * match.group().count('\n'), path.read_text(encoding='utf-8'))
    uses = []
    for pattern, what in ((GLIBC_CALL, '"{}" exists only in glibc'), (UNIX_HEADER, '{} is a Unix header')):
        for match in pattern.finditer(code):
            line = code.count('\n', 0, match.start()) + 1
            uses.append((line, f'{relative}:{line}: {what.format(match[1])}; {WHERE_ALLOWED}'))
    return list(dict.fromkeys(problem for _, problem in sorted(uses)))


def problems(root):
    root = Path(root)
    listed = listed_sources(root)
    found = [f'{listing}:{line}: "{path}" is listed for the Windows build but does not exist'
             for listing, line, path, windows in listed if windows and not (root / path).is_file()]
    windows_compiles = {path for _, _, path, windows in listed if windows}
    listed_anywhere = {path for _, _, path, _ in listed}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in SOURCES:
                continue
            relative = path.relative_to(root).as_posix()
            unix_only = (relative not in windows_compiles if relative in listed_anywhere
                         else has_windows_twin(path))
            if not unix_only:
                found.extend(unix_uses(path, relative))
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    found = problems(root)
    for problem in found:
        print(problem)
    if found:
        print(f'{len(found)} portability faults')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
