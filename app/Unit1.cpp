/*
 * Connects the main window's buttons to what they do. The constructor binds the nine buttons and
 * registers their nine click handlers; eight handlers then pass a content window to ShowOnly,
 * while the last closes this window.
 */
#include "app/Unit1.h"

#include "app/ShowOnly.h"
#include "reference/Unit2.h"
#include "reference/Unit3.h"
#include "reference/Unit4.h"
#include "reference/Unit5.h"
#include "reference/Unit6.h"
#include "tests/Unit7.h"
#include "tests/Unit8.h"
#include "tests/Unit9.h"

// Null until CreateProgramForms creates the window.
TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm("Form1")
{
    BIND(Button1);
    BIND(Button2);
    BIND(Button3);
    BIND(Button4);
    BIND(Button5);
    BIND(Button6);
    BIND(Button7);
    BIND(Button8);
    BIND(Button9);
    HANDLER(TForm1, Button1Click);
    HANDLER(TForm1, Button2Click);
    HANDLER(TForm1, Button3Click);
    HANDLER(TForm1, Button4Click);
    HANDLER(TForm1, Button5Click);
    HANDLER(TForm1, Button6Click);
    HANDLER(TForm1, Button7Click);
    HANDLER(TForm1, Button8Click);
    HANDLER(TForm1, Button9Click);
}

// Button numbers run one behind form numbers: Button1 opens Form2, and so on up to Button8, which
// opens Form9.
void TForm1::Button1Click(TObject*) { ShowOnly(Form2); }
void TForm1::Button2Click(TObject*) { ShowOnly(Form3); }
void TForm1::Button3Click(TObject*) { ShowOnly(Form4); }
void TForm1::Button4Click(TObject*) { ShowOnly(Form5); }
void TForm1::Button5Click(TObject*) { ShowOnly(Form6); }
void TForm1::Button6Click(TObject*) { ShowOnly(Form7); }
void TForm1::Button7Click(TObject*) { ShowOnly(Form8); }
void TForm1::Button8Click(TObject*) { ShowOnly(Form9); }
void TForm1::Button9Click(TObject*) { Close(); }
