#pragma once

#include "platform/forms/Forms.h"

// The Algebra test: ten questions of four options each.
class TForm7 : public TForm {
  public:
    TForm7();

    TRadioGroup* RadioGroup1;
    TRadioGroup* RadioGroup2;
    TRadioGroup* RadioGroup3;
    TRadioGroup* RadioGroup4;
    TRadioGroup* RadioGroup5;
    TRadioGroup* RadioGroup6;
    TRadioGroup* RadioGroup7;
    TRadioGroup* RadioGroup8;
    TRadioGroup* RadioGroup9;
    TRadioGroup* RadioGroup10;
    TMainMenu* MainMenu1;
    TMenuItem* iz4isti1;
    TMenuItem* zatvori1;
    TMenuItem* testgeometriq1;

    void iz4isti1Click(TObject* Sender);
    void zatvori1Click(TObject* Sender);
    void LessonLinkClick(TObject* Sender);
    void testgeometriq1Click(TObject* Sender);
};

extern TForm7* Form7;
