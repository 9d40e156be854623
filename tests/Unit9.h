#pragma once

#include "platform/forms/Forms.h"

// The grades window: scores either test and opens either test.
class TForm9 : public TForm {
  public:
    TForm9();

    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
};

extern TForm9* Form9;
