// A line segment as the degree-1 NURBS curve that carries the line's form.
#ifndef GM_CNV_LINE_TO_NURB_H
#define GM_CNV_LINE_TO_NURB_H

#include "nurbs/zb/zb_types.h"

// With the current model's calculation tolerances; *ppzCurve the caller's
// (nwFreNbs). 0; 1 null arguments or no tolerances; 2 the conversion.
int gm_CnvLineToNURB(const NW_LINE* pzLine, NW_CURVE** ppzCurve);

#endif
