#pragma once

#include "platform/Forms.h"

// The Geometry test.
class TForm8 : public TForm {
  public:
    TForm8();
};

extern TForm8* Form8;
