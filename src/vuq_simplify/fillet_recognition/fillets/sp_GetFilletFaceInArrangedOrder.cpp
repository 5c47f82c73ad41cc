// Fillet and chamfer faces in arranged order. Each face is classed by how
// much of its sides borders fillet faces or fillet corners (0 none, 1 part
// of a side, 2 one whole side, 3 both sides, -1 unknown); the classes are
// emitted in turn, classes 1 and 2 grouped by the face they lean on.
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFilletFaceInArrangedOrder.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_BreakG1BlockByConnectivityInLoop.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_GetFilletFaceInArrangedOrder.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// The values 0 to 3 index the class lists and are compared by size, so their order matters. The
// unknown class is -1 and must be filtered out before indexing.
enum StClass { ST_CLASS_UNKNOWN = -1, ST_CLASS_FREE = 0, ST_CLASS_PART = 1, ST_CLASS_ONE_SIDE = 2, ST_CLASS_BOTH = 3 };

// Analytic-form types of a surface that lean on a plane.
const int kNbfPlane = 1;
const int kNbfInfinitePlane = 8;

// The pointer comes by value, so only the local copy is passed to ax_free; the caller's variable
// is not reset and must not be used again.
void st_Free(void* pv)
{
    ax_free(&pv);
}

// Takes over the array: its entries are copied and the array itself is freed, even when the count
// is 0. The caller must not free or read it afterwards.
std::vector<AX_ELEMENT*> st_TakeArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    st_Free(apz);
    return v;
}

// The sides of a fillet-face or chamfer-face attribute.
struct st_Sides {
    int iDir = 0;
    // Counts parts, not uv curves. Each part is a (first, last) pair, so the array of a side holds
    // twice this number of entries.
    int anPart[2] = {0, 0};
    AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
    st_Sides() = default;
    ~st_Sides()
    {
        st_Free(aapzPart[0]);
        st_Free(aapzPart[1]);
    }
    // The destructor frees both arrays, so a copy would free them a second time.
    st_Sides(const st_Sides&) = delete;
    st_Sides& operator=(const st_Sides&) = delete;
};

// Any kind other than the fillet-face kind is read as a chamfer face. Both readers fill the same
// structure, which lets the rest of the code treat the two alike; the chamfer's widths, angles and
// legs go into local buffers and are dropped.
int st_ReadSides(AX_ELEMENT* pzAttr, int iKind, st_Sides* pzSides)
{
    if (iKind == SP_ATTR_TYPE_FILLET_FACE)
        return sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &pzSides->iDir, nullptr, nullptr, nullptr,
                                        &pzSides->anPart[0], &pzSides->aapzPart[0], &pzSides->anPart[1],
                                        &pzSides->aapzPart[1], nullptr);
    double adWidth[2];
    double adAngle[4];
    double adLeg[4];
    return sp_GetInfoChamferFaceAttr(pzAttr, nullptr, &pzSides->iDir, adWidth, adAngle, adLeg, &pzSides->anPart[0],
                                     &pzSides->aapzPart[0], &pzSides->anPart[1], &pzSides->aapzPart[1], nullptr);
}

// The other uv curve on the uv curve's edge, null on a free edge.
int st_GetPartnerUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPartner)
{
    *ppzPartner = nullptr;
    // The uv curves of an edge are linked in a ring, so a curve that is alone on its edge is its
    // own next one. That is how a free edge is recognised here.
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        return 1;
    if (pzNext != pzUvc)
        *ppzPartner = pzNext;
    return 0;
}

// Counts the uv curve as bordering a fillet (anCount[0]: the face across it
// is a fillet face or a fillet corner) or something else (anCount[1]); a
// free edge is not counted. 0; 11 partner; 12 face; 13, 14 the queries.
int st_IsUvcWithAdjacentFillet(AX_ELEMENT* pzUvc, int anCount[2])
{
    static const char* const acName = "st_IsUvcWithAdjacentFillet";
    AX_ELEMENT* pzPartner = nullptr;
    if (st_GetPartnerUvc(pzUvc, &pzPartner) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    if (pzPartner == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFace) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 13, "sp_GetRelatedFilletFaceAttr");
    // The corner query runs only when the face across has no fillet-face attribute; either
    // attribute makes the neighbour count as a fillet.
    if (pzAttr == nullptr && sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 14, "sp_GetRelatedFilletCornerAttr");
    ++anCount[pzAttr != nullptr ? 0 : 1];
    return 0;
}

