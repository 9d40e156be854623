#pragma once

// Creates the program's nine windows, the main window first, each stored in
// its reference Form1 ... Form9.
void CreateProgramForms();
