// Parameter ranges of the surfaces made proportional to their size: u runs
// over [0, mean length of the control polygon rows along u], v likewise.
#ifndef AX_MODIFY_PARAM_OF_SURF_ALL_H
#define AX_MODIFY_PARAM_OF_SURF_ALL_H
#include "hdr/ax_ElementRecord.h"
// The surface's knots mapped onto [u0, u1] x [v0, v1] and the uv-curves of
// its faces (given over [0, 1] x [0, 1]) with them. Not transactional: a
// failure in the uv-curves leaves the new knots and the curves mapped so
// far. 0 or the failing callee's code.
int ax_ModifySurfParam(const double adTol[3], AX_ELEMENT* pzTSur, double u0, double u1, double v0, double v1);
// The range estimated from the control net; unchanged when it matches
// already; standardised to [0, 1] first. 0 or the failing callee's code.
int ax_ModifySurfParamByControlNet(const double adTol[3], AX_ELEMENT* pzTSur);
// Every trimmed surface, progress 0 to 100.
int ax_ModifyParamOfSurfInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_ModifyParamOfSurfAll(const double adTol[3]);
#endif
