#include "tests/Unit8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : TForm("Form8") {}
