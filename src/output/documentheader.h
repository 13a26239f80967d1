#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

// The document header picture (picture 99), in pixels.
inline constexpr QSize kDocumentHeaderSize{997, 194};

// Draws the header into any rectangle. It is laid out on the rectangle's height and spreads over
// its width, so it stays undistorted however wide the page makes it.
void drawDocumentHeader(QPainter &painter, const QRectF &target);

// The header as a picture of kDocumentHeaderSize; painted once, needs a QGuiApplication.
const QPixmap &documentHeaderPicture();
