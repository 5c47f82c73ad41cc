// Breaking a face at given parameters of its surface. Not built yet: the
// call refuses, so that callers keep the face and log it.
#ifndef AX_BREAK_FACE4_H
#define AX_BREAK_FACE4_H

#include "hdr/ax_ElementRecord.h"

// *pnFace 0 and *pppzFace null on every result. AX_RC_NOT_AVAILABLE
// (pushed); 1 a null face or output.
int ax_BreakFace4(AX_ELEMENT* pzFace, int iOption, int bSplitU, double dU, int bSplitV, double dV, int iOption2,
                  int iOption3, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
