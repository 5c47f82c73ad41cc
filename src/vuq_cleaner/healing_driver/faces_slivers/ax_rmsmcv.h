// Seams and smooth edges removed from faces of chosen surface kinds: target
// faces are divided where their loops cross themselves, faces closing
// around their surface's seam lose the seam curve, and pairs of target faces
// meeting at an edge within 135 degrees with equal display attributes are
// replaced by their merged face, unless the merge is unsafe.
#ifndef AX_RMSMCV_H
#define AX_RMSMCV_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Bits of the target kinds: analytic surface types 4, 2, 3, 5, and general
// NURBS surfaces (types 0, 6, 7, 9) closed and continuous across their seam.
enum : int {
    AX_RMSEAM_SPHERE = 1,
    AX_RMSEAM_CYLINDER = 2,
    AX_RMSEAM_CONE = 4,
    AX_RMSEAM_TORUS = 8,
    AX_RMSEAM_GENERAL = 16,
};

struct AX_REMOVE_SEAM_OPTION {
    int targetKinds;
    // 1: no merge that leaves a vertex with more than two edges on the face.
    int checkSplitVertex;
    // 1: no merge whose surface or edges are unsafe.
    int checkNewSurface;
    // 1: merge only faces of the same product manufacturing information
    // whose common edges carry none.
    int checkPmi;
    // Not 0: tangent curves at vertices of merged faces are connected.
    int connectMode;
    int connectOption1;
    int connectOption2;
};

// 0; the result of the tangent-curve connection when connectMode is set;
// else that of st_RemoveSeamInBody (1 tolerances, 11/12 the target faces,
// 21/22 their edges, 31 the angle check, 32 the split-vertex test); 99.
int ax_RemoveSeamInBody2(AX_ELEMENT* pzBody, int iTargetKinds, int bCheckSplitVertex, int bCheckNewSurface,
                         int bCheckPmi, int iConnectMode, int iConnectOption1, int iConnectOption2);
// No surface or PMI checks; connection by switch 248, its second option 1
// when switch 173 is 0.
int ax_RemoveSeamInBody(AX_ELEMENT* pzBody, int iTargetKinds, int bCheckSplitVertex);

// Every loaded body of the current model (progress 0 to 100); 99.
int ax_rmsmcv4(int iTargetKinds, int bCheckSplitVertex, int bCheckNewSurface, int bCheckPmi, int iConnectMode,
               int iConnectOption1, int iConnectOption2);
int ax_rmsmcv3(int iTargetKinds, int bCheckSplitVertex, int iConnectMode, int iConnectOption1, int iConnectOption2);
int ax_rmsmcv2(int iTargetKinds, int bCheckSplitVertex);
int ax_rmsmcv(int iTargetKinds);

// The steps, for their tests.
// *pbTarget 1 when the face's surface kind is among the target kinds.
// 0; 11 the surface; 12 its type.
int st_FaceIsTarget(AX_ELEMENT* pzFace, int iTargetKinds, int* pbTarget);
// 1 when a closed direction of the surface has at least 5 control points
// and every row across it leaves and enters the seam in one direction
// (first and last legs within 1 degree); failures give 0 (logged).
int st_CheckGeneralPeriodic(NF_SURFACE* pzSurface);
// The target faces of the body in list order (ax_calloc, the caller's).
// 0; 11 the faces; 12 a target test.
int st_CollectTargetFace(int iTargetKinds, AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** pppzFace);
// *piType the loop's type; an unknown one decided by the face's loop count
// and the loop's area sign. 0; 11 the type; 12 the loops; 13 the area.
int st_GetLoopType(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, int* piType);
// *pbSame 1 when display attributes 0 to 5 agree. 0; 11, 12.
int st_CompareDisplayAttributes(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int* pbSame);
// *pbExists 1 when a vertex of the face has more than two non-degenerate
// edges on it. 0; 11 the vertices; 12 their edges; 13 a uv-curve's face.
int st_IsExistSplitVertexInSeamlessFace(AX_ELEMENT* pzFace, int* pbExists);

#endif
