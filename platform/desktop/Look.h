#pragma once

#include <QColor>
#include <QFont>
#include <optional>
#include <string>

// How windows look on every platform: the classic compact style, and the face
// built into the program, with full Cyrillic, standing in for the classic
// dialog font.
void ApplyClassicLook();

// Font of a window definition; height < 0 is the character height in pixels.
QFont DefinitionFont(const std::string& face, int height, bool bold);

// The classic system colours a definition may name (clBtnFace, ...).
std::optional<QColor> SystemColor(const std::string& name);
