// One tessellation run: target, tolerances, criteria, point store, pool, triangulator.
#ifndef TESSELLATOR_MESHING_QVBODY_H
#define TESSELLATOR_MESHING_QVBODY_H

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvconvert.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "tessellator/evaluation/ev_storage.h"

namespace QvTess {

struct TessPointRef;

class CQvBody {
    // ---- Run: construction, target, criteria, tessellation ----
public:
    // Tag of the volume form (a volume handle is a handle like a body's).
    struct VolumeTarget {};

    // No target: the curve entry.
    CQvBody();
    // All faces of a body, or the faces of the criteria map when it is given.
    CQvBody(AX_ELEMENT* pzBody, const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap);
    // All faces of a volume, or the faces of the criteria map.
    CQvBody(VolumeTarget, AX_ELEMENT* pzVolume, const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap);
    // One face.
    CQvBody(AX_ELEMENT* pzFace, bool bInternalMode);
    virtual ~CQvBody();
    CQvBody(const CQvBody&) = delete;
    CQvBody& operator=(const CQvBody&) = delete;

    // Publishes this body, reads the model tolerances, builds the target and
    // the triangulator. The first target given decides.
    void InitForInternalUseOnly(const QvTessCritMap* pzCritMap, const QvTessCritList* pvCritList,
                                AX_ELEMENT* pzBody, AX_ELEMENT* pzVolume, AX_ELEMENT* pzFace);
    // Target faces, their edges and vertices, each sorted by element id; one
    // CQvEdge per edge, one CQvFace per face.
    void SetTessellationTargetForInternalUseOnly(const QvTessCritMap* pzCritMap, const QvTessCritList* pvCritList,
                                                 AX_ELEMENT* pzBody, AX_ELEMENT* pzVolume, AX_ELEMENT* pzFace);
    // Vertex points, faces (free-form first), loop clean-up, stitching. A
    // face that fails gets a status and no triangles; the run goes on.
    // Errors: 0 no triangulator, 2 kernel, 4 criteria, 7 cancelled, 1 memory.
    void Tessellate(const QvTessOption* pzOption, const QvTessCrit* pzCrit);
    // The criteria of a face: its map entry's list entry, else the run's.
    void GetTessCrit(CQvFace* pzFace, QvTessCrit* pzOut);
    // The criteria of an edge: the smaller of its faces' (the caller presets
    // all four values to -1).
    void GetTessCrit(CQvEdge* pzEdge, QvTessCrit* pzOut);
    // The edge registered for a kernel uv curve, null when none.
    CQvEdge* GetEdge(AX_ELEMENT* pzUvc) const;
    // Inserts or overwrites the entry of a kernel uv curve.
    void SetUvcEdge(AX_ELEMENT* pzUvc, CQvEdge* pzEdge);
    // The result code of an error: 1 -> 2, 2 -> 3, 7 -> 4, any other -> 1;
    // a failed face's status too.
    static int32_t ResultOf(int32_t iError);
    // Chord height above 0, angle in (0, 90].
    static bool ValidCrit(const QvTessCrit& zCrit);

    // The pool releases its blocks with the body, also when construction fails.
    struct OwnedPool : EvBlockPool {
        OwnedPool() { EvInitPool(this); }
        ~OwnedPool() { EvReleasePool(this); }
        OwnedPool(const OwnedPool&) = delete;
        OwnedPool& operator=(const OwnedPool&) = delete;
    };
    // Frees a kernel-allocated handle array with ax_free.
    struct AxFree {
        void operator()(AX_ELEMENT** ppzArray) const;
    };

