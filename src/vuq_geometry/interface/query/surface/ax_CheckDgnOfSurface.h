// Deciding the pole flag of a surface element in one parameter direction
// from its geometry and storing it on the surface.
#ifndef AX_CHECK_DGN_OF_SURFACE_H
#define AX_CHECK_DGN_OF_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// adTol: point coincidence, underflow, fitting. iDirection 0 u, any other
// value v. *piPole 0 none, 1 start boundary, 2 end boundary, 3 both; the
// same value is stored as the surface's pole flag of the direction. 0; 1
// null arguments; else the code of the geometry read, the degeneracy test
// or the flag store (each logged).
int ax_CheckDgnOfSurface(const double adTol[3], int iDirection, AX_ELEMENT* pzSurface, int* piPole);

#endif
