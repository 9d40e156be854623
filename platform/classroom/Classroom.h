#pragma once

#include <vector>

class TRadioGroup;

// What the window units ask of the teaching features built on the windows.

// Makes F11 show a lesson window's lessons or a test's questions large on the
// whole screen, laid out anew for a projector.
void InstallClassroom();

// Under each question of a graded test (key[i] is the right option of
// questions[i]): right or wrong, and how it is solved.
void ShowReview(const std::vector<TRadioGroup*>& questions, const std::vector<int>& key);
