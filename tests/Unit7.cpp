/*
 * Runs the algebra test window, whose answers are held in its radio groups and read from there by
 * Form9's scoring. Its menu clears the answers, closes the window or opens Form8, and a lesson
 * link leads to the matching topic in Form2.
 */
#include "tests/Unit7.h"

#include "app/ShowOnly.h"
#include "reference/TopicChoice.h"
#include "reference/Unit2.h"
#include "tests/Unit8.h"

#include <initializer_list>

TForm7* Form7 = nullptr;

TForm7::TForm7() : TForm("Form7")
{
    BIND(RadioGroup1);
    BIND(RadioGroup2);
    BIND(RadioGroup3);
    BIND(RadioGroup4);
    BIND(RadioGroup5);
    BIND(RadioGroup6);
    BIND(RadioGroup7);
    BIND(RadioGroup8);
    BIND(RadioGroup9);
    BIND(RadioGroup10);
    BIND(MainMenu1);
    BIND(iz4isti1);
    BIND(zatvori1);
    BIND(testgeometriq1);
    HANDLER(TForm7, iz4isti1Click);
    HANDLER(TForm7, zatvori1Click);
    HANDLER(TForm7, LessonLinkClick);
    HANDLER(TForm7, testgeometriq1Click);
}

// An index of -1 is what CountCorrect takes as unanswered, so a cleared test gives no grade.
void TForm7::iz4isti1Click(TObject*)
{
    for (TRadioGroup* question :
         std::initializer_list<TRadioGroup*>{RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5,
                                             RadioGroup6, RadioGroup7, RadioGroup8, RadioGroup9, RadioGroup10})
        question->SetItemIndex(-1);
}

void TForm7::zatvori1Click(TObject*) { Close(); }

void TForm7::testgeometriq1Click(TObject*) { ShowOnly(Form8); }

// A worked solution's link opens its lesson in the Algebra window.
void TForm7::LessonLinkClick(TObject* Sender)
{
    // Sender must be the question itself, as the cast is unchecked. An unknown caption leaves the
    // earlier choice in place.
    ChooseTopic(Form2->RadioGroup1, static_cast<TRadioGroup*>(Sender)->Lesson());
    // Shows the pane for the choice even if Form2's menu had hidden it.
    Form2->RadioGroup1Click(Form2->RadioGroup1);
    ShowOnly(Form2);
}
