// A face put on a new base surface over a rectangular parameter domain that
// approximates the old surface where the face lies. A new surface that
// intersects itself is computed again; the face's UV curves are rebuilt on
// the new surface; with a move limit the old face's sample points must lie
// within it of the new surface, or the old surface comes back.
#ifndef AX_REPLACE_SURFACE_WITH_APX_RECT_H
#define AX_REPLACE_SURFACE_WITH_APX_RECT_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; its fitting tolerance is also the UV
// curves' tolerance. iMode goes to the approximation (its iso-curve use).
// dMoveLimit <= 0: no limit. When the new surface strays too far and the
// fitting tolerance exceeds 0.6 x dMoveLimit, a second run fits with 0.6 x
// dMoveLimit. *pbReplaced (may be null) 1 when the face lies on the new
// surface. A face that disappears when its surface is replaced gives 0
// and stays not replaced. 0; the approximation's negative result; 1 model
// tolerance 0; 11 unsharing the surface; 12 the approximation; 21, 22 the
// self-intersection tests; 23 the alternative approximation; 31, 32
// memory; 41, 42, 43 the trimmed surface, its surface, the old geometry;
// 44 the replacement; 51, 52 UV curves and loop directions (the old
// surface put back); 99 an exception.
int ax_ReplaceSurfaceWithApxRect(const double adTol[3], AX_ELEMENT* pzFace, int iMode, double dMoveLimit,
                                 int* pbReplaced);

#endif
