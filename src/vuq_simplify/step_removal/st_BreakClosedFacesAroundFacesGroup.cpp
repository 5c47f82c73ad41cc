/*
 * Divides faces, revolved surfaces and closed edges next to the faces a step removal will delete,
 * and collects the boundary edges where a side meets its walls. The two functions that take
 * records merge the recorded face ids into one element set and hand it to the group functions,
 * which work on the faces connected to that set. Those gather ids before the first division and
 * look each id up again just before use, because a division can replace elements. The edge walk is
 * independent of the records: it passes body edges to a visitor, which splits closed ones by
 * attribute type.
 */
#include "vuq_simplify/step_removal/st_BreakClosedFacesAroundFacesGroup.h"

#include "vuq_simplify/fillet_removal/sp_DivideFaceIfClosed.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <set>
#include <vector>

using steprm::Faces;

namespace {

// In radians; a half turn (3.14) is above it and gets cut, a quarter turn (1.57) is below it and
// stays whole.
constexpr double kRevolvedLimit = 2.356194490192345; // 3 pi / 4

// One set for all records means a face named twice is held once, and a face removed by one record
// is not taken for a neighbour of another record's faces.
st_ElementIdSet FacesToRemove(_AX_BODY* pzBody, const ST_GENERAL_STEP_REMOVAL_RECORDS& vRecord)
{
    st_ElementIdSet setFace;
    for (const ST_GENERAL_STEP_REMOVAL_RECORD& zRecord : vRecord)
        for (int32_t iId : zRecord.setRemoveFaceId)
            if (AX_ELEMENT* pzFace = steprm::FindById(pzBody, AX_TYPE_FACE, iId))
                setFace.insert(pzFace);
    return setFace;
}

} // namespace

// A loop is taken whole or not at all: if one edge of a four-edge loop is shared with a wall, all
// four edges go into the set, while a hole loop that touches no wall adds nothing.
int st_ExtractBoundaryLoopBetweenFaceGroups(int nSide, AX_ELEMENT** apzSide, int nWall, AX_ELEMENT** apzWall,
                                            st_ElementIdSet* psetBoundaryEdges)
{
    static const char* const acName = "st_ExtractBoundaryLoopBetweenFaceGroups";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (psetBoundaryEdges == nullptr)
            AX_RAISE("psetBoundaryEdges");
        psetBoundaryEdges->clear();
        // A count of zero or less gives an empty list, so the array pointer is never moved
        // backwards.
        const Faces vSide(apzSide, apzSide + (nSide > 0 ? nSide : 0));
        const Faces vWall(apzWall, apzWall + (nWall > 0 ? nWall : 0));
        const std::vector<Faces> vLoop = steprm::BoundaryLoops(vSide);
        const Faces vShared = steprm::CommonEdges(vWall, vSide);
        // Kept as a set because the test below looks up the edges of the side's loops one by one.
        const st_ElementIdSet setShared(vShared.begin(), vShared.end());
        for (const Faces& vEdge : vLoop) {
            bool bTouches = false;
            for (AX_ELEMENT* pzEdge : vEdge)
                bTouches = bTouches || setShared.count(pzEdge) != 0;
            if (bTouches)
                psetBoundaryEdges->insert(vEdge.begin(), vEdge.end());
        }
        return 0;
    });
}

int st_ModifyBaseSurface4Extension(AX_ELEMENT* pzFace)
{
    // The callee's own code is dropped here; whatever non-zero value it gives, the caller sees 99.
    if (ax_AvoidSphereWithPoleInFace(pzFace) != 0)
        return ax_Fail("st_ModifyBaseSurface4Extension", 99, "ax_AvoidSphereWithPoleInFace");
    return 0;
}

int st_BreakClosedFacesAroundFaces2BeRemovedAllInBody(_AX_BODY* pzBody, const ST_GENERAL_STEP_REMOVAL_RECORDS& vRecord)
{
    static const char* const acName = "st_BreakClosedFacesAroundFaces2BeRemovedAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The set is rebuilt from the record ids on each call, so element pointers from an earlier
        // division pass are not reused.
        if (st_BreakClosedFacesAroundFacesGroup(pzBody, FacesToRemove(pzBody, vRecord)) != 0)
            return ax_Fail(acName, 99, "st_BreakClosedFacesAroundFacesGroup");
        return 0;
    });
}

