#pragma once
#include <QPixmap>
namespace pictures {
enum : int { Login = 0, Main = 1, DocumentHeader = 99, FirstToolButton = 100, LastToolButton = 118, Tile = 119 };
// Paints every picture not painted yet; needs a QGuiApplication.
void preparePictures();
// The picture by number (0, 1, 99, 100..119), painted at its first use; a null pixmap for any
// other number, and without a QGuiApplication.
const QPixmap &picture(int number);
} // namespace pictures
