#pragma once

#include "platform/Forms.h"

// The Binomials reference page.
class TForm6 : public TForm {
  public:
    TForm6();
};

extern TForm6* Form6;
