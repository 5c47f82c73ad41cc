// One use of an edge in a loop: its uv curve, side, seam and mate, its tessellation points.
#ifndef TESSELLATOR_MESHING_QVUVEDGE_H
#define TESSELLATOR_MESHING_QVUVEDGE_H

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvsubdivide.h"
#include "tessellator/meshing/qvtesspoint.h"

#include <list>

namespace QvTess {

class CQvUvEdge;
// A loop keeps its uv edges by value in this list, in loop order.
using UvEdgeList = std::list<CQvUvEdge>;
using UvEdgePos = UvEdgeList::iterator;

class CQvUvEdge {
    // ---- Uv edge: binding, tessellation points, driver ----
public:
    CQvUvEdge();
    virtual ~CQvUvEdge();
    CQvUvEdge(const CQvUvEdge&) = delete;
    CQvUvEdge& operator=(const CQvUvEdge&) = delete;

    // Binds the use to its kernel uv curve (null: a pole edge), its loop and
    // its own position in the loop's list; registers it with its edge.
    void Init(AX_ELEMENT* pzUvc, CQvLoop* pLoop, UvEdgePos itSelf);
    // Takes the use off its edge.
    void Remove();
    // Back to the untessellated state (the use stays in its loop).
    void CleanUp();
    // Drops the shared scratch array of the subdivision.
    static void OnStartRetrieveTess();

    // Side of the parameter rectangle: 1 v low, 2 v high, 3 u low, 4 u high;
    // the kernel's 11..14 pass unchanged unless the edge is repeated.
    int GetBndFlag();
    bool GetSeamFlag(int iSide);
    bool Pole();
    NW_CURVE* GetVUQCurvePtr();
    void GetVUQStartEndVtxPtr(AX_ELEMENT*& pzStart, AX_ELEMENT*& pzEnd);
    int32_t GetStartEnd3DNdx(int iDirection, int32_t aiNdx[2]);
    void GetUvEndPoints(double adStart[2], double adEnd[2], int32_t* aiNdx = nullptr);
    // The uv curve as an evaluation record in pzPool.
    void GetNlibCurve(EvCurve* pzOut, EvBlockPool* pzPool);
    // The curve at t (uv clamped into the surface's knot range) and the
    // surface point there.
    static void EvalTLoc(const EvCurve* pzCurve, const EvSurface* pzSurface, double t, double adUv[2],
                         EvPoint3* pzPoint);
    // The first other use of the edge with tess points: their count, body
    // indices and 3D points (new[] arrays the caller delete[]s; null when
    // the count is 0).
    CQvUvEdge* GetMateTessPoints(int32_t& nCount, int32_t** paiNdx, EvPoint3** papzPnt);
    CQvUvEdge* GetMateUvInSameLoop();
    void DoNotSkipStitch();

    // Kernel direction flag of the uv curve against its edge; 1 without one,
    // a seam run's direction against its first run.
    int GetDirectionFlag();
    CQvLoop* GetLoop() const { return m_pLoop; }
    // The face of the loop; null before Init.
    CQvFace* GetFace() const;
    // The same; error 0 when there is none.
    CQvFace* FaceOrFail() const;
    CQvEdge* GetEdge() const { return m_pEdge; }
    AX_ELEMENT* GetVUQUvc() const { return m_pzUvc; }
    // Neighbours in loop order, cyclic.
    CQvUvEdge* GetNextUv() const;
    CQvUvEdge* GetPrevUv() const;

    // The scratch array of 3D points of the subdivision, shared by all uses
    // of the calling thread: room for capacity + 2 points.
    static EvPoint3* GetScratchPoints();
    static int32_t GetScratchCapacity();
    // Room for nCapacity + 2 points, keeping the first nKeep; the array.
    static EvPoint3* GrowScratchPoints(int32_t nCapacity, int32_t nKeep);
    static void ReleaseScratchPoints();

    // Tessellation points.
    void AddTempTessPoint(const double adUv[2], int32_t i3d);
    void SaveTempTessResultForInternalUse();
    void MergeTempTerminalWithNextUv();
    void MergeTerminalImpl(bool bAtStart);
    static CQvUvEdge* GetNextTessellatedUvImpl(CQvUvEdge* pStart, bool bForward, bool bAllowSingle, bool bTemp);
    // Neighbours along the loop's closed polygon; error 0 for a point of no
    // use (null, or the placeholder of an unjoined list).
    static TessPoint* GetNextTessPoint(TessPoint* pzPoint);
    static TessPoint* GetPrevTessPoint(TessPoint* pzPoint);
    // A new face point, or face point iFaceUv, before pzAt (a point of this
    // use; before its first point: at the end of the previous use); null
    // when it is already there or, with bSnap, not a plain surface point.
    TessPoint* InsertTessPoint(TessPoint* pzAt, const double adUv[2], bool bSnap);
    TessPoint* InsertTessPoint(TessPoint* pzAt, int32_t iFaceUv, bool bSnap);
    // Removes a point of this use (its last: the next use's first instead);
    // the position to go on from.
    TessPointPos RemoveTessPoint(TessPoint* pzPoint, bool bDeleteBnd);
    TessPoint* FindPointBy3DNdx(int32_t i3d);
    // Count; with ppzRef: one reference per point, into *ppzRef, or into a
    // new[] array handed out there when *ppzRef is null.
    void GetTessPoints(int32_t& nCount, TessPointRef** ppzRef);
    // Count; body indices and 3D points into the arrays, new[] ones when a
    // pointer is null (either pointer to pointer may be null).
    void GetTessPoints(int32_t& nCount, int32_t** ppiNdx, EvPoint3** ppzPnt);
    // Count; (u, v) pairs, 2 * count doubles, a new[] array when null.
    void GetTessPoints(int32_t& nCount, double** ppdUv);

