// Degenerate UV curves created at the collapsed sides (poles) of the
// surfaces, on the outer loops of their faces, in a body or in all loaded
// bodies.
#ifndef AX_CREATE_DEGEN_CRV_ALL_H
#define AX_CREATE_DEGEN_CRV_ALL_H

#include "hdr/ax_ElementRecord.h"

// iFlag 0: the surface's degenerate control points and the faces on it are
// cleaned first; 1: creation only. Every trimmed surface (failing ones
// logged); 1 a null argument; else the walk's code.
int ax_CreateDegenCrvInBody(const double* pdTol, AX_ELEMENT* pzBody, int iFlag);
int ax_CreateDegenCrvAll(const double* pdTol, int iFlag);

#endif
