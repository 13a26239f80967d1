#pragma once

#include <QPixmap>

// The two large pictures of the program's windows.

// The login window's banner, 653 × 255.
QPixmap paintLogin();
// The main window's picture, 1171 × 608, on white.
QPixmap paintMain();
