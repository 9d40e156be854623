#include "reference/TopicChoice.h"

#include "platform/forms/TMemo.h"

void ShowTopicPane(const std::vector<TMemo*>& panes, int chosen)
{
    if (chosen < 0 || chosen >= static_cast<int>(panes.size()))
        return;
    panes[static_cast<size_t>(chosen)]->SetVisible(true);
    for (size_t i = 0; i < panes.size(); ++i)
        if (static_cast<int>(i) != chosen)
            panes[i]->SetVisible(false);
}
