#include "Classroom.h"

#include "Projection.h"
#include "Review.h"
#include "platform/forms/TForm.h"

void InstallClassroom()
{
    TForm::fullScreenView = [](TForm& form) { return Project(form) != nullptr; };
}

void ShowReview(const std::vector<TRadioGroup*>& questions, const std::vector<int>& key)
{
    for (size_t i = 0; i < questions.size() && i < key.size(); ++i)
        ReviewQuestion(*questions[i], key[i]);
}
