// Reversing loops and faces in UV space, and the sense of a face use from
// its neighbours in the shell.
#ifndef AX_REVERSE_FACE_H
#define AX_REVERSE_FACE_H

#include "hdr/ax_ElementRecord.h"

// The loop's UV curves in the opposite order, each with its direction flag
// flipped (1 and -1 swap, anything else becomes 0); the 2D geometry is not
// touched. An empty loop is left alone. 0; 1 null loop or "Illegal
// topology" (the loop kept UV curves after they were all taken out); the
// code of the failing list step.
int ax_ReverseLoop(AX_ELEMENT* pLoop);

// ax_ReverseLoop for every loop of the face. 0; 1 null face; 2 a face
// without loops; 10 x code + 2 the loops cannot be listed; 10 x code + 3 a
// loop failed.
int ax_ReverseLoopsInFace(AX_ELEMENT* pFace);

// The face's loops reversed, then the sense of each of its face uses
// derived again (ax_CheckTFaceSenseFlag; a use left undecided does not stop
// the others). 1 null face; 10 x code + 2 the loop reversal failed.
int ax_ReverseFace(AX_ELEMENT* pFace);

// The sense of a face use from a neighbouring face in the same shell that
// shares an edge with it (both UV curves with direction flags; a closed
// edge only where one of its UV curves is alone in its loop or followed by
// a seam): the neighbour's sense when the two UV curves run the edge in
// opposite ways, its opposite otherwise. A face none of whose UV curves has
// a partner gets 1. 0 when set; -1 when no neighbour decides it (nothing
// set); 1 null or wrong-kind face use; 2 no face or shell; 3 the neighbour
// search; 7 or 12 setting the sense.
int ax_CheckTFaceSenseFlag(AX_ELEMENT* pTFace);

#endif
