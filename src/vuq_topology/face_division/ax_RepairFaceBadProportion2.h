// A face on a trimmed surface of bad aspect, its trimmed surface divided
// across its long direction (see st_RepairTSurBadProportionRecursive.h).
#ifndef AX_REPAIR_FACE_BAD_PROPORTION2_H
#define AX_REPAIR_FACE_BAD_PROPORTION2_H

#include "hdr/ax_ElementRecord.h"

// dLimit at least 2; bKnotGate as in the recursion. Outputs optional,
// cleared first; the array ax_calloc, freed by the caller with ax_free.
// After a division they list the faces of the new trimmed surfaces (a
// piece left without a face is deleted); a face that stays as it is (good,
// not to be divided, gated, or a repair that gave up) is handed back
// alone. 0; 12 the trimmed surface; 21 the repair failed (pieces broken
// before stay in the model, nothing handed out); 31 a piece's faces; 32 a
// bare piece not deleted; 41 memory.
int ax_RepairFaceBadAspect2(AX_ELEMENT* pzFace, double dLimit, int bKnotGate, int* pnFace, AX_ELEMENT*** pppzFace);

#endif
