#pragma once

#include <QPixmap>

// The toolbar's pictures: one icon per command button, and the plain tile that fills the bar.
inline constexpr int kToolButtonIconCount = 19;

// The icon of a toolbar button by its place on the bar (0 for the first); 32 × 32, transparent ground.
QPixmap paintToolButtonIcon(int index);
// A plain grey bevelled 32 × 32 tile.
QPixmap paintTile();
