#!/usr/bin/python3
"""Walks the program as a screen reader sees it, through AT-SPI: reads names,
roles, texts and states, and presses buttons and options through the
accessibility interface alone. Takes the Algebra test in full, has it graded,
reads the result, and looks at every window's pictures, fields and panes."""
import subprocess
import sys
import time

import pyatspi

failures = 0


def check(what, condition):
    global failures
    print(("ok: " if condition else "not ok: ") + what)
    if not condition:
        failures += 1


def wait(find, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "matematika":
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node, role=None):
    found = []
    for child in node:
        if child is None:
            continue
        if role is None or child.getRoleName() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def window(app, title):
    """The window with this title, once it is on screen."""
    return wait(lambda: next((w for w in app if w.name == title and showing(w)), None))


def named(node, role, name):
    return next((n for n in descendants(node, role) if n.name == name), None)


def act(node, action):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            return actions.doAction(i)
    raise RuntimeError(f"{node.name} has no action {action}")


def text(node):
    contents = node.queryText()
    return contents.getText(0, contents.characterCount)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


app = wait(application)
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)

main = window(app, "Математика")
check("the main window is a frame", main is not None and main.getRoleName() == "frame")
buttons = [b.name for b in descendants(main, "push button")]
check("nine buttons, named", buttons == ["Алгебра", "Геометрия", "Тригонометрия", "Стереометрия", "Биноми",
                                          "Тест Алгебра", "Тест геометрия", "Оценки", "Изход"])

# The Algebra test: every question a group named by its question, four
# options each; each answered through the accessibility interface.
act(named(main, "push button", "Тест Алгебра"), "Press")
test = window(app, "Тест алгебра")
check("the Algebra test opens", test is not None)
questions = [q for q in descendants(test, "panel") if len(descendants(q, "radio button")) == 4]
check("ten questions", len(questions) == 10)
check("the first question reads as stored",
      questions[0].name == "Стойността на израза 15,987 + 82,713 е равна на: ")
solutions = [1, 3, 1, 0, 2, 1, 0, 2, 1, 1]
for question, solution in zip(questions, solutions):
    options = descendants(question, "radio button")
    act(options[solution], "Toggle")
for question, solution in zip(questions, solutions):
    states = [checked(option) for option in descendants(question, "radio button")]
    check(f"chosen: {question.name[:30]}", states == [i == solution for i in range(4)])
menu = [item.name for item in descendants(test, "menu item")]
check("the menu items are there", menu == ["iz4isti", "zatvori", "test geometriq"])

# Grading, read back from the fields.
act(named(main, "push button", "Оценки"), "Press")
grades = window(app, "Form9")
check("the grades window opens", grades is not None)
act(named(grades, "push button", "Оценка:Тест алгебра"), "Press")
count = wait(lambda: (lambda f: f if f and text(f) else None)(
    next((f for f in descendants(grades) if f.name == "Вярни отговори, тест по алгебра"), None)))
check("the count field reads 10verni otgovora", count is not None and text(count) == "10verni otgovora")
grade = next((f for f in descendants(grades) if f.name == "Оценка, тест по алгебра"), None)
check("the grade field reads 6", grade is not None and text(grade) == "6")
check("the labels are read", [l.name for l in descendants(grades, "label")] == ["Вярни", "Оценка", "Вярни", "Оценка"])

# "iz4isti" through the menu clears the test.
act(named(grades, "push button", "Тест алгебра"), "Press")
test = window(app, "Тест алгебра")
act(next(item for item in descendants(test, "menu item") if item.name == "iz4isti"), "Press")
time.sleep(0.3)
check("iz4isti clears every answer", not any(checked(o) for o in descendants(test, "radio button")))

# Pictures are described; panes are named by their heading and read out.
act(named(main, "push button", "Тест геометрия"), "Press")
geometry_test = window(app, "Тест геометрия")
pictures = descendants(geometry_test, "image")
check("seven described pictures on the Geometry test",
      len(pictures) == 7 and all(len(p.name) > 10 for p in pictures))
act(named(main, "push button", "Алгебра"), "Press")
algebra = window(app, "Алгебра")
act(named(algebra, "radio button", "Производни"), "Toggle")
pane = wait(lambda: next((p for p in descendants(algebra, "text") if showing(p)), None))
check("the chosen topic's pane is named by its heading",
      pane is not None and pane.name == "Формули за първата производна на функция")
check("and reads its lesson, formulas in their linear form", pane is not None and "y = C ⇒ y′ = 0" in text(pane))
for title, count in (("Геометрия", 6), ("Тригонометрия", 1), ("Стереометрия", 10), ("Биноми", 5)):
    act(named(main, "push button", title), "Press")
    page = window(app, title)
    pictures = descendants(page, "image")
    check(f"{title}: {count} described pictures", len(pictures) == count and all(p.name for p in pictures))

# The keyboard alone: Tab to a button, Space to press it, Space and arrow keys
# to answer, Tab to the next question, Alt to the menu bar and Enter on an
# item.
def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.3)


def answers(window_node):
    return [[checked(o) for o in descendants(q, "radio button")]
            for q in descendants(window_node, "panel") if len(descendants(q, "radio button")) == 4]


subprocess.run(["xdotool", "search", "--name", "^Математика$", "windowactivate", "--sync"], check=True)
act(named(main, "push button", "Алгебра"), "SetFocus")
keys(*["Tab"] * 5, "space")
test = window(app, "Тест алгебра")
check("Tab and Space open the Algebra test", test is not None)
# The window gives the focus back to the option last chosen in it (the second
# of question 1, toggled above): Space answers it, Right the one below.
first_options = descendants(next(q for q in descendants(test, "panel") if len(descendants(q, "radio button")) == 4),
                            "radio button")
check("question 1's option chosen last has the focus",
      [o.getState().contains(pyatspi.STATE_FOCUSED) for o in first_options] == [False, True, False, False])
keys("space", "Right", "Tab", "space")
chosen = answers(test)
check("Space and Right answer question 1", chosen[0] == [False, False, True, False])
check("Tab and Space answer question 2", chosen[1] == [True, False, False, False])
keys("alt", "Return")
check("Alt and Enter choose iz4isti", not any(any(a) for a in answers(test)))
keys("alt", "Right", "Right", "Return")
check("Alt, Right, Right, Enter choose test geometriq", window(app, "Тест геометрия") is not None)

act(named(main, "push button", "Изход"), "Press")
print(f"{failures} screen-reader check(s) failed" if failures else "all screen-reader checks passed")
sys.exit(1 if failures else 0)
