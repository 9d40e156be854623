#pragma once

#include <string>
#include <vector>

class TMemo;
class TRadioGroup;

// Shows the pane of topic `chosen` and hides every other pane; with nothing
// chosen (-1) it changes nothing.
void ShowTopicPane(const std::vector<TMemo*>& panes, int chosen);

// Chooses the topic of this caption in a topic list; an unknown caption
// changes nothing.
void ChooseTopic(TRadioGroup* topics, const std::string& caption);
