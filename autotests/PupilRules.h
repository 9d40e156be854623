#pragma once

// What the grades window must show, stated here from the rules of scoring
// rather than taken from the program, so that a wrong key, threshold or text
// in the program shows as a difference.
#include <array>
#include <string>

namespace pupil_rules {

// The position of the option that solves each question.
constexpr std::array<int, 10> kAlgebraSolutions = {1, 3, 1, 0, 2, 1, 0, 2, 1, 1};
constexpr std::array<int, 8> kGeometrySolutions = {3, 1, 2, 2, 0, 3, 2, 0};

inline const std::string kUnfinished = "Ne ste popylnili celiqt test";
inline const std::string kRightAnswers = "verni otgovora";

// Algebra: more than 7 right gives "6", fewer than 4 gives "2", else the count less 2.
inline std::string AlgebraGrade(int right) { return right > 7 ? "6" : right < 4 ? "2" : std::to_string(right - 2); }

// Geometry: more than 7 right gives "6", fewer than 3 gives "2", else the count less 1.
inline std::string GeometryGrade(int right) { return right > 7 ? "6" : right < 3 ? "2" : std::to_string(right - 1); }

// The two texts a scoring writes: the count field's and the grade field's.
// An unfinished test leaves the grade field empty.
template <size_t N>
std::pair<std::string, std::string> Scored(const std::array<int, N>& answers, const std::array<int, N>& solutions,
                                           std::string (*grade)(int))
{
    int right = 0;
    for (size_t i = 0; i < N; ++i) {
        if (answers[i] == -1)
            return {kUnfinished, ""};
        right += answers[i] == solutions[i];
    }
    return {std::to_string(right) + kRightAnswers, grade(right)};
}

} // namespace pupil_rules
