#pragma once

#include "setup/shortcut.h"

#include <QString>

// Where the installer reads, writes and installs.
struct SetupPlaces {
    // The application folder to install.
    QString sourceFolder;
    // Where "PathFile.txt" records the destination.
    QString pathFileFolder;
    QString defaultDestination;
    ShortcutPlaces shortcut;
};

// This computer's places: "DataFile" and "PathFile.txt" in the working folder, the desktop and
// menu of the user, and a destination in the program folder the user may write to.
SetupPlaces systemPlaces();
