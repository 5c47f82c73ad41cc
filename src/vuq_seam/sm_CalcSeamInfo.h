// Lengths and connections of the seam pieces of a face.
#ifndef SM_CALC_SEAM_INFO_H
#define SM_CALC_SEAM_INFO_H

#include "vuq_seam/sm_SeamInfo.h"

// One end of another seam (or of the seam itself) that meets an end.
typedef struct SM_SEAM_CANDIDATE {
    int iKind;  // SM_LINK_START or SM_LINK_END of pzSeam
    SM_SEAM_INFO* pzSeam;
    double dAngle;
} SM_SEAM_CANDIDATE;

// The length of every seam curve. 0; 100 a null argument; 310 a length.
int sp_SetCurveLength(const double adTol[3], SM_SEAM_INFO_LIST* pzList);

// The free seam ends lying within adTol[0] of end iEnd (1 start, 2 end) of
// pzSeam: for the start its own free end (a piece closing on itself), then
// those of the seams after it. None when that end has a vertex already.
// *ppzCandidates from ax_calloc (ax_free), null for none. 0; 100 a null
// argument; 310 allocation.
int sp_SearchConnectedSeamInfo(const double adTol[3], int iEnd, SM_SEAM_INFO* pzSeam, int* pn,
                               SM_SEAM_CANDIDATE** ppzCandidates);

// Ends that meet nothing (a cone apex) get a vertex of their own, linked to
// their own seam. 0; 10, 30 vertex id; 20, 40 vertex.
int sp_CreateAconeVertex(SM_SEAM_INFO_LIST* pzList);

// Lengths, seam-to-seam connections, connections to the face's vertices and
// edges, apex vertices. 0; 100 a null argument; 310, 410, 510, 610 the
// steps.
int sm_CalcSeamInfo(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);

#endif
