// Dividing a trimmed surface that carries no face into two trimmed surfaces
// that cover it together: one over the chosen direction's range up to the
// parameter, the other from it to the end; the other direction keeps its
// full range. Closed surfaces are divided so before their pieces get faces.
#ifndef DF_DIVIDE_SURFACE_AT_PARAMETER_H
#define DF_DIVIDE_SURFACE_AT_PARAMETER_H

#include "hdr/ax_ElementRecord.h"

// iDir 1 divides in u, any other value in v; dPar is an absolute parameter
// of that direction, its ends included. On success the two new trimmed
// surfaces (each with a normalised surface) go to *ppzFirst and *ppzSecond
// and the given one is deleted. 0; 1 counting the faces; 2 "Number of Face
// >= 1" (nothing changed); 3 the division: the parameter outside the range
// or a trim that fails (a zero-width half among them) leaves the model as
// it was.
int df_DivideSurfaceAtParameter(const double adTol[3], AX_ELEMENT* pzTSur, int iDir, double dPar,
                                AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond);

#endif
