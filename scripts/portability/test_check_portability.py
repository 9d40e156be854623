"""The portability check on a small tree: glibc and Unix calls in files only the
Unix build compiles pass, each one the Windows build would compile is named,
and so is each source it lists that is missing."""
import tempfile
import unittest
from pathlib import Path

from check_portability import Condition, cmake_commands, listed_sources, problems

TREE = {
    'CMakeLists.txt': (
        'add_library(platform STATIC\n'
        '  platform/forms/TForm.cpp\n'
        '  platform/forms/TForm.h)\n'
        'if(WIN32)\n'
        '  target_sources(platform PRIVATE platform/desktop/MemoryInUseWindows.cpp)\n'
        'else()\n'
        '  target_sources(platform PRIVATE ${CMAKE_SOURCE_DIR}/platform/desktop/MemoryInUseUnix.cpp)\n'
        'endif()\n'
        'if(MATEMATIKA_BENCH OR BUILD_TESTING)\n'
        '  add_subdirectory(bench)\n'
        'endif()\n'),
    'bench/CMakeLists.txt': (
        'add_executable(bench_zoom_step zoom_step.cpp)\n'
        '# It counts allocations through glibc\'s own allocator entry points.\n'
        'if(UNIX)\n'
        '  add_executable(bench_decode_pictures ${CMAKE_CURRENT_SOURCE_DIR}/decode_pictures.cpp)\n'
        'endif()\n'),
    'platform/forms/TForm.cpp': '#include "TForm.h"\n',
    'platform/forms/TForm.h': '#pragma once\n',
    'platform/desktop/MemoryInUseWindows.cpp': '#include <windows.h>\n',
    'platform/desktop/MemoryInUseUnix.cpp': '#include <malloc.h>\nvoid release() { malloc_trim(0); }\n',
    'platform/desktop/SingleProgramUnix.h': '#include <sys/socket.h>\n#include <unistd.h>\n',
    'platform/desktop/SingleProgramWindows.h': '#include <windows.h>\n',
    'bench/zoom_step.cpp': '#include "platform/forms/TForm.h"\n',
    'bench/decode_pictures.cpp': 'extern "C" void* __libc_malloc(unsigned long);\n',
}

# (file, planted text, where the report must point, the words it must hold)
PLANTED = [
    ('platform/forms/TForm.cpp', 'void release() { malloc_trim(0); }\n',
     'platform/forms/TForm.cpp:2:', '"malloc_trim" exists only in glibc'),
    ('bench/zoom_step.cpp', 'extern "C" void* __libc_malloc(unsigned long);\n',
     'bench/zoom_step.cpp:2:', '"__libc_malloc" exists only in glibc'),
    ('platform/forms/TForm.cpp', '#include <unistd.h>\n',
     'platform/forms/TForm.cpp:2:', '<unistd.h> is a Unix header'),
    ('platform/forms/TForm.h', '#include <sys/stat.h>\n',
     'platform/forms/TForm.h:2:', '<sys/stat.h> is a Unix header'),
    # A Unix name without a Windows twin says nothing of who compiles it.
    ('platform/desktop/HeapUnix.cpp', 'const auto heap = mallinfo2();\n',
     'platform/desktop/HeapUnix.cpp:1:', '"mallinfo2" exists only in glibc'),
    # A twin that the Windows build lists after all.
    ('CMakeLists.txt', 'target_sources(platform PRIVATE platform/desktop/MemoryInUseUnix.cpp)\n',
     'platform/desktop/MemoryInUseUnix.cpp:2:', '"malloc_trim" exists only in glibc'),
    # Digit separators are not character literals that could hide a call.
    ('platform/forms/TForm.cpp', "int pages = 1'000; void release() { malloc_trim(0); } char c = 'a';\n",
     'platform/forms/TForm.cpp:2:', '"malloc_trim" exists only in glibc'),
    ('CMakeLists.txt', 'target_sources(platform PRIVATE\n  platform/desktop/Zoom.cpp)\n',
     'CMakeLists.txt:13:', '"platform/desktop/Zoom.cpp" is listed for the Windows build but does not exist'),
    ('bench/CMakeLists.txt', 'add_executable(bench_gone gone.cpp)\n',
     'bench/CMakeLists.txt:6:', '"bench/gone.cpp" is listed for the Windows build but does not exist'),
]

# (file, planted text) that names glibc or a missing file without a fault
HARMLESS = [
    ('platform/forms/TForm.cpp', '// malloc_trim(0) would hand freed pages back, but only glibc has it.\n'),
    ('platform/forms/TForm.cpp', '/* #include <unistd.h>\n   __libc_malloc */\n'),
    ('platform/forms/TForm.cpp', 'const char* name = "malloc_trim";\n'),
    ('platform/forms/TForm.cpp', 'const char* raw = R"(say "mallopt")";\n'),
    ('bench/CMakeLists.txt', 'if(NOT WIN32)\n  add_executable(bench_gone gone.cpp)\nendif()\n'),
    ('CMakeLists.txt', '# target_sources(platform PRIVATE platform/desktop/Zoom.cpp)\n'),
]

