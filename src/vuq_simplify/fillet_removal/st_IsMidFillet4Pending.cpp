/*
 * Decides whether a fillet lies between two other fillets along its whole length, so that it
 * should be marked as pending. Each face of the chain must be cylindrical and touch a neighbouring
 * fillet on both sides, with a shallow contact to an ordinary face on at least one of them. The
 * face checks share two slots for the neighbouring fillets and two sets of the faces touched,
 * filled as the chain is walked. At the end the sets must cover both neighbours completely.
 */
#include "vuq_simplify/fillet_removal/st_IsMidFillet4Pending.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

#include <vector>

namespace {

// Free and unknown both mean that the stored form settles nothing; unknown also serves as the
// start value before a query.
const int ST_FORM_FREE = 0;
const int ST_FORM_UNKNOWN = -1;
const int ST_FORM_CYLINDER = 2;

// Takes over the kernel array: the elements are copied and the array is freed here, so callers
// must not use it afterwards. A null array or a count of 0 gives an empty vector.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; apz != nullptr && i < n; ++i)
        v.push_back(apz[i]);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The faces of a fillet in chain order; raises when they cannot be read.
std::vector<AX_ELEMENT*> st_FilletFaces(AX_ELEMENT* pzFillet)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (sp_GetInfoFilletAttr(pzFillet, &n, &apz) != 0)
        AX_RAISE("sp_GetInfoFilletAttr");
    return st_Take(n, apz);
}

// The (first, last) pairs of both sides; raises when they cannot be read.
void st_SideParts(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*> avpzPart[2])
{
    int n1 = 0;
    int n2 = 0;
    AX_ELEMENT** apz1 = nullptr;
    AX_ELEMENT** apz2 = nullptr;
    const int iRc = sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              &n1, &apz1, &n2, &apz2, nullptr, nullptr);
    // The counts are in pairs, so two parts give four entries: first, last, first, last. Both
    // arrays are taken over before the return code is checked, so they are freed even when the
    // call failed; the count is then forced to 0 and nothing is read from them.
    avpzPart[0] = st_Take(iRc == 0 ? 2 * n1 : 0, apz1);
    avpzPart[1] = st_Take(iRc == 0 ? 2 * n2 : 0, apz2);
    if (iRc != 0)
        AX_RAISE("sp_GetInfoFilletFaceAttr2");
}

// The uv curves of a loop from first to last, degenerate ones left out.
std::vector<AX_ELEMENT*> st_UvcsBetween(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 1, &n, &apz) != 0)
        AX_RAISE("ax_GetAllUvcBetween2Uvc2");
    return st_Take(n, apz);
}

