// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
// The creator's one-pass build. AddTriangle in bulk loading walks vertex
// stars, keeps every touched element in list form and normalises it when
// the section's edit scope closes. On a fresh storage every step of that is
// determined by the input alone, so the same records can be written
// directly: each side is paired once with the edge an earlier triangle made
// (through the edge list of its smaller end), each vertex keeps its edges in
// the order they were made, and each scope's normalisation runs over the
// touched elements in the order of the dirty-element caches (64 buckets of
// local index, sections ascending, first touch first), which fixes the order
// in which external slots are taken. Only a vertex that ends settled shows
// its list, and only then is the fan order of a compact vertex taken up
// again worked out; the compact form itself mostly follows from counts, a
// fan walk deciding only where parts of a vertex's link have met. Records
// take their final forms in one pass at the end. Slot cursors advance as
// the window search of a row without free slots leaves them. A section for
// which the editing path would do something else (a split, a partial
// normalisation of a large scope, a table past the element limit, a fan
// long enough to report, a degenerate triangle) is found before it is
// written: the build stops there with every record in the state AddTriangle
// would have left, and the caller adds the rest through AddTriangle. A
// change record sends everything to the general path.
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveOperation.h"

#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpScratchMemory.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSlotCursor.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

// Small helpers of the loops are inlined in every build.
#if defined(__GNUC__)
#define KXM_EP_INLINE_LAMBDA __attribute__((always_inline))
#define KXM_EP_COLD_LAMBDA __attribute__((noinline, cold))
#else
#define KXM_EP_INLINE_LAMBDA
#define KXM_EP_COLD_LAMBDA
#endif

namespace mox {

namespace {

constexpr size_t EXTERNAL_INITIAL = 101;
constexpr uint32_t EXTERNAL_PROBES = 100;
// The nested scope of each AddTriangle normalises part of the caches above
// these counts of distinct dirty vertices and edges.
constexpr int64_t PARTIAL_VERTEX_COUNT = 2500;
constexpr int64_t PARTIAL_EDGE_COUNT = 7500;
// A vertex of this many corners may have a fan long enough for its star to
// report through the hook.
constexpr int32_t REPORTED_FAN_CORNERS = 999;
constexpr int32_t NO_TRIANGLE = -1;

// The sides of one scope by their ends, each with a small value.
class ScopeSides {
public:
    // Empties the table, with room for n sides.
    void Reset(size_t n)
    {
        for (uint32_t i : m_viUsed)
            m_vzSlot[i].a = -1;
        m_viUsed.clear();
        size_t nSize = 1024;
        while (nSize < n + n / 4 + 1)
            nSize *= 2;
        if (nSize > m_vzSlot.size())
            m_vzSlot.assign(nSize, Slot{-1, -1, -1});
        m_nMask = static_cast<uint32_t>(m_vzSlot.size() - 1);
    }
    // The value of the side, null when it is not in the table.
    KXM_EP_HOT int32_t* Find(int32_t a, int32_t b)
    {
        for (uint32_t i = Hash(a, b);; i = (i + 1) & m_nMask) {
            Slot& z = m_vzSlot[i];
            if (z.a == a && z.b == b)
                return &z.n;
            if (z.a < 0)
                return nullptr;
        }
    }
    KXM_EP_HOT void Insert(int32_t a, int32_t b, int32_t n)
    {
        uint32_t i = Hash(a, b);
        while (m_vzSlot[i].a >= 0)
            i = (i + 1) & m_nMask;
        m_vzSlot[i] = {a, b, n};
        m_viUsed.push_back(i);
    }

private:
    // Ends (not negative) and value, or a = -1 for a free slot.
    struct Slot {
        int32_t a;
        int32_t b;
        int32_t n;
    };
    KXM_EP_HOT uint32_t Hash(int32_t a, int32_t b) const
    {
        const uint64_t n = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
        return static_cast<uint32_t>((n * 0x9E3779B97F4A7C15ull) >> 40) & m_nMask;
    }

