// Illegal-surface recalculation over the faces of a body: every face whose
// base surface is illegal under switch RECALC_ILLEGAL_SURFACE is repaired;
// afterwards the edges are fitted to the vertices that breaking made, and
// faces at risk of self-intersecting loops get the risk mark.
#ifndef AX_RECALC_ILLEGAL_SURFACE_ALL_H
#define AX_RECALC_ILLEGAL_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include <cstdint>

// The mark that a loop of the face may become self-intersecting.
enum : int { AX_ATTR_TYPE_SELFINT_RISK = 1000012 };

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_RecalcIllegalSurfaceAll(int bFitVertex, int bHealEdge, int bCleanNewFace);
int ax_RecalcIllegalSurfaceAll();
// The face walk and the after-steps. 0; 1 null body; 11, 12 largest face
// and vertex ids; 13 the face walk; 21 the vertex walk; 33 the marking walk;
// 99 exception.
int ax_RecalcIllegalSurfaceInBody(AX_ELEMENT* pzBody, int bFitVertex, int bHealEdge, int bCleanNewFace);

// Element functions; lData points at the int32_t options of the walk.
// {heal, clean}: ax_RecalcIllegalFace2(face, 1, heal, clean, 0).
int st_RecalcIllegalFaceInBody(AX_ELEMENT* pzFace, int64_t lData);
// {maxVertexId}: a vertex above it is refined and its edges' ends fitted to
// it. 0; 1 null data; 11 id; 12 tolerances; 13 refinement; 14 fitting.
int st_FitEdgeToVtx(AX_ELEMENT* pzVertex, int64_t lData);
// {maxFaceId}: a face above it gets the risk mark. 0; -100 forbid-change;
// 1 forbid mark or null data; 11 id; 21 the mark.
int st_DivideSelfIntFaceIfNew(AX_ELEMENT* pzFace, int64_t lData);
// Old faces whose loops start a uv-curve at a new vertex get the risk mark.
// 0; 11 the walk; 99 exception.
int st_MarkRelatedExistingFaceIfSelfIntersecting(AX_ELEMENT* pzBody, int32_t iMaxFace, int32_t iMaxVertex);
// {maxFaceId, maxVertexId}. 0; -100 forbid-change; 1 forbid mark or null
// data; 11 id; 12 the loop walk; 21 the mark; 99 exception.
int st_StoreIdOfOldFaceWithNewVertex(AX_ELEMENT* pzFace, int64_t lData);
// Error-mode-1 walks: -1 at the first uv-curve whose head vertex is new.
int st_DetectNewVertexInLoop(AX_ELEMENT* pzLoop, int64_t lData);
// -1 new head vertex, 0 old; 11 the vertex; 12 its id.
int st_DetectNewVertexAtHeadOfUvc(AX_ELEMENT* pzUvc, int64_t lData);

// The healing steps (switches RECALC_ILLEGAL_SURFACE, BREAK_SELFINT_SURFACE).
int Exec_RecalcIllegalSurfaceAll(const HealStepTarget& zTarget);
int Exec_RecalcIllegalSurfaceAll2(const HealStepTarget& zTarget);
int Exec_RecalcSelfIntSurfaceAll(const HealStepTarget& zTarget);
int Exec_BreakAndTrimSelfIntersectingSurfaceAll(const HealStepTarget& zTarget);

#endif
