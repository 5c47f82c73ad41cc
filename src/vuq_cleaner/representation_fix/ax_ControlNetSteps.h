// Healing steps on valid but badly conditioned nets: curves that run far
// too fast over a short span, small knot gaps, C0 breaks, and trimmed
// surfaces shared by several faces. Model forms walk every loaded body,
// body forms one body's elements in error mode 0: 0, 99 on interruption.
#ifndef AX_CONTROL_NET_STEPS_H
#define AX_CONTROL_NET_STEPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int ax_AvoidCurveTooBadAll();
int ax_AvoidCurveTooBadInBody(AX_ELEMENT* pzBody);
int st_CheckOneEdge(AX_ELEMENT* pzEdge);
// *pbBad 1 when a span narrower than s L / f carries a chord c with
// c / w > f / s (f fine, s parameter tolerance, L the curve's length).
// 1 null output, 11 knots, 12/13 points.
int st_CheckCurve(const double adTol[3], NW_CURVE* pzCurve, double dLength, int* pbBad);

// MAKE_CRV_C0: small knot gaps first; then value 1 joins with option 0,
// value 2 with option 1; other values only the first pass.
int ax_MakeCrvC0All(int iValue);
int ax_MakeCrvC0InBody(AX_ELEMENT* pzBody, int iValue);
int ax_MakeSrfC0All();
int ax_MakeSrfC0InBody(AX_ELEMENT* pzBody);
int st_AvoidSmallKnotGapOfCurve(AX_ELEMENT* pzEdge);
int st_AvoidSmallKnotGapOfSurface(AX_ELEMENT* pzTSur);
int st_MakeCrvC0(AX_ELEMENT* pzEdge, int64_t lOption);
int st_MakeOneSrfC0(AX_ELEMENT* pzTSur);

// Every face after the first of a trimmed surface gets a surface of its own.
int ax_MapOneFaceToOneSrfAll();
int ax_MapOneFaceToOneSrfInBody(AX_ELEMENT* pzBody);
int st_MapOneFaceToOneSrf(AX_ELEMENT* pzTSur);

#endif