int st_BreakRevSurfAroundFaces2BeRemovedAllInBody(_AX_BODY* pzBody, const ST_GENERAL_STEP_REMOVAL_RECORDS& vRecord)
{
    static const char* const acName = "st_BreakRevSurfAroundFaces2BeRemovedAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (st_BreakRevSurfAroundFaceGroup(pzBody, FacesToRemove(pzBody, vRecord)) != 0)
            return ax_Fail(acName, 99, "st_BreakRevSurfAroundFaceGroup");
        return 0;
    });
}

int st_BreakClosedFacesAroundFacesGroup(_AX_BODY* pzBody, const st_ElementIdSet& setFace)
{
    static const char* const acName = "st_BreakClosedFacesAroundFacesGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (setFace.empty())
            return 0;
        // Ids rather than pointers are kept, since dividing one face may change the topology
        // around it and leave later pointers stale.
        std::vector<int32_t> viAround;
        for (AX_ELEMENT* pzFace : steprm::ConnectedFaces(Faces(setFace.begin(), setFace.end())))
            viAround.push_back(steprm::IdOf(pzFace));
        for (int32_t iId : viAround) {
            AX_ELEMENT* pzFace = steprm::FindById(pzBody, AX_TYPE_FACE, iId);
            // A face that is no longer found is passed over, and a failed division only warns, so
            // a return of 0 does not prove that the closed faces were divided.
            if (pzFace != nullptr && sp_DivideFaceIfClosed(20.0, pzFace, nullptr) != 0)
                ax_Warn(acName, 11, "sp_DivideFaceIfClosed");
        }
        return 0;
    });
}

int st_BreakRevSurfAroundFaceGroup(_AX_BODY* pzBody, const st_ElementIdSet& setFace)
{
    static const char* const acName = "st_BreakRevSurfAroundFaceGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (setFace.empty())
            return 0;
        // Several neighbouring faces can lie on the same trimmed surface; the set of ids keeps
        // that surface from being divided once per face.
        std::set<int32_t> setTSurId;
        for (AX_ELEMENT* pzFace : steprm::ConnectedFaces(Faces(setFace.begin(), setFace.end()))) {
            AX_ELEMENT* pzTSur = nullptr;
            // A face without a trimmed surface ends the whole pass, unlike a failed division
            // further down. This loop finishes before the first cut, so the body is still
            // unchanged at that point.
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            setTSurId.insert(steprm::IdOf(pzTSur));
        }
        for (int32_t iId : setTSurId) {
            AX_ELEMENT* pzTSur = steprm::FindById(pzBody, AX_TYPE_TSUR, iId);
            if (pzTSur == nullptr)
                continue;
            // The call clears the pointer it is given after a cut; here that is only the local
            // variable, which the next round sets afresh.
            const int iRc = ax_DivideRevSurf(&pzTSur);
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_DivideRevSurf");
        }
        return 0;
    });
}

