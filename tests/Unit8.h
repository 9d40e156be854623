/*
 * Declares the geometry test window, whose radio groups hold the pupil's answers for
 * GeometryQuestions to read through Form8.
 */
#pragma once

#include "platform/forms/Forms.h"

// The Geometry test: eight questions, seven of them with a drawing.
class TForm8 : public TForm {
  public:
    TForm8();

    // RadioGroup1 to RadioGroup8 match entries 0 to 7 of kGeometryKey, so moving a question means
    // moving its key entry too.
    Bound<TRadioGroup> RadioGroup1;
    Bound<TRadioGroup> RadioGroup2;
    Bound<TRadioGroup> RadioGroup3;
    Bound<TRadioGroup> RadioGroup4;
    Bound<TRadioGroup> RadioGroup5;
    Bound<TRadioGroup> RadioGroup6;
    Bound<TRadioGroup> RadioGroup7;
    Bound<TRadioGroup> RadioGroup8;
    Bound<TImage> Image1;
    Bound<TImage> Image2;
    Bound<TImage> Image3;
    Bound<TImage> Image4;
    Bound<TImage> Image5;
    Bound<TImage> Image6;
    Bound<TImage> Image7;
    Bound<TMainMenu> MainMenu1;
    Bound<TMenuItem> iz4isti1;
    Bound<TMenuItem> zatvori1;
    Bound<TMenuItem> testgeometriq1;

    void iz4isti1Click(TObject* Sender);
    void zatvori1Click(TObject* Sender);
    void LessonLinkClick(TObject* Sender);
};

extern TForm8* Form8;
