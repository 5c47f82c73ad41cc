// Keeps the original small gaps between planes of different shells.
#ifndef ST_KEEPOIGINALSMALLGAPBETWEENPLANESALLINBODY_H
#define ST_KEEPOIGINALSMALLGAPBETWEENPLANESALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// With bDivide, first divides the planes facing a small gap (with the body
// made current for it; the current body comes back on every way out), then
// places the planes held by small gaps. 0, or 99 at the first failing step.
int st_KeepOiginalSmallGapBetweenPlanesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 const ST_FILLET_RELATION_MAP* pmapFillet, bool bDivide);

#endif