// The uv curves from the first to the last of a (first, last) pair.
int st_UvcsOfPart(AX_ELEMENT* const* apzPair, std::vector<AX_ELEMENT*>* pvpzUvc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllUvcBetween2Uvc(apzPair[0], apzPair[1], &n, &apz) != 0)
        return 1;
    *pvpzUvc = st_TakeArray(n, apz);
    return 0;
}

// Counts over every uv curve of the parts. 0, or 1.
int st_CountParts(int nPart, AX_ELEMENT* const* apzPart, int anCount[2])
{
    // Adds to the counts without clearing them, so the caller must start from zeros. Pair i begins
    // at entry 2 * i.
    for (int i = 0; i < nPart; ++i) {
        std::vector<AX_ELEMENT*> vpzUvc;
        if (st_UvcsOfPart(apzPart + 2 * i, &vpzUvc) != 0)
            return 1;
        for (AX_ELEMENT* pzUvc : vpzUvc)
            if (pzUvc != nullptr && st_IsUvcWithAdjacentFillet(pzUvc, anCount) != 0)
                return 1;
    }
    return 0;
}

// The class of a fillet or chamfer face from the representative G1 block
// of each side part.
int st_IsFilletFaceWithAdjacentFilletFace(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzAttr,
                                          int iKind, int* piClass)
{
    static const char* const acName = "st_IsFilletFaceWithAdjacentFilletFace";
    if (piClass == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piClass = ST_CLASS_UNKNOWN;
    // Owns the side arrays until the function returns, so the error returns below need no clean-up
    // for them.
    st_Sides zSides;
    if (st_ReadSides(pzAttr, iKind, &zSides) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
    int aiSideClass[2] = {0, 0};
    for (int iSide = 0; iSide < 2; ++iSide) {
        const int iCode = iSide == 0 ? 12 : 13;
        int nBlock = 0;
        AX_ELEMENT** apzBlock = nullptr;
        const int iRc = sp_BreakG1BlockByConnectivityInLoop(adTol, dTol, dAngleTol, zSides.anPart[iSide],
                                                            zSides.aapzPart[iSide], 1, zSides.iDir, &nBlock,
                                                            &apzBlock);
        // The blocks are copied and their array is freed before the return code is tested, so a
        // failure does not leak it. Like the parts, the blocks come as pairs, hence 2 * nBlock
        // entries.
        std::vector<AX_ELEMENT*> vpzBlock;
        if (apzBlock != nullptr && nBlock > 0)
            vpzBlock.assign(apzBlock, apzBlock + 2 * nBlock);
        st_Free(apzBlock);
        if (iRc != 0)
            return ax_Fail(acName, iCode, "sp_BreakG1BlockByConnectivityInLoop");
        int anCount[2] = {0, 0};
        if (st_CountParts(nBlock, vpzBlock.data(), anCount) != 0)
            return ax_Fail(acName, iCode, "ax_DoForRange");
        // A side with 3 fillet neighbours and no other gets 2, one with 2 and 1 gets 1, one with 0
        // and 4 gets 0. The fillet count is tested first, so a side of nothing but free edges also
        // gets 0.
        aiSideClass[iSide] = anCount[0] == 0 ? 0 : (anCount[1] == 0 ? 2 : 1);
    }
    // Side classes (2,2) give both sides, (2,1) and (2,0) one side, (1,1) and (1,0) part, and
    // (0,0) free; the order of the sides does not matter.
    if (aiSideClass[0] == 2)
        *piClass = aiSideClass[1] == 2 ? ST_CLASS_BOTH : ST_CLASS_ONE_SIDE;
    else if (aiSideClass[1] == 2)
        *piClass = ST_CLASS_ONE_SIDE;
    else
        *piClass = aiSideClass[0] == 1 || aiSideClass[1] == 1 ? ST_CLASS_PART : ST_CLASS_FREE;
    return 0;
}

// *ppzLongest: the longer of the held uv curve and this one, among uv
// curves whose edge has at least two; the first found stays on a tie.
int st_GetLongestUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzLongest, double* pdLongest)
{
    static const char* const acName = "st_GetLongestUvc";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcEdge");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeNumUvc");
    // An edge with a single uv curve has no face across it. Passing over it here is what lets the
    // caller expect a partner for the curve it ends up with.
    if (nUvc < 2)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 22, "ax_GetEdgeCurve");
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(acName, 23, "ax_clcvln");
    // The null test admits the first curve even at length 0, which the strict comparison with the
    // starting 0.0 would refuse.
    if (*ppzLongest == nullptr || dLength > *pdLongest) {
        *ppzLongest = pzUvc;
        *pdLongest = dLength;
    }
    return 0;
}

