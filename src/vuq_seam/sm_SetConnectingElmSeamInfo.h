// Seam ends meeting the face's own vertices and edges.
#ifndef SM_SET_CONNECTING_ELM_SEAM_INFO_H
#define SM_SET_CONNECTING_ELM_SEAM_INFO_H

#include "vuq_seam/sm_SeamInfo.h"

// Three passes over the ends that have neither a vertex nor an edge yet:
// the nearest loop vertex within its tolerance; else the nearest loop edge
// within adTol[2] (foot parameter on the unit interval of its curve, away
// from its ends); else a loop vertex within adTol[2]. Vertices have no
// tolerance of their own in this model: adTol[2] stands for it. 0; 100 a
// null argument; 110, 210, 310 the passes.
int sm_SetConnectingElmSeamInfo(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);

int sp_SetVertexInfoByVertexTol(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);
int sp_SetEdgeInfoByEdgeTol(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);
int sp_SetVertexInfoByEdgeTol(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList);

#endif