    // Driver: the count of temp points made (0: none).
    int Tessellate(const QvTessOption* pzOption, bool bUseMate);
    // n points at equal arc length along the edge, at equal parameter steps
    // of the uv curve when arc length cannot be sampled; error 16 below 2,
    // 0 without an edge.
    void Tessellate(int iSide, int32_t nPnt);

    CQvLoop* m_pLoop = nullptr;
    int32_t m_nSnapCap = 0;
    int32_t m_nSnap = 0;
    int32_t* m_aiSnap = nullptr;  // malloc'd face uv indices
    CQvEdge* m_pEdge = nullptr;   // null for a pole edge
    uint8_t m_bProjectEnds = 0;
    uint8_t m_bGap = 0;
    uint8_t m_bMergedTerminal = 0;
    TessPointList m_tessPoints;
    TempTessPointArray m_tempPoints;
    AX_ELEMENT* m_pzUvc = nullptr;    // null for a pole edge and a seam run
    EvCurve* m_pOwnCurve = nullptr;   // in the body's pool
    UvEdgePos m_itSelf;
    // A seam run: a straight use along a seam side that the face adds to
    // join two loops running round its surface. Its mate is the run on the
    // other side, the same line in 3D. Both are uses of one line running
    // along the first run: the second runs against it (direction -1), and
    // its own curve and its ends are stored in the line's direction, as a
    // kernel use stores them in its edge's.
    CQvUvEdge* m_pSeamMate = nullptr;
    int m_iRunDirection = 1;

    // ---- Subdivision, mate points, uv curve creation ----
public:
    // Adaptive march along the uv curve: uv points appended to the result
    // (indices -1), their 3D points into *ppzPnt, an array from pzPool
    // (null for none); the curve comes back as it was given.
    void Subdivide(EvCurve* pzCurve, bool bClosed, const QvTessCrit* pzCrit, int32_t* pnPnt, EvPoint3** ppzPnt,
                   struct UvPntList* pzResult, EvBlockPool* pzPool);
    // Deviation of the segment [t0, t1] from its chord; above dChord (or
    // negative) when the segment must be split.
    double GetMaxChord(const EvCurve* pzCurve, double t0, double t1, double dChord, double adSegEnds[4],
                       EvPoint3 azEnds[2], EvPoint3 azBezier[4]);
    // The cubic Bezier through four points of [t0, t1]; without a surface
    // the curve is a 3D curve.
    static void FitBezier(const EvCurve* pzCurve, const EvSurface* pzSurface, double t0, double t1,
                          double adSegEnds[4], EvPoint3 azBezier[4]);
    // Shortens the step until the end tangents of the segment lie within
    // the cosine limit; the cosine reached, 1 when the step hit its minimum.
    static double AdjustForAngle(const EvCurve* pzCurve, const EvSurface* pzSurface, double dCosLimit,
                                 double dMinStep, double t0, double* pdT1, double* pdStep, EvPoint3 azBezier[4],
                                 double adSegEnds[4], EvPoint3 azEnds[2]);

    // Takes the mate use's points over; the number of temp points made, 0
    // when the use must be subdivided on its own.
    int32_t TessellateUsingMateTessPoints(const QvTessOption* pzOption, const QvTessCrit* pzCrit);

    // A copy of the own uv curve (made when missing) into pzOut, or pzOut
    // left empty.
    void CreateUv(EvCurve* pzOut, EvBlockPool* pzPool);
    // The own uv curve, fitted through projections of the edge; null
    // without an edge or when none could be made.
    EvCurve* CreateUv(const QvTessCrit* pzCrit, double dTolU, double dTolV);
    // A line through two uv points, else a local cubic through all; 0 on
    // success.
    static EvStatus FitUv(const EvPoint3* pzUv, int32_t nPnt, double dTol, EvCurve* pzOut, EvBlockPool* pzPool);
    // The same into a new own curve from the body's pool.
    EvStatus FitUv(const EvPoint3* pzUv, int32_t nPnt, double dTol);

private:
    // The face surface, the zero tolerance and the edge's control points.
    UvMarchContext MarchContext() const;

    // ---- Poles, gaps and snapping ----
public:
    void CheckGapBetweenNextUv(double dTolZero, double dTolCoinc);
    // Folds the face's triangles (not yet saved: nTri rows of three face
    // uv point indices) onto the pole point.
    void FixTessAtPole(int32_t nTri, int32_t* aiTri);
    void AddToSnap(int32_t iFaceUv);
    bool SnapInsertedPnts();

};

}  // namespace QvTess

#endif