// The key a face of class 1 or 2 is grouped by: the id and surface type of
// the face across the longest uv curve of its side free of fillets; id -1
// when both sides or neither are free, or no uv curve has a partner.
int st_GetAdjacentNonFilletFace(AX_ELEMENT* pzAttr, int iKind, int* piId, int* piType)
{
    static const char* const acName = "st_GetAdjacentNonFilletFace";
    *piId = -1;
    *piType = -1;
    st_Sides zSides;
    if (st_ReadSides(pzAttr, iKind, &zSides) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
    // Here the whole parts of each side are counted, while the classing counts only the
    // representative blocks. The two can therefore judge a side differently, and the case of two
    // equal sides has to be handled even for a face of class 1 or 2.
    bool abFree[2] = {true, true};
    for (int iSide = 0; iSide < 2; ++iSide) {
        int anCount[2] = {0, 0};
        if (st_CountParts(zSides.anPart[iSide], zSides.aapzPart[iSide], anCount) != 0)
            return ax_Fail(acName, iSide == 0 ? 12 : 21, "ax_DoForRange");
        abFree[iSide] = anCount[0] == 0;
    }
    // With both sides free there is no single side to choose, and with neither free there is no
    // side to lean on. Both cases succeed and leave the key at -1.
    if (abFree[0] == abFree[1])
        return 0;
    const int iSide = abFree[0] ? 0 : 1;
    // One longest curve is kept across all parts of the free side, so the key comes from the
    // longest shared edge of the side as a whole and not from one part.
    AX_ELEMENT* pzLongest = nullptr;
    double dLongest = 0.0;
    for (int i = 0; i < zSides.anPart[iSide]; ++i) {
        std::vector<AX_ELEMENT*> vpzUvc;
        if (st_UvcsOfPart(zSides.aapzPart[iSide] + 2 * i, &vpzUvc) != 0)
            return ax_Fail(acName, 21, "ax_DoForRange");
        for (AX_ELEMENT* pzUvc : vpzUvc)
            if (pzUvc != nullptr && st_GetLongestUvc(pzUvc, &pzLongest, &dLongest) != 0)
                return ax_Fail(acName, 21, "st_GetLongestUvc");
    }
    if (pzLongest == nullptr)
        return 0;
    AX_ELEMENT* pzPartner = nullptr;
    if (st_GetPartnerUvc(pzLongest, &pzPartner) != 0)
        return ax_Fail(acName, 31, "ax_GetUvcNextInEdge");
    // Not expected to happen, because st_GetLongestUvc keeps only curves whose edge has at least
    // two.
    if (pzPartner == nullptr)
        return ax_Fail(acName, 32, "internal error");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFace) != 0)
        return ax_Fail(acName, 33, "ax_GetUvcFace");
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(acName, 41, "ax_getidx");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 42, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 43, "ac_GetNbfType");
    *piId = iId;
    *piType = iType;
    return 0;
}

