// An edge of the target: its kernel edge and curve, its uses, its points.
#ifndef TESSELLATOR_MESHING_QVEDGE_H
#define TESSELLATOR_MESHING_QVEDGE_H

#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvcommon.h"

#include <cstdint>
#include <vector>

namespace QvTess {

class CQvEdge {
    // ---- Edge: binding, uses, closest points ----
public:
    // One slot of the list of uses; the first lives in the edge, the others
    // are allocated and owned by it. The uses themselves belong to their
    // loops.
    struct UvEdgeNode {
        CQvUvEdge* pUvEdge = nullptr;
        UvEdgeNode* pNext = nullptr;
    };

    CQvEdge();
    CQvEdge(const CQvEdge&) = delete;
    CQvEdge& operator=(const CQvEdge&) = delete;
    virtual ~CQvEdge();

    // Binds to the kernel edge: maps its uv curves to this edge in the body,
    // reads its curve and converts it into m_nlibCurve (arrays in the body's
    // pool). Errors 2 (kernel), 14 (conversion).
    void Init(AX_ELEMENT* pzEdge);
    // Releases the list nodes after the inline one.
    void CleanUp();
    // Drops the parameter scratch array of the curve tessellation.
    static void OnStartRetrieveTess();

    // The first use goes into the inline node, every later one right after
    // it: first, third, second.
    void AddUvEdge(CQvUvEdge* pUvEdge);
    // The first node holding pOld gets pNew (may be null); no such node and
    // pNew not null: AddUvEdge(pNew).
    void ReplaceUvEdge(CQvUvEdge* pOld, CQvUvEdge* pNew);
    // The non-null uses in list order.
    std::vector<CQvUvEdge*> GetUvEdges() const;
    // The same as a new[] array the caller delete[]s; null with count 0 when
    // there are none.
    CQvUvEdge** GetUvEdges(int32_t* pnCount) const;
    // The use with the most tess points, the first on ties; null when none.
    CQvUvEdge* GetMostSubdividedUvEdge() const;
    // The first two slots hold uses of one loop (a seam).
    bool Repeated() const;
    // Clears the edge's and the body's skip-stitch marks once a use other
    // than pCaller is tessellated (pCaller null: at once).
    void DoNotSkipStitch(CQvUvEdge* pCaller);

    // Kernel start and end vertex; error 2 on failure.
    void GetVUQStartEndVtxPtr(AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd) const;
    // Coordinates of the start and end vertex; error 2 on failure.
    void GetStartEndXyz(EvPoint3* pzStart, EvPoint3* pzEnd) const;
    // Radius and sweep in degrees of an arc edge; error 0 for another type.
    void GetArcInfo(void* pReserved, double* pdRadius, double* pdSweep) const;
    // Copies m_nlibCurve into pzTarget with arrays from pzPool; error 14.
    void CopyNlibCurve(EvCurve* pzTarget, EvBlockPool* pzPool) const;
    // Closest point of zPoint on pzCurve (null: this edge's curve with a
    // cache of its own and the body's pool). *pdT >= 0 starts a local
    // inversion, otherwise or when it fails a global search runs; dLimit < 0
    // means no limit. Returns the evaluation status, 0 when found.
    EvStatus FindClosest(const EvCurve* pzCurve, EvCurveSampleCache* pzCache, double dLimit, const EvPoint3& zPoint,
                         double* pdT, EvPoint3* pzFoot, EvBlockPool* pzPool) const;
    // Foot of zXyz on the edge's curve and its uv on the face's surface, from
    // adUv clamped into the surface's knot range; true when snapped.
    bool SnapToBoundary(CQvFace* pzFace, EvCurveSampleCache* pzCache, double dLimit, const double adUv[2],
                        const EvPoint3& zXyz, double adUvOut[2], EvPoint3* pzXyzOut) const;

    // Read directly by the uses (copies taken at Init).
    AX_ELEMENT* m_pzEdge;
    NW_CURVE* m_pCurve;
    int32_t m_nCurveType;  // 3: circular arc
    bool m_bClosed;
    int32_t m_nOrder;
    int32_t m_nNumCpt;
    EvCurve m_nlibCurve;
    bool m_bSkipStitch;

private:
    UvEdgeNode m_uvEdgeList;

    // ---- Curve tessellation ----
public:
    // Polyline of a curve within the criteria (chord height, angle, -, largest
    // segment length). nCurveType 1 line, 3 arc, other general. Sets
    // *pnCount; *ppzPoints and *ppdParams (either may be null) get new[]
    // arrays the caller delete[]s. Always 0; failures are raised (12
    // evaluation, 10 distance, 0 runaway march, 1 sizes beyond int32).
    static int32_t Tessellate(const EvCurve* pzCurve, int32_t nCurveType, const QvTessOption* pzOption,
                              const QvTessCrit* pzCrit, int32_t* pnCount, EvPoint3** ppzPoints, double** ppdParams,
                              EvBlockPool* pzPool);
    // Deviation of the span [t0, t1] from its chord, -1 when a measured foot
    // falls outside the chord. pzEnds gets the span's two end points,
    // pzBezier the four points of its cubic Bezier.
    static double GetMaxChord(const EvCurve* pzCurve, double t0, double t1, double dChord, EvPoint3* pzEnds,
                              EvPoint3* pzBezier);

private:
    // The parameter scratch array of the adaptive march (this thread's).
    static void ReleaseParamScratch() noexcept;

    // ---- Stitching ----
public:
    // Brings the uses of the edge back to common 3D points after the faces
    // are triangulated; inserts points one use lacks when the options ask
    // for insertion or for precise faces.
    void Stitch(const QvTessOption* pzOption);
};

// Greville abscissa of control point i; 0 outside the polygon or degree 0.
double st_GetGrevilleParam(const EvCurve* pzCurve, int32_t i);
// Index of the control point whose Greville abscissa is the last at or
// below t; 0 or n within dTol of the ends, -1 outside the range.
int32_t st_GetGrevilleParamSpan(double dTol, const EvCurve* pzCurve, double t);

}  // namespace QvTess

#endif
