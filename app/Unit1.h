/*
 * Declares the main window, with a click handler for each button, and the pointer through which
 * other code reaches it.
 */
#pragma once

#include "platform/forms/Forms.h"

// The main window: one button per area of the program, and "Изход".
class TForm1 : public TForm {
  public:
    TForm1();

    // A button added here also needs its BIND line in the constructor, and its handler a HANDLER
    // line.
    Bound<TButton> Button1;
    Bound<TButton> Button2;
    Bound<TButton> Button3;
    Bound<TButton> Button4;
    Bound<TButton> Button5;
    Bound<TButton> Button6;
    Bound<TButton> Button7;
    Bound<TButton> Button8;
    Bound<TButton> Button9;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
};

extern TForm1* Form1;
