// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
// The creator's one-pass build. AddTriangle in bulk loading walks vertex
// stars, keeps every touched element in list form and normalises it when
// the section's edit scope closes. On a fresh storage every step of that is
// determined by the input alone, so the same records can be written
// directly: the sides are paired once, each vertex keeps its list of edges
// in the order the editing path would give it (the fan order when a compact
// vertex is taken up again), and each scope's normalisation runs over the
// touched elements in the order of the dirty-element caches (64 buckets of
// local index, sections ascending, first touch first), which fixes the order
// in which external slots are taken. Slot cursors advance as the window
// search of a row without free slots leaves them. Whatever the editing path
// would do differently (a split, a partial normalisation of a large scope,
// a table past the element limit, a fan long enough to report, a change
// record) sends the whole input to the general path before anything is
// written.
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveOperation.h"

#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <array>
#include <limits>

namespace mox {

namespace {

constexpr uint32_t SLOT_WINDOW = 100;
constexpr size_t EXTERNAL_INITIAL = 101;
constexpr uint32_t EXTERNAL_PROBES = 100;
// The nested scope of each AddTriangle normalises part of the caches above
// these counts of distinct dirty vertices and edges.
constexpr int64_t PARTIAL_VERTEX_COUNT = 2500;
constexpr int64_t PARTIAL_EDGE_COUNT = 7500;
// A fan of this many edges makes the vertex star report through the hook.
constexpr int32_t REPORTED_FAN_CORNERS = 999;
constexpr int32_t NO_TRIANGLE = -1;

// Where the window search of a row without free slots leaves the cursor:
// nWindow slots from the cursor, wrapping from the row's end to nFirst.
void AdvanceCursor(uint16_t& iCursor, uint32_t nSlot, uint32_t nFirst)
{
    const uint32_t nWindow = nSlot > nFirst ? std::min(nSlot - nFirst, SLOT_WINDOW) : 0;
    uint32_t i = iCursor;
    if (i >= nSlot || i < nFirst)
        i = nFirst;
    uint32_t nLeft = nWindow;
    while (nLeft > 0) {
        const uint32_t e = std::min(nSlot, i + nLeft);
        nLeft -= e - i;
        i = e >= nSlot ? nFirst : e;
    }
    iCursor = static_cast<uint16_t>(i < nSlot ? i : nFirst);
}

// The external-reference table of one section with the number of its free
// slots, so that a table without free slots skips the probing.
struct ExternalTable {
    int32_t nFree = 0;

    // AllocateExternalSlot: the slot number.
    static uint16_t Allocate(KxmEpSection& z, ExternalTable& zTable, int64_t iId)
    {
        std::vector<int64_t>& v = z.m_vExternal;
        if (v.empty()) {
            v.assign(EXTERNAL_INITIAL, -1);
            zTable.nFree = static_cast<int32_t>(EXTERNAL_INITIAL) - 1;
        }
        if (zTable.nFree == 0) {
            // Every probe fails: the cursor goes round the slots 1 to size - 1.
            const uint32_t nCycle = static_cast<uint32_t>(v.size()) - 1;
            z.m_iExternalCursor =
                static_cast<uint16_t>((static_cast<uint32_t>(z.m_iExternalCursor) + EXTERNAL_PROBES - 1) % nCycle + 1);
        } else {
            for (uint32_t k = 0; k < EXTERNAL_PROBES; ++k) {
                uint32_t i = static_cast<uint32_t>(z.m_iExternalCursor) + 1;
                if (i >= v.size())
                    i = 1;
                z.m_iExternalCursor = static_cast<uint16_t>(i);
                if (v[i] < 0) {
                    v[i] = iId;
                    --zTable.nFree;
                    return static_cast<uint16_t>(i);
                }
            }
        }
        v.push_back(iId);
        return static_cast<uint16_t>(v.size() - 1);
    }

