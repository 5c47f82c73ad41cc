// One tessellation run: target, tolerances, criteria, point store, pool, triangulator.
#ifndef TESSELLATOR_MESHING_QVBODY_H
#define TESSELLATOR_MESHING_QVBODY_H

#include "tessellator/meshing/qvcommon.h"

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/evaluation/ev_storage.h"

#include <cstdint>
#include <map>
#include <memory>

namespace QvTess {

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

    // ---- Point store and maps ----
public:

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

    // ---- Kernel geometry conversion ----
public:

};

}  // namespace QvTess

#endif
