// Dividing a face that wraps round its closed surface into two faces. This
// form does not divide yet: it refuses with AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_DIVIDEFACEASCLOSEDSURFACE_H
#define AX_DIVIDEFACEASCLOSEDSURFACE_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideFaceAsClosedSurface(AX_ELEMENT* pzFace, int iOption1, int iOption2, int iClosedU, int iClosedV, int* piDivided, AX_ELEMENT* apzFace[2]);

#endif
