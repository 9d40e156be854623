/*
 * Declares the grades window, where Button1 fills Edit1 and Edit2 for algebra, and Button2 fills
 * Edit3 and Edit4 for geometry, the count or message first and the grade second.
 */
#pragma once

#include "platform/forms/Forms.h"

// The grades window: scores either test and opens either test.
class TForm9 : public TForm {
  public:
    TForm9();

    Bound<TButton> Button1;
    Bound<TButton> Button2;
    Bound<TButton> Button3;
    Bound<TButton> Button4;
    Bound<TLabel> Label1;
    Bound<TLabel> Label2;
    Bound<TLabel> Label3;
    Bound<TLabel> Label4;
    Bound<TEdit> Edit1;
    Bound<TEdit> Edit2;
    Bound<TEdit> Edit3;
    Bound<TEdit> Edit4;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
};

extern TForm9* Form9;
