// Records the faces of the body that already intersect each other.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself, so that callers never take the work for done.
#ifndef SP_STOREORIGINALFACEIDOFSELFINTERSECTINGSHELL_H
#define SP_STOREORIGINALFACEIDOFSELFINTERSECTINGSHELL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

int sp_StoreOriginalFaceIdOfSelfIntersectingShell(_AX_BODY* pzBody, KspSelfIntersectingFacePairs* pzPairs);

#endif