// One class list grouped by the face its members lean on: planes first,
// then other analytic forms, then plain surfaces, then faces without a key;
// faces leaning on one face follow each other.
std::vector<AX_ELEMENT*> st_RearrangeOrderOfFilletFilletNeighbor(const std::vector<AX_ELEMENT*>& vpzAttr, int iKind)
{
    static const char* const acName = "st_RearrangeOrderOfFilletFilletNeighbor";
    const size_t n = vpzAttr.size();
    // Ids and types run parallel to the input list. They are all gathered before any face is
    // placed, because grouping looks ahead in the list.
    std::vector<int> viId(n, -1);
    std::vector<int> viType(n, -1);
    for (size_t i = 0; i < n; ++i)
        KXU_CALL(acName, "st_GetAdjacentNonFilletFace",
                 st_GetAdjacentNonFilletFace(vpzAttr[i], iKind, &viId[i], &viType[i]));
    std::vector<bool> vbDone(n, false);
    std::vector<AX_ELEMENT*> vpzOut;
    // One pass over the faces not yet placed. A face the test accepts is placed at once, and later
    // faces with the same id are pulled up behind it: ids 7, 9, 7 that all pass come out as the
    // first, third and second face.
    auto emit = [&](bool (*pfTakes)(int iId, int iType)) {
        for (size_t k = 0; k < n; ++k) {
            if (vbDone[k] || !pfTakes(viId[k], viType[k]))
                continue;
            vpzOut.push_back(vpzAttr[k]);
            vbDone[k] = true;
            // Without a positive id there is no common face to group by, so such faces are placed
            // one at a time in their input order.
            if (viId[k] <= 0)
                continue;
            // The scan can start after k, since an earlier face with this id would already have
            // pulled this one up. The test is not repeated, as the same id means the same face and
            // so the same surface type.
            for (size_t m = k + 1; m < n; ++m)
                if (!vbDone[m] && viId[m] == viId[k]) {
                    vpzOut.push_back(vpzAttr[m]);
                    vbDone[m] = true;
                }
        }
    };
    // The four passes go from the narrowest test to the widest, and the done marks keep a placed
    // face out of later passes. With ids 4, 5, 6 and types 0, 3, 1 the first pass takes id 6, the
    // second id 5 and the third id 4.
    emit([](int iId, int iType) { return iId > 0 && (iType == kNbfPlane || iType == kNbfInfinitePlane); });
    emit([](int iId, int iType) { return iId > 0 && iType != 0 && iType != -1; });
    emit([](int iId, int) { return iId > 0; });
    // Picks up the faces whose id stayed at -1.
    emit([](int iId, int) { return iId != 0; });
    // Each input face must come out exactly once. An id of 0 is the one key that no pass accepts,
    // and it ends here.
    if (vpzOut.size() != n)
        KxuThrowCallFailure(acName, 21, "internal error", __FILE__, __LINE__);
    return vpzOut;
}

