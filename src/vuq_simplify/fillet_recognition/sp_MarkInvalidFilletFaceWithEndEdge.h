// Marks a face as an invalid fillet face with its end edges.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_MARKINVALIDFILLETFACEWITHENDEDGE_H
#define SP_MARKINVALIDFILLETFACEWITHENDEDGE_H

#include "hdr/ax_ElementRecord.h"

int sp_MarkInvalidFilletFaceWithEndEdge(AX_ELEMENT* pzFace, AX_ELEMENT* apzEndEdge[2]);

#endif
