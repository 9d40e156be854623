#pragma once

#include "platform/forms/Forms.h"

#include <vector>

// The two tests: their questions in order, and the position of each
// question's right option.
inline const std::vector<int> kAlgebraKey = {1, 3, 1, 0, 2, 1, 0, 2, 1, 1};
inline const std::vector<int> kGeometryKey = {3, 1, 2, 2, 0, 3, 2, 0};

std::vector<TRadioGroup*> AlgebraQuestions();
std::vector<TRadioGroup*> GeometryQuestions();
