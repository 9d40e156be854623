#pragma once

#include "platform/Forms.h"

// The Geometry topic browser.
class TForm3 : public TForm {
  public:
    TForm3();
};

extern TForm3* Form3;
