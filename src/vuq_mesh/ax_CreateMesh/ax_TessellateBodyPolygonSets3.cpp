/*
 * Builds one point list for a whole body and expresses its face meshes, edge polylines and
 * isolated curves as ids into it. Faces are numbered first, so that an edge point whose position
 * is still unknown is known to lie on no face mesh; edges come next and record which id stands for
 * a vertex that an isolated curve also uses; isolated curves come last and take those ids at their
 * ends. One counter serves all three stages, which makes their order part of the result.
 * Mismatches are reported as messages and do not stop the call. Outputs are filled after the last
 * copy.
 */
#include "vuq_mesh/ax_CreateMesh/ax_TessellateBodyPolygonSets.h"

#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"
#include "vuq_mesh/ax_CreateMesh/st_OutArrays.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

using vuqmesh::Block;
using vuqmesh::BlockArray;
using vuqmesh::CopyOut;
using Xyz = std::array<double, 3>;

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_BODY_FLAG_ON = 1;

// The line is a parameter because __LINE__ written here would name this helper and not the call
// that failed.
[[noreturn]] void st_Throw(const char* acText, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, iLine);
}

// The isolated curves' polylines, each in the direction of increasing
// curve parameter.
struct st_IsoCurves {
    // The two vectors run in parallel: entry c of one belongs to entry c of the other. A curve
    // with an empty polyline keeps its entry so that the indices still match.
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<std::vector<Xyz>> vvPoint;
};

// Meshes the isolated edges one by one with the same tolerances as the faces. Results are appended
// as it goes, so after a failure *pz may hold the curves done so far; the caller gives up in that
// case.
int st_TessellateBodyAllIsolatedCurve(const double adMeshTol[2], AX_ELEMENT* pzBody, st_IsoCurves* pz)
{
    static const char* const acName = "st_TessellateBodyAllIsolatedCurve";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_GetAllIsoEdge(pzBody, &nEdge, &apzEdge);
    Block<AX_ELEMENT*> zEdge(apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetAllIsoEdge");
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
        int n = 0;
        double* adPoint = nullptr;
        double* adParam = nullptr;
        const int iMesh = ax_CreateMeshForCurve(adMeshTol, pzCurve, &n, &adPoint, &adParam);
        Block<double> zPoint(adPoint), zParam(adParam);
        // An empty polyline is accepted, but a positive count without both arrays is treated as a
        // failure, since the lines below read them.
        if (iMesh != 0 || (n > 0 && (adPoint == nullptr || adParam == nullptr)))
            return ax_Fail(acName, 22, "ax_CreateMeshForCurve");
        std::vector<Xyz> v;
        for (int k = 0; k < n; ++k)
            v.push_back({adPoint[3 * k], adPoint[3 * k + 1], adPoint[3 * k + 2]});
        // The first point is later paired with the edge's start vertex, so a polyline with falling
        // parameters is turned round. With 5 points, 0 and 4 then 1 and 3 change places and the
        // middle one stays. The parameters are not turned, as they are not used again.
        if (n > 1 && adParam[0] > adParam[n - 1])
            for (int k = 0; k < n / 2; ++k)
                std::swap(v[k], v[n - 1 - k]);
        pz->vpzEdge.push_back(apzEdge[i]);
        pz->vvPoint.push_back(std::move(v));
    }
    return 0;
}

// Element index for the messages. A failure to read it ends the whole call, even though the number
// is needed just for reporting.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t i = 0;
    if (ax_getidx(pz, &i) != 0)
        st_Throw("ax_getidx", __LINE__);
    return i;
}

// Adapts the list functions that return an allocated array to a vector. The elements' pointers are
// copied, so the array can be released on return; a null array gives an empty vector. acName is
// the callee's name for the error record.
std::vector<AX_ELEMENT*> st_Elements(int (*pfList)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pz,
                                     const char* acName)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = pfList(pz, &n, &ap);
    Block<AX_ELEMENT*> z(ap);
    if (iRc != 0)
        st_Throw(acName, __LINE__);
    return ap != nullptr ? std::vector<AX_ELEMENT*>(ap, ap + n) : std::vector<AX_ELEMENT*>();
}

