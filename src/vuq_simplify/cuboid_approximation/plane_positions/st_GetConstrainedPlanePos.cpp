/*
 * Finds the position that an S-face item is held to by items before it in the list. Constraints
 * between groups of duplicated faces are tried first; only when none applies, and the caller
 * allows it, do close items of other shells set a lower bound. The list order carries meaning: a
 * smaller index is treated as lying below. The items are only read, and the result goes out as a
 * flag and a position.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetConstrainedPlanePos.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsConstrainedBySmallGap.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementKeys.h"

#include <algorithm>

namespace {

using namespace vuq;

// Null items and items of other types both give null, so callers can pass over them with one test.
ST_PLANE_VALIDATION_DATA_SFACE* AsSFaceItem(ST_PLANE_VALIDATION_DATA* p)
{
    return p != nullptr && p->GetType() == ST_PVD_TYPE_SFACE ? static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(p)
                                                             : nullptr;
}

double Pos(const ST_PLANE_VALIDATION_DATA* p) { return p->m_adPnt[p->m_eAxis]; }

// The greatest position a constraint of one of D's faces gives through an
// earlier item; false when none does.
bool ByConstraint(const ST_PLANE_ITEMS& vPlane, uint64_t nIndex, const ST_FACE_ITEM_MAP& mFacePlane,
                  AX_ELEMENT* pzSFace, double* pdBest)
{
    bool bFound = false;
    StOwnedArray<AX_ELEMENT*> zFace;
    if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.ap, nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    for (AX_ELEMENT* pzFace : zFace) {
        StOwnedArray<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzFace, KSP_AC_ATTR_DUPLICATED_FACE, &zAttr.n, &zAttr.ap) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        for (AX_ELEMENT* pzAttr : zAttr) {
            StOwnedArray<AX_ELEMENT*> zGroup[2];
            double adOffset[2] = {0.0, 0.0};
            if (GetDuplicatedFaceGroupsConstraintInfo(pzAttr, &zGroup[0].n, &zGroup[0].ap, &adOffset[0], &zGroup[1].n,
                                                      &zGroup[1].ap, &adOffset[1]) != 0)
                AX_RAISE("GetDuplicatedFaceGroupsConstraintInfo");
            // Looks for the group opposite the one that holds this face. An attribute that names
            // the face in neither group has no say.
            int iOther = -1;
            if (std::find(zGroup[0].begin(), zGroup[0].end(), pzFace) != zGroup[0].end())
                iOther = 1;
            else if (std::find(zGroup[1].begin(), zGroup[1].end(), pzFace) != zGroup[1].end())
                iOther = 0;
            if (iOther < 0)
                continue;
            for (AX_ELEMENT* pzOther : zGroup[iOther]) {
                int32_t nId = 0;
                if (ax_getidx(pzOther, &nId) != 0)
                    AX_RAISE("ax_getidx");
                // Only items before nIndex can hold this one; a face without an item, or with one
                // at nIndex or later, is passed over.
                const auto it = mFacePlane.find(nId);
                if (it == mFacePlane.end() || it->second >= nIndex)
                    continue;
                // Both offsets are added to the earlier item's position: offsets 0.5 and 0.2 with
                // an item at 10 give 10.7.
                const double dCand = adOffset[0] + Pos(vPlane[it->second]) + adOffset[1];
                // bFound is tested first, so the caller's value is not compared before a candidate
                // has been written to it.
                if (!bFound || dCand > *pdBest)
                    *pdBest = dCand;
                bFound = true;
                // The first member of the opposite group with an earlier item speaks for the whole
                // group. The greatest value is sought across attributes and faces, not within a
                // group.
                break;
            }
        }
    }
    return bFound;
}

// The lower bound that the items of other shells below D set, unless an
// item of D's own shell above stands closer than D's thickness to it.
bool ByNeighbours(const ST_PLANE_ITEMS& vPlane, const std::vector<double>& vThickness, uint64_t nIndex,
                  ST_PLANE_VALIDATION_DATA_SFACE* pzD, double* pdPos)
{
    AX_ELEMENT* pzShell = st_GetRelatedShell(pzD);
    const bool bWall = IsSFaceOfWallFaceGroup(pzD->m_pzSFace);
    bool bFound = false;
    double dLower = 0.0;
    // The set runs in rising index order, so dLower is complete by the time the first item above
    // nIndex is reached.
    for (const uint64_t k : pzD->m_setClosestPlane) {
        if (k >= vPlane.size())
            continue;
        AX_ELEMENT* pzShellN = st_GetRelatedShell(vPlane[k]);
        ST_PLANE_VALIDATION_DATA_SFACE* pzN = AsSFaceItem(vPlane[k]);
        // Items that are not S-face items, walls next to a wall, and S-faces of movable S-edges
        // set no bound.
        if (pzN == nullptr || (bWall && IsSFaceOfWallFaceGroup(pzN->m_pzSFace)) ||
            st_IsSFaceOfMovableSEdge(pzN->m_pzSFace))
            continue;
        if (k <= nIndex) {
            if (pzShell == nullptr || pzShellN != pzShell) {
                // An item of sign -1 takes up its thickness above its plane: at 10 with thickness
                // 2 it bounds at 12, while with sign 1 it bounds at 10.
                const double v = Pos(pzN) + (pzN->m_iSign == -1 ? vThickness[k] : 0.0);
                dLower = bFound ? std::max(dLower, v) : v;
                bFound = true;
            }
            continue;
        }
        if (!bFound)
            return false;
        if (pzShellN != pzShell)
            continue;
        // Seen from below, an item of sign 1 starts one thickness under its plane. At 16 with
        // thickness 2 it leaves room up to 14; with dLower = 12 and a thickness of 3 for this
        // item, 15 would be needed, so no bound is given.
        const double u = pzN->m_adPnt[pzD->m_eAxis] - (pzN->m_iSign == 1 ? vThickness[k] : 0.0);
        if (u < dLower + vThickness[nIndex])
            return false;
    }
    if (!bFound)
        return false;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    // With sign 1 the item's own thickness has to fit between the bound and its plane: dLower = 12
    // and thickness 3 give 15, plus a margin of five tolerances.
    const double c = dLower + (pzD->m_iSign == 1 ? vThickness[nIndex] : 0.0) + 5.0 * dTol0;
    // The bound only pushes upwards; an item already at or above it counts as not constrained.
    if (!(c > Pos(pzD)))
        return false;
    *pdPos = c;
    return true;
}

} // namespace

int st_GetConstrainedPlanePos(const vuq::ST_PLANE_ITEMS& vPlane, const std::vector<double>& vThickness, uint64_t nIndex,
                              const vuq::ST_FACE_ITEM_MAP& mFacePlane, bool bUseNeighbours, bool* pbIsConstrained,
                              double* pdConstrainedPos)
{
    return KXU_GUARD_RC("st_GetConstrainedPlanePos", 99, [&] {
        if (!(pbIsConstrained && pdConstrainedPos))
            AX_RAISE("pbIsConstrained && pdConstrainedPos");
        // vThickness runs parallel to vPlane, one entry for each item under the same index.
        AX_CHECK(nIndex < vPlane.size() && vThickness.size() == vPlane.size());
        *pbIsConstrained = false;
        // An item of another type is no error: the function returns 0 with the flag false.
        ST_PLANE_VALIDATION_DATA_SFACE* pzD = AsSFaceItem(vPlane[nIndex]);
        if (pzD == nullptr)
            return 0;
        double dPos = 0.0;
        bool bHeld = ByConstraint(vPlane, nIndex, mFacePlane, pzD->m_pzSFace, &dPos);
        // Neighbours are asked only when no face constraint was found, so a constraint wins even
        // if a neighbour would demand a higher position.
        if (!bHeld && bUseNeighbours && !st_IsSFaceOfMovableSEdge(pzD->m_pzSFace))
            bHeld = ByNeighbours(vPlane, vThickness, nIndex, pzD, &dPos);
        *pbIsConstrained = bHeld;
        // Without a constraint the caller's position is left untouched, so the flag has to be read
        // first.
        if (bHeld)
            *pdConstrainedPos = dPos;
        return 0;
    });
}