// The emitted faces regrouped fillet by fillet (fillets in the order their
// first face appears, faces in chain order); the fillets to *pvpzGroup.
void st_RearrangeFilletFaceWithFilletAttr(std::vector<AX_ELEMENT*>* pvpzAttr, std::vector<AX_ELEMENT*>* pvpzGroup)
{
    static const char* const acName = "st_RearrangeFilletFaceWithFilletAttr";
    std::vector<AX_ELEMENT*> vpzFillet;
    std::set<AX_ELEMENT*> spzFillet;
    for (AX_ELEMENT* pzAttr : *pvpzAttr) {
        AX_ELEMENT* pzFace = nullptr;
        KXU_CALL(acName, "sp_GetInfoFilletFaceAttr",
                 sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr));
        AX_ELEMENT* pzFillet = nullptr;
        KXU_CALL(acName, "sp_GetRelatedFilletAttr", sp_GetRelatedFilletAttr(pzFace, &pzFillet));
        // The set only answers whether a fillet was seen before; the vector keeps the order of
        // first appearance, which a set of pointers would lose.
        if (pzFillet != nullptr && spzFillet.insert(pzFillet).second)
            vpzFillet.push_back(pzFillet);
    }
    std::vector<AX_ELEMENT*> vpzOut;
    // The list is rebuilt from the fillets and not merely sorted. A face that was left out for
    // want of a class comes back with its fillet, while an emitted face that belongs to no fillet
    // drops out.
    for (AX_ELEMENT* pzFillet : vpzFillet) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        KXU_CALL(acName, "sp_GetInfoFilletAttr", sp_GetInfoFilletAttr(pzFillet, &n, &apz));
        for (AX_ELEMENT* pzFace : st_TakeArray(n, apz)) {
            AX_ELEMENT* pzAttr = nullptr;
            KXU_CALL(acName, "sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
            if (pzAttr != nullptr)
                vpzOut.push_back(pzAttr);
        }
    }
    *pvpzAttr = vpzOut;
    *pvpzGroup = vpzFillet;
}

// An ax_calloc copy of the handles (at least one entry).
AX_ELEMENT** st_HandOut(const char* acName, const std::vector<AX_ELEMENT*>& vpz)
{
    // At least one entry is requested, so an empty list still gives a non-null array that the
    // caller has to free.
    void* pv = nullptr;
    if (ax_calloc(std::max<size_t>(vpz.size(), 1), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        KxuThrowCallFailure(acName, 0, "ax_calloc", __FILE__, __LINE__);
    std::copy(vpz.begin(), vpz.end(), static_cast<AX_ELEMENT**>(pv));
    return static_cast<AX_ELEMENT**>(pv);
}

// The requested fillets (or chamfers): every one of the body, or those
// whose ids are given.
std::vector<AX_ELEMENT*> st_CollectFillets(const char* acName, AX_ELEMENT* pzBody, int nFillet,
                                           const int* aiFilletId, int iChainKind)
{
    // A negative count asks for the whole body, and the id array is not looked at.
    if (nFillet < 0) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (iChainKind == SP_ATTR_TYPE_FILLET)
            KXU_CALL(acName, "sp_GetAllFilletAttrInBody", sp_GetAllFilletAttrInBody(pzBody, &n, &apz));
        else
            KXU_CALL(acName, "sp_GetAllChamferAttrInBody", sp_GetAllChamferAttrInBody(pzBody, &n, &apz));
        return st_TakeArray(n, apz);
    }
    std::vector<AX_ELEMENT*> vpz;
    for (int i = 0; i < nFillet; ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = 0;
        if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, aiFilletId[i],
                                       &pzAttr) != 0 ||
            pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0) {
            // An id that finds no attribute is skipped and does not fail the call, so the errors
            // raised by the search are cleared from the error stack before the next id.
            erClear();
            continue;
        }
        // An id of another kind names no fillet.
        if (iType == iChainKind)
            vpz.push_back(pzAttr);
    }
    return vpz;
}

} // namespace