// Measures the turn, derives the number of cuts and spreads them evenly over the rotation
// parameter. A full turn gives 6.283 / 2.356 = 2.67, so n = 2 and three parts of about 2.094 each;
// a half turn gives 1.33, so one cut and two parts.
int ax_DivideRevSurf(AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_DivideRevSurf";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzTSur == nullptr || *ppzTSur == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 14, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(*ppzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        // The angle range about the axis of a cylinder, cone, sphere or
        // torus (0 for any other form), analytic data attached first.
        double dRange = 0.0;
        if (st_CheckNbfRotationAngle(adTol, pzSurface, 0, nullptr, &dRange) != 0)
            return ax_Fail(acName, 22, "st_CheckNbfRotationAngle");
        // The added tolerance keeps a surface that turns through just 3 pi / 4 from being cut
        // because of rounding.
        const double dLimit = kRevolvedLimit + adTol[1];
        // Written as a negated comparison so that a range that is not a number also ends here with
        // nothing done.
        if (!(dRange > dLimit))
            return 0;
        const double dCount = dRange / dLimit;
        // A junk range would ask for a huge division.
        if (!(dCount >= 1.0) || dCount > 1e6)
            return ax_Fail(acName, 23, "Internal error");
        // Truncation makes n + 1 greater than the ratio, so an equal share of the range stays
        // below the limit.
        const int n = static_cast<int>(dCount);
        int iRotation = 0;
        if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
            return ax_Fail(acName, 24, "ac_GetNbfRotationParam");
        double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0)
            return ax_Fail(acName, 25, "gm_GetSurfParamRange");
        // A rotation value of 0 selects the u range, any other value the v range; the same choice
        // decides below which of the two break lists is filled.
        const double dLo = iRotation == 0 ? dU0 : dV0;
        const double dHi = iRotation == 0 ? dU1 : dV1;
        std::vector<double> vParam;
        // Only inner values are produced, neither end of the range: from 0 to 6 with n = 2 the
        // breaks are 2 and 4.
        for (int k = 1; k <= n; ++k)
            vParam.push_back(dLo + k * (dHi - dLo) / (n + 1));
        int nOut = 0;
        AX_ELEMENT** apzOut = nullptr;
        const int iRc = iRotation == 0 ? ax_BreakTSur(*ppzTSur, n, vParam.data(), 0, nullptr, &nOut, &apzOut)
                                       : ax_BreakTSur(*ppzTSur, 0, nullptr, n, vParam.data(), &nOut, &apzOut);
        // Freed before the result is tested, so a failed cut does not leak the array. The new
        // surfaces are not handed back; a caller that needs them has to find them in the body.
        ax_free(reinterpret_cast<void**>(&apzOut));
        // On failure the caller's pointer keeps its value; it is cleared only after a successful
        // cut, so that the divided surface is not used through it.
        if (iRc != 0)
            return ax_Fail(acName, 31, "ax_BreakTSur");
        *ppzTSur = nullptr;
        return 0;
    });
}

namespace {

// The attribute type travels by value inside the user data, so the address passed on is that of a
// local variable that lives as long as the call.
int BreakClosedEdgeVisitor(AX_ELEMENT* pzEdge, int64_t lUserData)
{
    const int iType = static_cast<int>(lUserData);
    return st_BreakClosedFacesRelated2Step(pzEdge, &iType);
}

} // namespace

int st_BreakClosedEdgesRelated2StepAllInBody(_AX_BODY* pzBody, int iAttrType)
{
    return ax_DoForAllWithDataByTable(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE,
                                      BreakClosedEdgeVisitor, 0, static_cast<int64_t>(iAttrType));
}

// The curve is tested before the faces are collected, so an open edge costs no topology query. For
// a closed edge, one face with the attribute is enough to cause the split.
int st_BreakClosedFacesRelated2Step(AX_ELEMENT* pzEdge, const int* peType)
{
    static const char* const acName = "st_BreakClosedFacesRelated2Step";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (peType == nullptr)
            AX_RAISE("peType");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int iFlag = 0;
        if (gm_CheckNbcOpnCls(adTol, dTol0, pzCurve, &iFlag) != 0)
            AX_RAISE("gm_CheckNbcOpnCls");
        if (iFlag != 1)
            return 0;
        const Faces vFace = st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetEdgeAllFace(pzEdge, pn, papz);
        });
        for (AX_ELEMENT* pzFace : vFace) {
            const Faces vAttr = st_Collect("ax_GetElmRelatedAttribute", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetElmRelatedAttribute(pzFace, *peType, pn, papz);
            });
            if (vAttr.empty())
                continue;
            double dStart = 0.0, dEnd = 0.0;
            // The split lies halfway along the parameter range, for example at 3 on a curve
            // running from 0 to 6, which need not be half the length.
            if (gm_GetCurveParamRange(pzCurve, &dStart, &dEnd) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            // -1: a piece would be too short; the edge stays whole.
            if (ax_Break1EdgeTo2_2(pzEdge, 0.5 * (dStart + dEnd), dTol0, nullptr, nullptr) > 0)
                AX_RAISE("ax_Break1EdgeTo2_2");
            // The edge has been dealt with, so a second face with the attribute must not try to
            // split it again.
            break;
        }
        return 0;
    });
}
