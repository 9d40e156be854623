#pragma once

class TForm;

// Shows one content window and hides the other seven; the main window stays.
void ShowOnly(TForm* target);
