/*
 * Runs the geometry lesson window: a click in the topic list shows the pane at the chosen index,
 * item 0 being Memo1 and item 8 Memo9. Form8's lesson links call the same handler.
 */
#include "reference/Unit3.h"

#include "reference/TopicChoice.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm("Form3")
{
    BIND(RadioGroup1);
    BIND(Memo1);
    BIND(Memo2);
    BIND(Memo3);
    BIND(Memo4);
    BIND(Memo5);
    BIND(Memo6);
    BIND(Memo7);
    BIND(Memo8);
    BIND(Memo9);
    BIND(Image1);
    BIND(Image2);
    BIND(Image3);
    BIND(Image4);
    BIND(Image5);
    BIND(Image6);
    HANDLER(TForm3, RadioGroup1Click);
}

void TForm3::RadioGroup1Click(TObject*)
{
    ShowTopicPane(RadioGroup1, {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7, Memo8, Memo9});
}
