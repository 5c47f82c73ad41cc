// A face moved onto a re-parameterised copy of its base surface (its seam
// moved round a closed direction, or its ranges rescaled): the face's uv
// curves follow the new parameters exactly instead of being lost.
#ifndef AX_REPLACE_ROTATED_BASE_SURFACE_H
#define AX_REPLACE_ROTATED_BASE_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The map from the old surface's parameters to the new one's: new u =
// adU[0] u + adU[1], new v = adV[0] v + adV[1]. In each direction k with
// abClosed[k] set the period is 1 in the new parameters: each loop is moved
// by whole periods there so that its smallest value lies in [0, 1).
struct AX_UV_MAP {
    double adU[2];
    double adV[2];
    int abClosed[2];
};

// The map of gm_RotateNbf(iDir, t, pzOld): the new surface starts at t in
// iDir and both directions are normalised. 0; 1 null arguments or an empty
// range.
int ax_UvMapOfRotation(const NF_SURFACE* pzOld, int iDir, double t, AX_UV_MAP* pzMap);
// The same rotation of pzWork (whose parameters the map gives now) added
// after the map.
int ax_ComposeUvMapOfRotation(const NF_SURFACE* pzWork, int iDir, double t, AX_UV_MAP* pzMap);

// pzNew (a copy is stored) becomes the face's base surface
// (ax_ReplaceFaceBaseSurface), and the 2D curves the face's uv curves had
// come back mapped, with their geometry status. 0; 1 null arguments; 2 the
// face's loops or uv curves; 3 the replacement; 4 a uv curve's geometry
// (the face is on the new surface then).
int ax_ReplaceRotatedBaseSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzNew, const AX_UV_MAP* pzMap);

#endif
