// A trimmed surface much longer in one parameter direction than in the
// other, divided across its long direction into pieces of equal arc length
// until no piece exceeds the aspect limit.
#ifndef AX_REPAIR_TSUR_BAD_PROPORTION_H
#define AX_REPAIR_TSUR_BAD_PROPORTION_H

#include "hdr/ax_ElementRecord.h"

// st_RepairTSurBadAspectRecursive without the knot gate, from the top
// depth: *piStatus (required) 0 good, 1 bad, 2 bad and not to be divided;
// after a division *pnTSur and *pppzTSur (optional; ax_calloc, the
// caller's) list the trimmed surfaces. Its results.
int ax_RepairTSurBadAspect(AX_ELEMENT* pzTSur, double dLimit, int* piStatus, int* pnTSur, AX_ELEMENT*** pppzTSur);
// The same without the status.
int ax_RepairTSurBadAspect(AX_ELEMENT* pzTSur, double dLimit, int* pnTSur, AX_ELEMENT*** pppzTSur);

#endif
