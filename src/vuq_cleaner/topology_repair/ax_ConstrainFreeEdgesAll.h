// Free edges and their vertices marked as forbidden to change.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CONSTRAIN_FREE_EDGES_ALL_H
#define AX_CONSTRAIN_FREE_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ConstrainFreeEdgesAll(int iMode);
int ax_ConstrainFreeEdgesInBody(AX_ELEMENT* pzBody, int iMode);

#endif
