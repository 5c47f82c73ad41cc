// Whether a UV curve is shorter in 3D than a threshold, trying cheap
// estimates before its UV-3D curve is computed.
#ifndef AX_CHECK_SHORT_UV3D_H
#define AX_CHECK_SHORT_UV3D_H

#include "hdr/ax_ElementRecord.h"

// *pbShort 1 when shorter than dThreshold, else 0; *pdLength (optional) the
// last length measured (+infinity before any). Switch NOT_KEEP_UV3D drops
// the UV-3D curve again on every way out. 0; -1 no UV geometry or no UV-3D
// curve could be had (*pbShort 0); 1 ax_GetTol; 11 vertices; 21 / 24 the UV
// geometry; 22 face; 23 recomputing the face's UV curves; 31 the three-point
// polyline; 41 the UV-3D curve; 42 its length.
int ax_CheckShortUv3d2(double dThreshold, AX_ELEMENT* pzUvc, int bSkipVertexTest, int* pbShort, double* pdLength);
int ax_CheckShortUv3d(double dThreshold, AX_ELEMENT* pzUvc, int bSkipVertexTest, int* pbShort);

#endif
