#pragma once

#include <functional>

// A window deep in the program that finds it cannot go on (its files could not be opened again)
// asks the program to end; the shell decides how, tests see that it was asked.
using ProgramEndHandler = std::function<void()>;
void setProgramEndHandler(ProgramEndHandler handler);
void endProgram();
