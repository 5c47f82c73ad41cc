// Directing a face's loops in UV space: the outer loop counter-clockwise,
// inner loops clockwise.
//
// This form checks the directions from the loops' UV geometry and changes
// nothing: a loop that runs the wrong way is reported ("reversing loops is
// not available yet").
#ifndef AX_ADJUST_LOOP_DIRECTION_H
#define AX_ADJUST_LOOP_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

// 0 when every loop with UV geometry runs as it should (a loop without it
// is passed over); 1 null face ("NULL pointer"); 2 the loops or UV curves
// cannot be listed; 3 a loop runs the wrong way.
int ax_AdjustLoopDirection(AX_ELEMENT* pFace, int iMaintainFaceDir, void* pReserved);

// The signed area that the loop's UV control polygons enclose (positive
// counter-clockwise); false when a UV curve has no 2D geometry or a list
// cannot be read.
bool st_SignedUvAreaOfLoop(AX_ELEMENT* pLoop, double* pdArea);

#endif
