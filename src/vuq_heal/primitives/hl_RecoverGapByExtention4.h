// Healing of an edge gap by extending the surfaces of its faces over it.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, so that callers log and go on.
#ifndef HL_RECOVERGAPBYEXTENTION4_H
#define HL_RECOVERGAPBYEXTENTION4_H

#include "hdr/ax_ElementRecord.h"

// *piResult 2 asks the caller for a following hl_Heal1Edge. 0 healed,
// negative nothing done, positive failure.
int hl_RecoverGapByExtention4(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int iThird, int iFourth,
                              int bUseUv3d, int bKeepBoundary, int* piResult);

#endif
