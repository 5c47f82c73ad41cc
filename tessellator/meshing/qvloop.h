// A loop of a face in parameter space.
#ifndef TESSELLATOR_MESHING_QVLOOP_H
#define TESSELLATOR_MESHING_QVLOOP_H

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvsegmentrtree.h"
#include "tessellator/meshing/qvuvedge.h"
#include "tessellator/meshing/qvuvgrid.h"

#include <cstdint>
#include <list>
#include <set>
#include <utility>
#include <vector>

namespace QvTess {

class CQvLoop {
    // ---- Loop: building, tessellation, measures ----
public:
    CQvLoop();
    virtual ~CQvLoop();
    CQvLoop(const CQvLoop&) = delete;
    CQvLoop& operator=(const CQvLoop&) = delete;

    // Builds the uv edges of the kernel loop; error 2 without uv curves.
    void Init(AX_ELEMENT* pzLoop, CQvFace* pFace);
    void Tessellate(const QvTessOption* pOption, bool bUseMate);
    void SaveTempTessResult();
    void CleanUp();
    void CheckUvEdgeGap(double dTolZero, double dTolCoinc);
    void FixTessAtPoles(QvTriangleList& vTri);
    void SnapInsertedPnts();
    // Recomputes m_uvBox (enlarged by 4 zero tolerances) and m_bDegenerate.
    void UpdateUvBox();
    void UpdateBndPntMap();
    void RemoveUvEdges(const std::set<CQvUvEdge*>& removed);

    std::vector<CQvUvEdge*> GetUvEdgeArray();
    // The number of points of the closed boundary polygon.
    int GetLoopTessPointNum() const;
    int GetLoopTempTessPointNum() const;
    int GetNumLinearEdges() const;
    // How many loop points share the 3D root of body point iPnt.
    int Count3dPoint(int32_t iPnt) const;
    // The point's place in the loop's point sequence, -1 when not found.
    int64_t GetIndexInLoop(const TessPoint* pPoint) const;
    void GetAllPointCoord(std::set<double>& uSet, std::set<double>& vSet) const;
    AX_ELEMENT* GetVUQTFace() const;
    bool IsUsedPointInMateTessellatedLoop(const TessPoint* pPoint) const;

    CQvFace* GetFace() const { return m_pFace; }
    bool IsDegenerate() const { return m_bDegenerate; }
    // Inner loops are every loop of the face but its first.
    bool IsInner() const;

    // Members, in their order of the design.
    SegmentRtree m_segmentRtree;
    CQvFace* m_pFace;
    bool m_bDegenerate;
    // By value: each uv edge keeps the position of its own element, so
    // inserting or removing one leaves the others where they are.
    UvEdgeList m_uvEdges;
    double m_uvBox[4];  // umin, vmin, umax, vmax
    bool m_bUvReady;

    // ---- Classification ----
public:
    void CreateSegmentRtree();
    void ClearSegmentRtree();
    bool InAreaCk(double dU, double dV) const;
    bool IntHsegCk(double dU0, double dV, double dU1) const;
    bool IntVsegCk(double dU, double dV0, double dV1) const;
    // adRect: umin, vmin, umax, vmax. 0 disjoint, 1 strictly containing, 2 otherwise.
    int ClassifyUvBox(const double adRect[4]) const;
    // 1 outside, 2 inside, 3 crossing the boundary, 4 containing the loop.
    int ClassifyRect(double dUMin, double dUMax, double dVMin, double dVMax) const;
    // adRect: umin, vmin, umax, vmax; its sides do not meet the boundary.
    int InOutOverBoxCk(const double adRect[4]) const;
    // The boundary segments within dTol of (u, v): *pnCount and, when
    // apPoints is given, their start points (the caller sizes the array).
    void OnLoopCk(double dU, double dV, double dTol, int* pnCount, TessPoint** apPoints) const;

    // ---- Self-intersection repair ----
public:
    // Repairs crossings of the boundary polygon; true only with the report
    // switch on and a crossing or spike left.
    bool SelfIntersect(const QvTessOption* pOption);

    // ---- Boundary intersection and interior point ----
public:
    bool IntersectBoundaryNotAtEnds(int32_t i, int32_t j) const;
    // *pnCount: in the capacity, out the entries; true when more meeting
    // points than the capacity.
    bool IntersectWithBoundary(int32_t i, int32_t j, int* pnCount, double* adSij, TessPoint** apStarts,
                               double* adSseg, double (*aadPoints)[2]) const;
    // A point strictly inside the loop: error 19 below three points, 18
    // without an internal diagonal.
    void GetInteriorPoint(double adUv[2]) const;

    // ---- Seams and poles ----
public:
    // False when every uv edge had its uv curve; the pair names up to two
    // uv edges after which the face inserts a pole edge, the rest null.
    bool CreateUv(std::pair<CQvUvEdge*, CQvUvEdge*>& zPoleAfter);
    // aiPoles: u min, u max, v min, v max.
    void GetPoleStatus(int* pnCount, int32_t aiPoles[4]);
};

}  // namespace QvTess

#endif
