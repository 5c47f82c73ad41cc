// Faces whose surface shares one given axis.
#ifndef SP_COLLECT_CONCENTRIC_FACES_BY_AXIS_H
#define SP_COLLECT_CONCENTRIC_FACES_BY_AXIS_H

#include "hdr/ax_ElementRecord.h"

// The faces, in input order, whose surface (approximated by an analytic
// one when general, with dDistTol) is of one of the nType types and whose
// axis is the given one within dDistTol and dAngleTol degrees; faces
// without such an axis are passed over. *ppzConcentricFace (ax_calloc, may
// be null). 0; 99 after an error record ("pnConcentricFace != 0" for a null
// count).
int sp_CollectConcentricFacesByAxis(const double adTol[3], double dDistTol, double dAngleTol,
                                    const double adAxisPoint[3], const double adAxisDir[3], int nType,
                                    const int* aiType, int nFace, AX_ELEMENT* const* apzFace,
                                    int* pnConcentricFace, AX_ELEMENT*** ppzConcentricFace);

#endif
