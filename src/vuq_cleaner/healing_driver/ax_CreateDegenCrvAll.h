// Degenerate curves created at the poles of the trimmed surfaces.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CREATE_DEGEN_CRV_ALL_H
#define AX_CREATE_DEGEN_CRV_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateDegenCrvInBody(const double adTol[3], AX_ELEMENT* pzBody, int iFlag);
int ax_CreateDegenCrvAll(const double adTol[3], int iFlag);

#endif
