// The old face's loops that no seam reaches, handed to the new faces.
#ifndef SM_ATTACH_INNER_LOOP_TO_SEAM_FACE_VUQ_H
#define SM_ATTACH_INNER_LOOP_TO_SEAM_FACE_VUQ_H

#include "vuq_seam/sm_SeamInfo.h"

// The old face's loops that no seam reaches, each moved to the new face
// whose first loop holds a point of it. A face with fewer than two loops
// with uv-curves takes part only with one loop on a sphere, torus or
// infinite plane (iSavedForm, else the face's type). 0; 110 loops; 210 a
// loop.
int sm_AttachInnerLoopToSeamFaceVuq(const double adTol[3], AX_ELEMENT* pzFace, int iSavedForm,
                                    SM_SEAM_INFO_LIST* pzList, int n, AX_ELEMENT** apzNewFace);

// Whether some seam of the list starts or ends on the loop.
bool sp_IsLoopUsedBySeam(const AX_ELEMENT* pzLoop, const SM_SEAM_INFO_LIST* pzList);

// 0; 110..140 the loop's point; 150 tolerance; 160,
// 170 projection; 220 in/out test; 230, 240 moving the loop.
int sp_AttachInnerLoop(const double adTol[3], AX_ELEMENT* pzFace, int n, AX_ELEMENT** apzNewFace, AX_ELEMENT* pzLoop);

// *pbIn 1 when (u, v) lies inside the polygon sampled from the face's
// first loop's 2D curves. 0; 110 first loop; 120 uv-curves; 140 a uv-curve
// without 2D curve; 220, 230 sampling.
int sp_CheckInOutOfLoop(const double adTol[3], double u, double v, AX_ELEMENT* pzFace, int* pbIn);

#endif
