#!/usr/bin/env python3
"""Copies the program's content with every text ten times over, for the
benchmarks: each lesson, page and worked solution repeats its text (a
solution keeps its one lesson line first), so every formula and figure it
uses still has its rendering.

    bench/tenfold-content.py SOURCE DESTINATION   (DESTINATION ends in content)
"""
import shutil
import sys
from pathlib import Path

source, destination = Path(sys.argv[1]), Path(sys.argv[2])
if destination.name != 'content':
    sys.exit('the copy must be a folder named content')
shutil.rmtree(destination, ignore_errors=True)
shutil.copytree(source, destination)
for text in destination.rglob('*.txt'):
    lines = text.read_text(encoding='utf-8').splitlines(keepends=True)
    head = lines[:1] if lines and lines[0].startswith('Урок: ') else []
    body = lines[len(head):]
    if body and not body[-1].endswith('\n'):
        body[-1] += '\n'
    text.write_text(''.join(head + body * 10), encoding='utf-8')
