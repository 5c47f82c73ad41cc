/*
 * Slides apart the S-faces of an approximated body that touch or cross, one main axis at a time,
 * and then fits the plane surfaces to the result. Each axis pass builds the S-brep and its plane
 * data, makes one record for each S-face on that axis, sorts the records by position and collects
 * the pairs that meet before it slides the first one. From the sort on, a record is known by its
 * index in the sorted vector, so that order must hold until the pass ends. A failure sent through
 * Must ends the whole run with 99, while one sent through Warn costs a single record, pair or
 * surface.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AvoidSelfIntersectionInApxBody.h"

#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingAroundPlanesRough.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACPlaneRelocation.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_AvoidSelfIntersectionInApxBody";

enum : int { ST_KIND_FACE = 6 };

// Throws on a non-zero code with the callee's name; the guard in the entry function turns that
// into its return value of 99.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Logs the failed call and lets the pass go on. It fits only where skipping one item leaves the
// rest usable.
void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, ST_FILE, __LINE__); }

// The records of one pass, deleted on every way out.
struct StPassItems {
    std::vector<ST_PLANE_VALIDATION_DATA*> v;
    StPassItems() = default;
    StPassItems(const StPassItems&) = delete;
    StPassItems& operator=(const StPassItems&) = delete;
    ~StPassItems()
    {
        for (ST_PLANE_VALIDATION_DATA* p : v)
            delete p;
    }
};

// The record of an S-face whose plane lies on the axis; null when it is
// dropped.
std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> st_MakeRecord(AX_ELEMENT* pzSFace, int eAxis,
                                                             const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    auto p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
    // A failure here drops the S-face from the pass. The same update after the sort only logs,
    // because the record is then already part of the list.
    if (const int iRc = p->UpdateSFacePlaneRangeByConnectingSFacePlane(pzOpt)) {
        Warn(iRc, "st_UpdateSFacePlaneRangeByConnectingSFacePlane");
        return nullptr;
    }
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int eOwn = -1, iSign = 0;
    Must(st_GetSFacePlaneData(pzSFace, p->m_adPnt, adBox, &eOwn, &iSign), "st_GetSFacePlaneData");
    // The axis is known only once the plane data has been read, so S-faces of the other axes are
    // turned away here. Each of them gets its record in the pass of its own axis.
    if (eOwn != eAxis)
        return nullptr;
    p->m_eAxis = eOwn;
    p->m_iSign = iSign;
    Must(st_GetSFaceOriginalPlaneData(pzSFace, p->m_adOrgPnt, nullptr, nullptr, p->m_adOrgNormal, nullptr),
         "st_GetSFaceOriginalPlaneData");
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* aeDir = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir);
    void* pvDir = aeDir;
    // The directions are not needed. They are freed, and the face array is taken over, before the
    // return code is tested, so a throw from Must cannot leak either array.
    ax_free(&pvDir);
    const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
    Must(iRc, "ax_GetSFaceAllFace");
    const double* adUse = adBox;
    double adLoopBox[6] = {0, 0, 0, 0, 0, 0};
    // A single face is measured by its loop, and that box replaces the one of the S-face. With
    // several faces the S-face box stays and m_pzFace is not set here.
    if (vFace.size() == 1) {
        if (const int iBox = Util::CalculateFaceSurfaceMinMaxBoxByLoop(vFace[0], adLoopBox)) {
            Warn(iBox, "st_CalculateFaceSurfaceMinMaxBoxByLoop");
            return nullptr;
        }
        adUse = adLoopBox;
        p->m_pzFace = vFace[0];
    }
    // The flat box holds three lower values and then three upper ones: 0, 0, 0, 2, 4, 1 becomes
    // row 0 = (0, 0, 0) and row 1 = (2, 4, 1).
    for (int k = 0; k < 3; ++k) {
        p->m_aadBndBox[0][k] = adUse[k];
        p->m_aadBndBox[1][k] = adUse[3 + k];
    }
    if (const int iStore = p->StoreOriginalFace()) {
        Warn(iStore, "st_StoreOriginalSurface");
        return nullptr;
    }
    // This comes after the axis and the bound box are filled in, since the 2D box is taken from
    // them.
    p->Get2DBox();
    return p;
}

void st_AvoidInAxis(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                    const ST_FILLET_RELATION_MAP* pzFilletMap, int eAxis)
{
    // The S-brep and the plane data are set up again in each pass, so that an axis starts from
    // what the slides of the axes before it left behind.
    Must(st_CreateSBrepOfBrepTopology(pzBody), "st_CreateSBrepOfBrepTopology");
    int32_t nMaxFace = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");
    Must(st_SetPlaneData4SFaceAllInBody(pzBody, pzOpt, false, pzFilletMap, nMaxFace, true),
         "st_SetPlaneData4SFaceAllInBody");
    const std::vector<AX_ELEMENT*> vSFace = st_Collect("ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_GetBodyAllSFace(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
    });
    StPassItems zItem;
    for (AX_ELEMENT* pzSFace : vSFace) {
        std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> p = st_MakeRecord(pzSFace, eAxis, pzOpt);
        if (p == nullptr)
            continue;
        // The pointer is stored before the unique_ptr lets go, so a push_back that throws still
        // leaves the record with an owner.
        zItem.v.push_back(p.get());
        p.release();
    }
    std::vector<ST_PLANE_VALIDATION_DATA*>& v = zItem.v;
    for (ST_PLANE_VALIDATION_DATA* p : v)
        Must(p->StoreConnectedSFace(1), "StoreConnectedSFace");
    // The closest-plane sets and the pairs below hold indexes into this vector, so the sort must
    // come before them and must not be repeated later in the pass. Being stable, it keeps records
    // at equal positions in S-face order.
    std::stable_sort(v.begin(), v.end(), st_IsLowerPlane);
    for (ST_PLANE_VALIDATION_DATA* p : v)
        if (const int iRc = p->UpdateSFacePlaneRangeByConnectingSFacePlane(pzOpt))
            Warn(iRc, "st_UpdateSFacePlaneRangeByConnectingSFacePlane");
    // Half the deviation tolerance is passed: a tolerance of 0.1 gives 0.05.
    Must(st_StoreClosestPlaneInfo(0.5 * pzOpt->m_dTolDeviation, true, v, false, true, false, false),
         "st_StoreClosestPlaneInfo");

    // Touching pairs are tried before crossing ones, each in found order.
    std::vector<std::pair<size_t, size_t>> vTouching, vCrossing;
    // One buffer serves all the pair tests and is emptied before each. Its contents are not read
    // here; only the return value and bTouching count.
    std::vector<std::pair<int32_t, int32_t>> vScratch;
    for (size_t i = 0; i < v.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* pzA = static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(v[i]);
        const bool bWall = IsSFaceOfWallFacePlaneGroup(pzA->m_pzSFace);
        const std::set<uint64_t> setClose = pzA->m_setClosestPlane;
        for (uint64_t j : setClose) {
            // A pair that both records list is taken once, from its lower index: if 2 and 5 name
            // each other, (2, 5) is tested and (5, 2) is skipped.
            if (j < i)
                continue;
            AX_CHECK(j < v.size());
            ST_PLANE_VALIDATION_DATA_SFACE* pzB = static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(v[j]);
            // A wall S-face is paired only with another wall S-face, and a non-wall one only with
            // another non-wall one.
            if (IsSFaceOfWallFacePlaneGroup(pzB->m_pzSFace) != bWall)
                continue;
            bool bTouching = false;
            vScratch.clear();
            if (!st_IsIntersectingAroundPlanesRough(pzA, pzB, eAxis, vScratch, &bTouching))
                continue;
            (bTouching ? vTouching : vCrossing).emplace_back(i, static_cast<size_t>(j));
        }
    }
    // The slides start only when all pairs are known, so the choice of pairs rests on the
    // positions before any slide. A slide that fails is logged and the next pair is still tried.
    for (const auto* pv : {&vTouching, &vCrossing})
        for (const std::pair<size_t, size_t>& z : *pv)
            if (const int iRc = st_Try2SlideTouchingPlanePos(pzBody, pzOpt, v, z.first, z.second))
                Warn(iRc, "st_Try2SlideTouchingPlanePos");
}

} // namespace

int st_AvoidSelfIntersectionInApxBody(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      const ST_FILLET_RELATION_MAP* pzFilletMap)
{
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzApxBody != nullptr && pzOpt != nullptr);
        AX_ELEMENT* pzBodyElem = reinterpret_cast<AX_ELEMENT*>(pzApxBody);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        // The surface types are checked before the first pass, so a failure here returns 99 with
        // no plane moved.
        Must(ax_CheckSrfTypeInBody(pzBodyElem, 0, 1), "ax_CheckSrfTypeInBody");
        for (int eAxis = 0; eAxis < 3; ++eAxis)
            st_AvoidInAxis(pzApxBody, pzOpt, pzFilletMap, eAxis);
        const int iMinimal = ax_GetFlagToModifyPlaneSizeMinimally(ax_GetModel());
        // A surface that cannot be fitted is logged and left, and the function still returns 0.
        for (AX_ELEMENT* pzTSur : st_List(pzBodyElem, AX_LIST_BODY_TSUR, "ax_GetAllElement"))
            if (const int iRc = ax_ModifyPlaneSizeOfTSur(adTol, pzTSur, 0, 0, iMinimal))
                Warn(iRc, "ax_ModifyPlaneSizeOfTSur");
        return 0;
    });
}
