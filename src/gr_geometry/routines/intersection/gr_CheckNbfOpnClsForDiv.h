// Whether a surface closes on itself in u and in v as face division sees
// it: its stored flag says closed or periodic, it is an analytic surface of
// revolution swept through a full turn, or its boundary curves in the other
// direction close within the tolerance.
#ifndef GR_CHECK_NBF_OPN_CLS_FOR_DIV_H
#define GR_CHECK_NBF_OPN_CLS_FOR_DIV_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// Codes 0 open, 1 closed, 2 periodic, -1 undecided; both outs are needed.
// dTol0, dTol3: the model's tolerances 0 (coincidence) and 3 (angle, in
// degrees); iPoleMode is handed to the pole decision (1: found pole flags
// are not stored). The surface's cached data may change (boundary curves,
// their flags, an attached analytic form, a periodic flag): one thread per
// surface. 0; 1 a null out; 11 the stored codes; 12 the analytic type;
// 13 the analytic form; 14 the revolution data; 15 the rotation
// parameter; 21 the boundary curves.
int gr_CheckNbfOpnClsForDiv_opt(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                                NF_SURFACE* pzSurface, int32_t iPoleMode, int32_t* piU, int32_t* piV);
// Pole mode 0.
int gr_CheckNbfOpnClsForDiv(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                            NF_SURFACE* pzSurface, int32_t* piU, int32_t* piV);

// The closing of the boundary curves that are not poles: boundaries 1 and 2
// (running in v) decide v, 3 and 4 decide u; a later one overwrites. Outs
// -1 when undecided. 0; 1 a null out; 4 the pole flags; 11 to 14 a
// boundary (pole test, curve, flag reset, decision).
int st_CheckBoundaryCurve(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol, NF_SURFACE* pzSurface,
                          int32_t iPoleMode, int32_t* piU, int32_t* piV);
// *piIsPole 1 when boundary iBnd (1 to 4) is a pole by the pole flags.
// 0; 1 a null out; 11 another boundary number.
int st_CheckPoleFlag(int32_t iBnd, int32_t iUPole, int32_t iVPole, int32_t* piIsPole);
// By the analytic-form type: a plane sets *piPlane, a cylinder, cone,
// sphere, torus or surface of revolution sets *piRotational (the other
// out is left); any other type sets both to 0. 0 or the type reader's code.
int st_SurfIsAnalytic(const NF_SURFACE* pzSurface, int32_t* piPlane, int32_t* piRotational);

#endif
