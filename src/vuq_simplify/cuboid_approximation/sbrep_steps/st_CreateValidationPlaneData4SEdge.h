// The step wall of an S-edge between two S-faces that face one axis at two
// levels: its plane validation item and its trimmed plane face.
#ifndef ST_CREATEVALIDATIONPLANEDATA4SEDGE_H
#define ST_CREATEVALIDATIONPLANEDATA4SEDGE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// *ppzCurr (required) is null first and receives the item, which the
// caller owns, or stays null when the S-edge needs no wall. 0, or 99 (an
// unfinished item is freed).
int st_CreateValidationPlaneData4SEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                       const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzSEdge,
                                       vuq::ST_PLANE_VALIDATION_DATA** ppzCurr);
// The sign of the wall at adCentre (axis eStepAxis) between S-faces of axis
// eAxis, the first with plane point adPnt and sign iSign. 0, or 99.
int st_JudgeSignOfStepFace(const double adPnt[3], int eAxis, int iSign, const double adCentre[3], int eStepAxis,
                           int* peSignStepFace);

#endif
