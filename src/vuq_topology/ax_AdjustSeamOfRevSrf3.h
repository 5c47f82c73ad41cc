// Moving the seam of a closed surface of rotation (cylinder, cone, sphere,
// torus, revolution, tabulated cylinder) so that the faces on it are not
// cut by it; options: (mode, kind 0 to 3, believe loop order).
//
// Modes: 1 centres the seam in the face's free gap, 2 moves it only when a
// face leaves the surface's angle range, 3 as 1 with a 10-degree step for a
// narrow gap, others keep the begin angle where the face begins. Kinds: 0
// analytic surfaces only, 1 and 2 also general closed surfaces (their
// approximation by analytic ones is not built: they are left as they are,
// logged), 3 surfaces of revolution only.
//
// This form decides from the faces' UV curves, which lie inside the
// surface's parameter range: faces that need no new seam there (every face
// in modes 0 and 2, faces that go all the way round in every mode) leave
// the surface as it is. Where the seam would have to move (modes 1 and 3
// with a free gap, a torus closed round its minor circle, surfaces of
// revolution, tabulated cylinders) it refuses with AX_RC_NOT_AVAILABLE,
// the surface unchanged.
#ifndef AX_ADJUST_SEAM_OF_REV_SRF3_H
#define AX_ADJUST_SEAM_OF_REV_SRF3_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 tolerances or null arguments; 11 the trimmed surface's geometry or
// its faces; 12 the type code or classification; 23 a face's UV curves.
int ax_AdjustSeamOfRevSrf3(AX_ELEMENT* pzTSur, const int aiOptions[3]);

#endif
