// Edge curves approximated into order-4 NURBS, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_CVACBZ_H
#define AX_CVACBZ_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateCrvInBody(const double* pdTol, AX_ELEMENT* pzBody, int iMode);
int ax_cvacbz(const double* pdTol, int iMode);

#endif