    std::unique_ptr<CQvDelaunay> m_pDelaunay;      // made when the target has a face
    bool m_bSkipStitch = true;                     // cleared by CQvEdge::DoNotSkipStitch
    std::map<AX_ELEMENT*, CQvEdge*> m_uvcEdgeMap;  // uv curve -> edge, while the target is built
    const QvTessCritList* m_pCritList = nullptr;   // borrowed
    const QvTessCritMap* m_pCritMap = nullptr;     // borrowed; also the target
    QvTessCrit m_defaultCrit{-1.0, -1.0, -1.0, -1.0};
    OwnedPool m_pool;                              // evaluation records of edges and faces
    double m_dTolCoinc = 0.0;                      // distance; Tessellate lowers it to chord / 3
    double m_dTolZero = 0.0;                       // parameter space
    double m_dTolInvert = 0.0;                     // max(coincidence / 1000, 1e-7)
    double m_dTolProject = 0.0;                    // max(coincidence / 100, 1e-6)
    double m_dTolIter = 0.0;                       // 1e-9
    double m_dAngleMeasure = 0.0;                  // 1 - cos(angle tolerance)
    std::unique_ptr<AX_ELEMENT*[], AxFree> m_ppVertices;  // sorted by element id
    int32_t m_nVertices = 0;                       // body points 0 .. m_nVertices - 1 are theirs
    std::unique_ptr<CQvFace[]> m_pFaces;           // sorted by element id
    int32_t m_nFaces = 0;
    std::unique_ptr<CQvEdge[]> m_pEdges;           // sorted by element id; destroyed before the faces
    int32_t m_nEdges = 0;
    bool m_bInternalMode = false;

private:
    // Destroys edges and faces; a failed constructor too, before the other
    // members go.
    void ReleaseTarget() noexcept;

public:

    // ---- Point store and maps ----
public:
    // Key of the point-triangle map: (face, face point index), faces by
    // address, then indices.
    struct PntTriKeyLess {
        bool operator()(const std::pair<CQvFace*, int32_t>& a, const std::pair<CQvFace*, int32_t>& b) const;
    };
    using PntTriMap = std::multimap<std::pair<CQvFace*, int32_t>, int32_t, PntTriKeyLess>;

    // Appends the point as its own root; error 1 when the store cannot grow.
    int32_t AddPoint(const EvPoint3& zPnt);
    // Root of the index; -1 outside 0 .. m_nPnts - 1.
    int32_t GetPntNdx(int32_t iPnt) const;
    // Coordinates of the root; error 31 when the index has none.
    void GetPnt(int32_t iPnt, EvPoint3& zPnt) const;
    // Overwrites the root's coordinates (every index merged into it moves
    // too); error 0 when the index has no root.
    void SetPnt(int32_t iPnt, const EvPoint3& zPnt);
    double GetDist(int32_t iA, int32_t iB) const;
    // The root of b becomes the root of a's root; a's root loses its type.
    void Merge3dPoints(int32_t iA, int32_t iB);
    // Root of the vertex's point; -1 when the vertex has none.
    int32_t GetVertexNdx(AX_ELEMENT* pzVertex) const;

    // Boundary point types; a point without an entry reads as interior.
    enum : int32_t {
        kPntTypeVertex = 0,
        kPntTypeBoundary = 1,
        kPntTypeInterior = 2,
        kPntTypeInserted = 3,  // put on the boundary by a uv edge
    };
    void UpdateBndPntMap(int32_t iPnt, int32_t iType);
    void DeleteBndPnt(int32_t iPnt);
    int32_t GetPntType(int32_t iPnt) const;

    // Saved triangles are three face point indices each; a deleted one has
    // its positive corners negated.
    void AddPntTriMap(const TessPointRef& zRef, int32_t iTri);
    bool IsPntUsed(const TessPointRef& zRef) const;
    // Triangles using the face point, at most nTri on input (below 1:
    // error 0); nTri becomes the number written.
    void GetTriNdx(const TessPointRef& zRef, int32_t& nTri, int32_t* aiTri) const;
    // The first two triangles of the face with both face points a and b.
    void GetTriNdx(CQvFace* pzFace, int32_t iA, int32_t iB, int32_t& nTri, int32_t aiTri[2]) const;
    // Deletes every triangle of the face with both corners a and b; the
    // first deleted or -1.
    int32_t DeleteTri(CQvFace* pzFace, int32_t iA, int32_t iB, int32_t (*paiTris)[3]);
    int32_t DeleteTriRecursively(CQvFace* pzFace, int32_t iA, int32_t iB, int32_t (*paiTris)[3],
                                 std::vector<int32_t>& viVisited);
    // Removes triangle iTri (corners aiTri) from the map and marks it
    // deleted; the number of map entries removed.
    int32_t DeleteTri(CQvFace* pzFace, int32_t iTri, int32_t aiTri[3]);
    // Puts the new face point in place of the old one in the old point's
    // face triangles (null: the face's saved triangles); with bUpdate the
    // triangles that would collapse are deleted and the map follows.
    void ReplaceBndPnt(const TessPointRef& zOld, const TessPointRef& zNew, bool bUpdate,
                       int32_t (*paiTris)[3] = nullptr);

