// The UV curves of the degenerate edges (poles) of a trimmed surface.
//
// This form handles surfaces without poles, which have nothing to create;
// a surface with a pole is reported ("UV curves at poles cannot be made
// yet").
#ifndef AX_CREATE_DGN_CRV_ON_SURFACE_H
#define AX_CREATE_DGN_CRV_ON_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null argument ("NULL pointer"); 2 no surface geometry; 3 a pole.
int ax_CreateDgnCrvOnSurface(const double adTol[3], AX_ELEMENT* pTSur);

#endif