    static void Free(KxmEpSection& z, ExternalTable& zTable, int16_t iRef)
    {
        if (iRef >= 0 || iRef < -30000)
            return;
        const size_t i = static_cast<size_t>(-iRef);
        if (i < z.m_vExternal.size() && z.m_vExternal[i] >= 0) {
            z.m_vExternal[i] = -1;
            ++zTable.nFree;
        }
    }
};

} // namespace

bool KxmEpMultiTriangleBaseWithPrimitiveOperation::BulkAddTriangles(const KxmEpBulkTriangles& zInput,
                                                                    std::vector<int64_t>& vTriangleId)
{
    // ---- what the editing path would do differently ----
    const int64_t nSection = GetSectionCount();
    if (m_zRecord.bRecording || m_nScopeDepth != 0 || !m_bValid || nSection < 1 || m_nSplitSection != 0 ||
        m_nPrimarySection != nSection || zInput.viGroupStart.size() != static_cast<size_t>(nSection) + 1 ||
        zInput.viCorner.size() != 3 * zInput.viSource.size() || zInput.viGroupStart.back() != static_cast<int64_t>(zInput.viSource.size()) ||
        zInput.viSource.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 3))
        return false;
    const bool bFloat = HasFloatCoordinates();
    const bool bDouble = HasDoubleCoordinates();
    std::vector<int32_t> viVertexStart(static_cast<size_t>(nSection) + 1, 0);
    for (int64_t s = 0; s < nSection; ++s) {
        const KxmEpSection* pz = GetSection(s);
        if (pz == nullptr || pz->m_vVertex.empty() || !pz->m_vEdge.empty() || !pz->m_vTriangle.empty() ||
            !pz->m_vExternal.empty() || pz->HasChildren() || pz->m_nParent >= 0 || pz->m_iExternalCursor != 0 ||
            pz->m_aiSlotHint[0] != 0 || pz->m_aiSlotHint[1] != 0 || pz->m_aiSlotHint[2] != 0 || pz->m_bAttached)
            return false;
        for (const auto& apz : pz->m_apzColumns)
            for (const KxmEpOutOfCoreAdditionalData* pzColumns : apz)
                if (pzColumns != nullptr)
                    return false;
        const int64_t nNext = viVertexStart[static_cast<size_t>(s)] + static_cast<int64_t>(pz->m_vVertex.size()) - 1;
        if (nNext > std::numeric_limits<int32_t>::max() / 2)
            return false;
        viVertexStart[static_cast<size_t>(s) + 1] = static_cast<int32_t>(nNext);
    }
    const int32_t nVertex = viVertexStart.back();
    const int32_t nTriangle = static_cast<int32_t>(zInput.viSource.size());
    const int32_t* aiCorner = zInput.viCorner.data();
    std::vector<int32_t> viVertexSection(static_cast<size_t>(nVertex));
    for (int64_t s = 0; s < nSection; ++s) {
        for (int32_t v = viVertexStart[static_cast<size_t>(s)]; v < viVertexStart[static_cast<size_t>(s) + 1]; ++v) {
            const KxmEpSectionVertex& zVertex = GetSection(s)->m_vVertex[static_cast<size_t>(v - viVertexStart[static_cast<size_t>(s)] + 1)];
            if (zVertex.iEdge != KXM_EP_ID_NONE || zVertex.iLink != 0 || zVertex.pvEdge != nullptr)
                return false;
            viVertexSection[static_cast<size_t>(v)] = static_cast<int32_t>(s);
        }
    }
    auto fnLocal = [&](int32_t v) {
        return static_cast<uint16_t>(v - viVertexStart[static_cast<size_t>(viVertexSection[static_cast<size_t>(v)])] + 1);
    };
    // Corners: distinct and in range; room in every vertex list.
    std::vector<int32_t> vnCorner(static_cast<size_t>(nVertex) + 1, 0);
    for (int32_t p = 0; p < nTriangle; ++p) {
        const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
        for (int k = 0; k < 3; ++k)
            if (m[k] < 0 || m[k] >= nVertex)
                return false;
        if (m[0] == m[1] || m[1] == m[2] || m[0] == m[2])
            return false;
        for (int k = 0; k < 3; ++k)
            if (++vnCorner[static_cast<size_t>(m[k])] >= REPORTED_FAN_CORNERS)
                return false;
    }
    // Each vertex has at most two edges per corner: its lists live in one
    // array (the pairing's look-up list first, then the edge list).
    std::vector<int64_t> viListStart(static_cast<size_t>(nVertex) + 1, 0);
    for (int32_t v = 0; v < nVertex; ++v)
        viListStart[static_cast<size_t>(v) + 1] = viListStart[static_cast<size_t>(v)] + 2 * vnCorner[static_cast<size_t>(v)];
    std::vector<int32_t> viList(static_cast<size_t>(viListStart.back()));
    std::vector<int32_t> vnList(static_cast<size_t>(nVertex), 0);

