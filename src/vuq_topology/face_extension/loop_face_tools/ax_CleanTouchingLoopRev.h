// Clean-up of a face whose first loop passes twice through one vertex.
#ifndef AX_CLEAN_TOUCHING_LOOP_REV_H
#define AX_CLEAN_TOUCHING_LOOP_REV_H

#include "hdr/ax_ElementRecord.h"

// Merges coincident vertices of the face's first loop, removes its spikes
// and splits it at a touching vertex whenever one part lies inside the
// other: the face then has the outer part first and the other as a loop
// of its own, and the new first loop is cleaned again. A face that needs
// nothing is marked free of self-intersection (level 1); a marked face or
// one of create status 3 is left alone. *ppzFace is cleared when the loop
// vanished. 0; 5 null handle; 11 loops; 12 no loop or vertex merging; 13
// spike removal; 14 first UV curve; 15 previous UV curve; 16 UV-curve
// count; 21 create status; 31 split-vertex search; 32 UV curves of the
// face; 43, 44 divided loops; 45 polyline; 51 orientation; 52 inclusion
// test; 53 append; 54 deletion; 55 front insertion; 61 deletion of the
// parts; 62 next UV curve; 71 the repeated clean-up.
int ax_CleanTouchingLoopRev(AX_ELEMENT** ppzFace);

#endif