    // Slots beyond m_nPnts of the merge map hold -1; owned, freed with the body.
    std::unique_ptr<EvPoint3[]> m_pPnts;
    std::vector<int32_t> m_mergeMap;
    int32_t m_nPnts = 0;
    int32_t m_nPntCapacity = 0;
    std::map<AX_ELEMENT*, int32_t> m_vertexMap;
    PntTriMap m_pntTriMap;
    std::map<int32_t, int32_t> m_bndPntMap;

    // ---- Retrieval ----
public:
    // Face status callback of the options.
    using FaceStatusFn = int32_t (*)(AX_ELEMENT* pzFace, int32_t iStatus);

    // One mesh per face, in face order: points (x y z), normals, uvs (u v),
    // triangles (three indices into the face's points), and per face point
    // the root body point (-1 for none). Optional outputs may be null; the
    // vertex handles have one entry per body point. Arrays come from
    // ax_calloc straight into the caller's pointers (the outer face count is
    // set before any is filled). Each face is emptied as it goes; its uv
    // points stay with bKeepUv. Errors: 1 memory, 2 the status callback
    // asked to stop, 27 a face point outside its face.
    void RetrieveTess(int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                      double*** paadNormal, double*** paadUv, AX_ELEMENT*** papzPntVertex, int32_t** panTri,
                      int32_t*** paaiTri, bool bKeepUv, int32_t*** paaiBodyPnt, FaceStatusFn pfnFaceStatus);
    // One merged mesh: a point shared by several faces appears once.
    void RetrieveTess(int32_t* pnPnt, double** padPnt, int32_t* pnTri, int32_t** paiTri, bool bKeepUv);
    // Boundary polylines with mode 0 and no body indices.
    void RetrieveTess(int32_t* pnBnd, AX_ELEMENT*** papzEdge, double** padPnt, int32_t** panPnt, int32_t** paiSlot);
    // Boundary polylines: iMode 0 one per edge (its most subdivided use),
    // else one per edge use. Points are shared through the body point roots
    // of the polylines' ends; slots index them. Needs the uv points of the
    // faces (a per-face retrieval with bKeepUv). The polyline count is set
    // before the per-polyline arrays are filled.
    void RetrieveTessBoundary(int32_t iMode, int32_t* pnBnd, AX_ELEMENT*** papzEdge, double** padPnt,
                              int32_t** panPnt, int32_t** paiSlot, int32_t*** paaiBodyPnt);

    // ---- Arc and segment measures ----
public:
    // Points (ends included) that an arc of the sweep (degrees) and radius
    // needs under the criteria.
    int32_t GetPntCntOnArc(const QvTessOption* pzOption, const QvTessCrit* pzCrit, double dSweep,
                           double dRadius) const;
    // Radius and sweep (degrees) of a curve that is a circular arc; 0 and 0
    // when it is degenerate. pReserved is not read.
    void GetArcInfo(const EvCurve* pzCurve, const void* pReserved, double& dRadius, double& dSweep) const;
    // Perpendicular distance of P to the segment AB, -1 when the foot lies
    // outside it; the evaluation distance tolerance is dTol for the call.
    EvStatus DistanceToLineSegment(double dTol, const EvPoint3& zP, const EvPoint3& zA, const EvPoint3& zB,
                                   double& dDist) const;

    // ---- Kernel geometry conversion ----
public:
    // Free functions: ConvertNlibCurve, ConvertNlibSurface (qvconvert.h).

};

}  // namespace QvTess

#endif
