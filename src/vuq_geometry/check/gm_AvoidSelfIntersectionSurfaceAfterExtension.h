// Cutting an extended surface back where its side boundary curves meet,
// with the current model's tolerances and settings.
#ifndef GM_AVOID_SELF_INTERSECTION_SURFACE_AFTER_EXTENSION_H
#define GM_AVOID_SELF_INTERSECTION_SURFACE_AFTER_EXTENSION_H

#include "nurbs/zb/zb_types.h"

// adTol: the calculation tolerances; iBnd the extended boundary (1 to 4);
// pzBefore the surface before extension; bRotational and iRot the
// rotation of a rotational form; dRatio the extension's share of the
// range. Short self-intersecting compared curves are tolerated. On a cut
// *ppzExtended is replaced by the kept part. The geometry routine's
// result (0, -1 self-intersecting, or its code, 5 "Illegal flag for fBnd");
// the tolerance reader's code when model tolerance 0 or 3 cannot be read.
int gm_AvoidSelfIntersectionSurfaceAfterExtension(const double adTol[3], int iBnd, NF_SURFACE* pzBefore,
                                                  int bRotational, int iRot, double dRatio,
                                                  NF_SURFACE** ppzExtended);

#endif
