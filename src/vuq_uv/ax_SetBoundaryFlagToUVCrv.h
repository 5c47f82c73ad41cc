// Boundary flags of UV curves, and the seam index table of a loop.
//
// The flag says where a UV curve lies on its base surface's parameter
// range: -1 not decided, 0 on no side, 1 v-min, 2 v-max, 3 u-min, 4 u-max
// covered wholly, 11 to 14 the same sides in part, 5 a seam on a v side of
// a surface closed in v, 6 a seam on a u side of a surface closed in u.
// The surface's boundary curves are numbered 1 u-min, 2 u-max, 3 v-min,
// 4 v-max, so flag 1/11 lies on boundary curve 3, 2/12 on 4, 3/13 on 1
// and 4/14 on 2.
//
// adTol is the record of the current model's calculation tolerances (fine,
// parameter, distance); the limit is handed to the 3D boundary test (-1 its
// default) and the keep mode to the closedness, pole and boundary tests.
#ifndef AX_SET_BOUNDARY_FLAG_TO_UV_CRV_H
#define AX_SET_BOUNDARY_FLAG_TO_UV_CRV_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

enum : int {
    AX_BND_UNDECIDED = -1,
    AX_BND_NONE = 0,
    AX_BND_V_MIN = 1,
    AX_BND_V_MAX = 2,
    AX_BND_U_MIN = 3,
    AX_BND_U_MAX = 4,
    AX_BND_SEAM_V = 5,
    AX_BND_SEAM_U = 6,
    AX_BND_PART = 10,
};

// Decides and stores the flag of one UV curve. A degenerate UV curve keeps
// its flag; a seam flag holds while its direction is still closed; a flag
// decided before is kept (re-graded whole or part when switch
// NO_PRT_BND_CHK_ORG is 1). An undecided flag comes from the 2D curve when
// the UV curve holds a precise one, else from the edge's 3D curve. An
// interior UV curve that is a seam of a closed surface is decided once
// more with model tolerance 5 when that is larger than the distance
// tolerance. 0; 11 degenerate test; 20 flag; 21 surface; 22 closedness;
// 24, 25 re-grade; 30 3D curve; 32 2D geometry; 33 verification; 34
// storing; 35 straightening; 40, 41 seam check and storing; 42 curve
// type; 46 to 48 the edge curve; 101 to 107 the seam re-check.
int ax_SetBoundaryFlagToUVCrv2(const double adTol[3], double dLimit, int iKeepMode, AX_ELEMENT* pzUvc);
// Limit -1 and the keep mode of the current model.
int ax_SetBoundaryFlagToUVCrv(const double adTol[3], AX_ELEMENT* pzUvc);

// Every UV curve of the loop in loop order, then the promotion of partial
// flags between whole neighbours (a partial v side between the two u sides
// covers the v side). A failing UV curve is logged and keeps its flag. 0,
// or the code of the walk itself.
int ax_SetBoundaryFlagToLoop2(const double adTol[3], double dLimit, int iKeepMode, AX_ELEMENT* pzLoop);
int ax_SetBoundaryFlagToLoop2(const double adTol[3], double dLimit, AX_ELEMENT* pzLoop);  // keep mode 0
int ax_SetBoundaryFlagToLoop(const double adTol[3], AX_ELEMENT* pzLoop);                  // limit -1

// Every loop of the face; 1 when the walk fails.
int ax_SetBoundaryFlagToFace3(const double adTol[3], double dLimit, int iKeepMode, AX_ELEMENT* pzFace);
int ax_SetBoundaryFlagToFace2(const double adTol[3], double dLimit, AX_ELEMENT* pzFace);  // keep mode 0
int ax_SetBoundaryFlagToFace(const double adTol[3], AX_ELEMENT* pzFace);                  // limit -1
// Every face of the trimmed surface; the walk's code.
int ax_SetBoundaryFlagToTSur(const double adTol[3], AX_ELEMENT* pzTSur);
// The flags of the edge's UV curves reset to -1 and decided anew; when one
// fails they are all left at -1 and the result is 1.
int ax_SetBoundaryFlagToEdge(const double adTol[3], AX_ELEMENT* pzEdge);

// The UV curve's flag re-graded whole (1 to 4) or part (11 to 14) by the
// ends of its 3D curve against those of the boundary curve it names. 0; 1
// "NULL pointer"; 2 "Illegal boundary flag"; callee codes.
int ax_CheckBoundaryFullPart(const double adTol[3], AX_ELEMENT* pzUvc, int* piFlag);

// The edges of the loop's seam uses (ax_CheckIfCurveIsSeam with the seam
// mode as its geometry switch), once per passing UV curve. With
// bNearBoundary a seam counts only when its edge curve runs within 10
// times the distance tolerance of a boundary of the surface. *pppzEdge
// (optional) gets an ax_calloc array when the count is positive. 0; 1
// "NULL pointer"; 2 tolerances; 3 count; 4 first UV curve; 5 surface; 8
// consecutive test; 11 seam test; 12, 13 edge; 14 boundary search; 20
// allocation; 21 next UV curve.
int ax_CollectSeamEdgesInLoop(AX_ELEMENT* pzLoop, int iSeamMode, int bNearBoundary, int iPoleMode, int* pnEdge,
                              AX_ELEMENT*** pppzEdge);
int ax_CollectSeamEdgesInLoop(AX_ELEMENT* pzLoop, int iSeamMode, int bNearBoundary, int* pnEdge,
                              AX_ELEMENT*** pppzEdge);
// The element ids of those edges (no near-boundary test); *ppiId
// (optional) an ax_calloc array the caller frees. 0; 1 "NULL pointer"; 11
// the collection; 21 allocation.
int ax_CreateSeamIndexTable2(AX_ELEMENT* pzLoop, int iSeamMode, int iPoleMode, int* pnId, int32_t** ppiId);
int ax_CreateSeamIndexTable2(AX_ELEMENT* pzLoop, int iSeamMode, int* pnId, int32_t** ppiId);
int ax_CreateSeamIndexTable(AX_ELEMENT* pzLoop, int* pnId, int32_t** ppiId);
// *pbFound 1 when iId is among the first nId entries; always 0.
int ax_CheckSeamID(int32_t iId, int nId, const int32_t* aiId, int* pbFound);

#endif
