/*
 * Binds the label, memo and ten images of a window that registers no handlers.
 */
#include "reference/Unit5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : TForm("Form5")
{
    BIND(Label1);
    BIND(Memo1);
    BIND(Image1);
    BIND(Image2);
    BIND(Image3);
    BIND(Image4);
    BIND(Image5);
    BIND(Image6);
    BIND(Image7);
    BIND(Image8);
    BIND(Image9);
    BIND(Image10);
}
