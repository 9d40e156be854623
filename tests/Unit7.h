#pragma once

#include "platform/Forms.h"

// The Algebra test.
class TForm7 : public TForm {
  public:
    TForm7();
};

extern TForm7* Form7;
