/*
 * Plugs the classroom features into the hooks of the forms platform and keeps the list of tests on
 * offer.
 */
#include "Classroom.h"

#include "Export.h"
#include "PaperChoice.h"
#include "Projection.h"
#include "Review.h"
#include "platform/forms/Application.h"
#include "platform/forms/TForm.h"

void InstallClassroom()
{
    // The hook wants a yes or no, so a null result from Project counts as no.
    TForm::fullScreenView = [](TForm& form) { return Project(form) != nullptr; };
    TApplication::commandLineTask = ExportFromCommandLine;
    InstallPaperChoice();
}

void ShowReview(const std::vector<TRadioGroup*>& questions, const std::vector<int>& key)
{
    // Stops at the shorter list: with 5 questions and 4 answers the fifth is left alone.
    for (size_t i = 0; i < questions.size() && i < key.size(); ++i)
        ReviewQuestion(*questions[i], key[i]);
}

void OfferTest(const std::string& name, const std::string& title, std::function<std::vector<TRadioGroup*>()> questions,
               std::vector<int> key)
{
    std::vector<OfferedTest>& tests = OfferedTests();
    // The windows are made anew in a new run of them: the test's entry too.
    std::erase_if(tests, [&name](const OfferedTest& offered) { return offered.name == name; });
    // An offer made again under the same name moves to the end of the list. The questions are
    // stored as a function, not as the groups themselves.
    tests.push_back({name, title, std::move(questions), std::move(key)});
}
