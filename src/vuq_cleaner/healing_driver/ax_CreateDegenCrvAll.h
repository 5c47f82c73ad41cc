// Degenerate curves created at surface poles, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_CREATE_DEGEN_CRV_ALL_H
#define AX_CREATE_DEGEN_CRV_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateDegenCrvInBody(const double* pdTol, AX_ELEMENT* pzBody, int iFlag);
int ax_CreateDegenCrvAll(const double* pdTol, int iFlag);

#endif
