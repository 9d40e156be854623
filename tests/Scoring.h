#pragma once

#include <optional>
#include <string>
#include <vector>

class TRadioGroup;

// The pupil's answers compared with a test's key. Reads the questions in
// order and gives nothing if one of them is unanswered.
std::optional<int> CountCorrect(const std::vector<TRadioGroup*>& questions, const std::vector<int>& key);

// Grades "2" to "6" from the count of correct answers, each test by its rule.
std::string AlgebraGrade(int correct);
std::string GeometryGrade(int correct);

inline const std::string kIncompleteTest = "Ne ste popylnili celiqt test";
inline const std::string kCorrectAnswers = "verni otgovora";
