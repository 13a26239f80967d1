#pragma once

#include <QImage>

// The installer's own pictures, painted in code. Need a QGuiApplication for their text.
namespace setuppictures {

// The banner at the top of the window; the window is as wide as it is.
QImage banner();

// The installed program's icon, saved beside it for its launchers.
QImage programIcon();

} // namespace setuppictures
