// UV3D curve: the 3D image on a surface of a parameter curve, as the
// surface's own iso-curve when the parameter curve is a straight iso line,
// else as a cubic curve made of checked Hermite segments span by span.
#ifndef UV_UV3DC_H
#define UV_UV3DC_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPair (pnttol, undflw) and dFitTol the length tolerance of the image.
// Works on copies: neither input is changed. iNoIso 1 skips the iso-curve
// shortcut. *ppzCurve must be null; a new 3D curve on success. 0; 1 out of
// memory, 2 more segments than the limit (1000 per span, 10000 when the
// surface has a crease inside the curve's box), 3 no segment at all, and
// 10 k + 4 .. 8 for a callee's code k (uvCrSeg, nwCpyNbs, nfCpyNbf,
// st_CheckLenPolyOn3D, uvSetCv); logged under "uvUv3dc".
int uvUv3dc(const double adPair[2], double dFitTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
            int32_t iNoIso, NW_CURVE** ppzCurve);
// uvUv3dc with the iso-curve shortcut allowed.
int uvUv3dcStd(const double adPair[2], double dFitTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
               NW_CURVE** ppzCurve);

// For a two-point parameter curve along u = const or v = const: the
// surface's iso-curve between its ends over [0, 1], in its direction,
// accepted (*piMade 1) when 11 samples of the parameter curve's image lie
// within dFitTol of it. May attach cached data to the surface (uvUv3dc
// passes its own copy). 0 with or without a curve; 1 null output, 2 .. 15
// a callee failed.
int st_CreateUV3DFromUvIso(const double adPair[2], double dFitTol, NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                           int32_t* piMade, NW_CURVE** ppzCurve);

// 3D length of the parameter curve's image over [t0, t1]: the chord when it
// is at least pnttol, else an eight-chord polyline; the end points on the
// surface (each optional). adTol the triple. 0 or a code.
int st_CheckLenPolyOn3D(const ZB_TOL* pzTol, const NW_CURVE* pzUv, const NF_SURFACE* pzSurface, double t0, double t1,
                        int32_t iUnused, double* pdLength, double adStart[3], double adEnd[3]);

// *piBend 1 when an interior u or v knot of multiplicity at least order - 1
// (a crease) lies within the parameter curve's box. 0 or a code.
int st_IsSurfaceBendingWithinUv(const double adPair[2], const NF_SURFACE* pzSurface, const NW_CURVE* pzUv,
                                int32_t* piBend);

} // extern "C"

#endif
