// Records which faces of the body already intersect each other, before
// anything is removed: the trial bodies then tell a new intersection from
// an old one.
#ifndef SP_STOREORIGINALFACEIDOFSELFINTERSECTINGSHELL_H
#define SP_STOREORIGINALFACEIDOFSELFINTERSECTINGSHELL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

// Checks every shell (tolerance 1.01 x model tolerance 0) and enters both
// directions of every intersecting face pair that no self-intersecting
// loop explains; the check's error attributes (174) are deleted again. 0;
// 99 when the shells or the error attributes cannot be listed, a face id
// cannot be read, the user interrupts (the record then is as it was) or an
// exception escapes.
int sp_StoreOriginalFaceIdOfSelfIntersectingShell(_AX_BODY* pzBody, KspSelfIntersectingFacePairs* pzPairs);

#endif
