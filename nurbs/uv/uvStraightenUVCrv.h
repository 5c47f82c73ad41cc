// Straight parameter curves: whether a parameter curve is a segment in (u, v)
// that also maps onto the surface like its chord, and its replacement by a
// two-point line.
#ifndef UV_STRAIGHTEN_UV_CRV_H
#define UV_STRAIGHTEN_UV_CRV_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// pzTol the thread's tolerance triple. *pbIsLinear 1 when every interior
// control point lies within 0.01 of the chord in (u, v) and its surface
// point within 0.4 fitting tolerances of the one at its foot on the chord
// (a closed curve: its control polygon not longer than pnttol). The start
// and end outputs (u, v, 0; each optional) are written only when linear.
// 0; 1 null flag output, 5 null curve or surface, 2 or 3 surface evaluation
// failed, 4 a weight below the underflow tolerance (not logged). On every
// failure *pbIsLinear is 0.
int uvIsLinearUVCrv(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, const NW_CURVE* pzUv, int32_t* pbIsLinear,
                    double adStart[3], double adEnd[3]);

// Replaces a linear parameter curve of more than two control points by the
// line of order 2 from its start to its end over [0, 1]; otherwise, and on
// any failure, the curve stays as it is. Reports nothing.
void uvStraightenUVCrv(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, NW_CURVE** ppzUv);

} // extern "C"

#endif
