// The family of edge healers by surface kind: each member heals one edge of
// a face of its kind (plane, analytic, trimmed free-form, full boundary)
// and reports through two status arrays, so that an edge shared by two
// faces is healed once.
//
// adTol: the calculation tolerances (the healing data record begins with
// them). asEdgeStatus (per edge id, may be null): 0 not yet handled, 1
// handled, 2 healed; a shared edge whose entry is not 0 is skipped.
// asSurfStatus (per trimmed-surface id, may be null): 2 where geometry of
// that trimmed surface changed. bSkipFreeEdges: free edges are not healed
// (the plane members ignore it). bHealMarked: an edge whose uv-curve is
// marked failed-to-recalculate is healed all the same.
//
// 0; -100 the edge is forbid-change; otherwise the callee's code x 100 +
// the step of the failing operation (mkHelPl2 301 for two edges without a
// common vertex). The callers log a non-zero result and go on.
#ifndef MK_HEL_H
#define MK_HEL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// For a loop of one uv-curve.
int mkHelPl1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges, int16_t* asEdgeStatus,
             int16_t* asSurfStatus);
int mkHelAn1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges, int16_t* asEdgeStatus,
             int16_t* asSurfStatus);
int mkHelTr1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges, int16_t* asEdgeStatus,
             int16_t* asSurfStatus);

// For a uv-curve of a loop, with the edge of the next uv-curve.
int mkHelPl2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus);
int mkHelAn2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus);
int mkHelTr2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus);
int mkHelFu2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus);

// The process-wide checking flag of the trimmed-surface healer: with it a
// re-intersection whose ends move is refused.
int hl_GetHealTrimEdgeCheckFlag();
void hl_SetHealTrimEdgeCheckFlag(int bCheck);

// Sets the flag for a scope and puts the previous value back.
class HlHealTrimEdgeCheckScope {
public:
    explicit HlHealTrimEdgeCheckScope(int bCheck) : m_bPrevious(hl_GetHealTrimEdgeCheckFlag())
    {
        hl_SetHealTrimEdgeCheckFlag(bCheck);
    }
    ~HlHealTrimEdgeCheckScope() { hl_SetHealTrimEdgeCheckFlag(m_bPrevious); }
    HlHealTrimEdgeCheckScope(const HlHealTrimEdgeCheckScope&) = delete;
    HlHealTrimEdgeCheckScope& operator=(const HlHealTrimEdgeCheckScope&) = delete;

private:
    int m_bPrevious;
};

// The uv-curve of a manifold edge on the face. 0; 1 "NULL input"; -1
// "non-manifold" (not two uv-curves); 10, 11, 12 a query failed (the
// uv-curve is still chosen).
int st_GetUVCrvOnFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc);
// Its start-vertex (u, v). 0; 1 "NULL input"; 10 the uv-curve query failed
// (the parameter is still read); 13 the parameter.
int st_ax_GetUvcStartVtxPrm2(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double adUv[2]);

#endif
