// Absorbs small protrusions standing inside a hole region into its walls.
#ifndef ST_ADJUST_REGION_BY_LOCAL_PROTRUSION_H
#define ST_ADJUST_REGION_BY_LOCAL_PROTRUSION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// The group and the candidate's face set (grown in place). 0 or 99.
int st_AdjustRegionByLocalProtrusion(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetCandidateFace);

#endif
