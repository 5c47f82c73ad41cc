// Gap healing of a body by surface extension: the bad edges are collected
// first, then each is healed by extending the surfaces of its faces until
// they reach it; optionally the faces the extension changed are cleaned or
// fitted to their edges afterwards. The six fixed option sets of the
// healing steps live in their own files (ax_HealByExtention*All.h,
// ax_ExtendSurfaceToRelatedEdgeAll.h, ax_HealByExtendNarrowPortionNearPoleAll.h).
#ifndef AX_HEAL_BY_EXTENTION_WITH_REPAIR_LEVEL_IN_BODY_H
#define AX_HEAL_BY_EXTENTION_WITH_REPAIR_LEVEL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct AxGapRecoveryOptions {
    int32_t iExtensionKind;     // 0 to 3: the boundary mode of the single-edge recovery
    int32_t iRepairLevel;       // 0 or 1: bad-edge test and recovery with the vertex distances
    int32_t iReplacement;       // keep UV curves on a surface side in place when replacing
    int32_t bPostProcess;       // divide, de-bridge, de-short and de-sliver the changed faces
    int32_t bTrimAtSeam;        // trim closed free-form surfaces at their seam first
    int32_t bNarrowNearPole;    // extend narrow strips near poles, then fit gap-marked faces
};

// 0; 1 "NULL Input"; 2 tolerances; 10 plane resizing; 11 edge list; 13
// bad-edge collection; 31 division of self-intersecting changed faces; 32
// bridges; 33 short curves; 34 slivers; 35 fitting gap-marked faces; 99 an
// exception. A failing single edge is logged and the next one follows.
int ax_HealByExtentionWithRepairLevelInBody(AX_ELEMENT* pzBody, const AxGapRecoveryOptions* pzOptions);

// The fixed option sets (trim flag from the caller) run on one body or on
// every loaded body of the current model (error mode 0).
int st_HealByExtentionOptionSetInBody(AX_ELEMENT* pzBody, int iKind, int iLevel, int iReplacement, int bPostProcess,
                                      int bNarrowNearPole, int bTrim);
int st_HealByExtentionOptionSetAll(int iKind, int iLevel, int iReplacement, int bPostProcess, int bNarrowNearPole,
                                   int bTrim);

#endif
