// A face of the target: surface, loops, domain patches, triangles.
#ifndef TESSELLATOR_MESHING_QVFACE_H
#define TESSELLATOR_MESHING_QVFACE_H

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvuvgrid.h"

#include "nurbs/zb/zb_types.h"
#include "tessellator/evaluation/ev_records.h"

#include <memory>
#include <utility>

namespace QvTess {

class CQvFace {
    // ---- Face: binding, driver ----
public:
    CQvFace();
    virtual ~CQvFace();
    CQvFace(const CQvFace&) = delete;
    CQvFace& operator=(const CQvFace&) = delete;

    // Binds the kernel face: surface, closedness, poles, evaluation form, loops.
    void Init(AX_ELEMENT* pzFace);
    // Loops, patches, triangulation; the triangles stay in the face and the
    // list comes back empty when they were saved.
    void Tessellate(const QvTessOption* pzOption, bool bUseMate, QvTriangleList& vTri);
    void CreateUv();
    // Inserts a straight pole edge behind each non-null uv edge of the pair.
    void InsertPoleEdges(int32_t iLoop, const std::pair<CQvUvEdge*, CQvUvEdge*>& zPair);
    // Body point of the pole at u min, u max, v min, v max; -1 where none.
    void GetPoleStatus(int32_t aiPole[4]);
    void FixTessAtPoles(QvTriangleList& vTri);
    void SaveTessellation(QvTriangleList& vTri);
    // Frees grid, rectangles and patches; keeps uv points and triangles.
    void OnEndTessellation();
    static void OnStartRetrieveTess();
    void OnEndRetrieveTess(bool bKeepUvPoints);
    void CleanUp(bool bAll);
    void FreeUvGrid();
    void CreateLoopSegmentRtre();
    void ClearLoopSegmentRtree();
    bool IsPntUsed(int32_t iUvPnt);
    void DoNotSkipStitch();

    int32_t m_nSubdivCalls = 0;
    int32_t m_nSubdivDepth = 0;
    int32_t m_nStatus = 0;
    double m_dUvScaleV = 1.0;
    double m_dUvScaleU = 1.0;
    double m_dRangeU = 1.0;
    double m_dRangeV = 1.0;
    double m_dSizeU = -1.0;  // negative: not yet computed
    double m_dSizeV = -1.0;
    int32_t** m_ppUvGrid = nullptr;  // m_nGridU rows of m_nGridV uv point indices, one block
    int32_t m_nGridU = 0;
    int32_t m_nGridV = 0;
    AX_ELEMENT* m_pzFace = nullptr;
    NF_SURFACE* m_pSurface = nullptr;  // borrowed
    int32_t m_nSurfaceType = 0;        // NF_TYPE_*
    uint8_t m_bClosedU = 0;
    uint8_t m_bClosedV = 0;
    int32_t m_nPoleU = 0;  // 1 pole at the low end, 2 at the high end, 3 both
    int32_t m_nPoleV = 0;
    EvSurface m_surface;  // arrays in the body's pool
    std::unique_ptr<CQvLoop[]> m_pLoops;  // the first is the outer loop
    int32_t m_nLoops = 0;
    // The uv point store: per point (u, v) and its body point, -1 while none.
    int32_t m_nUvPoints = 0;
    std::vector<QvUvPair> m_uvPoints;
    std::vector<int32_t> m_uvXyzIndex;
    std::unique_ptr<UvRectangle[]> m_pRects;
    int32_t m_nRectCapacity = 0;
    int32_t m_nRects = 0;
    std::unique_ptr<UvPatch[]> m_pPatches;  // sorted by first corner
    int32_t m_nPatches = 0;
    int32_t m_nTris = 0;
    std::unique_ptr<QvTriangle[]> m_pTris;

private:
    // The store's Add: the points, and the given body indices or -1 each.
    void AddToUvStore(int32_t n, const QvUvPair* azUv, const int32_t* aiIndex);
    void ReleaseUvStore();
    void ReleaseWorkingData();
    void FreeTriangles();

    // ---- Patches, uv points, rectangles, grid, subdivision ----
public:
    // Covers the trimmed domain with rectangles under the criteria and
    // builds the uv grid.
    void CreateUvPatches(const QvTessOption* pzOption);
    // The part of the surface the outer loop uses, its kind code; the size
    // measure of its control net.
    double GetReducedSurface(EvSurface* pzOut, int32_t* piKind, EvBlockPool* pzPool);
    // Mean control polygon lengths in u and v (of pzNet, else m_surface),
    // computed once; outputs may be null.
    void GetSize(const EvSurface* pzNet, double* pdSizeU, double* pdSizeV, double* pdProduct);
    void SetUVScale();

    // Appends n points without body index (or with aiIndex); aiFirst[i]
    // receives the index of point i.
    void AddUvPnt(int32_t n, const QvUvPair* azUv, const int32_t* aiIndex, int32_t* aiFirst);
    // Appends one point and evaluates it at once.
    void AddUvPnt(const QvUvPair& zUv, int32_t* piUvPnt, int32_t* piBodyPnt);
    void AddRectangle(double dU0, double dV0, double dU1, double dV1, int32_t iClass);
    // Class 1 to 5 of [dU0, dU1] x [dV0, dV1] against all loops.
    int32_t ClassifyRect(double dU0, double dU1, double dV0, double dV1);
    // Sorts the points from iFirst on by (u, v) and drops exact repeats.
    void SortCompressUvPnt(int32_t iFirst);
    void AllocUvGrid(const GridParamSets& zSets, int32_t iFirst);

    // Covers one patch with rectangles by recursive bisection.
    void Subdivide(const EvSurface* pzPatch, int32_t iKind, int32_t iClass, const QvTessOption* pzOption,
                   const QvTessCrit* pzCrit, const std::set<double>& sUCoord, const std::set<double>& sVCoord,
                   GridParamSets* pzSets, bool* pbDistance, bool* pbRowAngle, bool* pbColAngle, bool* pbLength,
                   EvBlockPool* pzPool);
    // True when flatness, both turning tests and the length test hold.
    bool IsCriteriaReached(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                           const QvTessCrit* pzCrit, int16_t* piHint, bool* pbDistance, bool* pbRowAngle,
                           bool* pbColAngle, bool* pbLength);
    void IsCNetAngleGood(const EvSurface* pzPatch, const QvTessCrit* pzCrit, double dTol, bool* pbRowAngle,
                         bool* pbColAngle, int16_t* piHint);
    void IsPlanePatchLengthGood(const EvSurface* pzPatch, const QvTessCrit* pzCrit, bool* pbLength,
                                int16_t* piHint);

    // ---- Surfaces by kind: ruled, primitive, revolved, G1 ----
public:

    // ---- Face points, closest point, snapping ----
public:

    // ---- Triangulation: input, merging, segments, driver, refinement, queries, editing ----
public:

};

}  // namespace QvTess

#endif
