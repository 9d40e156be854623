#pragma once

#include <vector>

class TMemo;

// Shows the pane of topic `chosen` and hides every other pane; with nothing
// chosen (-1) it changes nothing.
void ShowTopicPane(const std::vector<TMemo*>& panes, int chosen);
