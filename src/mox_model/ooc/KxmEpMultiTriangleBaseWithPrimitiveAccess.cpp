// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveAccess.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unordered_set>

namespace mox {

namespace {

// One work column for each map, told apart by the slot number, but a single one for all the sets
// of a primitive kind. The last format names a work column that was given up and waits for a new
// user with the same value size.
constexpr const char* MAP_COLUMN_FORMAT = "KxmPrimitiveMapData%" PRId32;
constexpr const char* SET_COLUMN_NAME = "KxmPrimitiveSetData";
constexpr const char* PARKED_FORMAT = "KXM_EP_WORK_DATA_CACHE_SIZE_%" PRId32;

std::string FormatName(const char* acFormat, int32_t n)
{
    // Sixty-four characters hold each of the formats with the longest 32-bit number. The parked
    // name, the longest, needs 28 characters, up to 11 for the number and the final zero.
    char ac[64];
    std::snprintf(ac, sizeof(ac), acFormat, n);
    return ac;
}

// Keeps the first occurrence of each identifier and drops negative ones.
void KeepFirstOccurrences(std::vector<int64_t>& v)
{
    // Stars are short: a quadratic scan beats a hash set below some dozens.
    size_t n = 0;
    // Both branches compact v in place. n counts the entries kept and never passes the read
    // position, so nothing unread is overwritten. For {4, -1, 7, 4} the 4 stays, -1 is dropped, 7
    // moves to index 1, the second 4 is found again, and the result is {4, 7}.
    if (v.size() <= 64) {
        for (size_t i = 0; i < v.size(); ++i) {
            const int64_t x = v[i];
            bool bSeen = x < 0;
            for (size_t j = 0; j < n && !bSeen; ++j)
                bSeen = v[j] == x;
            if (!bSeen)
                v[n++] = x;
        }
    } else {
        // The vector keeps its length during this loop and is only cut afterwards, so the
        // iteration stays valid while entries are rewritten.
        std::unordered_set<int64_t> setSeen;
        for (int64_t i : v)
            if (i >= 0 && setSeen.insert(i).second)
                v[n++] = i;
    }
    v.resize(n);
}

} // namespace

KxmEpMultiTriangleBaseWithPrimitiveAccess::KxmEpMultiTriangleBaseWithPrimitiveAccess() = default;

KxmEpMultiTriangleBaseWithPrimitiveAccess::~KxmEpMultiTriangleBaseWithPrimitiveAccess() = default;

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsValid() const
{
    return KxmEpMultiSection::IsValid();
}

KxmEpErrorHookFunc KxmEpMultiTriangleBaseWithPrimitiveAccess::SetFailureHook(KxmEpErrorHookFunc pfnHook)
{
    return KxmEpSetErrorHook(pfnHook);
}

// ---- queries --------------------------------------------------------------------

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetVertexPosition(int64_t iVertex, float* afPoint) const
{
    // The record named by the identifier is read as it is. A ring copy has a position of its own,
    // so no master is looked up.
    const KxmEpPrimitiveRef z = FindVertex(iVertex);
    if (afPoint == nullptr || z.IsEmpty())
        return MogEpFail();
    // Three consecutive numbers for each local index: index 7 starts at 21.
    const size_t k = 3 * static_cast<size_t>(z.iLocal);
    // Positions are kept either as float or as double, and m_bFloat tells which array is filled.
    // Doubles are narrowed, so the caller always gets floats.
    if (m_bFloat) {
        std::memcpy(afPoint, &z.pzSection->m_vfPosition[k], 3 * sizeof(float));
    } else {
        for (int j = 0; j < 3; ++j)
            afPoint[j] = static_cast<float>(z.pzSection->m_vdPosition[k + static_cast<size_t>(j)]);
    }
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetTrianglePositions(int64_t iTriangle, float* afPoint) const
{
    const KxmEpPrimitiveRef z = FindTriangle(iTriangle);
    if (afPoint == nullptr || z.IsEmpty())
        return MogEpFail();
    // Corners are local indices of the triangle's own section, so all three positions come from
    // that section without another lookup. Corner c goes to afPoint[3 * c] and the two places
    // after it.
    const KxmEpTriangleCorners& aiCorner = z.pzSection->m_vTriangleCorner[z.iLocal];
    for (size_t c = 0; c < 3; ++c) {
        const size_t k = 3 * static_cast<size_t>(aiCorner[c]);
        for (size_t j = 0; j < 3; ++j)
            afPoint[3 * c + j] = m_bFloat ? z.pzSection->m_vfPosition[k + j]
                                          : static_cast<float>(z.pzSection->m_vdPosition[k + j]);
    }
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetTriangleVertexIds(int64_t iTriangle, int64_t* aiVertex,
                                                                     bool bResolveRings) const
{
    if (aiVertex == nullptr)
        return MogEpFail();
    // Zero is the placeholder index, so a caller that ignores the return value gets three
    // identifiers that name no vertex.
    aiVertex[0] = aiVertex[1] = aiVertex[2] = 0;
    const KxmEpPrimitiveRef z = FindTriangle(iTriangle);
    if (z.IsEmpty())
        return MogEpFail();
    // Gathered here first. If the second or third corner has a broken ring, the output keeps its
    // zeros and does not hold a mixture.
    int64_t ai[3];
    for (size_t c = 0; c < 3; ++c) {
        ai[c] = MogEpMakeId(z.iSection, z.pzSection->m_vTriangleCorner[z.iLocal][c]);
        if (bResolveRings) {
            // A corner that lives in another section is a copy here. Its master is the identifier
            // shared by all sections, which makes results from different triangles comparable.
            ai[c] = GetRingMasterIdOf(ai[c]);
            if (ai[c] < 0)
                return MogEpFail();
        }
    }
    std::copy(ai, ai + 3, aiVertex);
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetEdgeVertexIds(int64_t iEdge, int64_t* aiVertex,
                                                                 bool bResolveRings) const
{
    if (aiVertex == nullptr)
        return MogEpFail();
    aiVertex[0] = aiVertex[1] = 0;
    const KxmEpPrimitiveRef z = FindEdge(iEdge);
    if (z.IsEmpty())
        return MogEpFail();
    // As for triangles, a local buffer keeps the output at zero unless both ends could be found.
    int64_t ai[2];
    for (int c = 0; c < 2; ++c) {
        ai[c] = bResolveRings ? EdgeCornerMaster(z, c)
                              : MogEpMakeId(z.iSection, z.pzSection->m_vEdgeCorner[z.iLocal][static_cast<size_t>(c)]);
        if (ai[c] < 0)
            return MogEpFail();
    }
    aiVertex[0] = ai[0];
    aiVertex[1] = ai[1];
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetTriangleEdgeIds(int64_t iTriangle, int64_t* aiEdge) const
{
    if (aiEdge == nullptr)
        return MogEpFail();
    // Other than with the corners, the edges found are stored one by one. A reference that cannot
    // be decoded leaves its negative value in place while the others remain usable.
    aiEdge[0] = aiEdge[1] = aiEdge[2] = KXM_EP_ID_DELETED;
    const KxmEpPrimitiveRef z = FindTriangle(iTriangle);
    if (z.IsEmpty())
        return MogEpFail();
    // Failures are collected, so all three places are filled and the hook is called once, however
    // many references were bad.
    bool bOk = true;
    for (int k = 0; k < 3; ++k) {
        aiEdge[k] = z.pzSection->DecodeReference(MogEpTriangleOf(z)->aiEdge[k], z.iSection);
        if (aiEdge[k] < 0)
            bOk = false;
    }
    if (!bOk)
        MogCallEpErrorHook();
    return bOk;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetEdgeTriangleIds(int64_t iEdge, std::vector<int64_t>& vTriangle) const
{
    vTriangle.clear();
    const KxmEpPrimitiveRef z = FindEdge(iEdge);
    if (z.IsEmpty())
        return MogEpFail();
    const KxmEpSectionEdge* pzEdge = MogEpEdgeOf(z);
    // The first reference slot doubles as a tag. When it holds a list code, the triangles are full
    // identifiers in pvTriangle and the second slot has no meaning here.
    if (MogEpIsListCode(pzEdge->aiTriangle[0])) {
        // A tagged edge without a list counts as having no triangles, which is still a success.
        if (pzEdge->pvTriangle != nullptr)
            vTriangle = *pzEdge->pvTriangle;
        return true;
    }
    vTriangle.reserve(2);
    // The two slots are short references relative to the edge's section. An unused one decodes to
    // a negative value and is left out, so a border edge yields one triangle.
    for (int k = 0; k < 2; ++k) {
        const int64_t t = z.pzSection->DecodeReference(pzEdge->aiTriangle[k], z.iSection);
        if (t >= 0)
            vTriangle.push_back(t);
    }
    return true;
}

// Merges the triangles of several edges in the order of the edges, each named once. A single
// unknown edge empties the result and fails the whole call.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::CollectTrianglesOfEdges(const std::vector<int64_t>& vEdge,
                                                                        std::vector<int64_t>& vTriangle) const
{
    vTriangle.clear();
    vTriangle.reserve(3 * vEdge.size());
    for (int64_t iEdge : vEdge) {
        const KxmEpPrimitiveRef z = FindEdge(iEdge);
        if (z.IsEmpty()) {
            vTriangle.clear();
            return MogEpFail();
        }
        const KxmEpSectionEdge* pzEdge = MogEpEdgeOf(z);
        if (MogEpIsListCode(pzEdge->aiTriangle[0])) {
            if (pzEdge->pvTriangle != nullptr)
                vTriangle.insert(vTriangle.end(), pzEdge->pvTriangle->begin(), pzEdge->pvTriangle->end());
        } else {
            // Unused slots are pushed as negative values too. The final pass removes them together
            // with the triangles that two edges share.
            vTriangle.push_back(z.pzSection->DecodeReference(pzEdge->aiTriangle[0], z.iSection));
            vTriangle.push_back(z.pzSection->DecodeReference(pzEdge->aiTriangle[1], z.iSection));
        }
    }
    KeepFirstOccurrences(vTriangle);
    return true;
}

void KxmEpMultiTriangleBaseWithPrimitiveAccess::GetTwoTriangles(const KxmEpPrimitiveRef& zEdge, int64_t* piFirst,
                                                                int64_t* piSecond)
{
    const KxmEpSectionEdge* pzEdge = MogEpEdgeOf(zEdge);
    // For an edge with a list only its first two triangles are given. Places without a triangle
    // get KXM_EP_ID_NONE, which is negative, so callers test for less than zero.
    if (MogEpIsListCode(pzEdge->aiTriangle[0])) {
        const std::vector<int64_t>* pv = pzEdge->pvTriangle;
        *piFirst = pv != nullptr && !pv->empty() ? (*pv)[0] : KXM_EP_ID_NONE;
        *piSecond = pv != nullptr && pv->size() > 1 ? (*pv)[1] : KXM_EP_ID_NONE;
        return;
    }
    *piFirst = zEdge.pzSection->DecodeReference(pzEdge->aiTriangle[0], zEdge.iSection);
    *piSecond = zEdge.pzSection->DecodeReference(pzEdge->aiTriangle[1], zEdge.iSection);
}

// Finds the master of one end of an edge. The caller must pass a reference that is not empty and
// corner 0 or 1.
int64_t KxmEpMultiTriangleBaseWithPrimitiveAccess::EdgeCornerMaster(const KxmEpPrimitiveRef& zEdge, int iCorner) const
{
    const uint32_t iLocal = zEdge.pzSection->m_vEdgeCorner[zEdge.iLocal][static_cast<size_t>(iCorner)];
    const KxmEpSectionVertex& zVertex = zEdge.pzSection->m_vVertex[iLocal];
    // A link of zero or less marks a master or a vertex without copies, so unless the record is
    // deleted its own identifier is the answer. This spares the fan walk a ring resolution for
    // most corners inside a section.
    if (zVertex.iLink <= 0 && zVertex.iEdge != KXM_EP_ID_DELETED)
        return MogEpMakeId(zEdge.iSection, iLocal);
    return GetRingMasterIdOf(MogEpMakeId(zEdge.iSection, iLocal));
}

// The walk is bounded by the number of edges: a corrupt fan that never
// comes back to its start edge ends with a failure instead of looping.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::WalkFan(
    int64_t iMaster, int64_t iStartEdge, int64_t iTriangle, bool* pbClosed,
    const std::function<bool(const KxmEpPrimitiveRef&)>& fnEdge) const
{
    *pbClosed = false;
    // The walk alternates between edges and triangles round the master: enter a triangle by one
    // edge, leave it by the other edge that touches the master, cross to the next triangle.
    int64_t iCurrentEdge = iStartEdge;
    int64_t iCurrentTriangle = iTriangle;
    // When the number of edges is not known, it is negative here, and a very large fixed bound
    // takes its place.
    const int64_t nMaxSteps = m_anTotal[1] >= 0 ? m_anTotal[1] + 2 : (int64_t(1) << 40);
    for (int64_t nStep = 0; nStep <= nMaxSteps; ++nStep) {
        // A negative triangle means that the starting side lies on the border. There is nothing to
        // walk, and the fan counts as open.
        if (iCurrentTriangle < 0)
            return true;
        const KxmEpPrimitiveRef zTriangle = FindTriangle(iCurrentTriangle);
        if (zTriangle.IsEmpty())
            return MogEpFail();
        KxmEpPrimitiveRef zNext;
        int64_t iNext = -1;
        // In a triangle with corners M, A and B entered by edge MA, AB does not touch M and is
        // passed over, so BM is chosen. Ends are compared by master because an edge in another
        // section refers to a copy of M.
        for (int k = 0; k < 3 && iNext < 0; ++k) {
            const int64_t g = zTriangle.pzSection->DecodeReference(MogEpTriangleOf(zTriangle)->aiEdge[k], zTriangle.iSection);
            if (g == iCurrentEdge)
                continue;
            const KxmEpPrimitiveRef zEdge = FindEdge(g);
            if (zEdge.IsEmpty())
                return MogEpFail();
            if (EdgeCornerMaster(zEdge, 0) == iMaster || EdgeCornerMaster(zEdge, 1) == iMaster) {
                iNext = g;
                zNext = zEdge;
            }
        }
        if (iNext < 0)
            return true;
        // Back at the start edge, so the fan is closed. The start is not handed to fnEdge again,
        // since the caller already has it.
        if (iNext == iStartEdge) {
            *pbClosed = true;
            return true;
        }
        // The callback can stop the walk. The result is then false without a call to the hook,
        // which is left to the callback.
        if (!fnEdge(zNext))
            return false;
        int64_t t0 = 0, t1 = 0;
        GetTwoTriangles(zNext, &t0, &t1);
        // Steps over to the triangle on the far side of the edge. No such triangle, or the same
        // one again, means the border was reached and the fan ends open.
        const int64_t iEnter = t0 == iCurrentTriangle ? t1 : t0;
        if (iEnter < 0 || iEnter == iCurrentTriangle)
            return true;
        iCurrentEdge = iNext;
        iCurrentTriangle = iEnter;
    }
    // More steps than there are edges: the fan never came back to its start.
    return MogEpFail();
}

// Collects the edges round a vertex and, if asked, the triangles that use them. A vertex with a
// simple fan stores just one edge and the rest is found by walking; any other vertex has its edges
// in a list. Any failure leaves both outputs empty.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetVertexStar(int64_t iVertex, std::vector<int64_t>& vEdge,
                                                              std::vector<int64_t>* pvTriangle) const
{
    vEdge.clear();
    if (pvTriangle != nullptr)
        pvTriangle->clear();
    // The star is read from the master's record, so a copy gives the same answer as its master.
    const KxmEpPrimitiveRef zMaster = ResolveRingMaster(FindVertex(iVertex));
    if (zMaster.IsEmpty())
        return MogEpFail();
    const KxmEpSectionVertex* pzVertex = MogEpVertexOf(zMaster);
    // A vertex without edges is valid and has an empty star.
    if (pzVertex->iEdge == KXM_EP_ID_NONE)
        return true;
    // The list is already complete, so it is copied as it stands and no fan is walked.
    if (MogEpIsListCode(pzVertex->iEdge)) {
        if (pzVertex->pvEdge != nullptr)
            vEdge = *pzVertex->pvEdge;
        return pvTriangle == nullptr || CollectTrianglesOfEdges(vEdge, *pvTriangle);
    }
    const int64_t iMaster = zMaster.GetId();
    const int64_t iStart = pzVertex->iEdge;
    const KxmEpPrimitiveRef zStart = FindEdge(iStart);
    if (zStart.IsEmpty())
        return MogEpFail();
    vEdge.reserve(10);
    vEdge.push_back(iStart);
    if (pvTriangle != nullptr)
        pvTriangle->reserve(30);
    // Both triangles of the start edge are needed: t0 for the first direction and t1 for a second
    // one if the fan turns out to be open.
    int64_t t0 = 0, t1 = 0;
    GetTwoTriangles(zStart, &t0, &t1);
    if (pvTriangle != nullptr) {
        // Either may be negative on the border. Each triangle is also met again from its second
        // edge, so KeepFirstOccurrences cleans the list at the end.
        pvTriangle->push_back(t0);
        pvTriangle->push_back(t1);
    }
    auto fnEdge = [&](const KxmEpPrimitiveRef& zEdge) {
        // A star of this size is reported as unusual for every further edge, but the walk goes on
        // and the edge is still added.
        if (vEdge.size() >= 1000)
            MogCallEpErrorHook();
        vEdge.push_back(zEdge.GetId());
        if (pvTriangle != nullptr) {
            int64_t a = 0, b = 0;
            GetTwoTriangles(zEdge, &a, &b);
            pvTriangle->push_back(a);
            pvTriangle->push_back(b);
        }
        return true;
    };
    bool bClosed = false;
    // If t0 is negative this first walk returns at once with success, and the second one covers
    // the whole fan.
    if (!WalkFan(iMaster, iStart, t0, &bClosed, fnEdge)) {
        vEdge.clear();
        if (pvTriangle != nullptr)
            pvTriangle->clear();
        return false;
    }
    // An open fan has a second side that the first walk did not reach. With edges e0 to e3 in turn
    // and e1 as the start, the first walk may add e2 and e3 and the second e0, so the result is
    // e1, e2, e3, e0. After a closed walk this would only repeat edges.
    if (!bClosed && t1 >= 0 && t1 != t0) {
        if (!WalkFan(iMaster, iStart, t1, &bClosed, fnEdge)) {
            vEdge.clear();
            if (pvTriangle != nullptr)
                pvTriangle->clear();
            return false;
        }
    }
    if (pvTriangle != nullptr)
        KeepFirstOccurrences(*pvTriangle);
    return true;
}

// Names the triangles that share an edge with the given one, never the triangle itself. At an edge
// with more than two triangles all the others count as neighbours.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetEdgeNeighbourTriangles(int64_t iTriangle,
                                                                          std::vector<int64_t>& vTriangle) const
{
    vTriangle.clear();
    const KxmEpPrimitiveRef z = FindTriangle(iTriangle);
    if (z.IsEmpty())
        return MogEpFail();
    vTriangle.reserve(4);
    for (int k = 0; k < 3; ++k) {
        const KxmEpPrimitiveRef zEdge = FindEdge(z.pzSection->DecodeReference(MogEpTriangleOf(z)->aiEdge[k], z.iSection));
        // A triangle whose edge cannot be found is damaged, so a partial answer is withdrawn.
        if (zEdge.IsEmpty()) {
            vTriangle.clear();
            return MogEpFail();
        }
        const KxmEpSectionEdge* pzEdge = MogEpEdgeOf(zEdge);
        if (MogEpIsListCode(pzEdge->aiTriangle[0])) {
            if (pzEdge->pvTriangle != nullptr)
                for (int64_t t : *pzEdge->pvTriangle)
                    if (t != iTriangle)
                        vTriangle.push_back(t);
        } else {
            for (int j = 0; j < 2; ++j) {
                const int64_t t = zEdge.pzSection->DecodeReference(pzEdge->aiTriangle[j], zEdge.iSection);
                if (t >= 0 && t != iTriangle)
                    vTriangle.push_back(t);
            }
        }
    }
    // Two triangles may meet at more than one edge and would then be listed twice.
    KeepFirstOccurrences(vTriangle);
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetTriangleRings(int64_t iTriangle, std::vector<int64_t>& vTriangle,
                                                                 uint32_t nRing) const
{
    vTriangle.clear();
    // Succeeds before the identifier is looked at, so even an unknown triangle gives an empty
    // result here.
    if (nRing == 0)
        return true;
    if (nRing == 1)
        return GetEdgeNeighbourTriangles(iTriangle, vTriangle);
    // Starts with the direct neighbours and adds what lies at their edges. Every neighbour appears
    // again among its own edges' triangles, and the final pass keeps the earlier place, so the
    // inner ring stays in front.
    if (nRing == 2) {
        std::vector<int64_t> vNeighbour;
        if (!GetEdgeNeighbourTriangles(iTriangle, vNeighbour))
            return false;
        vTriangle.reserve(24);
        vTriangle = vNeighbour;
        for (int64_t n : vNeighbour) {
            // Sized to three beforehand because GetTriangleEdgeIds writes through the plain
            // pointer.
            std::vector<int64_t> vEdge(3);
            if (!GetTriangleEdgeIds(n, vEdge.data())) {
                vTriangle.clear();
                return false;
            }
            std::vector<int64_t> vOfEdges;
            if (!CollectTrianglesOfEdges(vEdge, vOfEdges)) {
                vTriangle.clear();
                return false;
            }
            for (int64_t t : vOfEdges)
                if (t != iTriangle)
                    vTriangle.push_back(t);
        }
        KeepFirstOccurrences(vTriangle);
        return true;
    }
    // Grows outwards ring by ring. Only triangles that were new in the last round are expanded
    // next, and the result comes out in ascending order of identifier.
    std::set<int64_t> setResult;
    std::set<int64_t> setFrontier{iTriangle};
    // An empty frontier means the connected part is exhausted, so a very large nRing costs no
    // further rounds.
    for (uint32_t r = 0; r < nRing && !setFrontier.empty(); ++r) {
        std::set<int64_t> setNext;
        for (int64_t t : setFrontier) {
            std::vector<int64_t> vNeighbour;
            // vTriangle was cleared at the top and is filled only at the end, so it is still empty
            // on this way out.
            if (!GetEdgeNeighbourTriangles(t, vNeighbour))
                return false;
            for (int64_t n : vNeighbour)
                if (setResult.insert(n).second)
                    setNext.insert(n);
        }
        setFrontier.swap(setNext);
    }
    // The start enters the result in the second round as a neighbour of its own neighbours, and
    // has to be taken out here.
    setResult.erase(iTriangle);
    vTriangle.assign(setResult.begin(), setResult.end());
    return true;
}

// True for an edge with exactly one triangle. An unknown edge also answers true, after
// GetEdgeTriangleIds has reported it, while an edge without triangles answers false.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsBoundaryEdge(int64_t iEdge) const
{
    std::vector<int64_t> vTriangle;
    if (!GetEdgeTriangleIds(iEdge, vTriangle))
        return true;
    return vTriangle.size() == 1;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsNonManifoldEdge(int64_t iEdge) const
{
    const KxmEpPrimitiveRef z = FindEdge(iEdge);
    if (z.IsEmpty()) {
        MogCallEpErrorHook();
        return true;
    }
    const KxmEpSectionEdge* pzEdge = MogEpEdgeOf(z);
    // A list code alone is not enough: an edge may keep a list that holds fewer than three
    // triangles.
    return MogEpIsListCode(pzEdge->aiTriangle[0]) && pzEdge->pvTriangle != nullptr && pzEdge->pvTriangle->size() >= 3;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsEdgeAgainstIdOrder(int64_t iTriangle, uint32_t iCorner) const
{
    int64_t aiVertex[3];
    if (iCorner > 2 || !GetTriangleVertexIds(iTriangle, aiVertex, true)) {
        // A bad triangle was already reported by GetTriangleVertexIds, so the hook is called here
        // only for a bad corner.
        if (iCorner > 2)
            MogCallEpErrorHook();
        return false;
    }
    // Compares masters, so the answer does not depend on which section the triangle lies in. With
    // masters 9 at the corner and 4 at the next, 4 < 9 gives true. Corner 2 is followed by corner
    // 0.
    return aiVertex[(iCorner + 1) % 3] < aiVertex[iCorner];
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsIsolatedVertex(int64_t iVertex) const
{
    const KxmEpPrimitiveRef z = FindVertex(iVertex);
    if (z.IsEmpty()) {
        MogCallEpErrorHook();
        return true;
    }
    // Looks at the record named, without going to its ring master.
    return MogEpVertexOf(z)->iEdge == KXM_EP_ID_NONE;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsNonManifoldVertex(int64_t iVertex) const
{
    const KxmEpPrimitiveRef z = FindVertex(iVertex);
    if (z.IsEmpty()) {
        MogCallEpErrorHook();
        return true;
    }
    const int64_t iEdge = MogEpVertexOf(z)->iEdge;
    // Just the two settled codes count. A vertex with another list code, or with a single start
    // edge, answers false.
    return iEdge == KXM_EP_LIST_SETTLED || iEdge == KXM_EP_LIST_EDIT_SETTLED;
}

// Always gives an identifier back: if the ring cannot be resolved, the argument itself after a
// call to the hook. Code that has to notice the failure uses GetRingMasterIdOf and tests for a
// negative value.
int64_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetRingMasterId(int64_t iVertex) const
{
    const int64_t iMaster = GetRingMasterIdOf(iVertex);
    if (iMaster < 0) {
        MogCallEpErrorHook();
        return iVertex;
    }
    return iMaster;
}

// Calls fnCopy for the master first and then for each copy along the links. It stops with false as
// soon as the callback returns false. The argument must be the master, since the walk recognises
// its end by the master's link.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::ForEachRingCopy(
    const KxmEpPrimitiveRef& zMaster, const std::function<bool(const KxmEpPrimitiveRef&)>& fnCopy) const
{
    if (zMaster.IsEmpty())
        return MogEpFail();
    if (!fnCopy(zMaster))
        return false;
    int64_t iLink = MogEpVertexOf(zMaster)->iLink;
    // Allows one step for each section and one to come back, so a damaged ring ends in a failure
    // and not in an endless walk.
    const int64_t nMaxSteps = GetSectionCount() + 1;
    for (int64_t k = 0; k < nMaxSteps; ++k) {
        if (iLink == 0)
            return true;
        // The master keeps its link negated, and the sign is removed to get the identifier. For a
        // master M with link -B, B with link C and C with link M, the calls are M, B and C.
        const KxmEpPrimitiveRef zCopy = FindVertex(iLink < 0 ? -iLink : iLink);
        if (zCopy.IsEmpty())
            return MogEpFail();
        // A link of zero or less belongs to a master, so the ring has come round.
        if (MogEpVertexOf(zCopy)->iLink <= 0)
            return true;
        if (!fnCopy(zCopy))
            return false;
        iLink = MogEpVertexOf(zCopy)->iLink;
    }
    return MogEpFail();
}

// ---- columns ----------------------------------------------------------------------

int32_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetAttributeTypeSize(int32_t iType)
{
    return KxmEpAdditionalData::GetAttributeTypeSize(iType);
}

// Searches the names of one family, 0 for attributes and otherwise work data. A missing name
// returns false without a call to the hook, and the output is then the number of entries, not a
// usable column.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::FindColumn(int iFamily, uint32_t nKind, const char* acName,
                                                           int32_t* piColumn) const
{
    if (nKind > 2 || acName == nullptr || piColumn == nullptr)
        return MogEpFail();
    const std::vector<KxmEpColumnEntry>& v = iFamily == 0 ? m_avAttribute[nKind] : m_avWork[nKind];
    for (size_t i = 0; i < v.size(); ++i) {
        // A removed column leaves its entry behind with iColumn at -1, and such an entry must not
        // match.
        if (v[i].iColumn >= 0 && v[i].strName == acName) {
            *piColumn = static_cast<int32_t>(i);
            return true;
        }
    }
    *piColumn = static_cast<int32_t>(v.size());
    return false;
}

// Adds a column to all sections or to none. A name already present returns false as well, but with
// the existing column in piColumn, so callers can tell that case from a refusal by looking at the
// output.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::AddColumn(int iFamily, uint32_t nKind, const char* acName, int32_t iType,
                                                          int32_t nSize, int32_t* piColumn)
{
    if (piColumn == nullptr || nKind > 2 || acName == nullptr)
        return MogEpFail();
    int32_t iExisting = -1;
    if (FindColumn(iFamily, nKind, acName, &iExisting)) {
        *piColumn = iExisting;
        return false;
    }
    std::vector<KxmEpColumnEntry>& v = iFamily == 0 ? m_avAttribute[nKind] : m_avWork[nKind];
    if (iFamily == 1) {
        // A work column that was given up keeps its storage under a name made from its value size.
        // A request for the same size takes over the first such column, which only has to be
        // renamed and emptied.
        const std::string strParked = FormatName(PARKED_FORMAT, nSize);
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].iColumn < 0 || v[i].strName != strParked)
                continue;
            v[i].strName = acName;
            // The old values are still in every section and have to go before the new owner reads
            // the column.
            for (KxmEpSection* pzSection : m_vpzSection) {
                KxmEpOutOfCoreAdditionalData* pzColumns = GetColumns(pzSection, 1, nKind);
                KxmEpAdditionalData* pzData = pzColumns != nullptr ? pzColumns->GetDataForWrite() : nullptr;
                if (pzData == nullptr || !pzData->ClearColumn(static_cast<uint32_t>(v[i].iColumn)))
                    return MogEpFail();
            }
            *piColumn = v[i].iColumn;
            return true;
        }
    }
    int32_t iColumn = static_cast<int32_t>(v.size());
    // The first freed entry is used again. Without one the new column goes to the end, and column
    // numbers handed out earlier stay as they are.
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].iColumn < 0) {
            iColumn = static_cast<int32_t>(i);
            break;
        }
    }
    // Counts the sections that took the column, so that exactly these are undone if a later one
    // refuses.
    size_t nAccepted = 0;
    for (KxmEpSection* pzSection : m_vpzSection) {
        KxmEpOutOfCoreAdditionalData* pzColumns = GetColumns(pzSection, iFamily, nKind);
        KxmEpAdditionalData* pzData = pzColumns != nullptr ? pzColumns->GetDataForWrite() : nullptr;
        if (pzData == nullptr ||
            !pzData->AddColumn(static_cast<uint32_t>(iColumn), iFamily == 0 ? iType : -1, nSize,
                               pzSection->GetSlotCount(nKind)))
            break;
        ++nAccepted;
    }
    if (nAccepted != m_vpzSection.size()) {
        MogCallEpErrorHook();
        // Roll back what the sections took.
        for (size_t i = 0; i < nAccepted; ++i) {
            KxmEpAdditionalData* pzData = GetColumns(m_vpzSection[i], iFamily, nKind)->GetDataForWrite();
            if (pzData != nullptr)
                pzData->RemoveColumn(static_cast<uint32_t>(iColumn));
        }
        return false;
    }
    // The name is entered only after all sections have accepted, so a failed attempt leaves
    // nothing behind that FindColumn could find.
    if (iColumn == static_cast<int32_t>(v.size()))
        v.push_back({acName, iColumn});
    else
        v[static_cast<size_t>(iColumn)] = {acName, iColumn};
    *piColumn = iColumn;
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::AddAttributeColumn(uint32_t nKind, const char* acName, int32_t iType,
                                                                   int32_t* piColumn)
{
    // Types run from 0 to 8. The size of a value follows from the type and is not given by the
    // caller.
    if (iType < 0 || iType > 8)
        return MogEpFail();
    return AddColumn(0, nKind, acName, iType, GetAttributeTypeSize(iType), piColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::RemoveAttributeColumn(uint32_t nKind, int32_t iColumn)
{
    if (nKind > 2 || iColumn < 0 || static_cast<size_t>(iColumn) >= m_avAttribute[nKind].size())
        return MogEpFail();
    KxmEpColumnEntry& zEntry = m_avAttribute[nKind][static_cast<size_t>(iColumn)];
    bool bOk = zEntry.iColumn >= 0;
    // Goes through all sections even after a failure, so as many as possible lose the column. The
    // result then still reports that something went wrong.
    for (KxmEpSection* pzSection : m_vpzSection) {
        KxmEpOutOfCoreAdditionalData* pzColumns = GetColumns(pzSection, 0, nKind);
        KxmEpAdditionalData* pzData = pzColumns != nullptr ? pzColumns->GetDataForWrite() : nullptr;
        if (pzData == nullptr || !pzData->RemoveColumn(static_cast<uint32_t>(iColumn)))
            bOk = false;
    }
    // The entry is marked free but not erased, because erasing it would shift the numbers of the
    // columns behind it. AddColumn fills the gap later.
    zEntry = {std::string(), -1};
    if (!bOk)
        MogCallEpErrorHook();
    return bOk;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::FindAttributeColumn(uint32_t nKind, const char* acName,
                                                                    int32_t* piColumn) const
{
    return FindColumn(0, nKind, acName, piColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetAttributeColumnType(uint32_t nKind, int32_t iColumn,
                                                                       int32_t* piType) const
{
    if (piType == nullptr)
        return MogEpFail();
    *piType = 9;
    if (nKind > 2 || iColumn < 0 || m_vpzSection.empty())
        return MogEpFail();
    // Sections carry the same columns, so the first one can answer for all. The output was set to
    // 9 beforehand, which is outside the valid types.
    const KxmEpAdditionalData* pzData = GetColumns(m_vpzSection[0], 0, nKind)->GetData();
    if (pzData == nullptr || !pzData->GetType(static_cast<uint32_t>(iColumn), piType))
        return MogEpFail();
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetWorkColumnSize(uint32_t nKind, int32_t iColumn,
                                                                  int32_t* pnSize) const
{
    if (pnSize == nullptr)
        return MogEpFail();
    *pnSize = 0;
    if (nKind > 2 || iColumn < 0 || m_vpzSection.empty())
        return MogEpFail();
    // Read from the first section, as for attribute types. The size is zero after any failure.
    const KxmEpAdditionalData* pzData = GetColumns(m_vpzSection[0], 1, nKind)->GetData();
    if (pzData == nullptr || !pzData->GetValueSize(static_cast<uint32_t>(iColumn), pnSize)) {
        *pnSize = 0;
        return MogEpFail();
    }
    return true;
}

// The row is the local index of the identifier. The pointer leads into the section's data holder,
// and activating another holder may push that one out, so read it before making further column
// calls.
const void* KxmEpMultiTriangleBaseWithPrimitiveAccess::GetValuePointer(int iFamily, uint32_t nKind, int64_t iId,
                                                                       int32_t iColumn) const
{
    if (nKind > 2 || iId < 0 || iColumn < 0) {
        MogCallEpErrorHook();
        return nullptr;
    }
    KxmEpSection* pzSection = GetSection(SectionOf(iId));
    if (pzSection == nullptr) {
        MogCallEpErrorHook();
        return nullptr;
    }
    const KxmEpAdditionalData* pzData = GetColumns(pzSection, iFamily, nKind)->GetData();
    return pzData != nullptr ? pzData->GetValue(static_cast<uint64_t>(MogEpLocalOf(iId)), static_cast<uint32_t>(iColumn))
                             : nullptr;
}

// Gives 255 when there is no code to read, whatever the reason, and never calls the hook. The map
// and set queries rely on this and treat 255 as not a member.
uint8_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetFlagValue(int iFamily, uint32_t nKind, int64_t iId,
                                                                int32_t iColumn) const
{
    if (nKind > 2 || iId < 0 || iColumn < 0)
        return 255;
    KxmEpSection* pzSection = GetSection(SectionOf(iId));
    if (pzSection == nullptr)
        return 255;
    const KxmEpAdditionalData* pzData = GetColumns(pzSection, iFamily, nKind)->GetData();
    return pzData != nullptr ? pzData->GetCode(static_cast<uint64_t>(MogEpLocalOf(iId)), static_cast<uint32_t>(iColumn))
                             : 255;
}

// Common path of all writes to a single element. With bFollowRing a vertex is written in every
// copy of its ring, so that a later read through any copy finds the same value. Maps and sets pass
// false and mark just the identifier they were given.
bool KxmEpMultiTriangleBaseWithPrimitiveAccess::WriteElement(
    int iFamily, uint32_t nKind, int64_t iId, bool bFollowRing,
    const std::function<bool(KxmEpAdditionalData&, uint64_t)>& fnWrite)
{
    if (nKind > 2 || iId < 0 || GetSection(SectionOf(iId)) == nullptr)
        return MogEpFail();
    auto fnOne = [&](KxmEpSection* pzSection, int64_t iSection, uint64_t iRow) {
        // Attributes belong to the stored content, so their section has to be prepared before it
        // changes. Work data skips this step.
        if (iFamily == 0 && !PrepareSection(iSection, false))
            return false;
        KxmEpAdditionalData* pzData = GetColumns(pzSection, iFamily, nKind)->GetDataForWrite();
        if (pzData == nullptr || !fnWrite(*pzData, iRow))
            return MogEpFail();
        return true;
    };
    if (nKind == KXM_EP_VERTEX && bFollowRing) {
        const KxmEpPrimitiveRef zVertex = FindVertex(iId);
        // A link of zero means that there are no copies, and the vertex is then written like any
        // other element. If one copy cannot be written the walk stops there, and the copies before
        // it keep the new value.
        if (!zVertex.IsEmpty() && MogEpVertexOf(zVertex)->iLink != 0) {
            return ForEachRingCopy(ResolveRingMaster(zVertex), [&](const KxmEpPrimitiveRef& zCopy) {
                return fnOne(zCopy.pzSection, zCopy.iSection, zCopy.iLocal);
            });
        }
    }
    const int64_t iSection = SectionOf(iId);
    return fnOne(GetSection(iSection), iSection, static_cast<uint64_t>(MogEpLocalOf(iId)));
}

const void* KxmEpMultiTriangleBaseWithPrimitiveAccess::GetAttributeValuePointer(uint32_t nKind, int64_t iId,
                                                                               int32_t iColumn) const
{
    return GetValuePointer(0, nKind, iId, iColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetAttributeValue(uint32_t nKind, int64_t iId, int32_t iColumn,
                                                                  void* pBuffer) const
{
    // The type first: reading it activates section 0's holder, which could
    // push out the holder that a value pointer points into.
    int32_t iType = 9;
    if (pBuffer == nullptr || !GetAttributeColumnType(nKind, iColumn, &iType))
        return MogEpFail();
    const void* p = GetValuePointer(0, nKind, iId, iColumn);
    if (p == nullptr)
        return MogEpFail();
    std::memcpy(pBuffer, p, static_cast<size_t>(GetAttributeTypeSize(iType)));
    return true;
}

uint8_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetAttributeFlagValue(uint32_t nKind, int64_t iId,
                                                                         int32_t iColumn) const
{
    return GetFlagValue(0, nKind, iId, iColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::SetAttributeValue(uint32_t nKind, int64_t iId, int32_t iColumn,
                                                                  const void* pValue)
{
    // Checked before the cast in the callback, where -1 would turn into a very large column
    // number.
    if (iColumn < 0)
        return MogEpFail();
    return WriteElement(0, nKind, iId, true, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        return z.SetValue(iRow, static_cast<uint32_t>(iColumn), pValue);
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::SetAttributeFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn,
                                                                      int32_t iFlag)
{
    if (iColumn < 0 || iFlag < 0)
        return MogEpFail();
    return WriteElement(0, nKind, iId, true, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        return z.SetCode(iRow, static_cast<uint32_t>(iColumn), iFlag);
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::ClearAttributeValue(uint32_t nKind, int64_t iId, int32_t iColumn)
{
    if (iColumn < 0)
        return MogEpFail();
    return WriteElement(0, nKind, iId, true, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        return z.ClearRowValue(iRow, static_cast<uint32_t>(iColumn));
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::AddWorkColumn(uint32_t nKind, const char* acName, int32_t nSize,
                                                              int32_t* piColumn)
{
    // Zero is a valid size: such a column has only its code for each row. The primitive sets use
    // one like that.
    if (nSize < 0)
        return MogEpFail();
    return AddColumn(1, nKind, acName, -1, nSize, piColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::RemoveWorkColumn(uint32_t nKind, int32_t iColumn)
{
    int32_t nSize = 0;
    // An entry already freed is refused. The size has to be known here because it becomes part of
    // the parked name.
    if (nKind > 2 || iColumn < 0 || static_cast<size_t>(iColumn) >= m_avWork[nKind].size() ||
        m_avWork[nKind][static_cast<size_t>(iColumn)].iColumn < 0 || !GetWorkColumnSize(nKind, iColumn, &nSize))
        return MogEpFail();
    // Parked under a size-coded name for the next request of that size.
    m_avWork[nKind][static_cast<size_t>(iColumn)].strName = FormatName(PARKED_FORMAT, nSize);
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::FindWorkColumn(uint32_t nKind, const char* acName,
                                                               int32_t* piColumn) const
{
    return FindColumn(1, nKind, acName, piColumn);
}

const void* KxmEpMultiTriangleBaseWithPrimitiveAccess::GetWorkValuePointer(uint32_t nKind, int64_t iId,
                                                                          int32_t iColumn) const
{
    return GetValuePointer(1, nKind, iId, iColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::GetWorkValue(uint32_t nKind, int64_t iId, int32_t iColumn,
                                                             void* pBuffer) const
{
    int32_t nSize = 0;
    // The size comes before the pointer for the same reason as in GetAttributeValue: reading it
    // may push out the holder that the pointer would lead into.
    if (pBuffer == nullptr || !GetWorkColumnSize(nKind, iColumn, &nSize))
        return MogEpFail();
    const void* p = GetValuePointer(1, nKind, iId, iColumn);
    if (p == nullptr)
        return MogEpFail();
    std::memcpy(pBuffer, p, static_cast<size_t>(nSize));
    return true;
}

uint8_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetWorkFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn) const
{
    return GetFlagValue(1, nKind, iId, iColumn);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::SetWorkValue(uint32_t nKind, int64_t iId, int32_t iColumn,
                                                             const void* pValue)
{
    if (iColumn < 0)
        return MogEpFail();
    return WriteElement(1, nKind, iId, true, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        return z.SetValue(iRow, static_cast<uint32_t>(iColumn), pValue);
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::SetWorkFlagValue(uint32_t nKind, int64_t iId, int32_t iColumn,
                                                                 int32_t iFlag)
{
    if (iColumn < 0 || iFlag < 0)
        return MogEpFail();
    return WriteElement(1, nKind, iId, true, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        return z.SetCode(iRow, static_cast<uint32_t>(iColumn), iFlag);
    });
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::ClearWorkValue(uint32_t nKind, int64_t iId, int32_t iColumn)
{
    if (iColumn < 0)
        return MogEpFail();
    return WriteElement(1, nKind, iId, true, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        return z.ClearRowValue(iRow, static_cast<uint32_t>(iColumn));
    });
}

// Empties the element's row in the attributes and in the work data. Only the named record is
// touched, not the other copies of a ring, and the kind must be 0 to 2 because it is used as an
// index unchecked.
void KxmEpMultiTriangleBaseWithPrimitiveAccess::ClearElementValues(uint32_t nKind, int64_t iId)
{
    KxmEpSection* pzSection = GetSection(SectionOf(iId));
    if (pzSection == nullptr || iId < 0)
        return;
    for (int f = 0; f < 2; ++f) {
        if (pzSection->m_apzColumns[f][nKind] == nullptr)
            continue;
        KxmEpAdditionalData* pzData = pzSection->m_apzColumns[f][nKind]->GetDataForWrite();
        if (pzData != nullptr)
            pzData->ClearRow(static_cast<uint64_t>(MogEpLocalOf(iId)));
    }
}

void KxmEpMultiTriangleBaseWithPrimitiveAccess::CopyVertexValues(const KxmEpPrimitiveRef& zFrom,
                                                                 const KxmEpPrimitiveRef& zTo)
{
    for (int f = 0; f < 2; ++f) {
        if (zFrom.pzSection->m_apzColumns[f][0] == nullptr)
            continue;
        // Shows only whether there is anything to copy. Activating the target may push this holder
        // out, so the pointer is fetched anew before it is used.
        const KxmEpAdditionalData* pzFrom = zFrom.pzSection->m_apzColumns[f][0]->GetData();
        if (pzFrom == nullptr)
            continue;
        // The target first: the source, activated last, cannot push it out.
        KxmEpAdditionalData* pzTo = GetColumns(zTo.pzSection, f, 0)->GetDataForWrite();
        pzFrom = zFrom.pzSection->m_apzColumns[f][0]->GetData();
        if (pzTo == nullptr || pzFrom == nullptr || !pzFrom->CopyElementTo(*pzTo, zFrom.iLocal, zTo.iLocal))
            MogCallEpErrorHook();
    }
}

// ---- maps and sets -------------------------------------------------------------------

int32_t KxmEpMultiTriangleBaseWithPrimitiveAccess::AllocatePrimitiveMap(uint32_t nKind, int32_t nSize)
{
    if (nKind > 2) {
        MogCallEpErrorHook();
        return 0;
    }
    // Seven maps for each kind. A slot with -1 is free, and if none is free the result is -1
    // without a call to the hook.
    for (int32_t i = 0; i < 7; ++i) {
        if (m_aaiMapColumn[nKind][i] != -1)
            continue;
        int32_t iColumn = -1;
        // For slot 0 the column is called KxmPrimitiveMapData0. AddWorkColumn also returns false
        // when that name is taken, so a column of the same name made by someone else makes the
        // request fail.
        if (!AddWorkColumn(nKind, FormatName(MAP_COLUMN_FORMAT, i).c_str(), nSize, &iColumn)) {
            MogCallEpErrorHook();
            return 0;
        }
        m_aaiMapColumn[nKind][i] = iColumn;
        // The column is new or has been emptied, so no section has members yet and the walks can
        // skip them all.
        for (KxmEpSection* pzSection : m_vpzSection)
            pzSection->m_aanMapPresence[nKind][i] = 0;
        return i;
    }
    return -1;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::ReleasePrimitiveMap(uint32_t nKind, int32_t iSlot)
{
    if (nKind > 2 || iSlot < 0 || iSlot > 6 || m_aaiMapColumn[nKind][iSlot] < 0)
        return MogEpFail();
    // The column is parked and not destroyed, so a later map with the same value size gets its
    // storage back.
    const bool bOk = RemoveWorkColumn(nKind, m_aaiMapColumn[nKind][iSlot]);
    m_aaiMapColumn[nKind][iSlot] = -1;
    return bOk;
}

// Sets or clears one bit in the code of an element. The result is 1 after a write and 0 if the
// write failed; when nothing had to change it is the code as it was, or 255 if there was none.
uint8_t KxmEpMultiTriangleBaseWithPrimitiveAccess::PutIn(uint32_t nKind, int32_t iColumn, uint8_t& nPresence,
                                                         uint32_t iBit, int64_t iId, bool bIn)
{
    const uint8_t r = GetFlagValue(1, nKind, iId, iColumn);
    uint8_t nNew = 0;
    // No code yet. Taking out an element that was never in needs no write, and putting it in
    // starts from a code with just this bit.
    if (r == 255) {
        if (!bIn)
            return 255;
        nNew = static_cast<uint8_t>(1u << iBit);
    } else {
        // With code 5 and bit 1, putting in gives 7; taking out bit 0 gives 4. The bits of the
        // other sets in the same byte stay as they are.
        nNew = bIn ? static_cast<uint8_t>(r | (1u << iBit)) : static_cast<uint8_t>(r & ~(1u << iBit));
        if (nNew == r)
            return r;
    }
    // Notes that the section may hold members. Taking elements out does not reset it, so it can be
    // set for a section without members, which costs a scan but never hides a member.
    if (bIn)
        nPresence |= 1;
    return WriteElement(1, nKind, iId, false,
                        [&](KxmEpAdditionalData& z, uint64_t iRow) {
                            return z.SetCode(iRow, static_cast<uint32_t>(iColumn), nNew);
                        })
               ? 1
               : 0;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsInPrimitiveMap(uint32_t nKind, int32_t iSlot, int64_t iId) const
{
    if (nKind > 2 || iSlot < 0 || iSlot > 6 || m_aaiMapColumn[nKind][iSlot] < 0)
        return MogEpFail();
    const uint8_t r = GetFlagValue(1, nKind, iId, m_aaiMapColumn[nKind][iSlot]);
    // A map has its column to itself and uses bit 0. The test for 255 comes first because that
    // value has bit 0 set as well.
    return r != 255 && (r & 1) != 0;
}

uint8_t KxmEpMultiTriangleBaseWithPrimitiveAccess::PutInPrimitiveMap(uint32_t nKind, int32_t iSlot, int64_t iId, bool bIn)
{
    if (nKind > 2 || iSlot < 0 || iSlot > 6 || m_aaiMapColumn[nKind][iSlot] < 0 || iId < 0) {
        MogCallEpErrorHook();
        return 0;
    }
    KxmEpSection* pzSection = GetSection(SectionOf(iId));
    if (pzSection == nullptr) {
        MogCallEpErrorHook();
        return 0;
    }
    // The presence byte is passed by reference, so PutIn updates it in the section that owns the
    // element.
    return PutIn(nKind, m_aaiMapColumn[nKind][iSlot], pzSection->m_aanMapPresence[nKind][iSlot], 0, iId, bIn);
}

const void* KxmEpMultiTriangleBaseWithPrimitiveAccess::GetPrimitiveMapValuePointer(uint32_t nKind, int32_t iSlot,
                                                                                  int64_t iId) const
{
    if (nKind > 2 || iSlot < 0 || iSlot > 6 || m_aaiMapColumn[nKind][iSlot] < 0) {
        MogCallEpErrorHook();
        return nullptr;
    }
    return GetValuePointer(1, nKind, iId, m_aaiMapColumn[nKind][iSlot]);
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::SetPrimitiveMapValue(uint32_t nKind, int32_t iSlot, int64_t iId,
                                                                     const void* pValue)
{
    if (nKind > 2 || iSlot < 0 || iSlot > 6 || m_aaiMapColumn[nKind][iSlot] < 0)
        return MogEpFail();
    const int32_t iColumn = m_aaiMapColumn[nKind][iSlot];
    // The value alone: the state byte (membership) is kept.
    return WriteElement(1, nKind, iId, false, [&](KxmEpAdditionalData& z, uint64_t iRow) {
        // The state is read before the value is written. A row that had none, shown by 255, is
        // given state 0 afterwards, so storing a value does not make the element a member.
        const uint8_t nState = z.GetState(iRow, static_cast<uint32_t>(iColumn));
        if (!z.SetValue(iRow, static_cast<uint32_t>(iColumn), pValue))
            return false;
        return nState != 255 || z.SetState(static_cast<uint32_t>(iRow), static_cast<uint32_t>(iColumn), 0);
    });
}

// Finds the next member in ascending order of identifier, or -1 at the end. A negative iPrevious
// starts from the beginning, so a loop feeds each result back in until it gets -1.
int64_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetNextIn(uint32_t nKind, int32_t iColumn, int iPresence,
                                                             int32_t iSlot, uint32_t iBit, int64_t iPrevious) const
{
    int64_t iSection = 0;
    uint32_t iStart = 0;
    if (iPrevious >= 0) {
        iSection = SectionOf(iPrevious);
        // Resumes one past the previous element: after local index 5 of section 2 come index 6 of
        // the same section and later section 3 from index 0.
        iStart = static_cast<uint32_t>(MogEpLocalOf(iPrevious)) + 1;
        if (iSection >= GetSectionCount()) {
            MogCallEpErrorHook();
            return -1;
        }
    }
    // The start index goes back to 0 with each new section, also when the current one was skipped
    // by continue.
    for (; iSection < GetSectionCount(); ++iSection, iStart = 0) {
        KxmEpSection* pzSection = m_vpzSection[static_cast<size_t>(iSection)];
        const uint8_t nPresence =
            iPresence == 0 ? pzSection->m_aanMapPresence[nKind][iSlot] : pzSection->m_aanSetPresence[nKind][iSlot];
        const uint32_t nSlot = pzSection->GetSlotCount(nKind);
        // A section without members is passed over before its columns are fetched, so its holder
        // need not be activated.
        if (nPresence == 0 || iStart >= nSlot)
            continue;
        const KxmEpAdditionalData* pzData = GetColumns(pzSection, 1, nKind)->GetData();
        if (pzData == nullptr)
            return -1;
        for (uint32_t l = iStart; l < nSlot; ++l) {
            const uint8_t r = pzData->GetCode(l, static_cast<uint32_t>(iColumn));
            if (r != 255 && (r & (1u << iBit)) != 0)
                return MogEpMakeId(iSection, l);
        }
    }
    return -1;
}

int64_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetNextInPrimitiveMap(uint32_t nKind, int32_t iSlot,
                                                                         int64_t iPrevious) const
{
    if (nKind > 2 || iSlot < 0 || iSlot > 6 || m_aaiMapColumn[nKind][iSlot] < 0) {
        MogCallEpErrorHook();
        return -1;
    }
    return GetNextIn(nKind, m_aaiMapColumn[nKind][iSlot], 0, iSlot, 0, iPrevious);
}

int32_t KxmEpMultiTriangleBaseWithPrimitiveAccess::AllocatePrimitiveSet(uint32_t nKind)
{
    if (nKind > 2) {
        MogCallEpErrorHook();
        return 0;
    }
    // All seven sets of a kind share this column, one bit each. It is made at the first request
    // and stays when sets are released.
    if (m_aiSetColumn[nKind] < 0) {
        int32_t iColumn = -1;
        if (!AddWorkColumn(nKind, SET_COLUMN_NAME, 0, &iColumn)) {
            MogCallEpErrorHook();
            return 0;
        }
        m_aiSetColumn[nKind] = iColumn;
    }
    // Seven sets take bits 0 to 6, so a code is at most 127 and cannot be confused with 255, which
    // stands for no code.
    for (int32_t s = 0; s < 7; ++s) {
        // The flags of all kinds lie in one row of numbers: set 3 of kind 2 is at 2 * 7 + 3 = 17.
        if (m_anSetInUse[nKind * 7 + static_cast<uint32_t>(s)] != 0)
            continue;
        m_anSetInUse[nKind * 7 + static_cast<uint32_t>(s)] = 1;
        // Members left by an earlier use of this number go now.
        for (KxmEpSection* pzSection : m_vpzSection) {
            // The value 2 was left by ReleasePrimitiveSet and means that old bits may still be
            // there. Other sections need no cleaning and are not touched.
            if (pzSection->m_aanSetPresence[nKind][s] != 2)
                continue;
            KxmEpAdditionalData* pzData = GetColumns(pzSection, 1, nKind)->GetDataForWrite();
            if (pzData == nullptr ||
                !pzData->ClearColumnCodeBit(static_cast<uint32_t>(m_aiSetColumn[nKind]), static_cast<uint32_t>(s))) {
                MogCallEpErrorHook();
                // Gives the number back. Sections not yet cleaned keep the mark 2, so the next
                // attempt continues with them.
                ReleasePrimitiveSet(nKind, s);
                return 0;
            }
            pzSection->m_aanSetPresence[nKind][s] = 0;
        }
        return s;
    }
    return -1;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::ReleasePrimitiveSet(uint32_t nKind, int32_t iSet)
{
    if (nKind > 2 || iSet < 0 || iSet > 6 || m_aiSetColumn[nKind] < 0 ||
        m_anSetInUse[nKind * 7 + static_cast<uint32_t>(iSet)] == 0)
        return MogEpFail();
    // Only the number is freed at once. The bits stay in the column, and sections that may hold
    // some are marked 2, so the work of clearing them falls to the next AllocatePrimitiveSet.
    m_anSetInUse[nKind * 7 + static_cast<uint32_t>(iSet)] = 0;
    for (KxmEpSection* pzSection : m_vpzSection)
        if (pzSection->m_aanSetPresence[nKind][iSet] != 0)
            pzSection->m_aanSetPresence[nKind][iSet] = 2;
    return true;
}

bool KxmEpMultiTriangleBaseWithPrimitiveAccess::IsInPrimitiveSet(uint32_t nKind, int32_t iSet, int64_t iId) const
{
    if (nKind > 2 || iSet < 0 || iSet > 6 || m_aiSetColumn[nKind] < 0)
        return MogEpFail();
    const uint8_t r = GetFlagValue(1, nKind, iId, m_aiSetColumn[nKind]);
    return r != 255 && (r & (1u << iSet)) != 0;
}

uint8_t KxmEpMultiTriangleBaseWithPrimitiveAccess::PutInPrimitiveSet(uint32_t nKind, int32_t iSet, int64_t iId, bool bIn)
{
    // The set must be in use, not just its column present. Otherwise bits could be written under a
    // number that the next allocation hands to someone else.
    if (nKind > 2 || iSet < 0 || iSet > 6 || m_aiSetColumn[nKind] < 0 ||
        m_anSetInUse[nKind * 7 + static_cast<uint32_t>(iSet)] == 0 || iId < 0) {
        MogCallEpErrorHook();
        return 0;
    }
    KxmEpSection* pzSection = GetSection(SectionOf(iId));
    if (pzSection == nullptr) {
        MogCallEpErrorHook();
        return 0;
    }
    return PutIn(nKind, m_aiSetColumn[nKind], pzSection->m_aanSetPresence[nKind][iSet], static_cast<uint32_t>(iSet), iId,
                 bIn);
}

int64_t KxmEpMultiTriangleBaseWithPrimitiveAccess::GetNextInPrimitiveSet(uint32_t nKind, int32_t iSet,
                                                                         int64_t iPrevious) const
{
    if (nKind > 2 || iSet < 0 || iSet > 6 || m_aiSetColumn[nKind] < 0 ||
        m_anSetInUse[nKind * 7 + static_cast<uint32_t>(iSet)] == 0) {
        MogCallEpErrorHook();
        return -1;
    }
    // The 1 selects the presence bytes of the sets. The set number serves both as index into them
    // and as the bit to test in the shared column.
    return GetNextIn(nKind, m_aiSetColumn[nKind], 1, iSet, static_cast<uint32_t>(iSet), iPrevious);
}

} // namespace mox
