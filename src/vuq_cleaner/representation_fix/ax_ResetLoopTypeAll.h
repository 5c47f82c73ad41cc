// Loop types made undecided (-1) so that they are classified anew.
#ifndef AX_RESET_LOOP_TYPE_ALL_H
#define AX_RESET_LOOP_TYPE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Mode 1: every loop of every face; 2: only the loops of faces without an
// outer loop; other modes do nothing (0).
int ax_ResetLoopTypeAll(int iMode);
// 1 "NULL input (body)"; else the walk's result.
int ax_ResetLoopTypeInBody(AX_ELEMENT* pzBody, int iMode);
// lMode: the mode. 11 ax_GetFaceAllLoop, 21 ax_SetLoopType.
int ax_ResetLoopTypeForFace(AX_ELEMENT* pzFace, int64_t lMode);

#endif
