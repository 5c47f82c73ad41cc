// Removing the edges of a body whose curve is degenerate and that no
// uv-curve uses: what repairs leave behind when a face around a collapsed
// edge went away.
#ifndef AX_REMOVE_ISOLATED_DEGEN_CURVE_IN_BODY_H
#define AX_REMOVE_ISOLATED_DEGEN_CURVE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A failing edge is logged and the walk goes on (progress 0 to 100). 0;
// 1 null body; the walk's code (99 for an interrupt).
int ax_RemoveIsolatedDegenCurveInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; a failing body is logged.
int ax_RemoveIsolatedDegenCurve();

#endif
