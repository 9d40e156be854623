#pragma once

#include <string>
#include <vector>

class TMemo;
class TRadioGroup;

// Shows the pane of the topic chosen in the list, in view, and hides every
// other pane; with nothing chosen it changes nothing.
void ShowTopicPane(const TRadioGroup* topics, const std::vector<TMemo*>& panes);

// Chooses the topic of this caption in a topic list; an unknown caption
// changes nothing.
void ChooseTopic(TRadioGroup* topics, const std::string& caption);