// The consistency reports of one call: shown while the debug level is 0 or
// more, after one header line.
class st_Reporter {
public:
    st_Reporter(int32_t iBodyId, const double adMeshTol[2]) : m_iBody(iBodyId), m_dDist(adMeshTol[0]), m_dAngle(adMeshTol[1])
    {
    }
    // The arguments go straight to snprintf, so their types must match acFormat; callers cast ids
    // to long for %ld. Text beyond the 512-byte buffer is cut off.
    template <class... A>
    void Report(const char* acFormat, A... a)
    {
        // The level is read at each report. While it is below 0 the header is not marked as shown,
        // so it still precedes the first message that does appear.
        if (ax_GetDebugLevel() < 0)
            return;
        char ac[512];
        if (!m_bHeader) {
            std::snprintf(ac, sizeof(ac), "body = %" PRId32 ", tolerances = %lf[mm], %lf[deg]\n", m_iBody, m_dDist,
                          m_dAngle);
            ax_ShowMessageString(AX_MESSAGE_INFO, 0, ac);
            m_bHeader = true;
        }
        std::snprintf(ac, sizeof(ac), acFormat, a...);
        ax_ShowMessageString(AX_MESSAGE_INFO, 0, ac);
    }

private:
    int32_t m_iBody;
    double m_dDist, m_dAngle;
    bool m_bHeader = false;
};

// Positions to ids by exact coordinates.
class st_PointMap {
public:
    // The counter belongs to the caller because inner points of isolated curves draw ids from it
    // without going through this map.
    explicit st_PointMap(int* piNext) : m_piNext(piNext) {}
    // The id of the position, a new one when it is new (*pbNew).
    int Id(const Xyz& p, bool* pbNew = nullptr)
    {
        // No tolerance is applied: two positions that differ in the last bit get two ids, while
        // 0.0 and -0.0 compare equal and share one. Meeting (0,0,0), (1,0,0) and (0,0,0) again
        // gives 0, 1 and 0.
        auto it = m_m.find(p);
        if (pbNew != nullptr)
            *pbNew = it == m_m.end();
        if (it != m_m.end())
            return it->second;
        const int i = (*m_piNext)++;
        m_m.emplace(p, i);
        return i;
    }
    const std::map<Xyz, int>& Map() const { return m_m; }

private:
    // Next free id, shared and not owned; the counter must outlive the map.
    int* m_piNext;
    std::map<Xyz, int> m_m;
};

using st_ElementSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;
using st_ElementMap = std::map<AX_ELEMENT*, int, KelCompareIdElementPtr>;

} // namespace

