/*
 * Decides whether the face across a fillet from a given uv curve can be used, by looking for
 * another fillet along the side opposite that curve. The fillet face's attribute gives each side
 * as (first, last) pairs, which are expanded into flat lists of uv curves. The list not holding
 * the given curve is then tested curve by curve, stepping over the edge to the partner uv curve
 * and its face. The kind is passed unchanged to every attribute lookup, so both fillets are judged
 * by the same kind.
 */
#include "vuq_simplify/fillet_intersection/sp_Validate2UseOpposite.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

// An ax_calloc'd handle array, freed on every way out.
struct StHandleArray {
    AX_ELEMENT** p = nullptr;
    // Counts handles in an expanded run, but pairs in a side list read from an attribute, where p
    // then has 2 * n entries. Holds looks at n entries only, so it suits expanded lists alone.
    int n = 0;
    StHandleArray() = default;
    // A copy would free the same array twice.
    StHandleArray(const StHandleArray&) = delete;
    StHandleArray& operator=(const StHandleArray&) = delete;
    ~StHandleArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    bool Holds(AX_ELEMENT* pz) const { return p != nullptr && std::find(p, p + n, pz) != p + n; }
};

// The side lists of a feature-face attribute, freed on every way out.
struct StSideLists {
    // Index 0 and 1 are the two sides of one fillet, so 1 - s is the side opposite s.
    StHandleArray aSide[2];
};

} // namespace

// Collects into a vector first, so a run that fails midway leaves the outputs untouched. Runs of 3
// and 2 curves give 5 handles, the second run starting at index 3; a curve found in two runs is
// listed twice.
int st_GetAllSideUvc(int nPair, AX_ELEMENT* const* apzPair, int* pnUvc, AX_ELEMENT*** papzUvc)
{
    static const char* const acName = "st_GetAllSideUvc";
    if (pnUvc == nullptr || papzUvc == nullptr || nPair < 0 || (nPair > 0 && apzPair == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vpzAll;
    for (int i = 0; i < nPair; ++i) {
        StHandleArray zRun;
        if (ax_GetAllUvcBetween2Uvc(apzPair[2 * i], apzPair[2 * i + 1], &zRun.n, &zRun.p) != 0)
            return ax_Fail(acName, 12, "ax_GetAllUvcBetween2Uvc");
        if (zRun.n > 0 && zRun.p != nullptr)
            vpzAll.insert(vpzAll.end(), zRun.p, zRun.p + zRun.n);
    }
    AX_ELEMENT** apzOut = nullptr;
    if (!vpzAll.empty()) {
        void* pv = nullptr;
        if (ax_calloc(vpzAll.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 13, "ax_calloc");
        apzOut = static_cast<AX_ELEMENT**>(pv);
        std::copy(vpzAll.begin(), vpzAll.end(), apzOut);
    }
    *pnUvc = static_cast<int>(vpzAll.size());
    *papzUvc = apzOut;
    return 0;
}

int st_IsAdjacentToOtherFillet(AX_ELEMENT* pzUvc, int iKind, int* pbAdjacent)
{
    static const char* const acName = "st_IsAdjacentToOtherFillet";
    if (pbAdjacent == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAdjacent = 0;
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    // A null partner or the curve itself means no second face shares the edge.
    if (pzPartner == nullptr || pzPartner == pzUvc)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    AX_ELEMENT* pzAttr = nullptr;
    if (st_GetRelatedFilletFaceAttr(iKind, pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 13, "st_GetRelatedFilletFaceAttr");
    // A new mid face counts as a fillet neighbour even without an attribute of this kind.
    if (pzAttr == nullptr) {
        int bMid = 0;
        if (sp_IsFilletNewMidFace(pzFace, &bMid) != 0)
            return ax_Fail(acName, 31, "sp_IsFilletNewMidFace");
        *pbAdjacent = bMid ? 1 : 0;
        return 0;
    }
    StSideLists zSides;
    if (st_GetInfoFilletFaceAttr(iKind, pzAttr, nullptr, nullptr, &zSides.aSide[0].n, &zSides.aSide[0].p,
                                 &zSides.aSide[1].n, &zSides.aSide[1].p, nullptr) != 0)
        return ax_Fail(acName, 21, "st_GetInfoFilletFaceAttr");
    // Having the attribute is not enough: a fillet that meets the edge on neither side, as at an
    // end arc, leaves 0.
    for (const StHandleArray& zSide : zSides.aSide) {
        for (int i = 0; i < zSide.n && zSide.p != nullptr; ++i) {
            StHandleArray zRun;
            if (ax_GetAllUvcBetween2Uvc(zSide.p[2 * i], zSide.p[2 * i + 1], &zRun.n, &zRun.p) != 0)
                return ax_Fail(acName, 22, "ax_GetAllUvcBetween2Uvc");
            if (zRun.Holds(pzPartner)) {
                *pbAdjacent = 1;
                return 0;
            }
        }
    }
    return 0;
}

// The output is set to 1 before the lookups, so after a failure it may still read 1; check the
// return code first.
int sp_Validate2UseOpposite(AX_ELEMENT* pzUvc, int iKind, int* pbUsable)
{
    static const char* const acName = "sp_Validate2UseOpposite";
    if (pbUsable == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbUsable = 1;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcFace");
    AX_ELEMENT* pzAttr = nullptr;
    if (st_GetRelatedFilletFaceAttr(iKind, pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 12, "st_GetRelatedFilletFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    StSideLists zPairs;
    if (st_GetInfoFilletFaceAttr(iKind, pzAttr, nullptr, nullptr, &zPairs.aSide[0].n, &zPairs.aSide[0].p,
                                 &zPairs.aSide[1].n, &zPairs.aSide[1].p, nullptr) != 0)
        return ax_Fail(acName, 13, "st_GetInfoFilletFaceAttr");
    StSideLists zAll;
    for (int s = 0; s < 2; ++s)
        if (st_GetAllSideUvc(zPairs.aSide[s].n, zPairs.aSide[s].p, &zAll.aSide[s].n, &zAll.aSide[s].p) != 0)
            return ax_Fail(acName, 14 + s, "st_GetAllSideUvc");
    // The first side holding the curve decides: a curve on side 0 has side 1 tested. One listed on
    // both sides is treated as lying on side 0.
    for (int s = 0; s < 2; ++s) {
        if (!zAll.aSide[s].Holds(pzUvc))
            continue;
        const StHandleArray& zOther = zAll.aSide[1 - s];
        for (int i = 0; i < zOther.n; ++i) {
            int bAdjacent = 0;
            if (st_IsAdjacentToOtherFillet(zOther.p[i], iKind, &bAdjacent) != 0)
                return ax_Fail(acName, 21, "st_IsAdjacentToOtherFillet");
            if (bAdjacent) {
                *pbUsable = 0;
                break;
            }
        }
        break;
    }
    return 0;
}
