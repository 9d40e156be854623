/*
 * Binds the controls of a window that registers no handlers.
 */
#include "reference/Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm("Form4")
{
    BIND(Label1);
    BIND(Memo1);
    BIND(Image1);
}
