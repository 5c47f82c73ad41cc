// Alignment of neighbour planes: groups of planar faces are moved to the
// position of one reference face, and groups of S-faces take the plane
// position of one reference S-face, so that planes meant to be flush are.
#ifndef KSP_AC_PLANE_ALIGNMENT_H
#define KSP_AC_PLANE_ALIGNMENT_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 (logged). Failures within a group are logged and passed over.
int st_AlignNeighborPlanePosAllInBody(AX_ELEMENT* pzBody);
int st_AlignNeighborSFacePlaneAllInBody(AX_ELEMENT* pzBody);

#endif
