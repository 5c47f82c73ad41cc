#include "vuq_simplify/framework/sp_GetKeepRemovedFacesFlag.h"

namespace {
// No setter is offered: the flag keeps its starting value.
const int ST_KEEP_REMOVED_FACES = 0;
}

int sp_GetKeepRemovedFacesFlag()
{
    return ST_KEEP_REMOVED_FACES;
}
