// Rebuilding the two faces of one acute edge without their overlap: each
// face keeps the part of its boundary that does not lie on the other face
// and takes, where the other face's boundary runs inside it, that boundary
// instead. Each face is rebuilt on its own trimmed surface from the new
// loops (a face with none goes); the old faces go as fillet-related faces,
// so edges left open carry the fillet work-edge mark.
#ifndef ST_FIX_ONE_ACUTE_CONNECTION_OF_FACES_H
#define ST_FIX_ONE_ACUTE_CONNECTION_OF_FACES_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; dTol the distance within which a curve
// counts as lying on the other face's surface; bRecalcUv recomputes both
// faces' UV curves from their edges first. pzBody is not read. 0 also when
// the edge does not qualify (not two different faces, a face closing round
// its seam) or no consistent loops were found (then nothing but recomputed
// UV curves and the UV-curve scratch values changed). 1 null tolerances or
// edge ("NULL pointer"); 11 the edge's faces; 12 classification; 13
// clearing the marks; 21 tracing; 22 rebuilding; 31 the edge's UV curve on
// a face; 32 its direction flag; 33 recomputing UV curves; 34 fitting
// UV-curve ends to their vertices; 99 an exception.
int st_FixOneAcuteConnectionOfFaces(const double adTol[3], double dTol, int bRecalcUv, AX_ELEMENT* pzBody,
                                    AX_ELEMENT* pzEdge);

#endif
