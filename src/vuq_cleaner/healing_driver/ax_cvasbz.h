// Surfaces approximated into order-4 NURBS, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_CVASBZ_H
#define AX_CVASBZ_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateSurfInBody(AX_ELEMENT* pzBody);
int ax_cvasbz(const double* pdTol, int iMode);

#endif