    // ---- pairing: one edge per vertex pair, created by its first triangle ----
    std::vector<int32_t> viEdgeEnd;     // two ends per edge, smaller number first
    std::vector<int32_t> viEdgeSection;
    std::vector<uint16_t> viEdgeLocal;
    std::vector<int32_t> vnEdgeTriangle;
    viEdgeEnd.reserve(3 * static_cast<size_t>(nTriangle) + 2);
    viEdgeSection.reserve(static_cast<size_t>(nTriangle) * 3 / 2 + 1);
    viEdgeLocal.reserve(static_cast<size_t>(nTriangle) * 3 / 2 + 1);
    vnEdgeTriangle.reserve(static_cast<size_t>(nTriangle) * 3 / 2 + 1);
    std::vector<int32_t> viTriangleEdge(3 * static_cast<size_t>(nTriangle));
    std::vector<int32_t> viVertexStamp(static_cast<size_t>(nVertex), -1);
    std::vector<int32_t> viEdgeStamp;
    viEdgeStamp.reserve(static_cast<size_t>(nTriangle) * 3 / 2 + 1);
    const int64_t nLimit = SectionElementLimit;
    for (int32_t s = 0; s < nSection; ++s) {
        const int64_t f = zInput.viGroupStart[static_cast<size_t>(s)];
        const int64_t l = zInput.viGroupStart[static_cast<size_t>(s) + 1];
        if (f > l || l - f > nLimit)
            return false;
        int64_t nDirtyVertex = 0, nDirtyEdge = 0, nCopy = 0, nForeignSide = 0, nEdge = 0;
        for (int64_t p = f; p < l; ++p) {
            const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
            for (int k = 0; k < 3; ++k) {
                if (viVertexStamp[static_cast<size_t>(m[k])] == s)
                    continue;
                viVertexStamp[static_cast<size_t>(m[k])] = s;
                ++nDirtyVertex;
                if (viVertexSection[static_cast<size_t>(m[k])] != s)
                    ++nCopy;
            }
            for (int k = 0; k < 3; ++k) {
                const int32_t a = std::min(m[k], m[(k + 1) % 3]);
                const int32_t b = std::max(m[k], m[(k + 1) % 3]);
                const int32_t* pList = viList.data() + viListStart[static_cast<size_t>(a)];
                const int32_t n = vnList[static_cast<size_t>(a)];
                int32_t e = -1;
                for (int32_t j = 0; j < n && e < 0; ++j)
                    if (viEdgeEnd[2 * static_cast<size_t>(pList[j]) + 1] == b && viEdgeEnd[2 * static_cast<size_t>(pList[j])] == a)
                        e = pList[j];
                if (e >= 0) {
                    if (viEdgeStamp[static_cast<size_t>(e)] != s) {
                        viEdgeStamp[static_cast<size_t>(e)] = s;
                        ++nDirtyEdge;
                    }
                    if (viEdgeSection[static_cast<size_t>(e)] != s)
                        ++nForeignSide;
                } else {
                    e = static_cast<int32_t>(viEdgeSection.size());
                    viEdgeEnd.push_back(a);
                    viEdgeEnd.push_back(b);
                    viEdgeSection.push_back(s);
                    viEdgeLocal.push_back(static_cast<uint16_t>(nEdge++));
                    vnEdgeTriangle.push_back(0);
                    viEdgeStamp.push_back(-1);
                    viList[static_cast<size_t>(viListStart[static_cast<size_t>(a)] + vnList[static_cast<size_t>(a)]++)] = e;
                    viList[static_cast<size_t>(viListStart[static_cast<size_t>(b)] + vnList[static_cast<size_t>(b)]++)] = e;
                }
                ++vnEdgeTriangle[static_cast<size_t>(e)];
                viTriangleEdge[3 * static_cast<size_t>(p) + static_cast<size_t>(k)] = e;
            }
            if (nEdge > nLimit)
                return false;
        }
        // Room in every row before each triangle (no split), and no
        // partial normalisation; an edge of this section takes at most one
        // external slot when a triangle of a later section joins it.
        const int64_t nShare = viVertexStart[static_cast<size_t>(s) + 1] - viVertexStart[static_cast<size_t>(s)];
        if (nDirtyVertex > PARTIAL_VERTEX_COUNT || nDirtyEdge > PARTIAL_EDGE_COUNT || 1 + nShare + nCopy > nLimit ||
            static_cast<int64_t>(EXTERNAL_INITIAL) + nForeignSide + nEdge > nLimit)
            return false;
    }
    const int32_t nEdgeAll = static_cast<int32_t>(viEdgeSection.size());
    // The triangles of each edge in the order they join it.
    std::vector<int32_t> viEdgeTriangleStart(static_cast<size_t>(nEdgeAll) + 1, 0);
    for (int32_t e = 0; e < nEdgeAll; ++e)
        viEdgeTriangleStart[static_cast<size_t>(e) + 1] = viEdgeTriangleStart[static_cast<size_t>(e)] + vnEdgeTriangle[static_cast<size_t>(e)];
    std::vector<int32_t> viEdgeTriangle(static_cast<size_t>(viEdgeTriangleStart.back()));
    {
        std::vector<int32_t> viAt(viEdgeTriangleStart.begin(), viEdgeTriangleStart.end() - 1);
        for (int32_t p = 0; p < nTriangle; ++p)
            for (int k = 0; k < 3; ++k)
                viEdgeTriangle[static_cast<size_t>(viAt[static_cast<size_t>(viTriangleEdge[3 * static_cast<size_t>(p) + static_cast<size_t>(k)])]++)] = p;
    }
    std::vector<int64_t> viTriangle(static_cast<size_t>(nTriangle));
    for (int32_t s = 0; s < nSection; ++s)
        for (int64_t p = zInput.viGroupStart[static_cast<size_t>(s)]; p < zInput.viGroupStart[static_cast<size_t>(s) + 1]; ++p)
            viTriangle[static_cast<size_t>(p)] = MogEpMakeId(s, p - zInput.viGroupStart[static_cast<size_t>(s)]);
    std::vector<int64_t> viEdgeId(static_cast<size_t>(nEdgeAll));
    for (int32_t e = 0; e < nEdgeAll; ++e)
        viEdgeId[static_cast<size_t>(e)] = MogEpMakeId(viEdgeSection[static_cast<size_t>(e)], viEdgeLocal[static_cast<size_t>(e)]);

