// Seam edges of closed faces removed by merging, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_RMSMCV_H
#define AX_RMSMCV_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveSeamInBody(AX_ELEMENT* pzBody, int iTargetKinds, int bCheckSplitVertex);
int ax_rmsmcv(int iTargetKinds);

#endif
