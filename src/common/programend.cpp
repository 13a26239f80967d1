/*
 * Holds one replaceable handler in a static; endProgram does nothing until one is set.
 */
#include "common/programend.h"

namespace {

ProgramEndHandler &handler()
{
    static ProgramEndHandler installed;
    return installed;
}

} // namespace

void setProgramEndHandler(ProgramEndHandler handler_)
{
    handler() = std::move(handler_);
}

void endProgram()
{
    if (handler())
        handler()();
}