    // ---- the build, scope by scope ----
    if (nTriangle > 0)
        OnPrimitiveOrderChange();
    std::fill(vnList.begin(), vnList.end(), 0);
    std::fill(vnEdgeTriangle.begin(), vnEdgeTriangle.end(), 0);
    std::fill(viEdgeStamp.begin(), viEdgeStamp.end(), -1);
    std::fill(viVertexStamp.begin(), viVertexStamp.end(), -1);
    enum : uint8_t { ISOLATED, COMPACT, SETTLED };
    std::vector<uint8_t> vnForm(static_cast<size_t>(nVertex), ISOLATED);
    std::vector<int32_t> viCopyStamp(static_cast<size_t>(nVertex), -1);
    std::vector<uint16_t> viCopyLocal(static_cast<size_t>(nVertex), 0);
    struct Copy {
        int32_t iSection;
        uint16_t iLocal;
        int32_t iMaster;
    };
    std::vector<Copy> vCopy;
    std::vector<ExternalTable> vTable(static_cast<size_t>(nSection));
    const int16_t DELETED = static_cast<int16_t>(KXM_EP_ID_DELETED);
    const int16_t NONE = static_cast<int16_t>(KXM_EP_ID_NONE);

    auto fnFirstTwo = [&](int32_t e, int32_t* pt0, int32_t* pt1) {
        const int32_t n = vnEdgeTriangle[static_cast<size_t>(e)];
        const int32_t* pt = viEdgeTriangle.data() + viEdgeTriangleStart[static_cast<size_t>(e)];
        *pt0 = n >= 1 ? pt[0] : NO_TRIANGLE;
        *pt1 = n >= 2 ? pt[1] : NO_TRIANGLE;
    };
    // WalkFan of vertex v from edge e0 into triangle t: fnEdge gets every
    // edge after e0 (false stops the walk); true when it came back to e0.
    const int64_t nMaxStep = 3 * static_cast<int64_t>(nTriangle) + 2;
    auto fnWalk = [&](int32_t v, int32_t e0, int32_t t, auto&& fnEdge) {
        int32_t iEdge = e0;
        for (int64_t nStep = 0; nStep <= nMaxStep && t != NO_TRIANGLE; ++nStep) {
            const int32_t* aiSide = viTriangleEdge.data() + 3 * static_cast<size_t>(t);
            int32_t iNext = -1;
            for (int k = 0; k < 3 && iNext < 0; ++k) {
                const int32_t g = aiSide[k];
                if (g != iEdge && (viEdgeEnd[2 * static_cast<size_t>(g)] == v || viEdgeEnd[2 * static_cast<size_t>(g) + 1] == v))
                    iNext = g;
            }
            if (iNext < 0)
                return false;
            if (iNext == e0)
                return true;
            if (!fnEdge(iNext))
                return false;
            int32_t t0 = 0, t1 = 0;
            fnFirstTwo(iNext, &t0, &t1);
            const int32_t iEnter = t0 == t ? t1 : t0;
            if (iEnter == NO_TRIANGLE || iEnter == t)
                return false;
            iEdge = iNext;
            t = iEnter;
        }
        return false;
    };
    std::vector<int32_t> viStar;
    // A compact vertex taken up again lists its edges in fan order.
    auto fnToListForm = [&](int32_t v) {
        int32_t* pList = viList.data() + viListStart[static_cast<size_t>(v)];
        const int32_t e0 = pList[0];
        viStar.assign(1, e0);
        int32_t t0 = 0, t1 = 0;
        fnFirstTwo(e0, &t0, &t1);
        auto fnAppend = [&](int32_t e) {
            viStar.push_back(e);
            return true;
        };
        if (!fnWalk(v, e0, t0, fnAppend) && t1 != NO_TRIANGLE && t1 != t0)
            fnWalk(v, e0, t1, fnAppend);
        // A compact vertex is one fan of all its edges.
        const size_t n = std::min(viStar.size(), static_cast<size_t>(vnList[static_cast<size_t>(v)]));
        std::copy_n(viStar.begin(), n, pList);
    };
    // CountVertexFan from the first listed edge: one fan of all the edges
    // and no edge of three or more triangles gives the compact form.
    auto fnIsOneFan = [&](int32_t v) {
        const int32_t e0 = viList[static_cast<size_t>(viListStart[static_cast<size_t>(v)])];
        if (vnEdgeTriangle[static_cast<size_t>(e0)] >= 3)
            return false;
        int32_t nFan = 1;
        bool bNonManifold = false;
        auto fnCount = [&](int32_t e) {
            if (vnEdgeTriangle[static_cast<size_t>(e)] >= 3) {
                bNonManifold = true;
                return false;
            }
            ++nFan;
            return true;
        };
        int32_t t0 = 0, t1 = 0;
        fnFirstTwo(e0, &t0, &t1);
        const bool bClosed = fnWalk(v, e0, t0, fnCount);
        if (!bNonManifold && !bClosed && t1 != NO_TRIANGLE && t1 != t0)
            fnWalk(v, e0, t1, fnCount);
        return !bNonManifold && nFan == vnList[static_cast<size_t>(v)];
    };
    // GetOrCreateVertexCopy of master v in section s.
    auto fnCopyIn = [&](int32_t s, int32_t v) -> uint16_t {
        if (viVertexSection[static_cast<size_t>(v)] == s)
            return fnLocal(v);
        if (viCopyStamp[static_cast<size_t>(v)] == s)
            return viCopyLocal[static_cast<size_t>(v)];
        KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        KxmEpSection& zFrom = *m_vpzSection[static_cast<size_t>(viVertexSection[static_cast<size_t>(v)])];
        const uint16_t iFrom = fnLocal(v);
        const uint32_t n = static_cast<uint32_t>(z.m_vVertex.size());
        AdvanceCursor(z.m_aiSlotHint[0], n, 1);
        const int64_t iMaster = MogEpMakeId(viVertexSection[static_cast<size_t>(v)], iFrom);
        const int64_t iCopy = MogEpMakeId(s, n);
        KxmEpSectionVertex& zMaster = zFrom.m_vVertex[iFrom];
        const int64_t iLink = zMaster.iLink < 0 ? -zMaster.iLink : iMaster;
        zMaster.iLink = -iCopy;
        z.m_vVertex.push_back({iMaster, iLink, KXM_EP_ID_NONE, nullptr});
        double ad[3] = {0.0, 0.0, 0.0};
        for (size_t j = 0; j < 3; ++j) {
            const size_t k = 3 * static_cast<size_t>(iFrom) + j;
            if ((bDouble || !bFloat) && k < zFrom.m_vdPosition.size())
                ad[j] = zFrom.m_vdPosition[k];
            else if (k < zFrom.m_vfPosition.size())
                ad[j] = zFrom.m_vfPosition[k];
        }
        for (size_t j = 0; j < 3; ++j) {
            if (bFloat)
                z.m_vfPosition.push_back(static_cast<float>(ad[j]));
            if (bDouble)
                z.m_vdPosition.push_back(ad[j]);
        }
        viCopyStamp[static_cast<size_t>(v)] = s;
        viCopyLocal[static_cast<size_t>(v)] = static_cast<uint16_t>(n);
        vCopy.push_back({s, static_cast<uint16_t>(n), v});
        return static_cast<uint16_t>(n);
    };
    auto fnEncode = [&](int32_t s, int64_t iId) -> int16_t {
        if (SectionOf(iId) == s)
            return static_cast<int16_t>(MogEpLocalOf(iId));
        return static_cast<int16_t>(
            -static_cast<int32_t>(ExternalTable::Allocate(*m_vpzSection[static_cast<size_t>(s)], vTable[static_cast<size_t>(s)], iId)));
    };

