/*
 * Scores the two tests on request: each scoring button reads the answers straight from the test's
 * window, compares them with the key, writes the count and grade, then calls ShowReview. The other
 * two buttons open the tests. Nothing is stored between clicks, so every click scores the answers
 * as they stand.
 */
#include "tests/Unit9.h"

#include "app/ShowOnly.h"
#include "platform/classroom/Classroom.h"
#include "tests/Scoring.h"
#include "tests/TestKeys.h"
#include "tests/Unit7.h"
#include "tests/Unit8.h"

TForm9* Form9 = nullptr;

TForm9::TForm9() : TForm("Form9")
{
    BIND(Button1);
    BIND(Button2);
    BIND(Button3);
    BIND(Button4);
    BIND(Label1);
    BIND(Label2);
    BIND(Label3);
    BIND(Label4);
    BIND(Edit1);
    BIND(Edit2);
    BIND(Edit3);
    BIND(Edit4);
    HANDLER(TForm9, Button1Click);
    HANDLER(TForm9, Button2Click);
    HANDLER(TForm9, Button3Click);
    HANDLER(TForm9, Button4Click);
}

void TForm9::Button1Click(TObject*)
{
    const std::optional<int> correct = CountCorrect(AlgebraQuestions(), kAlgebraKey);
    if (!correct) {
        Edit1->SetText(kIncompleteTest);
        Edit2->SetText(""); // no grade may stand beside an unfinished test
        return;
    }
    Edit1->SetText(std::to_string(*correct) + kCorrectAnswers);
    Edit2->SetText(AlgebraGrade(*correct));
    // Reached only with every question answered; an unfinished test returns above, before its key
    // is passed on.
    ShowReview(AlgebraQuestions(), kAlgebraKey);
}

void TForm9::Button2Click(TObject*)
{
    const std::optional<int> correct = CountCorrect(GeometryQuestions(), kGeometryKey);
    if (!correct) {
        Edit3->SetText(kIncompleteTest);
        Edit4->SetText("");
        return;
    }
    Edit3->SetText(std::to_string(*correct) + kCorrectAnswers);
    // The scales differ: 7 correct gives "6" here but "5" in algebra.
    Edit4->SetText(GeometryGrade(*correct));
    ShowReview(GeometryQuestions(), kGeometryKey);
}

void TForm9::Button3Click(TObject*) { ShowOnly(Form7); }

void TForm9::Button4Click(TObject*) { ShowOnly(Form8); }
