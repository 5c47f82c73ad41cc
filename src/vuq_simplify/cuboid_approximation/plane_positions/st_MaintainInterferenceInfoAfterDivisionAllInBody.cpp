/*
 * Rewrites a body's duplicated-face constraints once some of its faces have been divided. The
 * entry function collects the constraint attributes and hands them one at a time to
 * SplitConstraint. That helper reads both face groups, reduces their faces to 2D boxes and creates
 * a one-to-one constraint for each face that finds a partner overlapping it enough. The old
 * attribute is deleted only after at least one replacement exists, so a constraint that cannot be
 * split keeps its information.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_MaintainInterferenceInfoAfterDivisionAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementKeys.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace vuq;

const char* const ST_NAME = "st_MaintainInterferenceInfoAfterDivisionAllInBody";

double Diagonal(const double ad[4]) { return std::hypot(ad[2] - ad[0], ad[3] - ad[1]); }

// Every face of the group is newer than the division (an empty group too).
bool IsNewGroup(const StOwnedArray<AX_ELEMENT*>& zGroup, int32_t nLastFaceId)
{
    for (AX_ELEMENT* pzFace : zGroup) {
        int32_t nId = 0;
        if (ax_getidx(pzFace, &nId) != 0)
            AX_RAISE("ax_getidx");
        // An id equal to nLastFaceId still belongs to a face from before the division, so one such
        // face makes the whole group old.
        if (nId <= nLastFaceId)
            return false;
    }
    return true;
}

// A face with its box as (min first, min second, max first, max second), the layout
// st_GetIntersecting2DBox expects.
struct FaceBox {
    AX_ELEMENT* pzFace;
    double ad[4];
};

// The faces' 2D boxes across their common axis; false when a face lies on
// another axis than the group's first.
bool GroupBoxes(const StOwnedArray<AX_ELEMENT*>& zGroup, int* peAxis, std::vector<FaceBox>& vBox)
{
    for (AX_ELEMENT* pzFace : zGroup) {
        double adPnt[3], aadBox[2][3];
        int eAxis = -1, iSign = 0;
        if (GetFacePlaneData(pzFace, adPnt, &aadBox[0][0], &eAxis, &iSign) != 0)
            AX_RAISE("GetFacePlaneData");
        // An empty vBox marks the first face, which sets the axis. This works because each
        // accepted face is pushed before the next is looked at.
        if (vBox.empty())
            *peAxis = eAxis;
        else if (eAxis != *peAxis)
            return false;
        FaceBox z{pzFace, {0, 0, 0, 0}};
        if (Get2DBoxFrom3DAndAxis(aadBox, eAxis, z.ad) != 0)
            AX_RAISE("Get2DBoxFrom3DAndAxis");
        // Both coordinates are put in min, max order; a reversed pair would give a negative width
        // and the box would overlap nothing.
        for (int j = 0; j < 2; ++j)
            if (z.ad[j] > z.ad[2 + j])
                std::swap(z.ad[j], z.ad[2 + j]);
        vBox.push_back(z);
    }
    return true;
}

// Splits one constraint into face pairs; the number of new constraints.
int SplitConstraint(AX_ELEMENT* pzAttr, int32_t nLastFaceId, double dTol1, double dMinStep)
{
    StOwnedArray<AX_ELEMENT*> zGroup[2];
    double adOffset[2] = {0.0, 0.0};
    if (GetDuplicatedFaceGroupsConstraintInfo(pzAttr, &zGroup[0].n, &zGroup[0].ap, &adOffset[0], &zGroup[1].n,
                                              &zGroup[1].ap, &adOffset[1]) != 0)
        AX_RAISE("GetDuplicatedFaceGroupsConstraintInfo");
    const bool bNew0 = IsNewGroup(zGroup[0], nLastFaceId);
    const bool bNew1 = IsNewGroup(zGroup[1], nLastFaceId);
    // One new group is enough to go on. A constraint of one face against one face already has the
    // form produced below, so it is left alone.
    if ((!bNew0 && !bNew1) || (zGroup[0].Size() == 1 && zGroup[1].Size() == 1))
        return 0;
    std::vector<FaceBox> avBox[2];
    int aeAxis[2] = {-1, -1};
    for (int g = 0; g < 2; ++g)
        if (!GroupBoxes(zGroup[g], &aeAxis[g], avBox[g]))
            return 0;
    // Boxes taken across different axes use different coordinates and cannot be compared.
    if (avBox[0].empty() || avBox[1].empty() || aeAxis[0] != aeAxis[1])
        return 0;
    // s is the group whose faces search, l the one searched. The smaller group searches, and group
    // 1 does on a tie: sizes 2 and 2 give s = 1, sizes 1 and 2 give s = 0.
    const int s = zGroup[1].Size() <= zGroup[0].Size() ? 1 : 0;
    const int l = 1 - s;
    int nMade = 0;
    for (const FaceBox& a : avBox[s]) {
        const FaceBox* pzMatch = nullptr;
        double dBest = 0.0;
        for (const FaceBox& b : avBox[l]) {
            // A box with almost no diagonal is skipped, as it is the divisor of the ratio below.
            const double dDiag = Diagonal(b.ad);
            if (dDiag < dTol1)
                continue;
            // The accumulator starts inside out, so the first overlap replaces all four values and
            // adAcc becomes exactly that overlap.
            double adAcc[4] = {1e300, 1e300, -1e300, -1e300};
            if (!st_GetIntersecting2DBox(a.ad, b.ad, dMinStep, adAcc))
                continue;
            // The overlap is measured against the searched box b, not against a. With a =
            // (0,0,4,3) and b = (0,0,2,3) the overlap equals b and the ratio is 1; a second box
            // (2,0,4,3) also reaches 1 but does not replace the first, since only a larger ratio
            // wins.
            const double r = Diagonal(adAcc) / dDiag;
            if (pzMatch == nullptr || r > dBest) {
                pzMatch = &b;
                dBest = r;
            }
        }
        if (pzMatch == nullptr || !(dBest > 0.5))
            continue;
        AX_ELEMENT* apz0[1] = {a.pzFace};
        AX_ELEMENT* apz1[1] = {pzMatch->pzFace};
        // The searching face comes first, together with its own group's offset, so the two sides
        // can be swapped compared with the old constraint.
        if (CreateDuplicatedFaceGroupsConstraint(1, apz0, adOffset[s], 1, apz1, adOffset[l]) == 0)
            ++nMade;
    }
    return nMade;
}

} // namespace

bool st_GetIntersecting2DBox(const double adBoxA[4], const double adBoxB[4], double dMinWidth, double adAccum[4])
{
    const double adLo[2] = {std::max(adBoxA[0], adBoxB[0]), std::max(adBoxA[1], adBoxB[1])};
    const double adHi[2] = {std::min(adBoxA[2], adBoxB[2]), std::min(adBoxA[3], adBoxB[3])};
    // Boxes that only touch have width 0 and fail for a positive dMinWidth. adAccum is not changed
    // on this path.
    if (dMinWidth > adHi[0] - adLo[0] || dMinWidth > adHi[1] - adLo[1])
        return false;
    for (int j = 0; j < 2; ++j) {
        adAccum[j] = std::min(adAccum[j], adLo[j]);
        adAccum[2 + j] = std::max(adAccum[2 + j], adHi[j]);
    }
    return true;
}

int st_MaintainInterferenceInfoAfterDivisionAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                      int32_t nLastFaceId)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        double dTol1 = 0.0;
        if (ax_GetTolByIndex(1, &dTol1) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The list is filled once before the loop, so the constraints created during the loop are
        // not visited by it.
        StOwnedArray<AX_ELEMENT*> zAttr;
        if (ax_GetAllAttributeTypeOwner(pzBody, KSP_AC_ATTR_DUPLICATED_FACE, &zAttr.n, &zAttr.ap) != 0)
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        for (AX_ELEMENT* pzAttr : zAttr) {
            if (SplitConstraint(pzAttr, nLastFaceId, dTol1, pzOpt->m_dParamB) == 0)
                continue;
            AX_ELEMENT* pzOld = pzAttr;
            // A failed deletion is reported but neither ends the loop nor changes the return code.
            if (const int iRc = ax_delatr(&pzOld))
                ax_ErrorClear(ST_NAME, iRc, "ax_delatr", __FILE__, __LINE__);
        }
        return 0;
    });
}
