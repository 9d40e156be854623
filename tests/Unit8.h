#pragma once

#include "platform/forms/Forms.h"

// The Geometry test: eight questions, seven of them with a drawing.
class TForm8 : public TForm {
  public:
    TForm8();

    TRadioGroup* RadioGroup1;
    TRadioGroup* RadioGroup2;
    TRadioGroup* RadioGroup3;
    TRadioGroup* RadioGroup4;
    TRadioGroup* RadioGroup5;
    TRadioGroup* RadioGroup6;
    TRadioGroup* RadioGroup7;
    TRadioGroup* RadioGroup8;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TImage* Image6;
    TImage* Image7;
    TMainMenu* MainMenu1;
    TMenuItem* iz4isti1;
    TMenuItem* zatvori1;
    TMenuItem* testgeometriq1;

    void iz4isti1Click(TObject* Sender);
    void zatvori1Click(TObject* Sender);
    void LessonLinkClick(TObject* Sender);
};

extern TForm8* Form8;
