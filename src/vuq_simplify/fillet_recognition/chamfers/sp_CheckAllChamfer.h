// The chamfer pass: every face of a body checked as a chamfer face, the
// recognitions that do not hold against their neighbourhood rejected,
// chamfer faces on non-target faces removed, chamfer corners recognised and
// the chamfer faces linked into chamfers.
//
// Chamfer parameters: adWidthLimit (convex, concave), adAngleLimit
// (smallest angle, largest angle, the angle tolerance of the removal of
// non-target chamfer faces), adLengthLimit (smallest, largest leg, a value
// handed to the corner check).
#ifndef SP_CHECK_ALL_CHAMFER_H
#define SP_CHECK_ALL_CHAMFER_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, each current during its pass; a
// failing body is logged and the walk goes on. The walk's result.
int sp_CheckAllChamfer(int iPass, const double adWidthLimit[2], const double adAngleLimit[3],
                       const double adLengthLimit[3]);
// A non-target body is left alone. 0; 10 the non-target query; 11 the
// angle tolerance; 31 the face check; 32 validation; 41 corners; 13
// finishing the corners; 51 linking; 61 colouring (debug level above 5).
int sp_CheckAllChamferInBody(AX_ELEMENT* pzBody, int iPass, const double adWidthLimit[2],
                             const double adAngleLimit[3], const double adLengthLimit[3]);
// Every face of the body through the chamfer face check (both directions,
// the module's chamfer angle setting), with progress 0 to 100.
int sp_CheckChamferFaceInBody(AX_ELEMENT* pzBody, int iPass, const double adWidthLimit[2],
                              const double adAngleLimit[3], const double adLengthLimit[3]);
// Rejects chamfer faces: a right-angled one whose end runs over edges of
// both convexities; one with chamfer faces beyond both sides; of two that
// share a side edge, the one their ends and angles decide against. The
// rejected get the invalid-chamfer mark and lose their attribute. The
// result of the first failing walk.
int sp_ValidateChamferFaceInBody(AX_ELEMENT* pzBody);

#endif
