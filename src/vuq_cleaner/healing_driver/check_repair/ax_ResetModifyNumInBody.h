// Resetting the modification counters of a body before healing or between
// the passes of check-driven healing: faces, trimmed surfaces (with their
// surfaces), edges (with their curves) and vertices (with their points).
#ifndef AX_RESET_MODIFY_NUM_IN_BODY_H
#define AX_RESET_MODIFY_NUM_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// bFull 0 clears the modify numbers, non-zero both counters. A failing
// element is logged and the walk goes on. 0; 1 faces, 2 trimmed surfaces,
// 3 edges and curves, 4 vertices and points (a walk that ended early).
int ax_ResetModifyNumInBody(AX_ELEMENT* pzBody, int bFull);
// Every loaded body of the current model; a failing body is logged.
int ax_ResetModifyNumAll(int bFull);

// The same with the flag 0, for callers that forget nothing of the all
// modify numbers.
int ax_ResetModifyNumOnlyInBody(AX_ELEMENT* pzBody);
int ax_ResetModifyNumOnlyAll();

#endif
