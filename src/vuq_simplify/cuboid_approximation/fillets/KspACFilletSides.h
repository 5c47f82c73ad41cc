// The side curves of a fillet and the curve that faces one of them on the
// other side of the fillet.
#ifndef KSP_AC_FILLET_SIDES_H
#define KSP_AC_FILLET_SIDES_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Appends, per side (0, 1), the uv-curves of the fillet-face attribute's
// side runs in order to avSideUvc[side] and their edges to
// avSideEdge[side]; either array pair may be null. 0; 99 (logged).
int st_GetFilletFaceAttrAllSideUvc(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*>* avSideUvc,
                                   std::vector<AX_ELEMENT*>* avSideEdge);

// Results of st_GetOppositeSideEdge besides 0 (found) and 99.
enum : int {
    ST_OPPOSITE_NO_FILLET = -1,    // the curve's face has no fillet-face attribute
    ST_OPPOSITE_NOT_SIDE = -2,     // the curve is no side curve of that fillet
    ST_OPPOSITE_NO_2D_CURVE = -3,  // the curve has no 2D geometry
    ST_OPPOSITE_NO_OVERLAP = -4,   // no curve of the other side overlaps it along the axis
};

// The side curve of the other side of pzUvc's fillet that overlaps pzUvc
// most along the fillet's axis (the first on ties). *ppzFace is written
// before any test; piConvexity (may be null) gets the fillet's convexity
// sign. 0 or a code above; 99 after a failed query (logged).
int st_GetOppositeSideEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, int* piConvexity, AX_ELEMENT** ppzOpposite);

// The 2D box of a uv-curve: false when it has no 2D geometry (status not
// 1); a failing query raises.
bool st_GetUvc2DBox(AX_ELEMENT* pzUvc, double adMin[2], double adMax[2]);

#endif
