#pragma once

#include <QFont>

// The screen fonts by number, as every window refers to them.
namespace ScreenFont {
enum : int {
    Arial8 = 0,
    Arial9 = 1,
    Trebuchet8 = 7,
    TrebuchetBold8 = 14,
    Title = 17, // "ms trebuchet" 11 points bold
    VerdanaBold10 = 21,
    Count = 22,
};
}

// Loads the fonts; on a computer that lacks a face they name, the free faces of the same widths in
// the folder "fonts" beside the program are added first.
void loadScreenFonts();
// Adds the font files of folder for this run of the program.
void addFallbackFonts(const QString &folder);
// Font n; loads the fonts on first use.
const QFont &screenFont(int number);
