// The short entry of the face extension to a shell used by the repair after
// face removal: the faces along free edges grow up to the target faces and
// are cut there, with the fixed profile of the removal operations.
#ifndef VUQ_SIMPLIFY_FILLET_REMOVAL_SP_EXTEND_FACE_TO_SHELL_H
#define VUQ_SIMPLIFY_FILLET_REMOVAL_SP_EXTEND_FACE_TO_SHELL_H

#include "hdr/ax_ElementRecord.h"

// fModifyTargetFace and fOpenEndAtFreeEdge are passed on; the intersection
// edges are recorded on the extending faces, self-intersecting trims are not
// divided, side edges are stitched, fillet work edges removed, new iso edges
// not kept and no result group is asked for. *piNoIntersection (may be
// null) as the full extension gives it. The full extension's result code.
int sp_ExtendFaceToShell(int nEdge, AX_ELEMENT* const* apzEdge, int nFace1in, AX_ELEMENT* const* apzFace1in,
                         double dExtendDistance, int fModifyTargetFace, int fOpenEndAtFreeEdge,
                         int* piNoIntersection);

#endif