# (condition, what it comes to in the Windows build; None when it hangs on more)
CONDITIONS = [
    ('WIN32', True),
    ('NOT WIN32', False),
    ('UNIX', False),
    ('UNIX AND NOT APPLE', False),
    ('CMAKE_SYSTEM_NAME STREQUAL "Windows"', True),
    ('${CMAKE_SYSTEM_NAME} STREQUAL Linux', False),
    ('MATEMATIKA_BENCH OR BUILD_TESTING', None),
    ('UNIX OR MATEMATIKA_BENCH', None),
    ('NOT (WIN32 OR MATEMATIKA_BENCH)', False),
    # AND and OR bind alike, from left to right.
    ('WIN32 OR MATEMATIKA_BENCH AND UNIX', False),
    ('DEFINED WIN32', None),
    ('WIN32 AND', None),
]

# (CMakeLists.txt files, the sources the Windows build may compile)
LISTINGS = [
    ({'CMakeLists.txt': 'if(UNIX)\n  add_library(a a.cpp)\nelseif(WIN32)\n  add_library(b b.cpp)\n'
                        'else()\n  add_library(c c.cpp)\nendif()\n'}, {'b.cpp'}),
    ({'CMakeLists.txt': 'if(MATEMATIKA_BENCH)\n  add_library(a a.cpp)\nelse()\n  add_library(b b.cpp)\nendif()\n'},
     {'a.cpp', 'b.cpp'}),
    ({'CMakeLists.txt': 'if(MATEMATIKA_BENCH)\n  if(UNIX)\n    add_library(a a.cpp)\n  endif()\n'
                        '  add_library(b b.cpp)\nendif()\nadd_library(c c.cpp)\n'}, {'b.cpp', 'c.cpp'}),
    ({'CMakeLists.txt': 'if(NOT WIN32)\n  add_subdirectory(unix)\nendif()\nadd_subdirectory(both)\n',
      'unix/CMakeLists.txt': 'add_executable(a a.cpp)\n',
      'both/CMakeLists.txt': 'add_executable(b b.cpp)\n'}, {'both/b.cpp'}),
    ({'CMakeLists.txt': 'add_subdirectory(bench)\n',
      'bench/CMakeLists.txt': 'add_executable(a a.cpp "b.h" ${CMAKE_CURRENT_SOURCE_DIR}/c.rc\n'
                              '  ${CMAKE_SOURCE_DIR}/d.cpp ${CMAKE_BINARY_DIR}/e.rc ${name}.cpp ../f.cpp)\n'
                              '# add_executable(g g.cpp)\n#[[ add_executable(h h.cpp) ]]\n'},
     {'bench/a.cpp', 'bench/b.h', 'bench/c.rc', 'd.cpp', 'f.cpp'}),
]


def write_files(root, files):
    for name, text in files.items():
        path = Path(root) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding='utf-8')


def write_tree(root, planted=None):
    write_files(root, TREE)
    if planted:
        name, text = planted
        path = Path(root) / name
        before = path.read_text(encoding='utf-8') if path.exists() else ''
        path.write_text(before + text, encoding='utf-8')


class PortabilityCheck(unittest.TestCase):
    def test_unix_only_files_pass(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root)
            self.assertEqual(problems(root), [])

    def test_each_planted_fault_is_named(self):
        for name, text, where, words in PLANTED:
            with self.subTest(name=name, text=text), tempfile.TemporaryDirectory() as root:
                write_tree(root, (name, text))
                found = problems(root)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(where), found[0])
                self.assertIn(words, found[0])

    def test_comments_strings_and_unix_only_listings_are_no_fault(self):
        for name, text in HARMLESS:
            with self.subTest(name=name, text=text), tempfile.TemporaryDirectory() as root:
                write_tree(root, (name, text))
                self.assertEqual(problems(root), [])

    def test_conditions_as_the_windows_build_sees_them(self):
        for condition, value in CONDITIONS:
            with self.subTest(condition=condition):
                (_, words), = cmake_commands(f'if({condition})\n')
                self.assertIs(Condition(words).value(), value)

    def test_sources_the_windows_build_may_compile(self):
        for files, expected in LISTINGS:
            with self.subTest(files=files), tempfile.TemporaryDirectory() as root:
                write_files(root, files)
                self.assertEqual({path for _, _, path, windows in listed_sources(root) if windows}, expected)

    def test_this_source_tree_is_portable(self):
        self.assertEqual(problems(Path(__file__).resolve().parents[2]), [])


if __name__ == '__main__':
    unittest.main()
