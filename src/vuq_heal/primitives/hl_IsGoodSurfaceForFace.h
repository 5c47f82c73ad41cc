// *pbGood 1 when the surface carries every edge of the face within dTol:
// the largest gap of each edge curve (degenerate edges aside) from the
// surface is at most dTol.
#ifndef HL_ISGOODSURFACEFORFACE_H
#define HL_ISGOODSURFACEFORFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// 0; 1 null argument; 2 a read or a gap measure failed (output 0).
int hl_IsGoodSurfaceForFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface,
                            int* pbGood);

#endif
