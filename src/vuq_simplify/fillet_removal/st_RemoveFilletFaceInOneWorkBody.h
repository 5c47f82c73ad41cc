// The fillet removal pipeline on one body (a trial's work body, or the body
// itself when the whole body is worked at once): prepare the fillet list,
// replace each fillet face by the intersection of its neighbours, recover
// the faces whose neighbours did not meet, remove the corners, fill the
// work edges and clean up. The body keeps every change; the caller decides
// whether it counts.
//
// The model tolerances, the fillet working length and the switches 44 and
// 149 are back at their old values when a run ends, whatever way it ends.
// At debug level above 3 the body is written to "rmf_mid1.qox" ..
// "rmf_mid5.qox" in the working directory. Single-threaded.
#ifndef ST_REMOVE_FILLET_FACE_IN_ONE_WORK_BODY_H
#define ST_REMOVE_FILLET_FACE_IN_ONE_WORK_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 calculation tolerances; 2 tolerance 5; 4 free-edge check; 5
// isolated edges; 6 largest edge id; 11 preparation; 23 recovery; 30
// tolerance 6; 31 gap terminals; 32 edge fitting; 33 mid-face clean-up; -1
// work-edge filling refused with a check mask; 45 work-edge filling; 55
// temporary curves; 65 seams; 60 open-loop repair; 75 edge simplification;
// 80 trimming; 99 a user interruption or an exception (logged).
int st_RemoveFilletFaceInOneWorkBody(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                     int iPrepareMode, int iProgressStart, int iProgressEnd);

// Recognises, divides and breaks the fillets again and processes them once
// more; what still fails is removed with its related faces. 0; 1 largest
// face id; 11 recognition; 12 large-angle division; 13 divided faces; 14
// breaking; 21 ordering; 99 passed on from the division or the breaking.
int st_RecoverFilletFacesFailedToIntersect(const double adTol[3], double dTol5, _AX_BODY* pzBody, double dTol,
                                           double dMaxRadius, double dAngleTol, int iPrepareMode);

// Removes the sliver faces among the new mid faces of removed fillets. 0;
// 1, 2 tolerance 0 or 3; 11 the new-mid-face attributes; 14 an attribute;
// 15 a face id.
int sp_RemoveSliverNewMidFace(const double adTol[3], double dTol6, _AX_BODY* pzBody);

// Test seam: while set, the hook runs in place of the removal work (from
// the surrounding faces to the trimming) with the body and pvData; its
// result is the result of that work, and it may throw. Null removes it.
using st_RemoveFilletWorkHook = int (*)(_AX_BODY* pzBody, void* pvData);
void st_SetRemoveFilletWorkHookForTest(st_RemoveFilletWorkHook pfHook, void* pvData);

#endif
