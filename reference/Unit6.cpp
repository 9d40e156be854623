/*
 * Binds the memo and five images of a handler-free window.
 */
#include "reference/Unit6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : TForm("Form6")
{
    BIND(Memo1);
    BIND(Image1);
    BIND(Image2);
    BIND(Image3);
    BIND(Image4);
    BIND(Image5);
}
