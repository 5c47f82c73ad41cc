// Directing a face's loops in UV space: the first (outer) loop
// counter-clockwise, the other (inner) loops clockwise.
#ifndef AX_ADJUST_LOOP_DIRECTION_H
#define AX_ADJUST_LOOP_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

// Face-use modes after the outer loop was reversed.
enum {
    AX_LOOPDIR_RESET_TFACE = 0,  // every face use's direction becomes 0
    AX_LOOPDIR_FLIP_TFACE = 1    // every face use's direction flips
};

// Each loop whose signed UV area (ax_cllpar) has the wrong sign is reversed
// (ax_ReverseLoop); an area of exactly 0 is never wrong. Face uses follow a
// reversed outer loop as iTFaceMode says (other modes leave them). A face
// with create status 3 is left as it is. *pnReversed (optional) the number
// of loops reversed, written on success only. 0; 1 null face or its create
// status; 2 the loops; 3 a loop's area; 4 the reversal; 5 or 6 the face-use
// walk.
int ax_AdjustLoopDirection(AX_ELEMENT* pFace, int iTFaceMode, int* pnReversed);

#endif
