// Edge curves approximated into order-4 NURBS within tolerance, in a body
// or in all loaded bodies.
#ifndef AX_CVACBZ_H
#define AX_CVACBZ_H

#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvasbz.h"

// One edge: 0, 1 null data, or the approximation's code (the edge's uv
// geometry goes when its curve is replaced).
int st_ApproximateOneEdge(AX_ELEMENT* pzEdge, const AX_APX_STEP_DATA* pzData);
// 0; 1 null tolerances; 2 the walk over the edges (a failing edge is
// logged and the walk goes on).
int ax_ApproximateCrvInBody(const double* pdTol, AX_ELEMENT* pzBody, int iMode);
// Every loaded body; 1, 2 as above.
int ax_cvacbz(const double* pdTol, int iMode);

#endif
