#pragma once

class QComboBox;

namespace tessaline::gui {

// Keeps a drop-down list's text whole: the opened list is as wide as its longest entry, and the
// closed list shows its choice in a smaller font, down to `kSmallestListPoints`, when the choice
// is wider than the list. It fits again whenever the list is resized or changes its choice.
void KeepListTextWhole(QComboBox* combo);

// The width the closed list has for its choice's text.
int ListTextRoom(const QComboBox* combo);

inline constexpr double kSmallestListPoints = 6;

} // namespace tessaline::gui
