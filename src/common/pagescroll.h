#pragma once

class QScrollArea;
class QWidget;

// A page laid out at fixed positions, put in a scroll area: on a screen smaller than its design
// it scrolls, so every field can be reached; on a larger one the list it names (letGrow) takes the
// room, and what stands below that list moves down with the list's bottom. The page goes with the
// scroll area.
QScrollArea *scrollingPage(QWidget *page);
