// Two faces on analytic surfaces of one kind (cylinder, cone, sphere,
// torus) about one common axis merged into one new face beside them: the
// two sweeps are joined into one revolution, a new trimmed surface carries
// it, and the loops of both faces are carried over onto the new face (the
// two outer loops become one). Both faces stay as they were; the caller
// removes them.
#ifndef AX_MRGFAC_H
#define AX_MRGFAC_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Result codes of ax_mrgfac besides the callees' own.
enum : int {
    AX_MRGFAC_RC_NULL = 1,
    AX_MRGFAC_RC_LOOPS = 24,         // the loops of the new face
    AX_MRGFAC_RC_LEMON_KINDS = 7,    // tori of different lemon kinds
    AX_MRGFAC_RC_NOT_SUPPORTED = 98,
    AX_MRGFAC_RC_KINDS_DIFFER = 99,
};

// *ppzNewFace the new face (trim status 1, create status 3, on a new
// trimmed surface, in the shells of face 1 with its directions), null on
// every failure. 0; 1 null argument; 98 kind not supported; 99 kinds
// differ; 24 the loops could not be built (the new face and trimmed
// surface are deleted again); else the failing callee's or join's code.
// A failure leaves both faces and their surfaces as they were.
int ax_mrgfac(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzNewFace);

// The joins: surface 2 is aligned with surface 1 on a copy of its trimmed
// surface, and the revolution of both sweeps about axis 1 is handed out
// (the caller frees it with nfFreNbf) with the closed flags in u and v (-1
// not known, 1 closed). 0, or the codes of the joins' tables.
int JoinTwoCylinder(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                    int* piClosedU, int* piClosedV);
int JoinTwoCone(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                int* piClosedU, int* piClosedV);
int JoinTwoSphere(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                  int* piClosedU, int* piClosedV);
int JoinTwoTorus(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                 int* piClosedU, int* piClosedV);

// Where start vector 2 lies against the end of sweep 1 (degrees) about
// axis N at radius r: 1 after a gap, 0 at the end (within model tolerance
// 0), -1 before it. 0; 1 no out ("NULL pointer"); 11 model tolerance 0.
int AdjustVecU(const double adN[3], const double adU1[3], const double adU2[3], double dSweep1, double dRadius,
               int* piPos);

// The degenerate edges of the face's first loop whose point is not the
// surface's pole are deleted with their uv-curves, unless that would
// empty a loop. 0; 1 the loop; 2 its edges; 11 an edge's uv-curves; 3 the
// removal.
int st_RemoveNonPoleDgnEdge(AX_ELEMENT* pzFace);

#endif
