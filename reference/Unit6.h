#pragma once

#include "platform/forms/Forms.h"

// The Binomials page: the lesson and five typeset formulas.
class TForm6 : public TForm {
  public:
    TForm6();

    Bound<TMemo> Memo1;
    Bound<TImage> Image1;
    Bound<TImage> Image2;
    Bound<TImage> Image3;
    Bound<TImage> Image4;
    Bound<TImage> Image5;
};

extern TForm6* Form6;
