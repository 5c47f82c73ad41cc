// Fills the free-edge loops the work-edge filling left in the approximated
// body: supplemental planes along them, then the removal of small faces
// beside free work edges and filling again.
#ifndef ST_SALVAGEREMAININGFREEEDGELOOPALLINBODY_H
#define ST_SALVAGEREMAININGFREEEDGELOOPALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// pzKeepFree (may be null) holds the edges never to mark as work edges. At
// most 5 removal passes; the size limit starts at the options' first
// face-size limit and grows by half a pass up to half the deviation
// tolerance. 0 (also when free work edges remain); 99 when the marking, the
// collection of free work edges, a face's edges or a removal failed
// (logged).
int st_SalvageRemainingFreeEdgeLoopAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                             AX_ELEMENT* pzKeepFree);

#endif
