// Repairs of the check errors found on faces, loops and the joints between
// faces, each handed one check-error attribute by ax_ScanErrorInBody. Codes
// as in ck_RepairEdgeErrors.h: -1 another check's record, 0 ran, 11 the
// type, 21 the record, 22 the threshold, then the codes below (pushed).
#ifndef CK_REPAIR_FACE_ERRORS_H
#define CK_REPAIR_FACE_ERRORS_H

#include "hdr/ax_ElementRecord.h"

// Check 101: the narrow face removed when it is degenerate under model
// tolerance 6 set to the threshold for the call. 31 the tolerance; 32 the
// removal; 99 an exception (tolerances put back).
int ck_RepairFaceSmall(AX_ELEMENT* pzAttr);
// Check 171: the same with model tolerance 6 at the square root of the
// threshold (an area taken as a width); a negative threshold is refused
// (22). 31 the tolerance; 32 the removal; 99.
int ck_RepairFaceSmallArea(AX_ELEMENT* pzAttr);
// Check 111: the face of the record's loop checked and divided at its
// self-intersections (ax_CheckAndDivideSelfIntFace2, level 3), with model
// tolerance 6 raised to the threshold for the call when that exceeds the
// fitting tolerance. 31 the loop, its face or the tolerances; 32 the
// division; 99.
int ck_RepairLoopSelfIntersect(AX_ELEMENT* pzAttr);
// Check 129: the record and the threshold are read; the model is left as
// it is.
int ck_RepairFacesAcuteConnection(AX_ELEMENT* pzAttr);
// Check 152: tangent continuity made along the record's edge by modifying
// the surface of one face near the edge (hl_MaintainFaceContinuityOnBoundary,
// G1) until the angle is within threshold [1] (degrees). 31 tolerances; 32
// model tolerance 0; 41 the modification gave anything but 0 or "no side"
// (-2).
int ck_RepairFacesG1Con(AX_ELEMENT* pzAttr);
// Check 153: the same for curvature continuity (G2), within the angle of
// threshold [1] and the G2 gap of threshold [2].
int ck_RepairFacesG2Con(AX_ELEMENT* pzAttr);

#endif
