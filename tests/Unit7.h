/*
 * Declares the algebra test window, whose radio groups are the only record of the pupil's answers.
 * AlgebraQuestions reads them through Form7.
 */
#pragma once

#include "platform/forms/Forms.h"

// The Algebra test: ten questions of four options each.
class TForm7 : public TForm {
  public:
    TForm7();

    // The numbering follows kAlgebraKey: RadioGroup1 is checked against entry 0, RadioGroup10
    // against entry 9.
    Bound<TRadioGroup> RadioGroup1;
    Bound<TRadioGroup> RadioGroup2;
    Bound<TRadioGroup> RadioGroup3;
    Bound<TRadioGroup> RadioGroup4;
    Bound<TRadioGroup> RadioGroup5;
    Bound<TRadioGroup> RadioGroup6;
    Bound<TRadioGroup> RadioGroup7;
    Bound<TRadioGroup> RadioGroup8;
    Bound<TRadioGroup> RadioGroup9;
    Bound<TRadioGroup> RadioGroup10;
    Bound<TMainMenu> MainMenu1;
    Bound<TMenuItem> iz4isti1;
    Bound<TMenuItem> zatvori1;
    Bound<TMenuItem> testgeometriq1;

    void iz4isti1Click(TObject* Sender);
    void zatvori1Click(TObject* Sender);
    void LessonLinkClick(TObject* Sender);
    void testgeometriq1Click(TObject* Sender);
};

extern TForm7* Form7;