int st_GetFilletFaceInArrangedOrder(const char* acName, const double adTol[3], double dTol, double dAngleTol,
                                    AX_ELEMENT* pzBody, int nFillet, const int* aiFilletId, int iKind,
                                    int* pnFilletFace, AX_ELEMENT*** papzFilletFace, int* pnGroup,
                                    AX_ELEMENT*** papzGroup)
{
    // Each given output is cleared before the arguments are checked, so even the null-pointer
    // return leaves the other outputs empty.
    if (pnFilletFace != nullptr)
        *pnFilletFace = 0;
    if (papzFilletFace != nullptr)
        *papzFilletFace = nullptr;
    if (pnGroup != nullptr)
        *pnGroup = 0;
    if (papzGroup != nullptr)
        *papzGroup = nullptr;
    // The two group outputs are optional and are not checked here. The id array is needed only for
    // a positive count.
    if (pnFilletFace == nullptr || papzFilletFace == nullptr || (nFillet > 0 && aiFilletId == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    // Zero means that no fillets were asked for and succeeds with empty outputs; it must not be
    // confused with a negative count, which means all of them.
    if (nFillet == 0)
        return 0;
    // The helpers report failures by throwing, so the work runs inside the guard, which is given
    // 99 as its code.
    return KXU_GUARD_RC(acName, 99, [&] {
        const bool bFillet = iKind == SP_ATTR_TYPE_FILLET_FACE;
        const int iFaceKind = bFillet ? SP_ATTR_TYPE_FILLET_FACE : SP_ATTR_TYPE_CHAMFER_FACE;
        const int iSetting = sp_GetFilletIntCrvMethodSwitch();
        // The early place for class 3 needs both a non-zero setting and a request for the whole
        // body; a request by ids keeps the normal class order.
        const bool bClass3Early = iSetting != 0 && nFillet < 0;
        std::vector<AX_ELEMENT*> avpzClass[4];
        for (AX_ELEMENT* pzFillet :
             st_CollectFillets(acName, pzBody, nFillet, aiFilletId, bFillet ? SP_ATTR_TYPE_FILLET : SP_ATTR_TYPE_CHAMFER)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (bFillet)
                KXU_CALL(acName, "sp_GetInfoFilletAttr", sp_GetInfoFilletAttr(pzFillet, &n, &apz));
            else
                KXU_CALL(acName, "sp_GetInfoChamferAttr", sp_GetInfoChamferAttr(pzFillet, &n, &apz));
            const std::vector<AX_ELEMENT*> vpzFace = st_TakeArray(n, apz);
            const size_t nFace = vpzFace.size();
            std::vector<AX_ELEMENT*> vpzAttr(nFace, nullptr);
            std::vector<int> viClass(nFace, ST_CLASS_UNKNOWN);
            for (size_t m = 0; m < nFace; ++m) {
                if (bFillet)
                    KXU_CALL(acName, "sp_GetRelatedFilletFaceAttr",
                             sp_GetRelatedFilletFaceAttr(vpzFace[m], &vpzAttr[m]));
                else
                    KXU_CALL(acName, "sp_GetRelatedChamferFaceAttr",
                             sp_GetRelatedChamferFaceAttr(vpzFace[m], &vpzAttr[m]));
                // A failed classing costs only a warning. The face keeps the unknown class, like a
                // face without an attribute, and enters none of the class lists, while the other
                // faces go on.
                if (vpzAttr[m] != nullptr &&
                    st_IsFilletFaceWithAdjacentFilletFace(adTol, dTol, dAngleTol, vpzAttr[m], iFaceKind,
                                                          &viClass[m]) != 0) {
                    ax_Warn(acName, 11, "st_IsFilletFaceWithAdjacentFilletFace");
                    viClass[m] = ST_CLASS_UNKNOWN;
                }
            }
            // A face next to a free face does not wait for its fillet
            // neighbours.
            for (size_t m = 1; m < nFace; ++m)
                if (viClass[m - 1] == ST_CLASS_FREE && viClass[m] >= ST_CLASS_ONE_SIDE)
                    viClass[m] = ST_CLASS_PART;
            // The same rule for the face before a free one. Classes 0 3 3 2 0 become 0 1 3 2 0 in
            // the first pass and 0 1 3 1 0 in this one. Neither pass creates a new free face, so
            // the change does not spread along the chain.
            for (size_t m = 0; m + 1 < nFace; ++m)
                if (viClass[m] >= ST_CLASS_ONE_SIDE && viClass[m + 1] == ST_CLASS_FREE)
                    viClass[m] = ST_CLASS_PART;
            std::vector<size_t> viVisit;
            // Looked up only after the two passes above, because they can turn a face into class 1
            // and so move the starting point.
            const auto itFirstPart = std::find(viClass.begin(), viClass.end(), static_cast<int>(ST_CLASS_PART));
            if (itFirstPart == viClass.end()) {
                for (size_t m = 0; m < nFace; ++m)
                    viVisit.push_back(m);
            } else {
                const size_t h = static_cast<size_t>(itFirstPart - viClass.begin());
                // Starts at the first part-class face, walks back to the head of the chain and
                // then goes on behind the start: five faces with h = 2 are visited as 2, 1, 0, 3,
                // 4. The decrement sits in the condition because the unsigned index cannot go
                // below 0.
                for (size_t m = h + 1; m-- > 0;)
                    viVisit.push_back(m);
                for (size_t m = h + 1; m < nFace; ++m)
                    viVisit.push_back(m);
            }
            // The unknown class is -1 and would index before the first list.
            for (size_t m : viVisit)
                if (viClass[m] != ST_CLASS_UNKNOWN)
                    avpzClass[viClass[m]].push_back(vpzAttr[m]);
        }
        // Only classes 1 and 2 are regrouped by neighbour; free faces and those with fillets on
        // both sides stay in the order in which the chains were visited.
        const std::vector<AX_ELEMENT*> vpzPart = st_RearrangeOrderOfFilletFilletNeighbor(avpzClass[1], iFaceKind);
        const std::vector<AX_ELEMENT*> vpzOneSide = st_RearrangeOrderOfFilletFilletNeighbor(avpzClass[2], iFaceKind);
        std::vector<AX_ELEMENT*> vpzOut;
        std::set<AX_ELEMENT*> spzEmitted;
        // An attribute can be in the lists more than once, for instance when the same fillet id is
        // given twice. Only its first appearance is emitted.
        auto emit = [&](const std::vector<AX_ELEMENT*>& vpz) {
            for (AX_ELEMENT* pz : vpz)
                if (spzEmitted.insert(pz).second)
                    vpzOut.push_back(pz);
        };
        emit(avpzClass[0]);
        emit(vpzPart);
        // The classes normally come out as 0, 1, 2, 3; with the early place for class 3 the order
        // is 0, 1, 3, 2.
        if (bClass3Early)
            emit(avpzClass[3]);
        emit(vpzOneSide);
        if (!bClass3Early)
            emit(avpzClass[3]);
        std::vector<AX_ELEMENT*> vpzGroup;
        // When the faces are regrouped, the class order above decides only which fillet comes
        // first, and the faces then follow their chains. Without regrouping, as for chamfers, the
        // group outputs stay at 0 and null.
        const bool bRegroup = iSetting != 0 && bFillet;
        if (bRegroup)
            st_RearrangeFilletFaceWithFilletAttr(&vpzOut, &vpzGroup);
        // Both arrays are built before any output is written, so a failed allocation leaves the
        // caller with cleared outputs.
        AX_ELEMENT** apzOut = st_HandOut(acName, vpzOut);
        AX_ELEMENT** apzGroup = nullptr;
        if (bRegroup && papzGroup != nullptr) {
            try {
                apzGroup = st_HandOut(acName, vpzGroup);
            } catch (...) {
                // The first array is a plain pointer without an owner, so it has to be freed here
                // before the exception goes on.
                st_Free(apzOut);
                throw;
            }
        }
        *pnFilletFace = static_cast<int>(vpzOut.size());
        *papzFilletFace = apzOut;
        if (bRegroup && pnGroup != nullptr)
            *pnGroup = static_cast<int>(vpzGroup.size());
        if (apzGroup != nullptr)
            *papzGroup = apzGroup;
        return 0;
    });
}

int sp_GetFilletFaceInArrangedOrder(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzBody,
                                    int nFillet, const int* aiFilletId, int* pnFilletFace,
                                    AX_ELEMENT*** papzFilletFace, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    // Fixes the kind to fillet faces and passes its own name, under which the shared function logs
    // its errors.
    return st_GetFilletFaceInArrangedOrder("sp_GetFilletFaceInArrangedOrder", adTol, dTol, dAngleTol, pzBody,
                                           nFillet, aiFilletId, SP_ATTR_TYPE_FILLET_FACE, pnFilletFace,
                                           papzFilletFace, pnGroup, papzGroup);
}