int ax_TessellateBodyPolygonSets3(const double adMeshTol[2], double dFourth, AX_ELEMENT* pzBody, int iBodyFlag,
                                  int bOption5, int bPrecise, int* piNumFace, AX_ELEMENT*** papzFace,
                                  int** paiNumPolygon, int** paiNumPolygonVertex, int*** paaaiIndexPolygonVertex,
                                  int*** paaiIdPolygonVertex, double*** paaadNrmPolygonVertex,
                                  double*** paaadUVPolygonVertex, int* piNumEdge, AX_ELEMENT*** papzEdge,
                                  int** paiNumPassPointEdge, int*** paaiIdPassPointEdge, int* piNumIsoCrv,
                                  AX_ELEMENT*** papzIsoCrv, int** paiNumPassPointIsoCrv,
                                  int*** paaiIdPassPointIsoCrv, int* piNumPnt, double** paadPnt)
{
    static const char* const acName = "ax_TessellateBodyPolygonSets3";
    // A return inside the lambda gives the function's own return code, and a throw ends in
    // AX_RC_INTERNAL.
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        const std::pair<const void*, const char*> azArg[] = {
            {pzBody, "pzBody"},
            {piNumPnt, "piNumPnt"},
            {paadPnt, "paadPnt"},
            {piNumFace, "piNumFace"},
            {papzFace, "papzFace"},
            {paiNumPolygon, "paiNumPolygon"},
            {paiNumPolygonVertex, "paiNumPolygonVertex"},
            {paaaiIndexPolygonVertex, "paaaiIndexPolygonVertex"},
            {paaiIdPolygonVertex, "paaiIdPolygonVertex"},
            {paaadNrmPolygonVertex, "paaadNrmPolygonVertex"},
            {paaadUVPolygonVertex, "paaadUVPolygonVertex"},
            {piNumEdge, "piNumEdge"},
            {papzEdge, "papzEdge"},
            {paiNumPassPointEdge, "paiNumPassPointEdge"},
            {paaiIdPassPointEdge, "paaiIdPassPointEdge"},
            {piNumIsoCrv, "piNumIsoCrv"},
            {papzIsoCrv, "papzIsoCrv"},
            {paiNumPassPointIsoCrv, "paiNumPassPointIsoCrv"},
            {paaiIdPassPointIsoCrv, "paaiIdPassPointIsoCrv"},
        };
        for (const auto& a : azArg)
            if (a.first == nullptr)
                throw KxuRuntimeError(a.second, __FILE__, __LINE__);
        if (adMeshTol == nullptr)
            throw KxuRuntimeError("adMeshTol", __FILE__, __LINE__);
        // Stands after the null checks because it reads through pzBody. The outputs are cleared
        // after it, so a call refused for its arguments leaves them untouched.
        if (pzBody->m_eTypeSelf != AX_TYPE_BODY)
            throw KxuRuntimeError("pzBody", __FILE__, __LINE__);
        *piNumPnt = *piNumFace = *piNumEdge = *piNumIsoCrv = 0;
        *paadPnt = nullptr;
        *papzFace = *papzEdge = *papzIsoCrv = nullptr;
        *paiNumPolygon = *paiNumPolygonVertex = *paiNumPassPointEdge = *paiNumPassPointIsoCrv = nullptr;
        *paaaiIndexPolygonVertex = *paaiIdPolygonVertex = *paaiIdPassPointEdge = *paaiIdPassPointIsoCrv = nullptr;
        *paaadNrmPolygonVertex = *paaadUVPolygonVertex = nullptr;

        int nBodyFace = 0, nBodyEdge = 0;
        if (ax_GetBodyFaceNum(static_cast<_AX_BODY*>(pzBody), &nBodyFace) != 0)
            st_Throw("ax_GetBodyFaceNum", __LINE__);
        // A body with neither faces nor edges succeeds with zero counts and null arrays. One with
        // edges but no faces goes on, because it may consist of isolated curves.
        if (nBodyFace == 0) {
            if (ax_GetBodyEdgeNum(static_cast<_AX_BODY*>(pzBody), &nBodyEdge) != 0)
                st_Throw("ax_GetBodyEdgeNum", __LINE__);
            if (nBodyEdge == 0)
                return 0;
        }

        // The tessellator's faces and edges.
        vuqmesh::FaceSets zFaces;
        // Without faces the tessellator is not called and these stay zero and null, so the face
        // and edge loops below do nothing.
        int nEdge = 0, nEdgePoint = 0;
        AX_ELEMENT** apzEdgeRaw = nullptr;
        double* adEdgePoint = nullptr;
        int* anEdgePoint = nullptr;
        int* aiEdgeIndex = nullptr;
        int iRc = 0;
        if (nBodyFace > 0) {
            const QvTessOption zOptions = vuqmesh::MakeOptions(iBodyFlag, bOption5, 0, bPrecise, 1);
            const QvTessCrit zCrit = vuqmesh::MakeTol(adMeshTol, dFourth);
            iRc = QvTessellateBodyPolygonSets(pzBody, &zOptions, &zCrit, nullptr, nullptr, &zFaces.nFace,
                                              &zFaces.apzFace, &zFaces.anPoint, &zFaces.aadPoint, &zFaces.aadNormal,
                                              &zFaces.aadUv, &zFaces.anTri, &zFaces.aaiTri, &nEdge, &apzEdgeRaw,
                                              &adEdgePoint, &anEdgePoint, &aiEdgeIndex);
        }
        // A failed call may still have handed out arrays.
        Block<AX_ELEMENT*> zEdgeRaw(apzEdgeRaw);
        Block<double> zEdgePoint(adEdgePoint);
        Block<int> zEdgeCount(anEdgePoint), zEdgeIndex(aiEdgeIndex);
        if (iRc != 0)
            st_Throw("QvTessellateBodyPolygonSets", __LINE__);
        // The number of points in adEdgePoint that the flat index list reaches. It is the upper
        // bound for the index check in the edge loop.
        nEdgePoint = vuqmesh::BoundaryPointCount(nEdge, anEdgePoint, aiEdgeIndex);

        st_IsoCurves zIso;
        if (st_TessellateBodyAllIsolatedCurve(adMeshTol, pzBody, &zIso) != 0)
            st_Throw("st_TessellateBodyAllIsolatedCurve", __LINE__);
        st_Reporter zReport(st_Id(pzBody), adMeshTol);

        // Source of ids for zPoints and for the inner points of isolated curves alike. Since both
        // draw from it, no id is given out twice.
        int iNext = 0;
        st_PointMap zPoints(&iNext);
        // Inner points of isolated curves by id. They are kept out of zPoints so that one which
        // happens to coincide with a face or edge point is not merged with it.
        std::map<int, Xyz> mInterior;

        // Faces.
        const size_t nFace = static_cast<size_t>(zFaces.nFace);
        // Finds the position of a face in the tessellator's list; together with vsFaceIds it
        // answers whether a given face's mesh contains a given point id.
        st_ElementMap mFaceIndex;
        std::vector<std::set<int>> vsFaceIds(nFace);
        BlockArray<int> zTri(nFace), zIds(nFace);
        BlockArray<double> zNrm(nFace), zUv(nFace);
        std::vector<int> vnTri, vnVertex;
        for (size_t i = 0; i < nFace; ++i) {
            mFaceIndex[zFaces.apzFace[i]] = static_cast<int>(i);
            const int n = zFaces.anPoint[i], m = zFaces.anTri[i];
            vnVertex.push_back(n);
            vnTri.push_back(m);
            // The arrays are copied because zFaces keeps the tessellator's own. Triangle indices
            // go out as they came, not turned into shared ids; the ids travel in a list of their
            // own, one for each point of the face.
            zTri.Set(i, CopyOut(zFaces.aaiTri[i], 3 * static_cast<size_t>(m)));
            zNrm.Set(i, CopyOut(zFaces.aadNormal[i], 3 * static_cast<size_t>(n)));
            zUv.Set(i, CopyOut(zFaces.aadUv[i], 2 * static_cast<size_t>(n)));
            std::vector<int> v;
            for (int k = 0; k < n; ++k) {
                const double* p = zFaces.aadPoint[i] + 3 * k;
                // Faces meet through this lookup: two faces of 4 points each that agree exactly on
                // the 2 points of a common edge use 6 ids between them, not 8.
                v.push_back(zPoints.Id({p[0], p[1], p[2]}));
                vsFaceIds[i].insert(v.back());
            }
            zIds.Set(i, CopyOut(v));
        }

        // Edges, and the links of isolated-curve vertices to edge ends.
        st_ElementSet sIsoVertex;
        for (AX_ELEMENT* pzCurve : zIso.vpzEdge) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzCurve, &pzStart, &pzEnd) != 0)
                st_Throw("ax_GetEdgeVertices", __LINE__);
            sIsoVertex.insert(pzStart);
            sIsoVertex.insert(pzEnd);
        }
        // Vertex to shared id. The first edge to reach a vertex sets its id and later ones do not
        // replace it, so isolated curves that end there agree on one point.
        st_ElementMap mLink;
        std::vector<int> vnEdgePass;
        BlockArray<int> zEdgeIds(static_cast<size_t>(nEdge));
        // Runs on across edges, as the index list is one flat array: with point counts 3 and 2 the
        // edges use entries 0 to 2 and 3 to 4. A path that skipped points without advancing it
        // would shift the edges that follow.
        size_t iFlat = 0;
        for (int e = 0; e < nEdge; ++e) {
            AX_ELEMENT* pzEdge = apzEdgeRaw[e];
            const int n = anEdgePoint[e];
            vnEdgePass.push_back(n);
            const int32_t iEdgeId = st_Id(pzEdge);
            const std::vector<AX_ELEMENT*> vpzUvc = st_Elements(ax_GetEdgeAllUvc, pzEdge, "ax_GetEdgeAllUvc");
            std::vector<int> v;
            for (int k = 0; k < n; ++k, ++iFlat) {
                const int iIndex = aiEdgeIndex[iFlat];
                // The index comes from the tessellator and is checked before it is used to address
                // adEdgePoint.
                if (iIndex < 0 || iIndex >= nEdgePoint)
                    st_Throw("QvTessellateBodyPolygonSets", __LINE__);
                const double* p = adEdgePoint + 3 * iIndex;
                bool bNew = false;
                const int iId = zPoints.Id({p[0], p[1], p[2]}, &bNew);
                v.push_back(iId);
                // Faces are already numbered, so a new position is on none of their meshes. That
                // calls for a report if the edge has uv curves, and there is no point in asking
                // the faces one by one. An edge without uv curves is not expected to lie on a
                // face.
                if (bNew) {
                    if (!vpzUvc.empty())
                        zReport.Report("edge is not on all related face : edge = %ld, point = %ld\n",
                                       static_cast<long>(iEdgeId), static_cast<long>(k));
                    continue;
                }
                // A known position may come from an unrelated face or an earlier edge, so being
                // known is not enough: the id is looked up in the set of the face behind each uv
                // curve of this edge.
                for (AX_ELEMENT* pzUvc : vpzUvc) {
                    AX_ELEMENT* pzFace = nullptr;
                    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                        st_Throw("ax_GetUvcFace", __LINE__);
                    const int32_t iFaceId = st_Id(pzFace);
                    const auto it = mFaceIndex.find(pzFace);
                    if (it == mFaceIndex.end())
                        zReport.Report("face does not exist in tessellated faces : face = %ld\n",
                                       static_cast<long>(iFaceId));
                    else if (vsFaceIds[it->second].count(iId) == 0)
                        zReport.Report("edge is not on one of related faces : face = %ld, edge = %ld, point = %ld\n",
                                       static_cast<long>(iFaceId), static_cast<long>(iEdgeId),
                                       static_cast<long>(k));
                }
            }
            zEdgeIds.Set(static_cast<size_t>(e), CopyOut(v));
            // No links are needed without isolated curves, and an empty polyline has no front or
            // back to link to.
            if (zIso.vpzEdge.empty() || v.empty())
                continue;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                st_Throw("ax_GetEdgeVertices", __LINE__);
            const bool bStartIso = pzStart != nullptr && sIsoVertex.count(pzStart) > 0;
            const bool bEndIso = pzEnd != nullptr && sIsoVertex.count(pzEnd) > 0;
            if (!bStartIso && !bEndIso)
                continue;
            if (mLink.count(pzStart) > 0 && mLink.count(pzEnd) > 0)
                continue;
            // With one vertex at both ends there is nothing to choose between, so the polyline's
            // first point stands for it.
            if (pzStart == pzEnd) {
                mLink.emplace(pzStart, v.front());
                continue;
            }
            // The polyline is not assumed to run from start vertex to end vertex. Both vertex
            // positions are read so that distances can tell which of its ends belongs to which
            // vertex.
            Xyz s{}, t{};
            if (ax_GetVertexGeometry(pzStart, s.data()) != 0 || ax_GetVertexGeometry(pzEnd, t.data()) != 0)
                st_Throw("ax_GetVertexGeometry", __LINE__);
            // iFlat already stands past this edge, so its points occupy iFlat - n to iFlat - 1.
            const double* p0 = adEdgePoint + 3 * aiEdgeIndex[iFlat - n];
            const double* p1 = adEdgePoint + 3 * aiEdgeIndex[iFlat - 1];
            auto dist = [](const Xyz& a, const double* b) {
                return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                 (a[2] - b[2]) * (a[2] - b[2]));
            };
            // The nearer polyline end wins. For a start vertex at (0,0,0) and a polyline from
            // (10,0,0) to (0,0,0), the distances are 10 to p0 and 0 to p1, so v.back() is taken.
            // On a tie the start vertex gets the last point and, below, the end vertex the first.
            if (bStartIso && mLink.count(pzStart) == 0)
                mLink.emplace(pzStart, dist(s, p1) > dist(s, p0) ? v.front() : v.back());
            if (bEndIso && mLink.count(pzEnd) == 0)
                mLink.emplace(pzEnd, dist(t, p0) > dist(t, p1) ? v.back() : v.front());
        }

        // Isolated curves.
        std::vector<int> vnIsoPass;
        BlockArray<int> zIsoIds(zIso.vpzEdge.size());
        for (size_t c = 0; c < zIso.vpzEdge.size(); ++c) {
            AX_ELEMENT* pzCurve = zIso.vpzEdge[c];
            const std::vector<Xyz>& vPoint = zIso.vvPoint[c];
            const int n = static_cast<int>(vPoint.size());
            vnIsoPass.push_back(n);
            const int32_t iCurveId = st_Id(pzCurve);
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(pzCurve, &apzEnd[0], &apzEnd[1]) != 0)
                st_Throw("ax_GetEdgeVertices", __LINE__);
            std::vector<int> v;
            for (int k = 0; k < n; ++k) {
                // Inner points take a fresh id without a lookup. A polyline of 2 points has none,
                // and a single point counts as the start.
                if (k > 0 && k + 1 < n) {
                    const int iId = iNext++;
                    if (mInterior.count(iId) > 0)
                        zReport.Report("already set index of pass point of isolated curve: isolated curve = %ld, "
                                       "pass point = %ld\n",
                                       static_cast<long>(iCurveId), static_cast<long>(k));
                    mInterior[iId] = vPoint[k];
                    v.push_back(iId);
                    continue;
                }
                // Relies on the polylines running with increasing parameter, which pairs the first
                // point with the start vertex.
                AX_ELEMENT* pzVertex = apzEnd[k == 0 ? 0 : 1];
                const auto it = pzVertex != nullptr ? mLink.find(pzVertex) : mLink.end();
                // A linked end takes the id set at its vertex even if its own coordinates differ
                // slightly. The curve then joins the edge exactly, and its own end position does
                // not enter the point list.
                if (it != mLink.end()) {
                    v.push_back(it->second);
                    continue;
                }
                if (pzVertex != nullptr) {
                    // No edge linked this vertex. If another edge there has uv curves, and so
                    // belongs to a face, a link was to be expected and its absence is reported.
                    // Neither the curve itself nor other edges without uv curves count.
                    const std::vector<AX_ELEMENT*> vpzAt =
                        st_Elements(ax_GetVertexAllEdge, pzVertex, "ax_GetVertexAllEdge");
                    if (vpzAt.size() > 1)
                        for (AX_ELEMENT* pzOther : vpzAt) {
                            if (pzOther == pzCurve)
                                continue;
                            if (!st_Elements(ax_GetEdgeAllUvc, pzOther, "ax_GetEdgeAllUvc").empty())
                                zReport.Report("cannot get link with face and vertex related to isolated curve: "
                                               "isolated curve = %ld, vertex = %ld\n",
                                               static_cast<long>(iCurveId), static_cast<long>(st_Id(pzVertex)));
                        }
                }
                // With no link the end is matched by coordinates and may still fall on a known
                // point. The id is then stored for the vertex, so in a chain of two isolated
                // curves the second takes the id the first gave to their common vertex.
                const int iId = zPoints.Id(vPoint[k]);
                v.push_back(iId);
                if (pzVertex != nullptr)
                    mLink.emplace(pzVertex, iId);
            }
            zIsoIds.Set(c, CopyOut(v));
        }

        // The shared point list.
        const int nPoint = static_cast<int>(zPoints.Map().size() + mInterior.size());
        std::vector<double> vPoint(3 * static_cast<size_t>(nPoint), 0.0);
        // Writes a position at the place of its id. The maps are walked in their own order, by
        // coordinates for zPoints, and indexing by id is what restores the order in which points
        // were met.
        auto put = [&](int iId, const Xyz& p) {
            if (iId < 0 || iId >= nPoint) {
                zReport.Report("illegal point : pass point = %ld, number of point = %ld\n", static_cast<long>(iId),
                               static_cast<long>(nPoint));
                return;
            }
            for (int k = 0; k < 3; ++k)
                vPoint[3 * static_cast<size_t>(iId) + k] = p[k];
        };
        for (const auto& z : zPoints.Map())
            put(z.second, z.first);
        for (const auto& z : mInterior)
            put(z.first, z.second);

        // The remaining arrays are copied while the earlier ones still sit in their owners, so a
        // copy that fails here loses nothing and leaves the outputs cleared.
        Block<AX_ELEMENT*> zFaceOut = CopyOut(zFaces.apzFace, nFace);
        Block<int> znTri = CopyOut(vnTri), znVertex = CopyOut(vnVertex);
        Block<AX_ELEMENT*> zEdgeOut = CopyOut(apzEdgeRaw, static_cast<size_t>(nEdge));
        Block<int> znEdgePass = CopyOut(vnEdgePass);
        Block<AX_ELEMENT*> zIsoOut = CopyOut(zIso.vpzEdge);
        Block<int> znIsoPass = CopyOut(vnIsoPass);
        Block<double> zPointOut = CopyOut(vPoint);
        // From here the arrays are plain pointers that no local object frees. They are released
        // after the last copy for that reason; a step that can fail must not be put between here
        // and the assignments below.
        int** aaiTri = zTri.Release();
        int** aaiIds = zIds.Release();
        double** aadNrm = zNrm.Release();
        double** aadUv = zUv.Release();
        int** aaiEdgeIds = zEdgeIds.Release();
        int** aaiIsoIds = zIsoIds.Release();

        *piNumFace = static_cast<int>(nFace);
        vuqmesh::HandOut(papzFace, zFaceOut);
        vuqmesh::HandOut(paiNumPolygon, znTri);
        vuqmesh::HandOut(paiNumPolygonVertex, znVertex);
        *paaaiIndexPolygonVertex = aaiTri;
        *paaiIdPolygonVertex = aaiIds;
        *paaadNrmPolygonVertex = aadNrm;
        *paaadUVPolygonVertex = aadUv;
        *piNumEdge = nEdge;
        vuqmesh::HandOut(papzEdge, zEdgeOut);
        vuqmesh::HandOut(paiNumPassPointEdge, znEdgePass);
        *paaiIdPassPointEdge = aaiEdgeIds;
        *piNumIsoCrv = static_cast<int>(zIso.vpzEdge.size());
        vuqmesh::HandOut(papzIsoCrv, zIsoOut);
        vuqmesh::HandOut(paiNumPassPointIsoCrv, znIsoPass);
        *paaiIdPassPointIsoCrv = aaiIsoIds;
        *piNumPnt = nPoint;
        vuqmesh::HandOut(paadPnt, zPointOut);
        return 0;
    });
}

