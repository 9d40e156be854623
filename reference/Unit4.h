#pragma once

#include "platform/Forms.h"

// The Trigonometry reference page.
class TForm4 : public TForm {
  public:
    TForm4();
};

extern TForm4* Form4;
