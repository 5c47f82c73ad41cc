// Deleting a loop with its uv-curves and what depends on it. A face left
// without loops goes too unless kept.
#ifndef AX_DELLOP_H
#define AX_DELLOP_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 a null handle or one of no live loop ("NULL pointer"); the code of
// the failing step; 99.
int ax_dellop(int bKeepFace, AX_ELEMENT* pzLoop);

#endif
