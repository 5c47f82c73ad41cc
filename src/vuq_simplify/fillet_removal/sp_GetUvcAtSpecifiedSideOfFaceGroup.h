// The uv-curve of the edge on the given side (1 inside, 2 outside) of the
// face group; a negative result means none.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_GETUVCATSPECIFIEDSIDEOFFACEGROUP_H
#define SP_GETUVCATSPECIFIEDSIDEOFFACEGROUP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int sp_GetUvcAtSpecifiedSideOfFaceGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, int iSide, AX_ELEMENT** ppzUvc);

#endif
