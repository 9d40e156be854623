/*
 * Counts right answers and turns the count into a grade, with separate limits for each test.
 */
#include "tests/Scoring.h"

#include "platform/forms/TRadioGroup.h"

std::optional<int> CountCorrect(const std::vector<TRadioGroup*>& questions, const std::vector<int>& key)
{
    int correct = 0;
    for (size_t i = 0; i < questions.size(); ++i) {
        const int chosen = questions[i]->ItemIndex();
        if (chosen == -1)
            return std::nullopt;
        // A key shorter than the question list makes at() throw std::out_of_range.
        if (chosen == key.at(i))
            ++correct;
    }
    return correct;
}

std::string AlgebraGrade(int correct)
{
    if (correct > 7)
        return "6";
    if (correct < 4)
        return "2";
    // Counts 4 to 7 give "2" to "5".
    return std::to_string(correct - 2);
}

std::string GeometryGrade(int correct)
{
    if (correct > 7)
        return "6";
    if (correct < 3)
        return "2";
    // Counts 3 to 7 give "2" to "6".
    return std::to_string(correct - 1);
}
