#pragma once

#include "platform/Forms.h"

// The Stereometry reference page.
class TForm5 : public TForm {
  public:
    TForm5();
};

extern TForm5* Form5;
