// Edges badly placed on seams moved.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_AVOID_BAD_SEAM_EDGE_ALL_H
#define AX_AVOID_BAD_SEAM_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidBadSeamEdgeInBody(AX_ELEMENT* pzBody);
int ax_AvoidBadSeamEdgeAll();

#endif
