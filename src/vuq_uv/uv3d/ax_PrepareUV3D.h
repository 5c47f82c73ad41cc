// UV-3D curves: the 3D image of a UV curve's 2D curve on its surface, kept
// in the UV curve's UV geometry record beside the 2D curve and computed
// when it is missing.
#ifndef AX_PREPARE_UV3D_H
#define AX_PREPARE_UV3D_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Makes sure the UV curve has its UV-3D curve: 0 when it has one afterwards
// or needs none (no UV geometry, no 2D curve, nothing computed); else the
// failing step's code; 99 an exception.
int ax_PrepareUV3D(AX_ELEMENT* pzUvc);
// The same, then the UV-3D curve (a pointer into the record, null when
// there is none). 11 preparation; 21 reading the geometry.
int ax_PrepareAndGetUV3DPtr(AX_ELEMENT* pzUvc, NW_CURVE** ppzUv3d);
// Every UV curve of every loop of the face; a failing UV curve is logged
// and the walk goes on. 0; 99 interrupt or time limit.
int ax_PrepareUV3DInFace(AX_ELEMENT* pzFace);
// The UV curves of an array through the parallel for-all, the curves of
// one surface on one thread; a failing item is logged and skipped. The
// for-all's result: 0 when it ran through, its codes for an interrupt or
// an exception; 1 "NULL pointer"; 99.
int ax_PrepareUV3DCurves(const double adTol[3], int nCount, AX_ELEMENT** apzUvc);
// A new UV-3D curve for a 2D curve on a surface, the model untouched; the
// caller frees *ppzUv3d (nwFreNbs). 0, also when nothing came out (logged,
// *ppzUv3d unchanged); 31 the image; 32 knot removal.
int ax_CalculateUV3DGeometryFromUV(const double adTol[3], const NW_CURVE* pz2D, const NF_SURFACE* pzSurface,
                                   NW_CURVE** ppzUv3d);
// How far the stored UV-3D curve has drifted from a fresh one: *piState 0
// compared, 1 no UV geometry, 2 no UV-3D curve; *pdDistance the larger
// one-sided distance (0 unless compared). Outputs optional. 0; 11 reading;
// 21 trimmed surface; 22 surface; 23 fresh curve; 31 / 32 the distances.
int ax_CheckDistBetweenUvAndUv3d(const double adTol[3], double dTol, AX_ELEMENT* pzUvc, int* piState,
                                 double* pdDistance);

#endif
