// A self-intersecting face broken into faces free of the self-intersection;
// *ppzFace follows a replaced face, the new faces come back in an array the
// caller frees with ax_free.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_AVOIDSELFINTSURFACEBYBREAK2_H
#define AX_AVOIDSELFINTSURFACEBYBREAK2_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidSelfIntSurfaceByBreak2(const double adTol[3], double dThreshold, AX_ELEMENT** ppzFace,
                                   const double adParam[4], int iStyle, int iOption, int* pbDone, int* pnFace,
                                   AX_ELEMENT*** papzFace);

#endif
