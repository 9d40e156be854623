#include "reference/TopicChoice.h"

#include "platform/forms/TMemo.h"
#include "platform/forms/TRadioGroup.h"

#include <algorithm>

void ShowTopicPane(const TRadioGroup* topics, const std::vector<TMemo*>& panes)
{
    const int chosen = topics->ItemIndex();
    if (chosen < 0 || chosen >= static_cast<int>(panes.size()))
        return;
    TMemo* pane = panes[static_cast<size_t>(chosen)];
    pane->SetVisible(true);
    for (size_t i = 0; i < panes.size(); ++i)
        if (static_cast<int>(i) != chosen)
            panes[i]->SetVisible(false);
    // On a small screen at a large zoom level the window scrolls: the lesson
    // comes into view, with the list while both fit.
    pane->ShowInView(topics);
}

void ChooseTopic(TRadioGroup* topics, const std::string& caption)
{
    const std::vector<std::string> items = topics->Items();
    const auto found = std::find(items.begin(), items.end(), caption);
    if (found != items.end())
        topics->SetItemIndex(static_cast<int>(found - items.begin()));
}
