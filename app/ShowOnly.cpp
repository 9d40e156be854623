/*
 * Swaps the content window the user sees.
 */
#include "app/ShowOnly.h"

#include "reference/Unit2.h"
#include "reference/Unit3.h"
#include "reference/Unit4.h"
#include "reference/Unit5.h"
#include "reference/Unit6.h"
#include "tests/Unit7.h"
#include "tests/Unit8.h"
#include "tests/Unit9.h"

void ShowOnly(TForm* target)
{
    // Showing comes before hiding, so at least one content window stays up throughout the switch.
    target->Show();
    // The casts give the list a single element type, as each form variable has its own class.
    for (TForm* other : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4),
                         static_cast<TForm*>(Form5), static_cast<TForm*>(Form6), static_cast<TForm*>(Form7),
                         static_cast<TForm*>(Form8), static_cast<TForm*>(Form9)})
        if (other != target)
            other->Hide();
}