    std::vector<Slot> m_vzSlot;
    std::vector<uint32_t> m_viUsed;
    uint32_t m_nMask = 0;
};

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

// The edge lists of all vertices in one buffer: each list has its room, and
// one that outgrows it moves to the end with more. Nothing is written before
// a list takes its edges. The first buffer may belong to the caller.
class EdgeLists {
public:
    // Room for nCapacity entries at pnFirst, the first nUsed given out.
    EdgeLists(int32_t* pnFirst, size_t nCapacity, size_t nUsed) : m_pn(pnFirst), m_nCapacity(nCapacity), m_nUsed(nUsed) {}
    KXM_EP_HOT int32_t* At(uint32_t iStart) { return m_pn + iStart; }
    // The n entries at iStart move to a new place of nRoom entries.
    uint32_t Move(uint32_t iStart, uint32_t n, uint32_t nRoom)
    {
        if (m_nUsed + nRoom > m_nCapacity) {
            const size_t nCapacity = std::max(2 * m_nCapacity, m_nUsed + nRoom);
            KxmEpScratchVector<int32_t> vn(nCapacity + 1);
            std::copy_n(m_pn, m_nUsed, vn.data());
            m_vnOwn.swap(vn);
            m_pn = m_vnOwn.data();
            m_nCapacity = nCapacity;
        }
        const uint32_t iNew = static_cast<uint32_t>(m_nUsed);
        std::copy_n(m_pn + iStart, n, m_pn + iNew);
        m_nUsed += nRoom;
        return iNew;
    }

private:
    int32_t* m_pn;
    KxmEpScratchVector<int32_t> m_vnOwn;
    size_t m_nCapacity;
    size_t m_nUsed;
};

} // namespace

int64_t KxmEpMultiTriangleBaseWithPrimitiveOperation::BulkAddTriangles(KxmEpBulkTriangles& zInput)
{
    // ---- what the editing path would do differently for the whole input ----
    const int64_t nSection = GetSectionCount();
    if (m_zRecord.bRecording || m_nScopeDepth != 0 || !m_bValid || nSection < 1 || nSection > 32767 ||
        m_nSplitSection != 0 || m_nPrimarySection != nSection ||
        zInput.viGroupStart.size() != static_cast<size_t>(nSection) + 1 ||
        zInput.viCorner.size() % 3 != 0 ||
        zInput.viGroupStart.back() != static_cast<int64_t>(zInput.viCorner.size() / 3) ||
        zInput.viCorner.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return 0;
    const bool bFloat = HasFloatCoordinates();
    const bool bDouble = HasDoubleCoordinates();
    std::vector<int32_t> viVertexStart(static_cast<size_t>(nSection) + 1, 0);
    for (int64_t s = 0; s < nSection; ++s) {
        const KxmEpSection* pz = GetSection(s);
        if (pz == nullptr || pz->m_vVertex.empty() || !pz->m_vEdge.empty() || !pz->m_vTriangle.empty() ||
            !pz->m_vExternal.empty() || pz->HasChildren() || pz->m_nParent >= 0 || pz->m_iExternalCursor != 0 ||
            pz->m_aiSlotHint[0] != 0 || pz->m_aiSlotHint[1] != 0 || pz->m_aiSlotHint[2] != 0 || pz->m_bAttached ||
            zInput.viGroupStart[static_cast<size_t>(s)] > zInput.viGroupStart[static_cast<size_t>(s) + 1])
            return 0;
        for (const auto& apz : pz->m_apzColumns)
            for (const KxmEpOutOfCoreAdditionalData* pzColumns : apz)
                if (pzColumns != nullptr)
                    return 0;
        const int64_t nNext = viVertexStart[static_cast<size_t>(s)] + static_cast<int64_t>(pz->m_vVertex.size()) - 1;
        if (nNext > std::numeric_limits<int32_t>::max() / 2)
            return 0;
        viVertexStart[static_cast<size_t>(s) + 1] = static_cast<int32_t>(nNext);
    }
    const int32_t nVertex = viVertexStart.back();
    const int32_t nTriangle = static_cast<int32_t>(zInput.viCorner.size() / 3);
    const bool bBounds = zInput.vfVertexBound.size() == 6 * static_cast<size_t>(nSection);
    const int32_t* aiCorner = zInput.viCorner.data();
    // Per vertex: its section and local index, the copy it has in the
    // section of the current scope (0xFFFF: none yet), the last scope that
    // took it up, its form and its edges in the order they were made.
    //
    // The link of a vertex (its edges, joined by its triangles) gains a
    // part only with a triangle whose two sides at the vertex are new: after
    // the first such triangle ONE_PART holds, after another SEVERAL_PARTS
    // (until a walk finds one fan again), and with no edge of three or more
    // triangles (NON_MANIFOLD) one part is one fan without a walk.
    enum : uint8_t {
        ISOLATED,
        COMPACT,
        SETTLED,
        FORM_MASK = 3,
        MANY_CORNERS = 4,
        ONE_PART = 8,
        SEVERAL_PARTS = 16,
        NON_MANIFOLD = 32,
        // Taken up by the scope being built.
        IN_SCOPE = 64
    };
    struct Vertex {
        uint32_t iListStart;
        uint16_t nList;
        uint16_t nListRoom;
        uint16_t iSection;
        uint16_t iCopySection;
        uint16_t iCopyLocal;
        uint8_t nForm;
        // Bit (b mod 8) for each edge to a larger end b: a look-up for an
        // end without its bit finds nothing.
        uint8_t nHighEnds;
    };
    // (Without edges and triangles every vertex record is a primary
    // without edges. The sections' vertices follow each other, so each
    // entry is written once.)
    std::vector<Vertex> vVertex;
    vVertex.reserve(static_cast<size_t>(nVertex));
    for (int64_t s = 0; s < nSection; ++s) {
        const int32_t v0 = viVertexStart[static_cast<size_t>(s)];
        for (int32_t v = v0; v < viVertexStart[static_cast<size_t>(s) + 1]; ++v)
            vVertex.push_back({0, 0, 0, static_cast<uint16_t>(s), 0xFFFF, 0, ISOLATED, 0});
    }
    // The local index of a vertex in its own section.
    auto fnLocal = [&](int32_t v) KXM_EP_INLINE_LAMBDA {
        return static_cast<uint16_t>(v - viVertexStart[vVertex[static_cast<size_t>(v)].iSection] + 1);
    };
    auto fnForm = [&](int32_t v) KXM_EP_INLINE_LAMBDA { return vVertex[static_cast<size_t>(v)].nForm & FORM_MASK; };
    auto fnSetForm = [&](int32_t v, uint8_t nForm) {
        uint8_t& n = vVertex[static_cast<size_t>(v)].nForm;
        n = static_cast<uint8_t>((n & ~FORM_MASK) | nForm);
    };
    // Each corner gives its vertex at most two edges, and an inner vertex of
    // one fan has as many edges as corners: a list starts with that much
    // room and moves (once at most, to twice the room) when it needs more,
    // as the rim of a fan does. A vertex of a fan
    // long enough to report stops the build at the first section that
    // meets it, so its list stays empty. The caller may have counted the
    // corners. (Corners out of range stop the build at their section.)
    const bool bCounted = zInput.vnCorner.size() == static_cast<size_t>(nVertex);
    if (!bCounted)
        for (size_t j = 0; j < zInput.viCorner.size(); ++j)
            if (aiCorner[j] >= 0 && aiCorner[j] < nVertex && vVertex[static_cast<size_t>(aiCorner[j])].nListRoom < 0xFFFF)
                ++vVertex[static_cast<size_t>(aiCorner[j])].nListRoom;
    int64_t nRoom = 0;
    for (int32_t v = 0; v < nVertex; ++v) {
        Vertex& zVertex = vVertex[static_cast<size_t>(v)];
        const int32_t nCorner = std::max(0, bCounted ? zInput.vnCorner[static_cast<size_t>(v)] : zVertex.nListRoom);
        if (nCorner >= REPORTED_FAN_CORNERS)
            zVertex.nForm |= MANY_CORNERS;
        zVertex.nListRoom = static_cast<uint16_t>(nCorner > 0 && nCorner < REPORTED_FAN_CORNERS ? nCorner : 0);
        zVertex.iListStart = static_cast<uint32_t>(nRoom);
        nRoom += zVertex.nListRoom;
    }
    std::vector<int32_t>().swap(zInput.vnCorner);
    // A list that moves takes twice its room at the end: the places stay
    // within 32 bits.
    if (3 * nRoom + 1024 > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
        return 0;

    // Edges go by their identifiers; the data of the build sits at the
    // edge's place in the order of making (section by section, so that the
    // place is the section's first place plus the local index): two
    // numbers, its second triangle (NO_TRIANGLE before it comes, with
    // MORE_TRIANGLES from the third on; the others go to vMoreTriangle as
    // (edge, triangle), in joining order) and its larger end. Its first
    // triangle is the one whose local index the record holds from the
    // start (see fnFirst).
    constexpr int32_t MORE_TRIANGLES = 1 << 30;
    constexpr size_t EDGE_DATA = 2;
    auto fnCount = [](const int32_t* z) KXM_EP_INLINE_LAMBDA { return z[0] < 0 ? 1 : (z[0] & MORE_TRIANGLES) != 0 ? 3 : 2; };
    auto fnSecond = [](const int32_t* z) KXM_EP_INLINE_LAMBDA { return z[0] < 0 ? NO_TRIANGLE : z[0] & ~MORE_TRIANGLES; };
    // Room for the edges made so far and three per triangle of the section
    // being built; a mesh of shared sides makes about one and a half per
    // triangle, and the room grows when a section needs more.
    int64_t nLargestGroup = 0;
    for (int64_t s = 0; s < nSection; ++s)
        nLargestGroup = std::max(nLargestGroup, zInput.viGroupStart[static_cast<size_t>(s) + 1] - zInput.viGroupStart[static_cast<size_t>(s)]);
    size_t nEdgeRoom = static_cast<size_t>(std::min(3 * static_cast<int64_t>(nTriangle), nTriangle + nTriangle / 2 + 3 * nLargestGroup) + 1);
    // Room at the end for the lists that move.
    const size_t nListCapacity = static_cast<size_t>(nRoom) + static_cast<size_t>(nRoom) / 8 + 1024;
    KxmEpScratchVector<int32_t> vnEdgeData(EDGE_DATA * nEdgeRoom + 1);
    int32_t* pnEdge = vnEdgeData.data();
    KxmEpScratchVector<int32_t> vnListData(nListCapacity + 1);
    EdgeLists zLists(vnListData.data(), nListCapacity, static_cast<size_t>(nRoom));
    auto fnList = [&](int32_t v) KXM_EP_INLINE_LAMBDA { return zLists.At(vVertex[static_cast<size_t>(v)].iListStart); };
    auto fnListSize = [&](int32_t v) KXM_EP_INLINE_LAMBDA { return static_cast<int32_t>(vVertex[static_cast<size_t>(v)].nList); };

    int32_t nEdgeAll = 0;
    std::vector<int32_t> viEdgeStart(static_cast<size_t>(nSection) + 1, 0);
    const int32_t* aiEdgeStart = viEdgeStart.data();
    auto fnEdge = [&](int32_t iId) KXM_EP_INLINE_LAMBDA {
        return pnEdge + EDGE_DATA * static_cast<size_t>(aiEdgeStart[iId >> KXM_EP_LOCAL_BITS] + (iId & (KXM_EP_SECTION_SIZE - 1)));
    };
    ScopeSides zScopeSides;
    // The last joining triangle of each edge of three or more, and its first
    // one (the record's list code replaces its local index).
    std::unordered_map<int32_t, int32_t> mapLastJoin;
    std::unordered_map<int32_t, int32_t> mapFirstJoin;
    // The first triangle of an edge: the record keeps the local index of
    // the triangle that made it (in the edge's own section) until it is
    // settled.
    auto fnFirst = [&](int32_t iId) {
        const int32_t x = iId >> KXM_EP_LOCAL_BITS;
        const int16_t iLocal = m_vpzSection[static_cast<size_t>(x)]->m_vEdge[static_cast<size_t>(iId & (KXM_EP_SECTION_SIZE - 1))].aiTriangle[0];
        if (iLocal >= 0)
            return static_cast<int32_t>(zInput.viGroupStart[static_cast<size_t>(x)] + iLocal);
        return mapFirstJoin[iId];
    };
    std::vector<std::pair<int32_t, int32_t>> vMoreTriangle;
    // A group's triangles take its section's slots in order.
    auto fnTriangleId = [&](int32_t x, int32_t p) KXM_EP_INLINE_LAMBDA {
        return static_cast<int32_t>(MogEpMakeId(x, p - zInput.viGroupStart[static_cast<size_t>(x)]));
    };
    auto fnGroupOf = [&](int32_t p) {
        return static_cast<int32_t>(std::upper_bound(zInput.viGroupStart.begin(), zInput.viGroupStart.end(), p) -
                                    zInput.viGroupStart.begin() - 1);
    };
    struct Copy {
        int32_t iSection;
        uint16_t iLocal;
        int32_t iMaster;
    };
    std::vector<Copy> vCopy;
    std::vector<ExternalTable> vTable(static_cast<size_t>(nSection));
    const int16_t DELETED = static_cast<int16_t>(KXM_EP_ID_DELETED);
    const int16_t NONE = static_cast<int16_t>(KXM_EP_ID_NONE);
    const int64_t nLimit = SectionElementLimit;

    // The edge of vertices a < b, -1 when there is none: a lists every edge
    // at it since the triangle that made it (the newest, most often the
    // one asked for, last).
    auto fnFindEdge = [&](int32_t a, int32_t b) KXM_EP_INLINE_LAMBDA {
        const Vertex& zA = vVertex[static_cast<size_t>(a)];
        if ((zA.nHighEnds & (1u << (b & 7))) == 0)
            return -1;
        const int32_t* pList = zLists.At(zA.iListStart);
        for (int32_t j = zA.nList - 1; j >= 0; --j)
            if (fnEdge(pList[j])[1] == b)
                return pList[j];
        return -1;
    };
    // WalkFan of vertex v from edge e0 into triangle t, as the storage
    // stood before triangle pLimit: fnStep gets every edge after e0 (false
    // stops the walk); true when it came back to e0.
    const int64_t nMaxStep = 3 * static_cast<int64_t>(nTriangle) + 2;
    auto fnWalk = [&](int32_t v, int32_t e0, int32_t t, int32_t pLimit, auto&& fnStep) {
        int32_t iEdge = e0;
        for (int64_t nStep = 0; nStep <= nMaxStep && t != NO_TRIANGLE; ++nStep) {
            // (v is a corner of t: the triangles of an edge hold both ends.)
            const int32_t* aiAt = aiCorner + 3 * static_cast<size_t>(t);
            const int c = aiAt[0] == v ? 0 : aiAt[1] == v ? 1 : 2;
            const int cPrev = c == 0 ? 2 : c - 1;
            // The sides at corner c are sides c and c + 2: the one that is
            // not the current edge.
            const int32_t iNear = aiAt[c == 2 ? 0 : c + 1], iFar = aiAt[cPrev];
            const int32_t iSideA = fnFindEdge(std::min(v, iNear), std::max(v, iNear));
            const int32_t iSideB = fnFindEdge(std::min(v, iFar), std::max(v, iFar));
            int32_t iNext = iSideA == iEdge ? iSideB : iSideB == iEdge ? iSideA : -1;
            if (iNext < 0)
                iNext = c < cPrev ? (iSideA != iEdge ? iSideA : iSideB) : (iSideB != iEdge ? iSideB : iSideA);
            if (iNext < 0)
                return false;
            if (iNext == e0)
                return true;
            if (!fnStep(iNext))
                return false;
            const int32_t* zNext = fnEdge(iNext);
            const int32_t t0 = fnFirst(iNext);
            const int32_t t1 = fnSecond(zNext) < pLimit ? fnSecond(zNext) : NO_TRIANGLE;
            const int32_t iEnter = t0 == t ? t1 : t0;
            if (iEnter == NO_TRIANGLE || iEnter == t)
                return false;
            iEdge = iNext;
            t = iEnter;
        }
        return false;
    };
    auto fnFirstTwo = [&](int32_t e, int32_t pLimit, int32_t* pt0, int32_t* pt1) {
        const int32_t* zEdge = fnEdge(e);
        *pt0 = fnFirst(e);
        *pt1 = fnSecond(zEdge) < pLimit ? fnSecond(zEdge) : NO_TRIANGLE;
    };
    // CountVertexFan from the first listed edge: one fan of all the edges
    // and no edge of three or more triangles gives the compact form.
    auto fnIsOneFan = [&](int32_t v) {
        const int32_t e0 = fnList(v)[0];
        if (fnCount(fnEdge(e0)) >= 3)
            return false;
        int32_t nFan = 1;
        bool bNonManifold = false;
        auto fnFanEdge = [&](int32_t e) {
            if (fnCount(fnEdge(e)) >= 3) {
                bNonManifold = true;
                return false;
            }
            ++nFan;
            return true;
        };
        int32_t t0 = 0, t1 = 0;
        fnFirstTwo(e0, nTriangle, &t0, &t1);
        const bool bClosed = fnWalk(v, e0, t0, nTriangle, fnFanEdge);
        if (!bNonManifold && !bClosed && t1 != NO_TRIANGLE && t1 != t0)
            fnWalk(v, e0, t1, nTriangle, fnFanEdge);
        return !bNonManifold && nFan == fnListSize(v);
    };
    // GetOrCreateVertexCopy of master v in section s.
    auto fnMakeCopy = [&](int32_t s, int32_t v) KXM_EP_COLD_LAMBDA -> uint16_t {
        Vertex& zPlace = vVertex[static_cast<size_t>(v)];
        KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        KxmEpSection& zFrom = *m_vpzSection[static_cast<size_t>(zPlace.iSection)];
        const uint16_t iFrom = fnLocal(v);
        // (The slot cursor follows at the scope's close.)
        const uint32_t n = static_cast<uint32_t>(z.m_vVertex.size());
        const int64_t iMaster = MogEpMakeId(zPlace.iSection, iFrom);
        // The ring: the new copy links to the newest one before it (or the
        // primary); the primary's link goes to the newest copy at the end.
        const int64_t iLink = zPlace.iCopySection != 0xFFFF ? MogEpMakeId(zPlace.iCopySection, zPlace.iCopyLocal) : iMaster;
        KxmEpSectionVertex& zCopy = z.m_vVertex.emplace_back();
        zCopy.iFirst = iMaster;
        zCopy.iLink = iLink;
        zCopy.iEdge = KXM_EP_ID_NONE;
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
        // The copy widens its section's bounds after the records before it
        // (the box scan reads it as a float either way).
        if (bBounds) {
            float* af = &zInput.vfVertexBound[6 * static_cast<size_t>(s)];
            for (size_t j = 0; j < 3; ++j) {
                const float f = static_cast<float>(ad[j]);
                af[j] = std::min(af[j], f);
                af[j + 3] = std::max(af[j + 3], f);
            }
        }
        zPlace.iCopySection = static_cast<uint16_t>(s);
        zPlace.iCopyLocal = static_cast<uint16_t>(n);
        vCopy.push_back({s, static_cast<uint16_t>(n), v});
        return static_cast<uint16_t>(n);
    };
    auto fnEncodeExternal = [&](int32_t s, int64_t iId) KXM_EP_COLD_LAMBDA -> int16_t {
        return static_cast<int16_t>(
            -static_cast<int32_t>(ExternalTable::Allocate(*m_vpzSection[static_cast<size_t>(s)], vTable[static_cast<size_t>(s)], iId)));
    };
    auto fnEncode = [&](int32_t s, int64_t iId) KXM_EP_INLINE_LAMBDA -> int16_t {
        if ((iId >> KXM_EP_LOCAL_BITS) == s)
            return static_cast<int16_t>(MogEpLocalOf(iId));
        return fnEncodeExternal(s, iId);
    };

    std::vector<int32_t> viDirtyVertex, viDirtyEdge;
    std::vector<uint64_t> vnOrder;
    // Triangle p of scope s (triangles f to l) joins edge e of ends a and b,
    // which has two or more triangles: the edge goes to list form, and a
    // compact edge of two gives back its external slots on the way.
    auto fnJoinAgain = [&](int32_t s, int64_t f, int64_t l, int64_t p, int32_t e, int32_t* zData, int32_t a, int32_t b) KXM_EP_COLD_LAMBDA {
        const int nBefore = fnCount(zData);
        const int32_t iLast = nBefore == 2 ? fnSecond(zData) : mapLastJoin[e];
        // (An edge of this section whose second triangle came in this scope
        // is not among the dirty edges yet.)
        if (nBefore == 2 && SectionOf(e) == s)
            viDirtyEdge.push_back(e);
        else if (!(iLast >= f && iLast < l)) {
            viDirtyEdge.push_back(e);
            const int32_t x = static_cast<int32_t>(SectionOf(e));
            KxmEpSection& zEdgeSection = *m_vpzSection[static_cast<size_t>(x)];
            zEdgeSection.m_bChanged = true;
            if (nBefore == 2) {
                KxmEpSectionEdge& zEdge = zEdgeSection.m_vEdge[MogEpLocalOf(e)];
                ExternalTable::Free(zEdgeSection, vTable[static_cast<size_t>(x)], zEdge.aiTriangle[0]);
                ExternalTable::Free(zEdgeSection, vTable[static_cast<size_t>(x)], zEdge.aiTriangle[1]);
            }
        }
        vMoreTriangle.emplace_back(e, fnTriangleId(s, static_cast<int32_t>(p)));
        mapLastJoin[e] = static_cast<int32_t>(p);
        if (nBefore == 2) {
            mapFirstJoin[e] = fnFirst(e);
            zData[0] |= MORE_TRIANGLES;
            vVertex[static_cast<size_t>(a)].nForm |= NON_MANIFOLD;
            vVertex[static_cast<size_t>(b)].nForm |= NON_MANIFOLD;
        }
    };
    // A compact vertex taken up again lists its edges in fan order; only a
    // vertex that ends settled shows its list, so each such take-up is
    // noted as (vertex, first triangle of the scope) and the fan order
    // worked out at the end for the settled ones.
    std::vector<std::pair<int32_t, int32_t>> vReorder;
    int32_t nBuilt = 0;
    for (; nBuilt < nSection; ++nBuilt) {
        const int32_t s = nBuilt;
        const int64_t f = zInput.viGroupStart[static_cast<size_t>(s)];
        const int64_t l = zInput.viGroupStart[static_cast<size_t>(s) + 1];
        // ---- what the section's scope would meet ----
        // Its corners: distinct ones are the scope's dirty vertices, those of
        // other sections get copies. A side whose ends were both taken up by
        // earlier scopes may be an edge of theirs.
        if (static_cast<size_t>(nEdgeAll) + 3 * static_cast<size_t>(l - f) + 1 > nEdgeRoom) {
            nEdgeRoom = std::max(2 * nEdgeRoom, static_cast<size_t>(nEdgeAll) + 3 * static_cast<size_t>(l - f) + 1);
            KxmEpScratchVector<int32_t> vnMore(EDGE_DATA * nEdgeRoom + 1);
            std::copy_n(pnEdge, EDGE_DATA * static_cast<size_t>(nEdgeAll), vnMore.data());
            vnEdgeData.swap(vnMore);
            pnEdge = vnEdgeData.data();
        }
        viEdgeStart[static_cast<size_t>(s)] = nEdgeAll;
        const int64_t nShare = viVertexStart[static_cast<size_t>(s) + 1] - viVertexStart[static_cast<size_t>(s)];
        viDirtyVertex.clear();
        int64_t nCopy = 0, nOldSide = 0;
        bool bFits = l - f <= nLimit;
        const uint32_t nV = static_cast<uint32_t>(nVertex);
        for (int64_t p = f; p < l && bFits; ++p) {
            const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
            if ((static_cast<uint32_t>(m[0]) >= nV) | (static_cast<uint32_t>(m[1]) >= nV) | (static_cast<uint32_t>(m[2]) >= nV) |
                (m[0] == m[1]) | (m[1] == m[2]) | (m[0] == m[2])) {
                bFits = false;
                break;
            }
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                Vertex& zVertex = vVertex[static_cast<size_t>(m[k])];
                if ((zVertex.nForm & IN_SCOPE) != 0)
                    continue;
                zVertex.nForm |= IN_SCOPE;
                viDirtyVertex.push_back(m[k]);
                if ((zVertex.nForm & MANY_CORNERS) != 0)
                    bFits = false;
                if (zVertex.iSection != s) {
                    ++nCopy;
                    // The copy reads the primary's position soon.
                    const KxmEpSection& zFrom = *m_vpzSection[zVertex.iSection];
                    const size_t k3 = 3 * static_cast<size_t>(fnLocal(m[k]));
                    if (bFloat && k3 < zFrom.m_vfPosition.size())
                        __builtin_prefetch(&zFrom.m_vfPosition[k3]);
                    if (bDouble && k3 < zFrom.m_vdPosition.size())
                        __builtin_prefetch(&zFrom.m_vdPosition[k3]);
                }
            }
        }
        // Room in every row before each triangle (no split), no partial
        // normalisation and no fan long enough for its star to report through
        // the hook. An edge of this section takes at most one external slot
        // later (when a triangle of another section joins it second). The
        // dirty edges are the sides that meet an edge once more: those of
        // earlier scopes and half of the others at most.
        const int64_t nSide = 3 * (l - f);
        // The sides whose ends both were taken up by earlier scopes (only
        // a scope of many sides can meet the bound through them).
        if (bFits && nSide > PARTIAL_EDGE_COUNT)
            for (int64_t p = f; p < l; ++p) {
                const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
                for (int k = 0; k < 3; ++k)
                    if (fnForm(m[k]) != ISOLATED && fnForm(m[(k + 1) % 3]) != ISOLATED)
                        ++nOldSide;
            }
        // The edges this scope makes, when counted below.
        int64_t nNewEdge = -1;
        bFits = bFits && static_cast<int64_t>(viDirtyVertex.size()) <= PARTIAL_VERTEX_COUNT && 1 + nShare + nCopy <= nLimit;
        if (bFits && (nSide > nLimit || static_cast<int64_t>(EXTERNAL_INITIAL) + 2 * nSide > nLimit ||
                      (nSide + nOldSide) / 2 > PARTIAL_EDGE_COUNT)) {
            // The bounds leave it open: pair the sides to count exactly. Per
            // pair of ends: 0 new, 1 new and met again, 2 an edge of this
            // section, 3 one of another.
            zScopeSides.Reset(static_cast<size_t>(nSide));
            int64_t nDirtyEdge = 0, nForeignSide = 0, nEdge = 0;
            for (int64_t p = f; p < l; ++p) {
                const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
                for (int k = 0; k < 3; ++k) {
                    const int32_t a = std::min(m[k], m[(k + 1) % 3]);
                    const int32_t b = std::max(m[k], m[(k + 1) % 3]);
                    int32_t* pn = zScopeSides.Find(a, b);
                    if (pn != nullptr) {
                        if (*pn == 0) {
                            *pn = 1;
                            ++nDirtyEdge;
                        } else if (*pn == 3) {
                            ++nForeignSide;
                        }
                        continue;
                    }
                    const int32_t e = fnFindEdge(a, b);
                    if (e < 0) {
                        ++nEdge;
                        zScopeSides.Insert(a, b, 0);
                        continue;
                    }
                    const bool bForeign = SectionOf(e) != s;
                    zScopeSides.Insert(a, b, bForeign ? 3 : 2);
                    ++nDirtyEdge;
                    if (bForeign)
                        ++nForeignSide;
                }
            }
            nNewEdge = nEdge;
            bFits = nEdge <= nLimit && nDirtyEdge <= PARTIAL_EDGE_COUNT &&
                    static_cast<int64_t>(EXTERNAL_INITIAL) + nForeignSide + nEdge <= nLimit;
        }
        if (!bFits)
            break;
        if (nBuilt == 0 && nTriangle > 0)
            OnPrimitiveOrderChange();

        // ---- the section's scope ----
        KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        // Rows sized to the scope: its copies and triangles exactly, its edges
        // when counted (otherwise about one and a half per triangle, more at
        // the copies, and a fifth more whenever the row is full).
        {
            const size_t nVertexSlot = z.m_vVertex.size() + static_cast<size_t>(nCopy);
            if (nVertexSlot > z.m_vVertex.capacity())
                z.m_vVertex.reserve(nVertexSlot);
            if (bFloat && 3 * nVertexSlot > z.m_vfPosition.capacity())
                z.m_vfPosition.reserve(3 * nVertexSlot);
            if (bDouble && 3 * nVertexSlot > z.m_vdPosition.capacity())
                z.m_vdPosition.reserve(3 * nVertexSlot);
            if (static_cast<size_t>(l - f) > z.m_vTriangle.capacity()) {
                z.m_vTriangle.reserve(static_cast<size_t>(l - f));
                z.m_vTriangleCorner.reserve(static_cast<size_t>(l - f));
            }
            const size_t nEdgeSlot = static_cast<size_t>(nNewEdge >= 0 ? nNewEdge : std::min(nSide, nSide / 2 + nCopy + 8));
            if (nEdgeSlot > z.m_vEdge.capacity()) {
                z.m_vEdge.reserve(nEdgeSlot);
                z.m_vEdgeCorner.reserve(nEdgeSlot);
            }
        }
        viDirtyEdge.clear();
        if (l > f)
            z.m_bChanged = true;
        // The slot cursors follow the rows' growth at the scope's close;
        // each triangle is appended to the triangle rows (which have the
        // room) once its records are known.
        const uint32_t nVertexSlot0 = static_cast<uint32_t>(z.m_vVertex.size());
        const uint32_t nEdgeSlot0 = static_cast<uint32_t>(z.m_vEdge.size());
        const uint32_t nTriangleSlot0 = static_cast<uint32_t>(z.m_vTriangle.size());
        const int32_t iOwnFirst = viVertexStart[static_cast<size_t>(s)];
        const uint32_t nOwn = static_cast<uint32_t>(nShare);
        // The loop reaches the vertices and the edge data through local
        // copies of their places, which stay put during the scope: the
        // byte-wide stores to the forms could otherwise change the captured
        // originals, and the compiler would reload them after each one.
        Vertex* const azVertex = vVertex.data();
        int32_t* const anEdge = pnEdge;
        auto fnEdgeHere = [anEdge, aiEdgeStart](int32_t iId) KXM_EP_INLINE_LAMBDA {
            return anEdge + EDGE_DATA * static_cast<size_t>(aiEdgeStart[iId >> KXM_EP_LOCAL_BITS] + (iId & (KXM_EP_SECTION_SIZE - 1)));
        };
        // fnFindEdge, giving the edge's data too.
        auto fnFindHere = [azVertex, &zLists, fnEdgeHere](int32_t a, int32_t b, int32_t** ppData) KXM_EP_INLINE_LAMBDA {
            const Vertex& zA = azVertex[static_cast<size_t>(a)];
            if ((zA.nHighEnds & (1u << (b & 7))) == 0)
                return -1;
            const int32_t* pFirst = zLists.At(zA.iListStart);
            for (const int32_t* pAt = pFirst + zA.nList; pAt != pFirst;) {
                const int32_t e = *--pAt;
                int32_t* zData = fnEdgeHere(e);
                if (zData[1] == b) {
                    *ppData = zData;
                    return e;
                }
            }
            return -1;
        };
        auto fnAppendHere = [azVertex, &zLists](int32_t v, int32_t e) KXM_EP_INLINE_LAMBDA {
            Vertex& zVertex = azVertex[static_cast<size_t>(v)];
            if (zVertex.nList == zVertex.nListRoom) {
                const uint32_t nNewRoom = std::max(2u, 2u * zVertex.nListRoom);
                zVertex.iListStart = zLists.Move(zVertex.iListStart, zVertex.nList, nNewRoom);
                zVertex.nListRoom = static_cast<uint16_t>(nNewRoom);
            }
            zLists.At(zVertex.iListStart)[zVertex.nList++] = e;
        };
        // (The loops over a triangle's three corners or sides are unrolled:
        // with each index a constant, the small arrays stay in registers.)
        for (int64_t p = f; p < l; ++p) {
            const int32_t* m = aiCorner + 3 * static_cast<size_t>(p);
            // The local index of each corner in this section, 0 until its
            // copy is made (in the order the editing path makes them: the
            // ends of each new side, then the corners).
            uint16_t aiLocal[3];
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                // (The section's own vertices are the range from iOwnFirst:
                // only the others need their records.)
                const uint32_t iOwn = static_cast<uint32_t>(m[k] - iOwnFirst);
                if (iOwn < nOwn) {
                    aiLocal[k] = static_cast<uint16_t>(iOwn + 1);
                    continue;
                }
                const Vertex& zVertex = azVertex[static_cast<size_t>(m[k])];
                aiLocal[k] = zVertex.iCopySection == s ? zVertex.iCopyLocal : 0;
            }
            // The sides: the edge of each pair made by an earlier triangle,
            // or -1 for a new one.
            int32_t aiSide[3];
            int32_t* apnData[3] = {nullptr, nullptr, nullptr};
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                const int k1 = k == 2 ? 0 : k + 1;
                aiSide[k] = fnFindHere(std::min(m[k], m[k1]), std::max(m[k], m[k1]), &apnData[k]);
            }
            const bool abNew[3] = {aiSide[0] < 0, aiSide[1] < 0, aiSide[2] < 0};
            const uint16_t iTriangleLocal = static_cast<uint16_t>(nTriangleSlot0 + static_cast<uint32_t>(p - f));
            // Existing sides take the triangle.
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                const int32_t e = aiSide[k];
                if (e < 0)
                    continue;
                int32_t* zData = apnData[k];
                if (zData[0] < 0) {
                    // Its second triangle, the first to join it in this
                    // scope. An edge of this section takes it as its local
                    // index at once (a third triangle puts it among the
                    // dirty edges); one of another section waits for the
                    // scope's close, which may give it an external slot.
                    zData[0] = static_cast<int32_t>(p);
                    const int64_t x = SectionOf(e);
                    if (x == s) {
                        z.m_vEdge[MogEpLocalOf(e)].aiTriangle[1] = static_cast<int16_t>(iTriangleLocal);
                        continue;
                    }
                    viDirtyEdge.push_back(e);
                    m_vpzSection[static_cast<size_t>(x)]->m_bChanged = true;
                    continue;
                }
                fnJoinAgain(s, f, l, p, e, zData, m[k], m[k == 2 ? 0 : k + 1]);
            }
            // New sides become edges of this section.
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                if (!abNew[k])
                    continue;
                const int k1 = k == 2 ? 0 : k + 1;
                const int kA = m[k] < m[k1] ? k : k1;
                const int kB = m[k] < m[k1] ? k1 : k;
                const int32_t a = m[kA];
                const int32_t b = m[kB];
                if (aiLocal[kA] == 0)
                    aiLocal[kA] = fnMakeCopy(s, a);
                if (aiLocal[kB] == 0)
                    aiLocal[kB] = fnMakeCopy(s, b);
                const uint32_t nEdgeSlot = static_cast<uint32_t>(z.m_vEdge.size());
                if (nEdgeSlot == z.m_vEdge.capacity()) {
                    z.m_vEdge.reserve(nEdgeSlot + nEdgeSlot / 5 + 16);
                    z.m_vEdgeCorner.reserve(nEdgeSlot + nEdgeSlot / 5 + 16);
                }
                KxmEpSectionEdge& zNewEdge = z.m_vEdge.emplace_back();
                zNewEdge.aiTriangle[0] = static_cast<int16_t>(iTriangleLocal);
                zNewEdge.aiTriangle[1] = NONE;
                KxmEpEdgeEnds& aiEnds = z.m_vEdgeCorner.emplace_back();
                aiEnds[0] = aiLocal[kA];
                aiEnds[1] = aiLocal[kB];
                aiSide[k] = static_cast<int32_t>(MogEpMakeId(s, nEdgeSlot));
                int32_t* zNew = anEdge + EDGE_DATA * static_cast<size_t>(nEdgeAll++);
                zNew[0] = NO_TRIANGLE;
                zNew[1] = b;
                azVertex[static_cast<size_t>(a)].nHighEnds |= static_cast<uint8_t>(1u << (b & 7));
            }
            // Each corner lists the two sides at it. An existing edge is in
            // the lists of both its ends since the triangle that made it.
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                const int kPrev = k == 0 ? 2 : k - 1;
                if (abNew[k])
                    fnAppendHere(m[k], aiSide[k]);
                if (abNew[kPrev]) {
                    fnAppendHere(m[k], aiSide[kPrev]);
                    if (abNew[k]) {
                        uint8_t& nForm = azVertex[static_cast<size_t>(m[k])].nForm;
                        nForm |= (nForm & ONE_PART) != 0 ? SEVERAL_PARTS : ONE_PART;
                    }
                }
            }
            KxmEpTriangleCorners& aiCorners = z.m_vTriangleCorner.emplace_back();
            KxmEpSectionTriangle& zTriangle = z.m_vTriangle.emplace_back();
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                if (aiLocal[k] == 0)
                    aiLocal[k] = fnMakeCopy(s, m[k]);
                aiCorners[static_cast<size_t>(k)] = aiLocal[k];
            }
            #pragma GCC unroll 3
            for (int k = 0; k < 3; ++k)
                zTriangle.aiEdge[k] = fnEncode(s, aiSide[k]);
        }
        // The counts and cursors as each addition leaves them.
        const uint32_t nEdgeSlot1 = static_cast<uint32_t>(z.m_vEdge.size());
        const uint32_t nVertexSlot1 = static_cast<uint32_t>(z.m_vVertex.size());
        z.m_anLive[2] += l - f;
        m_anTotal[2] += l - f;
        z.m_anLive[1] += nEdgeSlot1 - nEdgeSlot0;
        m_anTotal[1] += nEdgeSlot1 - nEdgeSlot0;
        KxmEpAdvanceSlotCursorOver(z.m_aiSlotHint[2], nTriangleSlot0, nTriangleSlot0 + static_cast<uint32_t>(l - f), 0);
        KxmEpAdvanceSlotCursorOver(z.m_aiSlotHint[1], nEdgeSlot0, nEdgeSlot1, 0);
        KxmEpAdvanceSlotCursorOver(z.m_aiSlotHint[0], nVertexSlot0, nVertexSlot1, 1);
        // The scope closes. Only an edge whose second triangle lies in
        // another section takes an external slot; those go in the order of
        // the dirty-edge cache (bucket of local index, section, first touch).
        vnOrder.clear();
        for (size_t j = 0; j < viDirtyEdge.size(); ++j) {
            const int32_t e = viDirtyEdge[j];
            const int32_t* zData = fnEdge(e);
            const int32_t x = static_cast<int32_t>(SectionOf(e));
            KxmEpSectionEdge& zEdge = m_vpzSection[static_cast<size_t>(x)]->m_vEdge[MogEpLocalOf(e)];
            if (fnCount(zData) >= 3) {
                zEdge.aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_SETTLED);
                zEdge.aiTriangle[1] = DELETED;
                continue;
            }
            // The second triangle came in this scope.
            const int32_t p1 = fnSecond(zData);
            const int32_t iSecond = fnTriangleId(p1 >= f && p1 < l ? s : fnGroupOf(p1), p1);
            if (SectionOf(iSecond) != x) {
                vnOrder.push_back((static_cast<uint64_t>(MogEpLocalOf(e) & 63) << 56) | (static_cast<uint64_t>(x) << 24) | j);
                continue;
            }
            // (The first reference stays the local index of the first.)
            zEdge.aiTriangle[1] = static_cast<int16_t>(MogEpLocalOf(iSecond));
        }
        std::sort(vnOrder.begin(), vnOrder.end());
        for (uint64_t nKey : vnOrder) {
            const int32_t e = viDirtyEdge[static_cast<size_t>(nKey & 0xFFFFFF)];
            const int32_t* zData = fnEdge(e);
            const int32_t x = static_cast<int32_t>(SectionOf(e));
            KxmEpSectionEdge& zEdge = m_vpzSection[static_cast<size_t>(x)]->m_vEdge[MogEpLocalOf(e)];
            const int32_t p1 = fnSecond(zData);
            zEdge.aiTriangle[1] = fnEncode(x, fnTriangleId(p1 >= f && p1 < l ? s : fnGroupOf(p1), p1));
        }
        // The corners were taken up in list form, once per scope (for a
        // compact one the fan order is noted: the scope leaves the forms as
        // they were until here). The vertices take their forms (their
        // records at the end, in order).
        for (int32_t v : viDirtyVertex) {
            Vertex& zVertex = vVertex[static_cast<size_t>(v)];
            m_vpzSection[zVertex.iSection]->m_bChanged = true;
            uint8_t& nForm = zVertex.nForm;
            if ((nForm & FORM_MASK) == COMPACT)
                vReorder.emplace_back(v, static_cast<int32_t>(f));
            bool bCompact = (nForm & NON_MANIFOLD) == 0;
            // Parts that met make one part again (the walk shows it once).
            if (bCompact && (nForm & SEVERAL_PARTS) != 0) {
                bCompact = fnIsOneFan(v);
                if (bCompact)
                    nForm = static_cast<uint8_t>(nForm & ~SEVERAL_PARTS);
            }
            fnSetForm(v, bCompact ? COMPACT : SETTLED);
            nForm = static_cast<uint8_t>(nForm & ~IN_SCOPE);
        }
    }

    // ---- the records take their forms: edge fields and lists, copies alike ----
    // A settled vertex lists its edges in the order they were made, or, when
    // it was taken up again while compact, in the fan order of its edges
    // then (the walk sees the triangles before that scope) followed by the
    // edges made since.
    std::stable_sort(vReorder.begin(), vReorder.end(),
                     [](const std::pair<int32_t, int32_t>& x, const std::pair<int32_t, int32_t>& y) { return x.first < y.first; });
    std::vector<int32_t> viStar;
    auto fnEdgeList = [&](int32_t v) {
        std::vector<int64_t>* pv = KxmEpIdListPool::VertexPool().Take();
        const int32_t* pList = fnList(v);
        const size_t n = static_cast<size_t>(fnListSize(v));
        const auto it = std::upper_bound(vReorder.begin(), vReorder.end(), std::make_pair(v, std::numeric_limits<int32_t>::max()));
        if (it == vReorder.begin() || (it - 1)->first != v) {
            pv->assign(pList, pList + n);
            return pv;
        }
        const int32_t pLimit = (it - 1)->second;
        const int32_t e0 = pList[0];
        viStar.assign(1, e0);
        int32_t t0 = 0, t1 = 0;
        fnFirstTwo(e0, pLimit, &t0, &t1);
        auto fnStar = [&](int32_t e) {
            viStar.push_back(e);
            return true;
        };
        if (!fnWalk(v, e0, t0, pLimit, fnStar) && t1 != NO_TRIANGLE && t1 != t0)
            fnWalk(v, e0, t1, pLimit, fnStar);
        // The edges of then (the fan covers them: the vertex was compact),
        // then the newer ones.
        size_t nThen = 0;
        while (nThen < n && fnFirst(pList[nThen]) < pLimit)
            ++nThen;
        const size_t nFan = std::min(viStar.size(), nThen);
        pv->assign(viStar.begin(), viStar.begin() + static_cast<std::ptrdiff_t>(nFan));
        pv->insert(pv->end(), pList + nFan, pList + n);
        return pv;
    };
    auto fnFinal = [&](KxmEpSectionVertex& zRecord, int32_t v) {
        if (fnForm(v) == COMPACT) {
            zRecord.iEdge = fnList(v)[0];
        } else if (fnForm(v) == SETTLED) {
            zRecord.iEdge = KXM_EP_LIST_SETTLED;
            zRecord.pvEdge = fnEdgeList(v);
        }
    };
    for (int64_t s = 0; s < nSection; ++s) {
        const int32_t v0 = viVertexStart[static_cast<size_t>(s)];
        const int32_t n = viVertexStart[static_cast<size_t>(s) + 1] - v0;
        // (Record j + 1 of the section is that of its vertex v0 + j.)
        KxmEpSectionVertex* pzRecord = m_vpzSection[static_cast<size_t>(s)]->m_vVertex.data() + 1;
        const Vertex* pzVertex = vVertex.data() + v0;
        for (int32_t j = 0; j < n; ++j) {
            const int nForm = pzVertex[j].nForm & FORM_MASK;
            if (nForm == COMPACT) {
                pzRecord[j].iEdge = zLists.At(pzVertex[j].iListStart)[0];
            } else if (nForm == SETTLED) {
                pzRecord[j].iEdge = KXM_EP_LIST_SETTLED;
                pzRecord[j].pvEdge = fnEdgeList(v0 + j);
            }
        }
    }
    for (const Copy& zCopy : vCopy) {
        const Vertex& zMaster = vVertex[static_cast<size_t>(zCopy.iMaster)];
        if (zMaster.iCopySection == zCopy.iSection && zMaster.iCopyLocal == zCopy.iLocal)
            m_vpzSection[zMaster.iSection]->m_vVertex[fnLocal(zCopy.iMaster)].iLink = -MogEpMakeId(zCopy.iSection, zCopy.iLocal);
        fnFinal(m_vpzSection[static_cast<size_t>(zCopy.iSection)]->m_vVertex[zCopy.iLocal], zCopy.iMaster);
    }
    std::stable_sort(vMoreTriangle.begin(), vMoreTriangle.end(),
                     [](const std::pair<int32_t, int32_t>& x, const std::pair<int32_t, int32_t>& y) { return x.first < y.first; });
    for (size_t j = 0; j < vMoreTriangle.size();) {
        const int32_t e = vMoreTriangle[j].first;
        const int32_t* zData = fnEdge(e);
        const int32_t x = static_cast<int32_t>(SectionOf(e));
        KxmEpSectionEdge& zEdge = m_vpzSection[static_cast<size_t>(x)]->m_vEdge[MogEpLocalOf(e)];
        zEdge.pvTriangle = KxmEpIdListPool::EdgePool().Take();
        std::vector<int64_t>& v = *zEdge.pvTriangle;
        v.clear();
        v.push_back(fnTriangleId(x, fnFirst(e)));
        v.push_back(fnTriangleId(fnGroupOf(fnSecond(zData)), fnSecond(zData)));
        for (; j < vMoreTriangle.size() && vMoreTriangle[j].first == e; ++j)
            v.push_back(vMoreTriangle[j].second);
    }
    // With every section built and nothing else held open, the sections the
    // build changed take their boxes from the bounds, which hold every
    // record they have: their finish keeps them.
    if (bBounds && nBuilt == nSection && m_nHoldCount == 1)
        for (int64_t s = 0; s < nSection; ++s) {
            KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
            if (!z.m_bChanged || z.HasChildren())
                continue;
            const float* af = &zInput.vfVertexBound[6 * static_cast<size_t>(s)];
            z.TakeBounds(af, af + 3, z.m_vVertex.size() > 1);
            z.m_bBoxFromBuild = true;
        }
    return nBuilt;
}

} // namespace mox
