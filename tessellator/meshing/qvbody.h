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

namespace QvTess {

struct TessPointRef;

class CQvBody {
    // ---- Run: construction, target, criteria, tessellation ----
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

    // Types: 0 vertex point, 1 other boundary point, 3 inserted by a uv
    // edge; without an entry 2.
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
