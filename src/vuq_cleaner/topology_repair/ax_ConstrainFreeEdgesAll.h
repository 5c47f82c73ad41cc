// Free edges and their vertices marked as forbidden to change.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CONSTRAIN_FREE_EDGES_ALL_H
#define AX_CONSTRAIN_FREE_EDGES_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ConstrainFreeEdgesInBody(AX_ELEMENT* pzBody, int iMode);

#endif
