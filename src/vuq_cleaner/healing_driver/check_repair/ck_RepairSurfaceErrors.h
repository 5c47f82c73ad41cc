// Repairs of the check errors found on trimmed surfaces, each handed one
// check-error attribute by ax_ScanErrorInBody. Codes as in
// ck_RepairEdgeErrors.h: -1 another check's record, 0 ran, 11 the type, 21
// the record, 22 the threshold, then the codes below (pushed).
#ifndef CK_REPAIR_SURFACE_ERRORS_H
#define CK_REPAIR_SURFACE_ERRORS_H

#include "hdr/ax_ElementRecord.h"

// Check 115: the trimmed surface's faces broken along the crease
// parameters; when a trimmed surface of the record's id is left, its
// surface is approximated. 23 the id; 31 the breaking; 32 tolerances; 33
// the approximation.
int ck_RepairSurfaceCrease(AX_ELEMENT* pzAttr);
// Check 119: small patches removed from the surface (switch 160
// KEEP_G1_CONTINUITY), the fitting tolerance raised to the threshold. 23
// tolerances; 31 the removal.
int ck_RepairSurfaceNarrowPatch(AX_ELEMENT* pzAttr);
// Check 139: the faces of the narrow trimmed surface tested in turn, with
// model tolerance 6 at the threshold for the call, until the first that is
// removed as degenerate. 31 the tolerance; 32 the faces; 33 a removal; 99
// an exception (tolerances put back).
int ck_RepairSurfaceSmall(AX_ELEMENT* pzAttr);
// Check 145: the trimmed surface recalculated where it bends more sharply
// than the threshold (options: switch 155 RECALC_HIGH_CURVATURE_SRF when
// its bit 2 is set, else 1), the model's minimum surface radius set to the
// threshold for the call. 31 the recalculation.
int ck_RepairSurfaceMinCurvatureRadius(AX_ELEMENT* pzAttr);

#endif
