// The NURBS surfaces of the trimmed surfaces of a body, or of every loaded
// body of the current model, converted into piecewise Bezier form. A failing
// trimmed surface is logged and the walk goes on.
#ifndef AX_ISKTSF_H
#define AX_ISKTSF_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// bResetKnot: switch RESET_BEZIER_KNOT. 0, or the walk's code.
int ax_ConvertSurfIntoBezierInBody(AX_ELEMENT* pzBody, int bResetKnot);
int ax_isktsf(int bResetKnot);

// One trimmed surface; lMode points at the reset flag (an int). 1 "NULL
// pointer" without it; else the first failing callee's code.
int st_Modify1TSur(AX_ELEMENT* pzTSur, int64_t lMode);

#endif