    std::vector<int32_t> viDirtyVertex, viDirtyEdge;
    std::vector<uint64_t> vnOrder;
    for (int32_t s = 0; s < nSection; ++s) {
        KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        viDirtyVertex.clear();
        viDirtyEdge.clear();
        for (int64_t p = zInput.viGroupStart[static_cast<size_t>(s)]; p < zInput.viGroupStart[static_cast<size_t>(s) + 1]; ++p) {
            const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
            const int32_t* aiSide = viTriangleEdge.data() + 3 * static_cast<size_t>(p);
            const uint32_t nSlot = static_cast<uint32_t>(z.m_vTriangle.size());
            AdvanceCursor(z.m_aiSlotHint[2], nSlot, 0);
            z.m_vTriangle.push_back({{DELETED, DELETED, DELETED}});
            z.m_vTriangleCorner.push_back({0, 0, 0});
            z.IncrementTriangleCount();
            z.m_bChanged = true;
            const uint16_t iTriangleLocal = static_cast<uint16_t>(nSlot);
            // The corners are taken up in list form, once per scope.
            for (int k = 0; k < 3; ++k) {
                const int32_t v = m[k];
                if (viVertexStamp[static_cast<size_t>(v)] == s)
                    continue;
                viVertexStamp[static_cast<size_t>(v)] = s;
                viDirtyVertex.push_back(v);
                m_vpzSection[static_cast<size_t>(viVertexSection[static_cast<size_t>(v)])]->m_bChanged = true;
                if (vnForm[static_cast<size_t>(v)] == COMPACT)
                    fnToListForm(v);
            }
            // Existing sides take the triangle; a compact edge gives back its
            // external slots on the way to list form.
            for (int k = 0; k < 3; ++k) {
                const int32_t e = aiSide[k];
                if (vnEdgeTriangle[static_cast<size_t>(e)] == 0)
                    continue;
                if (viEdgeStamp[static_cast<size_t>(e)] != s) {
                    viEdgeStamp[static_cast<size_t>(e)] = s;
                    viDirtyEdge.push_back(e);
                    const int32_t x = viEdgeSection[static_cast<size_t>(e)];
                    KxmEpSection& zEdgeSection = *m_vpzSection[static_cast<size_t>(x)];
                    KxmEpSectionEdge& zEdge = zEdgeSection.m_vEdge[viEdgeLocal[static_cast<size_t>(e)]];
                    if (!MogEpIsListCode(zEdge.aiTriangle[0])) {
                        ExternalTable::Free(zEdgeSection, vTable[static_cast<size_t>(x)], zEdge.aiTriangle[0]);
                        ExternalTable::Free(zEdgeSection, vTable[static_cast<size_t>(x)], zEdge.aiTriangle[1]);
                        zEdge.aiTriangle[1] = DELETED;
                    }
                    zEdge.aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_CHANGED);
                    zEdgeSection.m_bChanged = true;
                }
                ++vnEdgeTriangle[static_cast<size_t>(e)];
            }
            // New sides become edges of this section.
            for (int k = 0; k < 3; ++k) {
                const int32_t e = aiSide[k];
                if (vnEdgeTriangle[static_cast<size_t>(e)] != 0)
                    continue;
                const uint16_t iA = fnCopyIn(s, viEdgeEnd[2 * static_cast<size_t>(e)]);
                const uint16_t iB = fnCopyIn(s, viEdgeEnd[2 * static_cast<size_t>(e) + 1]);
                const uint32_t nEdgeSlot = static_cast<uint32_t>(z.m_vEdge.size());
                AdvanceCursor(z.m_aiSlotHint[1], nEdgeSlot, 0);
                z.m_vEdge.push_back({{static_cast<int16_t>(iTriangleLocal), NONE}, nullptr});
                z.m_vEdgeCorner.push_back({iA, iB});
                z.IncrementEdgeCount();
                vnEdgeTriangle[static_cast<size_t>(e)] = 1;
            }
            // Each corner lists the two sides at it.
            for (int k = 0; k < 3; ++k) {
                const int32_t v = m[k];
                int32_t* pList = viList.data() + viListStart[static_cast<size_t>(v)];
                int32_t& n = vnList[static_cast<size_t>(v)];
                for (int32_t e : {aiSide[k], aiSide[(k + 2) % 3]})
                    if (std::find(pList, pList + n, e) == pList + n)
                        pList[n++] = e;
            }
            std::array<uint32_t, 3> aiLocal{};
            for (int k = 0; k < 3; ++k)
                aiLocal[static_cast<size_t>(k)] = fnCopyIn(s, m[k]);
            KxmEpSectionTriangle& zTriangle = z.m_vTriangle[iTriangleLocal];
            for (int k = 0; k < 3; ++k)
                zTriangle.aiEdge[k] = fnEncode(s, viEdgeId[static_cast<size_t>(aiSide[k])]);
            z.m_vTriangleCorner[iTriangleLocal] = aiLocal;
            vTriangleId[static_cast<size_t>(zInput.viSource[static_cast<size_t>(p)])] = viTriangle[static_cast<size_t>(p)];
        }
        // The scope closes: edges by bucket of local index, section and first
        // touch (the order in which they take external slots), then vertices.
        vnOrder.clear();
        for (size_t j = 0; j < viDirtyEdge.size(); ++j) {
            const int32_t e = viDirtyEdge[j];
            vnOrder.push_back((static_cast<uint64_t>(viEdgeLocal[static_cast<size_t>(e)] & 63) << 56) |
                              (static_cast<uint64_t>(viEdgeSection[static_cast<size_t>(e)]) << 24) | j);
        }
        std::sort(vnOrder.begin(), vnOrder.end());
        for (uint64_t nKey : vnOrder) {
            const int32_t e = viDirtyEdge[static_cast<size_t>(nKey & 0xFFFFFF)];
            const int32_t x = viEdgeSection[static_cast<size_t>(e)];
            KxmEpSectionEdge& zEdge = m_vpzSection[static_cast<size_t>(x)]->m_vEdge[viEdgeLocal[static_cast<size_t>(e)]];
            const int32_t n = vnEdgeTriangle[static_cast<size_t>(e)];
            if (n >= 3) {
                zEdge.aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_SETTLED);
                continue;
            }
            const int32_t* pt = viEdgeTriangle.data() + viEdgeTriangleStart[static_cast<size_t>(e)];
            zEdge.aiTriangle[1] = NONE;
            zEdge.aiTriangle[0] = fnEncode(x, viTriangle[static_cast<size_t>(pt[0])]);
            if (n == 2)
                zEdge.aiTriangle[1] = fnEncode(x, viTriangle[static_cast<size_t>(pt[1])]);
        }
        for (int32_t v : viDirtyVertex)
            vnForm[static_cast<size_t>(v)] = fnIsOneFan(v) ? COMPACT : SETTLED;
    }

    // ---- final forms: vertex edge fields and lists, copies alike ----
    auto fnEdgeList = [&](int32_t v) {
        std::vector<int64_t>* pv = KxmEpIdListPool::VertexPool().Take();
        const int32_t* pList = viList.data() + viListStart[static_cast<size_t>(v)];
        pv->resize(static_cast<size_t>(vnList[static_cast<size_t>(v)]));
        for (size_t j = 0; j < pv->size(); ++j)
            (*pv)[j] = viEdgeId[static_cast<size_t>(pList[j])];
        return pv;
    };
    auto fnFinal = [&](KxmEpSectionVertex& zRecord, int32_t v) {
        if (vnForm[static_cast<size_t>(v)] == COMPACT) {
            zRecord.iEdge = viEdgeId[static_cast<size_t>(viList[static_cast<size_t>(viListStart[static_cast<size_t>(v)])])];
        } else if (vnForm[static_cast<size_t>(v)] == SETTLED) {
            zRecord.iEdge = KXM_EP_LIST_SETTLED;
            zRecord.pvEdge = fnEdgeList(v);
        }
    };
    for (int32_t v = 0; v < nVertex; ++v)
        fnFinal(m_vpzSection[static_cast<size_t>(viVertexSection[static_cast<size_t>(v)])]->m_vVertex[fnLocal(v)], v);
    for (const Copy& zCopy : vCopy)
        fnFinal(m_vpzSection[static_cast<size_t>(zCopy.iSection)]->m_vVertex[zCopy.iLocal], zCopy.iMaster);
    for (int32_t e = 0; e < nEdgeAll; ++e) {
        const int32_t n = vnEdgeTriangle[static_cast<size_t>(e)];
        if (n < 3)
            continue;
        KxmEpSectionEdge& zEdge = m_vpzSection[static_cast<size_t>(viEdgeSection[static_cast<size_t>(e)])]->m_vEdge[viEdgeLocal[static_cast<size_t>(e)]];
        zEdge.pvTriangle = KxmEpIdListPool::EdgePool().Take();
        const int32_t* pt = viEdgeTriangle.data() + viEdgeTriangleStart[static_cast<size_t>(e)];
        zEdge.pvTriangle->resize(static_cast<size_t>(n));
        for (int32_t j = 0; j < n; ++j)
            (*zEdge.pvTriangle)[static_cast<size_t>(j)] = viTriangle[static_cast<size_t>(pt[j])];
    }
    return true;
}

} // namespace mox
