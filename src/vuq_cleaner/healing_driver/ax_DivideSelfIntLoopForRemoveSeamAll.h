// Target faces divided at self-intersecting loops so that seams can be removed.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DIVIDE_SELF_INT_LOOP_FOR_REMOVE_SEAM_ALL_H
#define AX_DIVIDE_SELF_INT_LOOP_FOR_REMOVE_SEAM_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSelfIntLoopForRemoveSeamInBody(AX_ELEMENT* pzBody, int iTargetKinds);
int ax_DivideSelfIntLoopForRemoveSeamAll(int iTargetKinds);

#endif
