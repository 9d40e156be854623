#pragma once

#include <functional>
#include <string>
#include <vector>

class TRadioGroup;

// What the window units ask of the teaching features built on the windows.

// Makes F11 show a lesson window's lessons or a test's questions large on the
// whole screen, laid out anew for a projector, and lets the command line put
// a lesson or a test on paper.
void InstallClassroom();

// Under each question of a graded test (key[i] is the right option of
// questions[i]): right or wrong, and how it is solved.
void ShowReview(const std::vector<TRadioGroup*>& questions, const std::vector<int>& key);

// A test that can be put on paper: its name on the command line ("algebra"),
// its title on the paper, its questions in order (asked for only when the
// paper is made) and its key.
void OfferTest(const std::string& name, const std::string& title, std::function<std::vector<TRadioGroup*>()> questions,
               std::vector<int> key);
