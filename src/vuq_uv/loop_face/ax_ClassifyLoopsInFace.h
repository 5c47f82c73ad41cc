// Outer and inner loops of a face decided from their signed UV areas.
#ifndef AX_CLASSIFY_LOOPS_IN_FACE_H
#define AX_CLASSIFY_LOOPS_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// Decides the type of every loop of the face (0 outer, 1 inner) when some
// loop is undecided, storing the types and reversing loops so that outer
// loops run counter-clockwise and inner ones clockwise in UV. Faces whose
// loops are all decided are only sorted by their types. The largest loop
// becomes the face's only outer loop when it is the only loop of its sign
// (or when iForce is set); otherwise each loop follows its own sign, after
// all loops were reversed when iReverseAll is set and the largest runs
// clockwise. Loops of type 2 and loops without area go to the third list
// and keep their types. Every output is optional; the lists come from
// ax_calloc, the caller frees them with ax_free. 0; 1 null face
// ("NULL_Input"); otherwise the failing step's code (types and reversals
// applied before it stay, no list is handed out).
int ax_ClassifyLoopsInFace2(AX_ELEMENT* pFace, int iReverseAll, int iForce, int* pnOuter, int* pnInner,
                            int* pnOther, AX_ELEMENT*** pppOuter, AX_ELEMENT*** pppInner, AX_ELEMENT*** pppOther);

// ax_ClassifyLoopsInFace2 without reversing all and without force, and
// without the third list.
int ax_ClassifyLoopsInFace(AX_ELEMENT* pFace, int* pnOuter, int* pnInner, AX_ELEMENT*** pppOuter,
                           AX_ELEMENT*** pppInner);

#endif
