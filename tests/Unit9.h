#pragma once

#include "platform/Forms.h"

// The grades window.
class TForm9 : public TForm {
  public:
    TForm9();
};

extern TForm9* Form9;
