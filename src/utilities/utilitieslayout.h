#pragma once

#include <QColor>
#include <QRect>

// The places shared by the utilities pages: a title, a framed line of commands under it, and a
// list below that takes the rest of the page.
namespace UtilitiesLayout {
inline constexpr int left = 20;
inline constexpr int pageWidth = 870;
inline const QRect title{left, 20, 600, 30};
inline const QRect commandFrame{left, 65, pageWidth, 60};
inline constexpr int commandTop = 80;
inline constexpr int rowHeight = 24;
inline const QRect commandButton{left + pageWidth - 150, 77, 130, 30};
inline constexpr int listTop = 145;
inline constexpr int buttonHeight = 30;
} // namespace UtilitiesLayout
