// Inner loops that touch themselves divided into several loops.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DIVIDE_SELF_INT_INNER_LOOP_ALL_H
#define AX_DIVIDE_SELF_INT_INNER_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideSelfIntInnerLoopInBody(AX_ELEMENT* pzBody);
int ax_DivideSelfIntInnerLoopAll();

#endif
