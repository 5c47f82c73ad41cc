// The scale of the version-2 instance matrices moved into the bodies:
// afterwards every instance matrix is a rigid motion and every body is
// scaled by the product of the scales on its path, an assembly or body
// used with several accumulated scales copied once per scale.
#ifndef AX_UN_SCALE_PART_H
#define AX_UN_SCALE_PART_H

#include "hdr/ax_ElementRecord.h"

// 0 (also when nothing is scaled: the scan still writes every matrix back
// with its last row exactly 0 0 0 1); 11 the scan ("st_CheckAllInstMatrix");
// 31 the unscaling ("st_UnscaleAllAssembly").
int ax_UnScalePart();

// The scale of the instance's matrix, after its last row was checked
// (within 1e-6 of 0 0 0 1, else 12 "invalid instance matrix") and written
// back exactly. 0; 2 ax_GetTol; 11 reading or writing the matrix.
int st_GetScaleOfInstance(AX_ELEMENT* pzInstance, double* pdScale);

#endif
