// Iso curves that sample a face's present shape for a refit: the knots of
// its surface limited to the sampled area, and the iso curves themselves.
#ifndef ST_ISO_PARA_CRV_OF_FACE_H
#define ST_ISO_PARA_CRV_OF_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Cuts the ascending knots to [dLow, dHigh]: the knot before the first
// one at or above dLow moves to a quarter of the way from dLow to that knot
// (no further than a quarter of the range), the knots before it go; the
// same from the end. 0; 1 null argument; 11 "Invalid knot array" (no knot
// at or above dLow).
int st_LimitKnotArrayToEffectiveArea(double dLow, double dHigh, int* pnKnot, double adKnot[]);

// The iso parameters of one direction from the knots left: 4 evenly spaced
// for fewer than 4 knots, 12 for more than 12, else the knots themselves.
int st_IsoParameterCount(int nKnot);
double st_IsoParameter(int nKnot, const double adKnot[], int i);

// The iso curves at u then v parameters inside the face's outer loop (over
// the whole surface when its uv-curves cannot be recomputed); every second
// curve produced is reversed. *papzCurve from ax_calloc, its curves the
// caller's (nwFreNbs, then ax_free); on failure what was made stays in
// the array and the count. 0; 1 null output; 11 tolerances; 12 surface;
// 13 outer loop; 14 sampling box; 21-24 knots; 25 memory; 31, 33 an iso
// curve; 32 reversal.
int st_GetIsoParaCrvOfFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** papzCurve);

#endif
