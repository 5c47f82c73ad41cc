// Orientation measures of a loop in UV space.
#ifndef AX_CLLPAR_H
#define AX_CLLPAR_H

#include "hdr/ax_ElementRecord.h"

enum { AX_CLLPAR_SIGNED_AREA = 4 };

// Mode 4: *pdValue twice the signed area that the loop's uv-curves
// enclose, the contour integral of (u dv - v du) (positive counter-
// clockwise), each uv-curve run in its loop direction and sampled along its
// 2D geometry; gaps between consecutive uv-curves count as straight lines. Other modes are AX_RC_NOT_AVAILABLE in
// this form. 0; 1 null argument; 2 the uv-curves; 3 a uv-curve without 2D
// geometry; 4 evaluation.
int ax_cllpar(int iMode, AX_ELEMENT* pzLoop, double* pdValue);

#endif
