#pragma once

#include "platform/forms/Forms.h"

// The Stereometry page: a title, the lesson and ten drawings of solids.
class TForm5 : public TForm {
  public:
    TForm5();

    Bound<TLabel> Label1;
    Bound<TMemo> Memo1;
    Bound<TImage> Image1;
    Bound<TImage> Image2;
    Bound<TImage> Image3;
    Bound<TImage> Image4;
    Bound<TImage> Image5;
    Bound<TImage> Image6;
    Bound<TImage> Image7;
    Bound<TImage> Image8;
    Bound<TImage> Image9;
    Bound<TImage> Image10;
};

extern TForm5* Form5;
