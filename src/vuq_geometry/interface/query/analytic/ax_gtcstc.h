// The canonical data of a tabulated-cylinder surface element, read from
// its analytic form (computed from the NURBS surface and stored first when
// missing).
#ifndef AX_GTCSTC_H
#define AX_GTCSTC_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// bFill 0 only makes sure that the form exists. Otherwise: the profile
// moved to the lower height (a new curve, the caller frees it with
// nwFreNbs) and the extrusion vector d (h2 - h1), d the unit sweep
// direction and h1, h2 the lower and upper height. Either output may be
// null. 0; 99 another type (not logged); 2 the form still missing; 1 a
// sweep direction of no length; else the accessor's code (nothing handed
// out).
int ax_gtcstc(int bFill, AX_ELEMENT* pzSurface, NW_CURVE** ppzProfile, double adVector[3]);

#endif
