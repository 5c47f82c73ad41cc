// The side faces of a linear extrusion of one loop of a planar face: every
// loop edge swept along the direction by the distance, with a taper also
// offset sideways by tan(taper) |distance|; corners where the offset copies
// part get a fan to a circular arc, corners where they run into each other
// get the neighbouring faces trimmed against each other.
#ifndef AX_MAKE_EXTRUSION_SIDE_FACE_H
#define AX_MAKE_EXTRUSION_SIDE_FACE_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KelBrepFactory;
}

// dTaperAngleDeg strictly between -90 and 90; pzBrepFactory makes the new
// elements. Outputs, each optional: the side faces (*pnFace, *papzFace,
// written when either is given), the far-end edges in loop order
// (*pnEndEdge, *papzEndEdge) and the sense in which a cap face runs each
// of them (*papiEndEdgeDir); arrays from ax_calloc, freed with ax_free. A
// vertex loop gives no face and no edge. 0; 99 a failure, logged (what was
// built stays in the body).
int ax_MakeExtrusionSideFace(AX_ELEMENT* pzLoop, const double adDirection[3], double dDistance, double dTaperAngleDeg,
                             vuq::KelBrepFactory* pzBrepFactory, int* pnFace, AX_ELEMENT*** papzFace, int* pnEndEdge,
                             AX_ELEMENT*** papzEndEdge, int** papiEndEdgeDir);

#endif
