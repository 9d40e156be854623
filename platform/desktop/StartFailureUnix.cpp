/*
 * Writes the line to standard error and flushes it at once.
 */
#include "StartFailure.h"

#include <iostream>

void ShowStartFailure(const std::string& line) { std::cerr << line << std::endl; }
