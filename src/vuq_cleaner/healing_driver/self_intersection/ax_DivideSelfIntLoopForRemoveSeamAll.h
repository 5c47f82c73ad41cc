// Target faces of the seam removal (kinds as ax_RemoveSeamInBody) checked
// and divided at self-intersecting loops, so that their seams can go.
#ifndef AX_DIVIDE_SELF_INT_LOOP_FOR_REMOVE_SEAM_ALL_H
#define AX_DIVIDE_SELF_INT_LOOP_FOR_REMOVE_SEAM_ALL_H

#include "hdr/ax_ElementRecord.h"

// Failing faces are logged and passed over. 0; 1 null body; 3 the walk.
int ax_DivideSelfIntLoopForRemoveSeamInBody(AX_ELEMENT* pzBody, int iTargetKinds);
// Every loaded body of the current model (progress 0 to 100).
int ax_DivideSelfIntLoopForRemoveSeamAll(int iTargetKinds);

#endif
