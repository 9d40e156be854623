#pragma once
// forms/: the component classes the window units speak, the window loader and
// the application object. May include typeset/, desktop/, pictures/ and embedded/.

// Everything a window unit needs: the form class and every control kind.
#include "Application.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TMenu.h"
#include "TRadioGroup.h"