// The other uv curve of the uv curve's edge, or null.
AX_ELEMENT* st_PartnerUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge)
{
    if (ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(*ppzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
        AX_RAISE("ax_GetAllElement");
    // With more than two uv curves on the edge, the first other one in list order is returned. The
    // edge is handed out even when there is no partner.
    for (AX_ELEMENT* pz : st_Take(n, apz)) {
        if (pz != pzUvc)
            return pz;
    }
    return nullptr;
}

// Per side: fillet contacts, shallow contacts and the slot of the fillet.
struct st_SideCount {
    int nFillet = 0;
    int nShallow = 0;
    // The slot is -1 until the side's first fillet contact, then fixed for the rest of this face.
    int iSlot = -1;
};

} // namespace

bool st_bIsFaceOnCylindricalSurface(AX_ELEMENT* pzFace)
{
    bool bCylinder = false;
    KXU_GUARD_CLEAR("st_bIsFaceOnCylindricalSurface", "not taken for a cylinder", [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iForm = ST_FORM_UNKNOWN;
        if (ac_GetNbfType(pzSurface, &iForm) != 0)
            AX_RAISE("ac_GetNbfType");
        // A definite stored form decides without any fitting: 2 answers yes, any other definite
        // form no. Only 0 and -1 go on to the recognition below, which finds cylinders stored as
        // free-form surfaces.
        if (iForm != ST_FORM_FREE && iForm != ST_FORM_UNKNOWN) {
            bCylinder = iForm == ST_FORM_CYLINDER;
            return;
        }
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        int iType = ST_FORM_UNKNOWN;
        void* pvForm = nullptr;
        const int iRc = gm_ApNfAn3(adTol, adTol[2], 1, 0, 1, 0, pzSurface, &iType, &pvForm, nullptr, nullptr);
        // Only the type is wanted, so the recognised form is freed at once, before the return code
        // can raise.
        if (pvForm != nullptr)
            nfFreGeo(&pvForm);
        if (iRc != 0)
            AX_RAISE("gm_ApNfAn3");
        bCylinder = iType == ST_FORM_CYLINDER;
    });
    return bCylinder;
}

// Walks the uv curves between the first and last of each side part and compares them by pointer. A
// face without a fillet-face attribute has no sides, so the answer is no.
bool st_IsSideUvcOfFilletFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace)
{
    bool bSide = false;
    KXU_GUARD_CLEAR("st_IsSideUvcOfFilletFace", "not taken for a side uv-curve", [&] {
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr)
            return;
        std::vector<AX_ELEMENT*> avpzPart[2];
        st_SideParts(pzAttr, avpzPart);
        for (const std::vector<AX_ELEMENT*>& vpz : avpzPart) {
            for (size_t i = 0; i + 1 < vpz.size() && !bSide; i += 2) {
                for (AX_ELEMENT* pz : st_UvcsBetween(vpz[i], vpz[i + 1]))
                    bSide = bSide || pz == pzUvc;
            }
        }
    });
    return bSide;
}

