// Seam edges and seam infos of a face from its seam curves.
#ifndef SM_CREATE_SEAM_INFO_VUQ_H
#define SM_CREATE_SEAM_INFO_VUQ_H

#include "vuq_seam/sm_SeamInfo.h"

enum { SM_SEAM_CLOSES_ON_VERTEX = -33 };  // a piece closes on a face vertex: rotate

// The seam curves of the face (sm_CreateSeamCurveOnFace with dTol, iMode,
// iDirState); a piece duplicating an edge of the face is dropped; each
// other piece gets an edge of the current body on its curve and a seam
// info (its curve, its edge, boundary flags 11/12 for a v seam and 14/13
// for a u seam). *ppzList (freeSeamInfoList) is new, possibly empty.
// 0; SM_NO_SEAM_NOW, SM_NO_SEAM_REVERSED, SM_SEAM_CLOSES_ON_VERTEX (nothing
// handed out, nothing pushed); 100 a null argument; 110 the list; 210 the
// seam curves; 230 the face's edges; 240 an edge curve; 250 the comparison;
// 310 the edge id; 320 form; 340 open/closed; 350 rational; 360 the edge;
// 370, 380 the seam info.
int sp_ConvertSeamFace(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iMode, int iDirState,
                       SM_SEAM_INFO_LIST** ppzList);

int sm_CreateSeamInfoVuq(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST** ppzList);

#endif
