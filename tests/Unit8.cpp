/*
 * Runs the geometry test window, whose answers stay in its radio groups until Form9 scores them.
 * Its menu clears the answers or closes the window, and a lesson link picks the matching topic in
 * Form3, shows its pane and then switches to that window.
 */
#include "tests/Unit8.h"

#include "app/ShowOnly.h"
#include "reference/TopicChoice.h"
#include "reference/Unit3.h"

#include <initializer_list>

TForm8* Form8 = nullptr;

TForm8::TForm8() : TForm("Form8")
{
    BIND(RadioGroup1);
    BIND(RadioGroup2);
    BIND(RadioGroup3);
    BIND(RadioGroup4);
    BIND(RadioGroup5);
    BIND(RadioGroup6);
    BIND(RadioGroup7);
    BIND(RadioGroup8);
    BIND(Image1);
    BIND(Image2);
    BIND(Image3);
    BIND(Image4);
    BIND(Image5);
    BIND(Image6);
    BIND(Image7);
    BIND(MainMenu1);
    BIND(iz4isti1);
    BIND(zatvori1);
    BIND(testgeometriq1);
    HANDLER(TForm8, iz4isti1Click);
    HANDLER(TForm8, zatvori1Click);
    HANDLER(TForm8, LessonLinkClick);
}

// "test geometriq" on the Geometry test itself has nothing to do.

void TForm8::iz4isti1Click(TObject*)
{
    // Resetting to -1 marks every question unanswered, so CountCorrect returns nothing until all
    // eight are answered again.
    for (TRadioGroup* question : std::initializer_list<TRadioGroup*>{
             RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5, RadioGroup6, RadioGroup7, RadioGroup8})
        question->SetItemIndex(-1);
}

void TForm8::zatvori1Click(TObject*) { Close(); }

// A worked solution's link opens its lesson in the Geometry window.
void TForm8::LessonLinkClick(TObject* Sender)
{
    // The question that sent the event supplies the lesson's caption, which must match an item in
    // Form3's list for the choice to change.
    ChooseTopic(Form3->RadioGroup1, static_cast<TRadioGroup*>(Sender)->Lesson());
    Form3->RadioGroup1Click(Form3->RadioGroup1);
    ShowOnly(Form3);
}
