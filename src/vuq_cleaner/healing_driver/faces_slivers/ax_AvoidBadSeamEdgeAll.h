// Cylinder faces whose seam is badly placed, seamed anew: a face on a
// cylinder closed in one direction whose seam edge's UV curve leaves its
// edge, or one of whose edges runs close to the seam line without lying
// on it, is replaced by a copy whose seam curves are removed and made
// again, and the edges of the resulting faces are joined where they
// continue tangentially. Faces used by two or more shells, and faces whose
// surface does not carry all their edges, are left alone.
#ifndef AX_AVOID_BAD_SEAM_EDGE_ALL_H
#define AX_AVOID_BAD_SEAM_EDGE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Nothing is done (result 0) unless the larger of model tolerances 5 and 6
// is at least twice model tolerance 0. Every face of the body in error
// mode 0: a face that fails is logged and the others go on. 0; 99 for a
// null body ("NULL input"), tolerances that cannot be read or a failed
// walk.
int ax_AvoidBadSeamEdgeInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_AvoidBadSeamEdgeAll();

// *pdTol0 model tolerance 0, *pdSeamTol the larger of model tolerances 5
// and 6: -1 when *pdSeamTol < 2 *pdTol0, else 0. Raises "NULL input" or
// "ax_GetTolByIndex".
int st_CheckTolerance(double* pdTol0, double* pdSeamTol);
// One face re-seamed when its seam is bad. 0, also when the face is left
// alone; 99 when a callee fails (logged under it).
int st_AvoidBadSeamEdgeInFace(AX_ELEMENT* pzFace);

#endif
