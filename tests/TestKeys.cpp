/*
 * Lists each test's questions in the order of its key, since CountCorrect pairs them by index:
 * RadioGroup2 of Form7 goes with kAlgebraKey[1]. Form7 and Form8 must exist before these calls.
 */
#include "tests/TestKeys.h"

#include "tests/Unit7.h"
#include "tests/Unit8.h"

std::vector<TRadioGroup*> AlgebraQuestions()
{
    return {Form7->RadioGroup1, Form7->RadioGroup2, Form7->RadioGroup3, Form7->RadioGroup4, Form7->RadioGroup5,
            Form7->RadioGroup6, Form7->RadioGroup7, Form7->RadioGroup8, Form7->RadioGroup9, Form7->RadioGroup10};
}

std::vector<TRadioGroup*> GeometryQuestions()
{
    return {Form8->RadioGroup1, Form8->RadioGroup2, Form8->RadioGroup3, Form8->RadioGroup4,
            Form8->RadioGroup5, Form8->RadioGroup6, Form8->RadioGroup7, Form8->RadioGroup8};
}
