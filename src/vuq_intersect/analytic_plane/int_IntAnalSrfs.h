// Exact intersection of a plane with a plane, cylinder, cone or sphere form
// record, and the bounds of both forms grown around the new curve.
#ifndef INT_INT_ANAL_SRFS_H
#define INT_INT_ANAL_SRFS_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. The forms may come in either
// order; *ppLimit1 and *ppLimit2 belong to pForm1 and pForm2: each a grown
// copy of its form (nfFreGeo) or null (an infinite plane is never bounded).
// All outputs are set to null on entry and freed and nulled again on
// failure; *piStatus as for the plane intersections, written on success.
// 0; -300 a parabola or hyperbola section (nothing handed out); 1 a null
// argument; 2, 3 a form type; 4, 7, 10, 13 the plane-plane, -cylinder,
// -cone and -sphere intersection; 5, 6, 8, 9, 11, 12, 14, 15 the bounds; 16
// an unsupported pair; 17 no curve; 18 an infinite plane record.
int int_IntAnalSrfs(const double adTol[3], const void* pForm1, const void* pForm2, const NW_CURVE* pzReference,
                    void** ppLimit1, void** ppLimit2, NW_CURVE** ppzNewCurve, int* piStatus);

#endif
