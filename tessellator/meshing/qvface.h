// A face of the target: surface, loops, domain patches, triangles.
#ifndef TESSELLATOR_MESHING_QVFACE_H
#define TESSELLATOR_MESHING_QVFACE_H

#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvsurfkind.h"
#include "tessellator/meshing/qvtriangulateio.h"
#include "tessellator/meshing/qvuvpntlist.h"

namespace QvTess {

class CQvFace {
    // ---- Face: binding, driver ----
public:

    // ---- Patches, uv points, rectangles, grid, subdivision ----
public:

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
    void TriangulatePolygon(const QvTessOption& zOption, TessTriBuffer& zTris);
    static void InitDelaunay(triangulateio& z);
    static void FreeDelaunay(triangulateio& z) noexcept;
    // Output vertex -> face uv point; creates boundary points for vertices
    // the triangulation inserted.
    void RecoverDelaunay(const triangulateio& zOut, int32_t* piMap);
    void RemoveDegenTriangles(const int32_t* piMap, triangulateio& zOut);
    void AddTessPoly(int32_t nCorners, int32_t nCount, const int32_t* piCorners, int32_t nVertices,
                     const int32_t* piMap, TessTriBuffer& zTris);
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
