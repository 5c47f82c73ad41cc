/*
 * Runs two repairs, each under a guard that turns a raised failure into 99. The first has one item
 * list per axis filled, sorts each list by original extent and hands the items one by one to the
 * repair step. The second samples the edges of the face that its outside point missed, takes the
 * sample nearest to the other point and projects it onto both S-faces through temporary items. The
 * caller's points, parameters and faces are written at the very end, once both projections have
 * passed the in-face test.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACConvexityRepair.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreatePlanesWithoutFillingHole.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSFace.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// How st_IsOutside reads the answer of ax_CheckUvPntIsInFace: 1 alone means outside.
enum : int { ST_UV_INSIDE = -1, ST_UV_ON_BOUNDARY = 0, ST_UV_OUTSIDE = 1 };

// The items of all three axes, deleted on every way out.
struct StItems {
    // One list per axis, filled by st_CreatePlanesWithoutFillingHole. The raw pointers are owned
    // here, so copying is barred: two owners would delete the same items twice.
    std::vector<vuq::ST_PLANE_VALIDATION_DATA*> av[3];
    StItems() = default;
    StItems(const StItems&) = delete;
    StItems& operator=(const StItems&) = delete;
    ~StItems()
    {
        for (auto& v : av)
            for (vuq::ST_PLANE_VALIDATION_DATA* p : v)
                delete p;
    }
};

// Owns an array that a query writes through &n and &apz, and gives it to ax_free when the scope
// ends, also when a failure is raised halfway.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    AX_ELEMENT** begin() const { return apz; }
    // A null array or a count of zero or less gives an empty range, so the loops need no check of
    // their own.
    AX_ELEMENT** end() const { return apz + (apz != nullptr && n > 0 ? n : 0); }
};

using StParams = qfarr::ParamList;

// A point on its face's boundary counts as in the face.
bool st_IsOutside(const double adTol[3], double dInFaceTol, const double adUv[2], AX_ELEMENT* pzFace)
{
    int iResult = ST_UV_OUTSIDE;
    if (ax_CheckUvPntIsInFace(adTol, dInFaceTol, adUv[0], adUv[1], pzFace, &iResult) != 0)
        AX_RAISE("ax_CheckUvPntIsInFace");
    return iResult == ST_UV_OUTSIDE;
}

// The squared distance orders points just as the distance does, so no root is needed.
double st_Dist2(const double a[3], const double b[3])
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
}

// Projects onto the S-face as an item of its own: its faces are the
// original faces, its stored plane data give the axis and the plane box.
int st_ProjectPointOntoSFaceItem(AX_ELEMENT* pzSFace, const double adPnt[3], double adOut[3], double adUv[2],
                                 AX_ELEMENT** ppzFace)
{
    vuq::ST_PLANE_VALIDATION_DATA_SFACE zItem(pzSFace);
    double adPlanePnt[3], adBox[6];
    int iSign = 0;
    if (st_GetSFacePlaneData(pzSFace, adPlanePnt, adBox, &zItem.m_eAxis, &iSign) != 0)
        AX_RAISE("st_GetSFacePlaneData");
    // The six values in a row become two rows of three: adBox[1] goes to [0][1] and adBox[4] to
    // [1][1].
    for (int k = 0; k < 3; ++k)
        zItem.m_aadBndBox[0][k] = adBox[k], zItem.m_aadBndBox[1][k] = adBox[3 + k];
    StArray zFace;
    if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    // The face pointers are copied into the item, because zFace frees its array on return.
    zItem.m_vecOrgFace.assign(zFace.begin(), zFace.end());
    return st_ProjectPointToSFace(&zItem, adPnt, adOut, adUv, ppzFace, nullptr);
}

} // namespace

int st_AdjustConvexityOfCuboidEdgeAllInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                            const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_AdjustConvexityOfCuboidEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        StItems zItems;
        if (st_CreatePlanesWithoutFillingHole(pzBody, pzApxBody, pzOpt, zItems.av) != 0)
            AX_RAISE("st_CreatePlanesWithoutFillingHole");
        for (auto& vItem : zItems.av) {
            // Stable, so that items of one extent keep the order they came in.
            std::stable_sort(vItem.begin(), vItem.end(), st_IsLongerOrgRangeAlongAxis);
            // One set for each axis, handed to the repairs in turn from the longest item to the
            // shortest; the next axis starts with an empty one.
            ST_ELEMENT_ID_SET setHandled;
            for (vuq::ST_PLANE_VALIDATION_DATA* pzItem : vItem)
                if (const int iRc = st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane(pzItem, setHandled, pzOpt))
                    ax_Warn(acName, iRc, "st_RepairPlaneFlippingOriginalConvexityAroundCurrPlane");
        }
        return 0;
    });
}

int st_AdjustProjectedPointOutSideOfFace(AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, double aadPoint[2][3],
                                         double aadUv[2][2], AX_ELEMENT* apzFace[2])
{
    return KXU_GUARD_RC("st_AdjustProjectedPointOutSideOfFace", 99, [&] {
        AX_CHECK(pzSFace0 != nullptr && pzSFace1 != nullptr && aadPoint != nullptr && aadUv != nullptr &&
                 apzFace != nullptr && apzFace[0] != nullptr && apzFace[1] != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The same widened tolerance judges the given points and, further down, the new
        // projections, so both are measured alike.
        const double dInFaceTol = dTol0 * 10.0;
        const bool abOut[2] = {st_IsOutside(adTol, dInFaceTol, aadUv[0], apzFace[0]),
                               st_IsOutside(adTol, dInFaceTol, aadUv[1], apzFace[1])};
        // Both in or both out: there is no single good point to search from, so the pairs stay and
        // the call succeeds.
        if (abOut[0] == abOut[1])
            return 0;
        // k is the point that lies in its face, 1 - k the one outside. On faces parametrised over
        // [0, 1]^2, the pairs (0.5, 0.5) and (0.5, 1.5) give {false, true}, so k is 0 and the
        // edges of apzFace[1] are searched.
        const int k = abOut[0] ? 1 : 0;
        AX_ELEMENT* const pzOutFace = apzFace[1 - k];

        // The boundary point of the outside point's face nearest to the
        // point that is in its face.
        StArray zEdge;
        if (ax_CollectAllEdgeInFace(pzOutFace, &zEdge.n, &zEdge.apz) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        bool bFound = false;
        double adNearest[3] = {0, 0, 0}, dBest = std::numeric_limits<double>::infinity();
        for (AX_ELEMENT* pzEdge : zEdge) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int iOrder = 0;
            if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
                AX_RAISE("ac_GetNbcOrder");
            StParams zParam;
            // The request grows with the curve's order: order 4 passes 8. The point found is
            // therefore the nearest of the samples, not an exact foot point on the curve.
            if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 2 * iOrder, &zParam.n, &zParam.ad) != 0)
                AX_RAISE("gm_SamplePointsOnCurve");
            for (int i = 0; i < zParam.n && zParam.ad != nullptr; ++i) {
                double adP[3];
                if (ax_gtptvc(adTol, 0, zParam.ad[i], pzCurve, adP, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                const double d = st_Dist2(adP, aadPoint[k]);
                // The strict comparison keeps the first sample found when two are equally near.
                if (!bFound || d < dBest) {
                    bFound = true;
                    dBest = d;
                    std::copy(adP, adP + 3, adNearest);
                }
            }
        }
        // A face without edges or samples is no failure; the pairs stay as they are.
        if (!bFound)
            return 0;

        AX_ELEMENT* const apzSFace[2] = {pzSFace0, pzSFace1};
        // Results are gathered in local arrays first, so a failure on the second S-face cannot
        // leave the first pair changed and the second one old.
        double aadNewPoint[2][3], aadNewUv[2][2];
        AX_ELEMENT* apzNewFace[2] = {nullptr, nullptr};
        // A projection that succeeds without naming a face is refused too, since the in-face test
        // below needs that face.
        for (int i = 0; i < 2; ++i)
            if (st_ProjectPointOntoSFaceItem(apzSFace[i], adNearest, aadNewPoint[i], aadNewUv[i], &apzNewFace[i]) != 0 ||
                apzNewFace[i] == nullptr)
                AX_RAISE("st_ProjectPointToSFace");
        // One new point outside its face drops both. The result is still 0, so the return code
        // does not tell whether the pairs were moved.
        for (int i = 0; i < 2; ++i)
            if (st_IsOutside(adTol, dInFaceTol, aadNewUv[i], apzNewFace[i]))
                return 0;
        for (int i = 0; i < 2; ++i) {
            std::copy(aadNewPoint[i], aadNewPoint[i] + 3, aadPoint[i]);
            std::copy(aadNewUv[i], aadNewUv[i] + 2, aadUv[i]);
            apzFace[i] = apzNewFace[i];
        }
        return 0;
    });
}
