// The surface-type check (ap_CheckSurfaceType) over every trimmed surface of
// a body or of the current model. A failing surface is logged and the next
// one follows; a protected one is passed over silently.
#ifndef AX_CHECK_SRF_TYPE_IN_BODY_H
#define AX_CHECK_SRF_TYPE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// With tol -1, progress 0 to 100. 0; 1 null body; the walk's code (99 for
// an interrupt).
int ax_CheckSrfTypeInBody(AX_ELEMENT* pzBody, int iMode, int iTypeMask);
// Every loaded body of the current model, each made current in turn.
int ax_CheckSrfTypeAllWithTol(double dTol, int iMode, int iTypeMask);
// With tol -1.
int ax_CheckSrfTypeAll(int iMode, int iTypeMask);
// Mode 0, every form.
int ax_ckstal();

#endif
