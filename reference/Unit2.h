#pragma once

#include "platform/Forms.h"

// The Algebra topic browser.
class TForm2 : public TForm {
  public:
    TForm2();
};

extern TForm2* Form2;
