// Tolerances in the parameter space of a face's surface, derived from the
// model's 3D tolerances.
#ifndef AX_GET_UV_TOL_FOR_FACE_H
#define AX_GET_UV_TOL_FOR_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adUvTol[0] = min(model UV tolerance 0, max(zero tolerance, the smaller
// parameter length of the coincidence tolerance on the face's surface));
// adUvTol[1] = min(model UV tolerance 1, adUvTol[0]). 0; 1, 2 a model UV
// tolerance; 11, 12 model tolerance 0 or 1; 13 no surface; 14 ftDstPrm.
// Values written before a failure stay.
int ax_GetUvTolForFace(AX_ELEMENT* pzFace, double adUvTol[2]);

// The UV length (hypot of the u and v parameter lengths) worth dLength in
// space on the surface; model UV tolerance 0 when the surface cannot map it
// (a negative length, a degenerate range). Exceptions are logged and raised
// again.
void ax_CalcUVPrmLenFor3DLength(const NF_SURFACE* pzSurface, double dLength, double* pdOut);

// The surface's parameter tolerances in u and v, scaled from the thread's
// point tolerance to the fine tolerance adTol[0]; (0.1, 0.1) for a surface
// degenerate in u or v. Exceptions are logged and raised again.
void ax_GetSurfTolCoincUv(const double adTol[3], const NF_SURFACE* pzSurface, double adOut[2]);

#endif
