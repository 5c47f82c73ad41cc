// The cuboid driver's end check: how far an approximated body and its input
// lie from each other, and whether the body keeps to the main axes. The
// distances answer whether every sample lies within dAllowed; a foot on a
// surface counts only inside its face's loops, else the face is as near as
// its edges.
#ifndef ST_CUBOID_DEVIATION_H
#define ST_CUBOID_DEVIATION_H

#include "hdr/ax_ElementRecord.h"

// The approximated body's edges against the input body's faces.
bool st_EdgesWithinOfBody(AX_ELEMENT* pzApx, AX_ELEMENT* pzBody, double dAllowed);
// The input body's edges against the approximated body's faces.
bool st_BodyEdgesWithinOfApx(AX_ELEMENT* pzBody, AX_ELEMENT* pzApx, double dAllowed);
// The input body's faces and edges against the approximated body's faces.
bool st_BodyWithinOfApx(AX_ELEMENT* pzBody, AX_ELEMENT* pzApx, double dAllowed);
// The first face of the approximated body off a plane across a main axis,
// or else its first edge off a line along one, by where they lie (a
// rational element's weights divided out); null when there is none.
AX_ELEMENT* st_FirstElementOffTheMainAxes(AX_ELEMENT* pzApx);

#endif
