/*
 * Sets up everything the program needs before its event loop runs. The classroom layer is
 * installed before the first window is created, and the two tests are offered last, each with its
 * questions and key, once the windows exist.
 */
#include "app/Program.h"

#include "app/Unit1.h"
#include "platform/classroom/Classroom.h"
#include "reference/Unit2.h"
#include "reference/Unit3.h"
#include "reference/Unit4.h"
#include "reference/Unit5.h"
#include "reference/Unit6.h"
#include "tests/TestKeys.h"
#include "tests/Unit7.h"
#include "tests/Unit8.h"
#include "tests/Unit9.h"

void CreateProgramForms()
{
    InstallClassroom();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
    Application->CreateForm(Form9);
    // Either test can go on paper, from the command line too.
    OfferTest("algebra", "Тест алгебра", AlgebraQuestions, kAlgebraKey);
    OfferTest("geometry", "Тест геометрия", GeometryQuestions, kGeometryKey);
}
