// Dividing a face along the boundary of the region that the attributes'
// faces bound on it (only uv curves whose edge is in the edge set, when one
// is given). 0 done; -1 nothing to divide; positive on failure. Not built
// yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming itself, and
// changes nothing.
#ifndef SP_BREAK_ONE_FACE_BY_REGION_RELATED_2_ATTRIBUTE_H
#define SP_BREAK_ONE_FACE_BY_REGION_RELATED_2_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

int sp_BreakOneFaceByRegionRelated2Attribute(double dTol, const std::vector<AX_ELEMENT*>& vAttr, AX_ELEMENT* pzFace,
                                             const st_ElementIdSet& setRegionFace, int* pnNewFace,
                                             AX_ELEMENT*** papzNewFace, const st_ElementIdSet* psetEdge);

#endif
