// Surfaces of full-boundary faces fitted to their edges.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_FIT_SURF_FULL_BND_IN_BODY_H
#define AX_FIT_SURF_FULL_BND_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_FitSurfFullBndAll(int iOption1, int iOption2);
int ax_FitSurfFullBndInBody(AX_ELEMENT* pzBody, int iOption1, int iOption2);

#endif
