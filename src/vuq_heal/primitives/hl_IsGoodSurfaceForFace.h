// *pbGood 1 when the surface fits every edge of the face within dTol.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef HL_ISGOODSURFACEFORFACE_H
#define HL_ISGOODSURFACEFORFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

int hl_IsGoodSurfaceForFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface,
                            int* pbGood);

#endif
