// Surfaces of revolution cleaned by switch 79 CLEAN_REVSRF, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_CLEANREVSURFALL_H
#define AX_CLEANREVSURFALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanRevSurfInBody(AX_ELEMENT* pzBody);
int ax_CleanRevSurfAll();

#endif
