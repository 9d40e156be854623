#pragma once

// Creates the program's nine windows, the main window first, each stored in
// its reference Form1 ... Form9, with the teaching features built on them.
void CreateProgramForms();
