// Aligning a face's loops with its surface direction.
//
// This form leaves the UV curves as they are (the two options are not used
// yet) and directs the loops through ax_AdjustLoopDirection: a face whose
// loops already run as they should passes, one that would need a change
// is refused with that function's code.
#ifndef AX_ALIGN_LOOP_AND_SURFACE_DIRECTION3_H
#define AX_ALIGN_LOOP_AND_SURFACE_DIRECTION3_H

#include "hdr/ax_ElementRecord.h"

int ax_AlignLoopAndSurfaceDirection3(AX_ELEMENT* pzFace, int iMaintainFaceDir, int iOption1, int iOption2);

#endif
