// Whether two faces are one face twice: the same surface (or one lying on
// the other) and the same boundary, edge for edge. Changes nothing but, for
// faces on a closed surface, their recomputed UV curves and boundary flags.
#ifndef AX_CHECK_FACES_DUPLICATE_EXACTLY_H
#define AX_CHECK_FACES_DUPLICATE_EXACTLY_H

#include "hdr/ax_ElementRecord.h"

// adTol: coincident, underflow, fitting. dTol: the distance within which
// geometry is the same. bSkipSurface compares the edges only; bExactSurface
// asks for duplicate surfaces instead of one lying on the other; bPlane lets
// two coplanar planes pass that do not lie on each other. *pbDuplicate 1 or
// 0. 0 whenever the decision was made; else the failing site's code (1 null
// output; 11 to 18 the surface stage; 21 to 27 the edge stage; 31 to 40 the
// closed-surface stage).
int ax_CheckFacesDuplicateExactly(const double adTol[3], AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, double dTol,
                                  int bSkipSurface, int bExactSurface, int bPlane, int* pbDuplicate);

#endif
