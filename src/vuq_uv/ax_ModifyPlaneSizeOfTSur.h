// Fitting the size of a plane (or infinite plane) trimmed surface to its
// faces.
//
// This form keeps every surface's size: the shape of the faces does not
// depend on it, so the pre-processing road goes on unchanged; size mode
// and the minimal flag take effect once the fitting is built.
#ifndef AX_MODIFY_PLANE_SIZE_OF_TSUR_H
#define AX_MODIFY_PLANE_SIZE_OF_TSUR_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null tolerances or trimmed surface ("NULL pointer").
int ax_ModifyPlaneSizeOfTSur(const double adTol[3], AX_ELEMENT* pzTSur, int iPlanesOnly, int iSizeMode,
                             int iMinimal);

#endif
