/*
 * Prepares memory handling before the QApplication exists, then runs the program on it.
 */
#include "common/processmemory.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    return runSelvano(app);
}
