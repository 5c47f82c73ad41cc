// Healing of the edges of every face of one body, each face by the healer
// of its surface kind (mkHelFace.h): planes, analytic surfaces and trimmed
// free-form faces first, then the faces bounded by their surface's sides,
// so that these are healed against neighbours already healed.
#ifndef MK_HEAL_AL_H
#define MK_HEAL_AL_H

#include "hdr/ax_ElementRecord.h"

// adTol: coincidence, underflow, fitting; installed as the thread's NURBS
// tolerances for the call. iMode goes to the trimmed-face healer (1: edges
// marked as failed re-intersections are healed all the same). Faces that
// are forbidden to change are left. With switch 254
// NO_PROJECT_FREE_EDGE_ON_SELFINT_FACE at 1 the free edges of a face whose
// surface meets itself are not projected onto it. Faces on infinite planes
// are healed against as planes and keep their form unless healing changed
// their trimmed surface.
// 0 (also for a body without faces); 1 a null argument; otherwise the
// callee's code x 100 + the site (recorded, held within the int range): 1
// an allocation, 2, 3, 4 the largest face, edge, trimmed-surface id, 5
// collecting the faces (2 count, 3 first, 4 next), 6 their order, 7 to 11
// the plane, analytic, trimmed (kind 2, kind 3) and full-boundary healers,
// 12 the thread tolerances, 13 an infinite plane's trimmed surface, 14 the
// free-edge test, 15 model tolerance 0, 16 a face's surface, 17 the
// forbid-change test. What was healed before a failure stays healed.
int mkHealAl(const double adTol[3], _AX_BODY* pzBody, int iMode);

#endif