int ax_TessellateBodyPolygonSets3(const double adMeshTol[2], AX_ELEMENT* pzBody, int* piNumFace,
                                  AX_ELEMENT*** papzFace, int** paiNumPolygon, int** paiNumPolygonVertex,
                                  int*** paaaiIndexPolygonVertex, int*** paaiIdPolygonVertex,
                                  double*** paaadNrmPolygonVertex, double*** paaadUVPolygonVertex, int* piNumEdge,
                                  AX_ELEMENT*** papzEdge, int** paiNumPassPointEdge, int*** paaiIdPassPointEdge,
                                  int* piNumIsoCrv, AX_ELEMENT*** papzIsoCrv, int** paiNumPassPointIsoCrv,
                                  int*** paaiIdPassPointIsoCrv, int* piNumPnt, double** paadPnt)
{
    // A function-local static is set once per process, so changing the environment after that
    // first call has no effect on this form. Callers who need to choose per call use the long
    // form's bPrecise.
    static const bool s_bPrecise = vuqmesh::EnvPrecise();
    return ax_TessellateBodyPolygonSets3(adMeshTol, -1.0, pzBody, ST_BODY_FLAG_ON, 0, s_bPrecise ? 1 : 0, piNumFace,
                                         papzFace, paiNumPolygon, paiNumPolygonVertex, paaaiIndexPolygonVertex,
                                         paaiIdPolygonVertex, paaadNrmPolygonVertex, paaadUVPolygonVertex, piNumEdge,
                                         papzEdge, paiNumPassPointEdge, paaiIdPassPointEdge, piNumIsoCrv, papzIsoCrv,
                                         paiNumPassPointIsoCrv, paaiIdPassPointIsoCrv, piNumPnt, paadPnt);
}
