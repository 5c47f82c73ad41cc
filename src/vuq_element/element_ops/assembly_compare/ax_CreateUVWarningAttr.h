// The UV warning that a model comparison keeps on a face whose edges could
// not all be given UV curves: an attribute of type 414 in the face's element
// owner with the face ("$rkd-uv-warning-face"), the number of missing UV
// curves ("$rkd-uv-warning-num-no-uv") and the largest gaps in parameter
// space and in 3D ("$rkd-uv-warning-gap-2d", "$rkd-uv-warning-gap-3d").
#ifndef AX_CREATE_UV_WARNING_ATTR_H
#define AX_CREATE_UV_WARNING_ATTR_H

#include "hdr/ax_ElementRecord.h"

// 0; 10 null face ("null input"); 20 no object-model face; 30 no element
// owner; 40 no attribute created; 99.
int ax_CreateUVWarningAttr(AX_ELEMENT* pzFace, int nNoUv, double dGap2D, double dGap3D);
// Every output may be null; they are set only when everything was read.
// 0; 10 null attribute ("null input"); 20 no object-model attribute; 30 not
// exactly one face entry; 40 the entry is no face with a handle; 50, 60, 70
// the count, the 2D gap, the 3D gap missing; 99.
int ax_GetUVWarningAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pnNoUv, double* pdGap2D, double* pdGap3D);

#endif
