// Whether a UV curve and its neighbour in the loop leave their common
// vertex at an acute angle, forming a spike of the loop.
#ifndef AX_CHECKEDGESACUTECONNECTION_H
#define AX_CHECKEDGESACUTECONNECTION_H

#include "hdr/ax_ElementRecord.h"

// aiUseUv3d: measure the UV curve (first) and its neighbour (second) on
// their UV-3D curves instead of their edges' curves. iTerminal 1 compares
// with the previous non-degenerate UV curve of the loop, any other value
// with the next one. The connection angle (degrees, 0 to 180, between the
// derivatives pointing away from the common vertex) goes to pdAngle when
// given; *pbAcute is 1 when dAngleTol (degrees) is greater than it. A
// degenerate edge curve, a missing UV-3D curve or a vanishing derivative
// measure nothing: 0 with *pbAcute 0.
// 1 "NULL pointer" (no pbAcute); 11/12 the neighbour; 13/14 st_GetUvcInfo;
// 91/93 ax_GetEdgeCurve; 92/94 ax_GetCurveDegenFlag; 51/52 st_GetUv3d;
// 31/33 ax_GetEdgeGeometryPtr; 32/34 gm_GetCurveParamRange; 41 ax_GetTol;
// 42/43 ax_gtptvc; 99 an exception.
int ax_CheckEdgesAcuteConnection(const int aiUseUv3d[2], AX_ELEMENT* pzUvc, int iTerminal, double dAngleTol,
                                 double* pdAngle, int* pbAcute);

#endif
