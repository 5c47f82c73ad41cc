// A face of the target: surface, loops, domain patches, triangles.
#ifndef TESSELLATOR_MESHING_QVFACE_H
#define TESSELLATOR_MESHING_QVFACE_H

#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvuvpntlist.h"
#include "tessellator/meshing/qvsurfkind.h"
#include "tessellator/meshing/qvtriangulateio.h"
#include "tessellator/meshing/qvuvgrid.h"

#include "nurbs/zb/zb_types.h"

#include <memory>
#include <utility>

namespace QvTess {

// The loops' segment trees for a stretch of classification work: built at
// the start, built again after points went into the loops, cleared on every
// way out.
class QvLoopTrees {
public:
    explicit QvLoopTrees(CQvFace& zFace);
    ~QvLoopTrees();
    QvLoopTrees(const QvLoopTrees&) = delete;
    QvLoopTrees& operator=(const QvLoopTrees&) = delete;
    void Rebuild();

private:
    CQvFace& m_zFace;
};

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
    // Joins two loops that run round a closed surface in opposite senses
    // (a band) into one by two seam runs; error 22 for any other loop that
    // does not close in the domain.
    void JoinLoopsRunningRound();
    // Brings the seam runs back to common points after the triangulation,
    // inserting what one run lacks.
    void StitchSeamRuns(const QvTessOption* pzOption);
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
    // Whether a loop holds its segment tree.
    bool HasLoopSegmentRtree() const;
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
    // The line whose two uses are the seam runs joining two loops; null
    // without them.
    std::unique_ptr<CQvEdge> m_pSeamRunEdge;
    // The uv point store: per point (u, v) and its body point, -1 while none.
    UvPntList m_uvPntList;
    int32_t& m_nUvPoints = m_uvPntList.nCount;
    std::vector<QvUvPair>& m_uvPoints = m_uvPntList.uvs;
    std::vector<int32_t>& m_uvXyzIndex = m_uvPntList.xyzIndex;
    std::unique_ptr<UvRectangle[]> m_pRects;
    int32_t m_nRectCapacity = 0;
    int32_t m_nRects = 0;
    std::unique_ptr<UvPatch[]> m_pPatches;  // sorted by first corner
    int32_t m_nPatches = 0;
    int32_t m_nTris = 0;
    std::unique_ptr<QvTriangle[]> m_pTris;

private:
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
    // Strips across a four-sided face straight in one direction; 1 when
    // the patch was covered, 0 when the rule does not apply.
    int16_t SubdivideRuled(const EvSurface* pzPatch, int32_t iKind, struct GridParamSets* pzSets,
                           EvBlockPool* pzPool);
    // A lattice of parameter lists chosen by surface kind; 1 when the patch
    // was covered, 0 when declined.
    int16_t SubdividePrimitive(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                               const QvTessCrit* pzCrit, struct GridParamSets* pzSets, EvBlockPool* pzPool);
    // Recognises a surface of revolution: 0 with the profile (from pzPool),
    // the axis, the sweep in degrees and the direction code (1: circles run
    // along u), 1 when it is none.
    static int16_t GetRevolutionSur(const EvSurface* pzPatch, double dTol, EvCurve** ppzProfile,
                                    EvPoint3* pzAxisPoint, EvPoint3* pzAxisDir, double* pdSweep, int32_t* piDir,
                                    EvBlockPool* pzPool);
    // The surface cut at its creases into a lattice of patches from pzPool,
    // ordered by u strip, then by v.
    void GetG1ContPatches(const EvSurface* pzSurface, const QvTessCrit* pzCrit, int32_t* pnPatch,
                          EvSurface*** pppzPatch, EvBlockPool* pzPool);

    // ---- Face points, closest point, snapping ----
public:
    // Body index of the uv point's 3D point, evaluated and added on first
    // use; error 27 for an index outside the uv points.
    int32_t GetXyzPnt(int32_t iUv, EvPoint3& zPnt);
    // (u, v), body index and point of the uv point; error 27 as above.
    int32_t GetPnt(int32_t iUv, double& dU, double& dV, int32_t& iXyz, EvPoint3& zPnt);
    // (u, v) into adUv[0..1], and when asked the point and the unit normal
    // oriented by the face's first use; error 0 for a bad index, 2 when the
    // face use cannot be read.
    void GetTessPnt(int32_t iUv, double* adUv, EvPoint3* pzPnt, EvPoint3* pzNormal);
    // Closest point of the surface to P; (u, v) in: the guess (negative:
    // none), out: the answer. Retries once when the answer jumps across
    // an open surface. pzCache belongs to the caller (may be null).
    EvStatus FindClosest(const EvPoint3& zP, double& dU, double& dV, EvPoint3& zFoot,
                         EvSurfacePatchCache* pzCache);
    // Projects P onto the surface from the guess clamped into the knot
    // range; a parameter that moves 40 % of its range or more keeps the
    // clamped guess.
    void SnapToSurface(double dGuessU, double dGuessV, const EvPoint3& zP, double& dU, double& dV,
                       EvPoint3& zFoot);

    // ---- Triangulation: input, merging, segments, driver, refinement, queries, editing ----
public:
    // Driver: appends the face's triangles to the buffer.
    void TriangulatePolygon(const QvTessOption* pzOption, QvTriangleList& vTri);
    static void InitDelaunay(triangulateio& z);
    static void FreeDelaunay(triangulateio& z) noexcept;
    // Output vertex -> face uv point; creates boundary points for vertices
    // the triangulation inserted.
    void RecoverDelaunay(const triangulateio& zOut, int32_t* piMap);
    void RemoveDegenTriangles(const int32_t* piMap, triangulateio& zOut);
    void AddTessPoly(int32_t nCorners, int32_t nCount, const int32_t* piCorners, int32_t nVertices,
                     const int32_t* piMap, QvTriangleList& vTri);
    // Root body point of a boundary face point, else -1.
    int32_t BoundaryPnt(int32_t iFacePoint);

    // Boundary refinement: the number of tessellation points inserted.
    int32_t RefineBoundary();
    void SnapInsertedPnts();

    // Queries.
    bool InAreaCk(double u, double v);
    bool IntersectBoundaryNotAtEnds(int32_t iA, int32_t iB);
    bool IsOnTheSameEdge(int32_t iA, int32_t iB);
    int32_t GetNumLinearEdges();
    UvPatch* GetRect(int32_t iFirstCorner, int32_t& iRow, int32_t& iColumn, int32_t& iClass);
    // piOutline holds 2 * (m_nGridU + m_nGridV) entries.
    UvPatch* GetRectPatch(int32_t iRow, int32_t iColumn, int32_t& iClass, int32_t& nCount, int32_t* piOutline);
    static bool InCone(int32_t n, const double (*adUv)[2], int32_t iApex, int32_t iPrev, int32_t iNext,
                       int32_t iTarget, bool bInner, double dTol);

    // Triangle editing. The edge is (iA, iB) of this face.
    void SplitTri(int32_t iA, int32_t iB, const TessPointRef& zNewPoint);
    void DeleteTri(int32_t iTriangle);
    void AddTessPoly(int32_t nCount, const int32_t (*paiTris)[3], int32_t* piIndices);
    // paiTris null: the face's saved triangles.
    void ReplaceTriPnt(int32_t iTriangle, int32_t iOldPoint, const TessPointRef& zNewPoint, bool bReplace,
                       int32_t (*paiTris)[3] = nullptr);
    void RemoveUnwantedPointFromLoopPoly();

};

}  // namespace QvTess

#endif
