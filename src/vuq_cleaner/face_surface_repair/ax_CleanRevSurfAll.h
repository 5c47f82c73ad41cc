// Surfaces of revolution cleaned by switch 79 CLEAN_REVSRF, in a body or in all loaded bodies.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CLEANREVSURFALL_H
#define AX_CLEANREVSURFALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanRevSurfInBody(AX_ELEMENT* pzBody);
int ax_CleanRevolutionSurfAll();

#endif