// Despite its name, pzFilletFace is the fillet-face attribute, not the face; the side parts are
// read from it. The slots and sets are both input and output: the first face of a chain comes with
// empty slots and fills them, later faces must touch the same two fillets. A negative answer may
// leave them partly filled, so the caller has to stop there.
bool st_CheckFilletFaceBeyondSideEdge(double dAngleLimit, AX_ELEMENT* pzFilletFace, AX_ELEMENT* apzFillet[2],
                                      st_ElementIdSet asetFace[2])
{
    bool bBetween = false;
    KXU_GUARD_CLEAR("st_CheckFilletFaceBeyondSideEdge", "not between two fillets", [&] {
        // Slots are filled in pairs; a single filled one cannot come from a face that passed.
        if ((apzFillet[0] == nullptr) != (apzFillet[1] == nullptr))
            return;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        std::vector<AX_ELEMENT*> avpzPart[2];
        st_SideParts(pzFilletFace, avpzPart);
        st_SideCount azSide[2];
        for (int s = 0; s < 2; ++s) {
            const std::vector<AX_ELEMENT*>& vpz = avpzPart[s];
            for (size_t i = 0; i + 1 < vpz.size(); i += 2) {
                for (AX_ELEMENT* pzUvc : st_UvcsBetween(vpz[i], vpz[i + 1])) {
                    AX_ELEMENT* pzEdge = nullptr;
                    AX_ELEMENT* pzPartner = st_PartnerUvc(pzUvc, &pzEdge);
                    // An edge with no other uv curve has no neighbour and counts for nothing.
                    if (pzPartner == nullptr)
                        continue;
                    AX_ELEMENT* pzFace = nullptr;
                    if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
                        AX_RAISE("ax_GetUvcFace");
                    AX_ELEMENT* pzFillet = nullptr;
                    if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0)
                        AX_RAISE("sp_GetRelatedFilletAttr");
                    if (pzFillet == nullptr) {
                        AX_ELEMENT* pzCorner = nullptr;
                        if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
                            AX_RAISE("sp_GetRelatedFilletCornerAttr");
                        double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
                        double adMin[6] = {}, adMax[6] = {};
                        // Only a face that is neither fillet nor fillet corner can be shallow, and
                        // the largest angle along the edge must stay below the limit: with limit
                        // 0.1, a maximum of 0.05 counts and 0.1 does not. A failed angle check
                        // just means not shallow.
                        if (pzCorner == nullptr &&
                            ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinParam, adMin, &dMax, &dMaxParam,
                                                         adMax) == 0 &&
                            dMax < dAngleLimit)
                            ++azSide[s].nShallow;
                        continue;
                    }
                    // Contact across the neighbour's end edge rather than its side is ignored,
                    // whereas a side contact with a face that is not cylindrical rejects the whole
                    // face.
                    if (!st_IsSideUvcOfFilletFace(pzPartner, pzFace))
                        continue;
                    if (!st_bIsFaceOnCylindricalSurface(pzFace))
                        return;
                    ++azSide[s].nFillet;
                    int iSlot = -1;
                    // The first face puts side 0's fillet in slot 0 and side 1's in slot 1.
                    if (apzFillet[s] == nullptr) {
                        apzFillet[s] = pzFillet;
                        azSide[s].iSlot = s;
                        iSlot = s;
                    } else {
                        if (pzFillet == apzFillet[0])
                            iSlot = 0;
                        else if (pzFillet == apzFillet[1])
                            iSlot = 1;
                        else
                            return;
                        // Later faces may have their sides swapped: with A in slot 0 and B in slot
                        // 1, side 0 may touch B if side 1 touches A. Both sides on one slot, or
                        // one side on two slots, ends the check.
                        if (azSide[s].iSlot < 0) {
                            if (s == 1 && iSlot == azSide[0].iSlot)
                                return;
                            azSide[s].iSlot = iSlot;
                        } else if (azSide[s].iSlot != iSlot) {
                            return;
                        }
                    }
                    asetFace[iSlot].insert(pzFace);
                }
            }
        }
        // Fillet contact is needed on both sides, but one shallow contact on either side is
        // enough.
        bBetween = azSide[0].nFillet > 0 && azSide[1].nFillet > 0 &&
                   (azSide[0].nShallow > 0 || azSide[1].nShallow > 0);
    });
    return bBetween;
}

int st_IsMidFillet4Pending(AX_ELEMENT* pzFillet, double dAngleTol, int* pbPending)
{
    static const char* const acName = "st_IsMidFillet4Pending";
    if (pbPending == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPending = 0;
    KXU_GUARD_CLEAR(acName, "not pended", [&] {
        const std::vector<AX_ELEMENT*> vpzFace = st_FilletFaces(pzFillet);
        if (vpzFace.empty())
            return;
        AX_ELEMENT* apzSideFillet[2] = {nullptr, nullptr};
        st_ElementIdSet asetFace[2];
        for (AX_ELEMENT* pzFace : vpzFace) {
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedFilletFaceAttr");
            // One failing face settles the whole chain as not pending, so partly filled slots are
            // never used further.
            if (pzAttr == nullptr || !st_bIsFaceOnCylindricalSurface(pzFace) ||
                !st_CheckFilletFaceBeyondSideEdge(dAngleTol, pzAttr, apzSideFillet, asetFace))
                return;
        }
        for (int s = 0; s < 2; ++s) {
            if (apzSideFillet[s] == nullptr)
                return;
            const std::vector<AX_ELEMENT*> vpzSide = st_FilletFaces(apzSideFillet[s]);
            // Equal sizes and membership together show that the whole neighbour was touched: if it
            // has three faces and the chain reached two, the fillet is not pending.
            if (vpzSide.size() != asetFace[s].size())
                return;
            for (AX_ELEMENT* pz : vpzSide) {
                if (asetFace[s].count(pz) == 0)
                    return;
            }
        }
        *pbPending = 1;
    });
    // Not pending is no error: an early return above also ends here, with *pbPending still 0.
    return 0;
}
