/*
 * Copies the live triangles and the edge polylines of a meshed body into plain arrays that are
 * handed to the caller. Triangles come out either face by face, with points numbered afresh in
 * each face, or for the whole body, with points shared through their merge root; edges come out as
 * polylines that share their end points. The methods count first, then allocate, then fill, so the
 * mesh must not lose or gain triangles between the passes. Failures are thrown as error codes and
 * reach PassOn in the catch block that ends each method.
 */
#include "tessellator/meshing/qvbody.h"

#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvtesspoint.h"
#include "tessellator/meshing/qvuvedge.h"

#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <map>
#include <vector>

namespace QvTess {

namespace {

// n zero-filled elements from ax_calloc straight into the caller's pointer
// (null for n = 0); error 1 when they cannot be had.
template <class T>
void st_Alloc(size_t n, T** pp)
{
    *pp = nullptr;
    if (n == 0)
        return;
    void* pv = nullptr;
    // A success code with a null pointer counts as a failure too. The output pointer stays null in
    // either case.
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        throw QV_ERR_MEMORY;
    *pp = static_cast<T*>(pv);
}

// Optional outputs may be null themselves, so the check is made here once for all of them.
template <class T>
void st_Null(T** pp)
{
    if (pp != nullptr)
        *pp = nullptr;
}

// Deleted triangles have their corners negated. A corner 0 cannot show that, as in (0, -7, -8), so
// all three corners are tested.
bool st_Live(const QvTriangle& zTri)
{
    return zTri[0] >= 0 && zTri[1] >= 0 && zTri[2] >= 0;
}

// Tests the index against both the face's point count and the real length of the table, since the
// two are kept separately.
void st_CheckUv(const CQvFace& zFace, int32_t iUv)
{
    if (iUv < 0 || iUv >= zFace.m_nUvPoints || static_cast<size_t>(iUv) >= zFace.m_uvXyzIndex.size())
        throw QV_ERR_UV_INDEX;
}

}  // namespace

// Fills arrays with one entry per face. Points are numbered within their face, so a point on an
// edge between two faces appears once in each. Face, point, normal, vertex and body point outputs
// are optional; the rest are required.
void CQvBody::RetrieveTess(int32_t* pnFace, AX_ELEMENT*** papzFace, int32_t** panPnt, double*** paadPnt,
                           double*** paadNormal, double*** paadUv, AX_ELEMENT*** papzPntVertex, int32_t** panTri,
                           int32_t*** paaiTri, bool bKeepUv, int32_t*** paaiBodyPnt, FaceStatusFn pfnFaceStatus)
{
    try {
        // All outputs are cleared before the first check can throw, so that after an error the
        // caller finds null or an array made here, not a stale pointer.
        st_Null(papzFace);
        st_Null(panPnt);
        st_Null(paadPnt);
        st_Null(paadNormal);
        st_Null(paadUv);
        st_Null(papzPntVertex);
        st_Null(panTri);
        st_Null(paaiTri);
        st_Null(paaiBodyPnt);
        if (pnFace == nullptr || panPnt == nullptr || paadUv == nullptr || panTri == nullptr || paaiTri == nullptr)
            throw QV_ERR_INTERNAL;
        *pnFace = 0;
        // Comes before the early return, so it also runs for a body without faces.
        CQvFace::OnStartRetrieveTess();

        *pnFace = m_nFaces;
        if (m_nFaces < 1)
            return;
        const size_t nFace = static_cast<size_t>(m_nFaces);
        if (papzFace != nullptr)
            st_Alloc(nFace, papzFace);
        // The arrays start zero-filled, so if a later face fails, the entries of faces not yet
        // reached read as null pointers and zero counts.
        st_Alloc(nFace, panPnt);
        if (paadPnt != nullptr)
            st_Alloc(nFace, paadPnt);
        if (paadNormal != nullptr)
            st_Alloc(nFace, paadNormal);
        if (paaiBodyPnt != nullptr)
            st_Alloc(nFace, paaiBodyPnt);
        st_Alloc(nFace, paadUv);
        st_Alloc(nFace, panTri);
        st_Alloc(nFace, paaiTri);
        // This array is indexed by body point, not by output point. Only roots that carry a vertex
        // get an entry; if two vertices were merged, the later one in map order stays.
        if (papzPntVertex != nullptr && m_nPnts > 0) {
            st_Alloc(static_cast<size_t>(m_nPnts), papzPntVertex);
            for (const auto& zEntry : m_vertexMap) {
                const int32_t iRoot = GetPntNdx(zEntry.second);
                if (iRoot >= 0)
                    (*papzPntVertex)[iRoot] = zEntry.first;
            }
        }

        std::map<int32_t, int32_t> mOut;  // face point -> output index
        for (size_t i = 0; i < nFace; ++i) {
            CQvFace& zFace = m_pFaces[i];
            if (papzFace != nullptr)
                (*papzFace)[i] = zFace.m_pzFace;
            int32_t& nPnt = (*panPnt)[i];
            int32_t& nTri = (*panTri)[i];
            nPnt = 0;
            nTri = 0;
            // The first pass counts live triangles and numbers their corners in the order met.
            // Triangles (5, 3, 9) and (3, 5, 2) give 5 -> 0, 3 -> 1, 9 -> 2 and 2 -> 3, so there
            // are 4 points and the output is (0, 1, 2), (1, 0, 3).
            for (int32_t t = 0; t < zFace.m_nTris; ++t) {
                const QvTriangle& zTri = zFace.m_pTris[static_cast<size_t>(t)];
                if (!st_Live(zTri))
                    continue;
                ++nTri;
                for (const int32_t iCorner : zTri)
                    if (mOut.emplace(iCorner, nPnt).second)
                        ++nPnt;
            }
            // A face without live triangles keeps its null pointers and zero counts.
            if (nPnt > 0) {
                const size_t n = static_cast<size_t>(nPnt);
                if (paadPnt != nullptr)
                    st_Alloc(3 * n, &(*paadPnt)[i]);
                if (paadNormal != nullptr)
                    st_Alloc(3 * n, &(*paadNormal)[i]);
                if (paaiBodyPnt != nullptr)
                    st_Alloc(n, &(*paaiBodyPnt)[i]);
                st_Alloc(2 * n, &(*paadUv)[i]);
            }
            if (nTri > 0)
                st_Alloc(3 * static_cast<size_t>(nTri), &(*paaiTri)[i]);

            // The map runs in order of face point index, but k is the number given when the point
            // was first met, so each point lands in its own slot.
            for (const auto& zEntry : mOut) {
                const int32_t iUv = zEntry.first;
                const size_t k = static_cast<size_t>(zEntry.second);
                EvPoint3 zPnt{0.0, 0.0, 0.0};
                EvPoint3 zNormal{0.0, 0.0, 0.0};
                // The uv pair is written straight into the output; point and normal are asked for
                // only when the caller wants them.
                zFace.GetTessPnt(iUv, &(*paadUv)[i][2 * k], paadPnt != nullptr ? &zPnt : nullptr,
                                 paadNormal != nullptr ? &zNormal : nullptr);
                if (paadPnt != nullptr) {
                    double* ad = &(*paadPnt)[i][3 * k];
                    ad[0] = zPnt.x;
                    ad[1] = zPnt.y;
                    ad[2] = zPnt.z;
                }
                if (paadNormal != nullptr) {
                    double* ad = &(*paadNormal)[i][3 * k];
                    ad[0] = zNormal.x;
                    ad[1] = zNormal.y;
                    ad[2] = zNormal.z;
                }
                // Hands out the merge root, so equal values in two faces mean the same body point.
                // A face point without a body point gives -1.
                if (paaiBodyPnt != nullptr) {
                    st_CheckUv(zFace, iUv);
                    (*paaiBodyPnt)[i][k] = GetPntNdx(zFace.m_uvXyzIndex[static_cast<size_t>(iUv)]);
                }
            }

            // A nonzero answer from the callback stops the retrieval. At this moment the face's
            // points are filled but its triangles are still zero.
            if (pfnFaceStatus != nullptr && pfnFaceStatus(zFace.m_pzFace, zFace.m_nStatus) != 0)
                throw QV_ERR_KERNEL;

            // Null when the face has no live triangle, in which case the loop below writes
            // nothing.
            int32_t* aiTri = (*paaiTri)[i];
            size_t iSlot = 0;
            for (int32_t t = 0; t < zFace.m_nTris; ++t) {
                const QvTriangle& zTri = zFace.m_pTris[static_cast<size_t>(t)];
                if (!st_Live(zTri))
                    continue;
                // The second pass skips the same triangles as the first, so each corner is found;
                // at() would throw if one were not.
                for (const int32_t iCorner : zTri)
                    aiTri[iSlot++] = mOut.at(iCorner);
            }
            // Face point indices start again in the next face, so numbers left here would be taken
            // for its points.
            mOut.clear();
            // Must stay after the last read of this face's points and triangles.
            zFace.OnEndRetrieveTess(bKeepUv);
        }
    } catch (...) {
        PassOn("CQvBody::RetrieveTess", __FILE__, __LINE__);
    }
}

// Numbers points by merge root over all faces, so faces that meet at an edge share its points. A
// triangle whose corners were merged together is still written, with the index repeated.
void CQvBody::RetrieveTess(int32_t* pnPnt, double** padPnt, int32_t* pnTri, int32_t** paiTri, bool bKeepUv)
{
    try {
        if (pnPnt == nullptr || padPnt == nullptr || pnTri == nullptr || paiTri == nullptr)
            throw QV_ERR_INTERNAL;
        *pnPnt = 0;
        *pnTri = 0;
        *padPnt = nullptr;
        *paiTri = nullptr;
        CQvFace::OnStartRetrieveTess();
        if (m_nFaces < 1)
            return;

        // Body root -> output index, -1 for a root not met yet; the roots
        // used, in the order first met.
        std::vector<int32_t> vOut(static_cast<size_t>(std::max(m_nPnts, 0)), -1);
        std::vector<int32_t> vRoots;
        int32_t nPnt = 0;
        int32_t nTri = 0;
        for (int32_t i = 0; i < m_nFaces; ++i) {
            CQvFace& zFace = m_pFaces[static_cast<size_t>(i)];
            for (int32_t t = 0; t < zFace.m_nTris; ++t) {
                const QvTriangle& zTri = zFace.m_pTris[static_cast<size_t>(t)];
                if (!st_Live(zTri))
                    continue;
                ++nTri;
                for (const int32_t iCorner : zTri) {
                    st_CheckUv(zFace, iCorner);
                    int32_t iRoot = GetPntNdx(zFace.m_uvXyzIndex[static_cast<size_t>(iCorner)]);
                    // The face point has no body point yet. GetXyzPnt is asked for one and its
                    // return value is used as the body index.
                    if (iRoot < 0) {
                        EvPoint3 zPnt{};
                        iRoot = GetPntNdx(zFace.GetXyzPnt(iCorner, zPnt));
                        if (iRoot < 0)
                            throw QV_ERR_INTERNAL;
                    }
                    // The root may lie beyond the size taken from m_nPnts at the start, so the
                    // table grows with -1 in the new entries.
                    if (static_cast<size_t>(iRoot) >= vOut.size())
                        vOut.resize(static_cast<size_t>(iRoot) + 1, -1);
                    // The first meeting fixes the output index; vRoots gets the root at that same
                    // position, so vRoots[k] is output point k.
                    if (vOut[static_cast<size_t>(iRoot)] < 0) {
                        vOut[static_cast<size_t>(iRoot)] = nPnt++;
                        vRoots.push_back(iRoot);
                    }
                }
            }
        }

        // Each count is stored only after its array is filled, so if the triangles fail the caller
        // has the points and a triangle count of 0.
        st_Alloc(3 * static_cast<size_t>(nPnt), padPnt);
        for (size_t k = 0; k < vRoots.size(); ++k) {
            EvPoint3 zPnt{};
            GetPnt(vRoots[k], zPnt);
            double* ad = &(*padPnt)[3 * k];
            ad[0] = zPnt.x;
            ad[1] = zPnt.y;
            ad[2] = zPnt.z;
        }
        *pnPnt = nPnt;

        st_Alloc(3 * static_cast<size_t>(nTri), paiTri);
        size_t iSlot = 0;
        for (int32_t i = 0; i < m_nFaces; ++i) {
            CQvFace& zFace = m_pFaces[static_cast<size_t>(i)];
            for (int32_t t = 0; t < zFace.m_nTris; ++t) {
                const QvTriangle& zTri = zFace.m_pTris[static_cast<size_t>(t)];
                if (!st_Live(zTri))
                    continue;
                for (const int32_t iCorner : zTri) {
                    st_CheckUv(zFace, iCorner);
                    // The first pass should have given each corner a body point, so this lookup
                    // does not ask for one again and treats a missing one as an error.
                    const int32_t iRoot = GetPntNdx(zFace.m_uvXyzIndex[static_cast<size_t>(iCorner)]);
                    if (iRoot < 0 || static_cast<size_t>(iRoot) >= vOut.size() || vOut[static_cast<size_t>(iRoot)] < 0)
                        throw QV_ERR_INTERNAL;
                    (*paiTri)[iSlot++] = vOut[static_cast<size_t>(iRoot)];
                }
            }
            // Called only in this pass, because both passes read the face's index table.
            zFace.OnEndRetrieveTess(bKeepUv);
        }
        *pnTri = nTri;
    } catch (...) {
        PassOn("CQvBody::RetrieveTess", __FILE__, __LINE__);
    }
}

void CQvBody::RetrieveTess(int32_t* pnBnd, AX_ELEMENT*** papzEdge, double** padPnt, int32_t** panPnt,
                           int32_t** paiSlot)
{
    try {
        // Mode 0 gives one polyline per edge, and the null leaves out the body point indices.
        RetrieveTessBoundary(0, pnBnd, papzEdge, padPnt, panPnt, paiSlot, nullptr);
    } catch (...) {
        PassOn("CQvBody::RetrieveTess", __FILE__, __LINE__);
    }
}

// Mode 0 hands out the most subdivided use of each edge, other modes all its uses. Counts and
// slots are parallel to the polylines, and the slots of all polylines follow one another in one
// array. Polylines of 4 and 3 points that meet at an end give slots 0 1 2 3 and 3 4 5.
void CQvBody::RetrieveTessBoundary(int32_t iMode, int32_t* pnBnd, AX_ELEMENT*** papzEdge, double** padPnt,
                                   int32_t** panPnt, int32_t** paiSlot, int32_t*** paaiBodyPnt)
{
    try {
        // A missing required pointer returns quietly with no output touched; the triangle versions
        // throw instead.
        if (pnBnd == nullptr || padPnt == nullptr || panPnt == nullptr || paiSlot == nullptr)
            return;
        *pnBnd = 0;
        st_Null(papzEdge);
        st_Null(paaiBodyPnt);
        *padPnt = nullptr;
        *panPnt = nullptr;
        *paiSlot = nullptr;
        if (m_nEdges < 1)
            return;

        // The uses whose polylines are handed out, edge by edge.
        auto fnUses = [&](CQvEdge& zEdge) {
            if (iMode != 0)
                return zEdge.GetUvEdges();
            std::vector<CQvUvEdge*> v;
            if (CQvUvEdge* pzUse = zEdge.GetMostSubdividedUvEdge())
                v.push_back(pzUse);
            return v;
        };
        // With no array to fill, GetTessPoints is used for its count alone.
        auto fnCount = [](CQvUvEdge* pzUse) {
            int32_t n = 0;
            TessPointRef** ppzNone = nullptr;
            pzUse->GetTessPoints(n, ppzNone);
            return n;
        };

        int32_t nPoly = 0;
        size_t nSlot = 0;
        int32_t nMax = 0;
        for (int32_t e = 0; e < m_nEdges; ++e) {
            for (CQvUvEdge* pzUse : fnUses(m_pEdges[static_cast<size_t>(e)])) {
                const int32_t n = fnCount(pzUse);
                if (n <= 0)
                    continue;
                ++nPoly;
                // A polyline of one point takes two slots, since it is written as a start and an
                // end that are the same point.
                nSlot += n == 1 ? 2 : static_cast<size_t>(n);
                nMax = std::max(nMax, n);
            }
        }
        if (nPoly < 1)
            return;

        const size_t nPolyS = static_cast<size_t>(nPoly);
        if (papzEdge != nullptr)
            st_Alloc(nPolyS, papzEdge);
        st_Alloc(nPolyS, panPnt);
        // One point per slot is the upper limit. Shared ends are stored once, so the tail of the
        // array may stay unused.
        st_Alloc(3 * nSlot, padPnt);
        if (paaiBodyPnt != nullptr)
            st_Alloc(nPolyS, paaiBodyPnt);
        st_Alloc(nSlot, paiSlot);
        // The caller frees the per-polyline arrays by this count, also when
        // a later step fails.
        *pnBnd = nPoly;
        // Sized for the longest polyline, so the same two buffers serve all of them.
        std::vector<int32_t> viNdx(static_cast<size_t>(nMax));
        std::vector<EvPoint3> vzPnt(static_cast<size_t>(nMax));

        std::map<int32_t, int32_t> mEnds;  // body root of an end -> output point
        int32_t nOutPnt = 0;
        size_t iSlot = 0;
        int32_t j = 0;
        // Appends a point and returns its index. Interior points come straight here and are never
        // shared.
        auto fnPut = [&](const EvPoint3& zPnt) {
            double* ad = &(*padPnt)[3 * static_cast<size_t>(nOutPnt)];
            ad[0] = zPnt.x;
            ad[1] = zPnt.y;
            ad[2] = zPnt.z;
            return nOutPnt++;
        };
        // Returns the output point already made for this root or adds one, so polylines meeting at
        // a vertex refer to the same index. The coordinates of the first one met are kept.
        auto fnEnd = [&](int32_t iBody, const EvPoint3& zPnt) {
            const int32_t iRoot = GetPntNdx(iBody);
            const auto it = mEnds.find(iRoot);
            if (it != mEnds.end())
                return it->second;
            const int32_t iOut = fnPut(zPnt);
            mEnds.emplace(iRoot, iOut);
            return iOut;
        };

        for (int32_t e = 0; e < m_nEdges; ++e) {
            CQvEdge& zEdge = m_pEdges[static_cast<size_t>(e)];
            for (CQvUvEdge* pzUse : fnUses(zEdge)) {
                if (fnCount(pzUse) <= 0)
                    continue;
                if (j >= nPoly)
                    throw QV_ERR_INTERNAL;
                int32_t n = 0;
                int32_t* piNdx = viNdx.data();
                EvPoint3* pzPnt = vzPnt.data();
                pzUse->GetTessPoints(n, &piNdx, &pzPnt);
                // The buffers and slots were sized from the first pass, so a count that has
                // changed since then must stop here before anything is written past them.
                if (n <= 0 || n > nMax || iSlot + (n == 1 ? 2 : static_cast<size_t>(n)) > nSlot)
                    throw QV_ERR_INTERNAL;
                const size_t jS = static_cast<size_t>(j);
                if (papzEdge != nullptr)
                    (*papzEdge)[jS] = zEdge.m_pzEdge;
                (*panPnt)[jS] = n;
                int32_t* aiBody = nullptr;
                if (paaiBodyPnt != nullptr) {
                    // Allocated for the full length, before it is known whether the polyline
                    // shrinks to two entries at a pole.
                    st_Alloc(static_cast<size_t>(n == 1 ? 2 : n), &(*paaiBodyPnt)[jS]);
                    aiBody = (*paaiBodyPnt)[jS];
                }

                (*paiSlot)[iSlot++] = fnEnd(viNdx[0], vzPnt[0]);
                if (aiBody != nullptr)
                    aiBody[0] = viNdx[0];
                const size_t iLast = static_cast<size_t>(n - 1);
                // A polyline at a pole that starts and ends at one body point is reduced to its
                // two ends: with n = 5 the three interior points are skipped and the count becomes
                // 2. A closed polyline elsewhere keeps its interior, for example 0 1 2 0.
                if (n < 2 || (viNdx[iLast] == viNdx[0] && pzUse->Pole())) {
                    (*panPnt)[jS] = 2;
                } else {
                    for (size_t m = 1; m < iLast; ++m) {
                        (*paiSlot)[iSlot++] = fnPut(vzPnt[m]);
                        if (aiBody != nullptr)
                            aiBody[m] = viNdx[m];
                    }
                }
                (*paiSlot)[iSlot++] = fnEnd(viNdx[iLast], vzPnt[iLast]);
                // The stored count, not n, gives the last position, so this also fits a polyline
                // cut to two entries.
                if (aiBody != nullptr)
                    aiBody[(*panPnt)[jS] - 1] = viNdx[iLast];
                ++j;
            }
        }
        *pnBnd = j;
    } catch (...) {
        PassOn("CQvBody::RetrieveTessBoundary", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
