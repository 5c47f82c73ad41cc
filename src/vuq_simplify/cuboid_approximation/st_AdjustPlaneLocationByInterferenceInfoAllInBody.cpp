/*
 * Moves the planes of a body's S-faces to constrained positions, one axis at a time. The entry
 * function reads and sorts the S-faces, stores trimmed-plane data for them, then wraps them as
 * items filed by axis. st_PlaceAxis sorts one axis and gathers interference boxes, closest planes
 * and thicknesses before it moves a plane, since later steps refer to items by their sorted index.
 * Failures take two routes: Must raises and ends the run, while Warn logs and lets the work go on,
 * mostly at the cost of one item or step. The items belong to StItemVectors for the whole run.
 */
#include "vuq_simplify/cuboid_approximation/st_AdjustPlaneLocationByInterferenceInfoAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/st_ComparePlanePos.h"
#include "vuq_simplify/cuboid_approximation/st_GetConstrainedPlanePos.h"
#include "vuq_simplify/cuboid_approximation/st_GetFaceThicknessData.h"
#include "vuq_simplify/cuboid_approximation/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_approximation/st_SortSFace.h"
#include "vuq_simplify/cuboid_approximation/st_StoreAdditionalPlaneData4DividingFace.h"
#include "vuq_simplify/cuboid_approximation/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_utilities/IsSFaceOfWallFaceGroup.h"
#include "vuq_simplify/cuboid_utilities/MarkConstrainedSFace.h"
#include "vuq_simplify/cuboid_utilities/st_CalculateFaceSurfaceMinMaxBoxByLoop.h"
#include "vuq_simplify/cuboid_utilities/st_GetSFaceData4InterferenceCheck.h"
#include "vuq_simplify/cuboid_utilities/st_GetSFaceOriginalPlaneData.h"
#include "vuq_simplify/cuboid_utilities/st_GetSFacePlaneData.h"
#include "vuq_simplify/cuboid_utilities/st_MakeTrimmedPlane4SFace.h"
#include "vuq_simplify/cuboid_utilities/st_Round3DCod.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <memory>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_AdjustPlaneLocationByInterferenceInfoAllInBody";

// For steps the run can't do without: a nonzero code raises, so the lines after a Must call can
// rely on its outputs.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// For steps whose failure is tolerable: the code is recorded and control returns, so the caller
// must itself skip the item or fall back.
void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, ST_FILE, __LINE__); }

// An element array handed out by a kernel reader.
struct StArray {
    // Both members are filled as output arguments of a reader. Only the array is released at scope
    // end, not the elements it points to.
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
};

// The owned items of the three axes, deleted on every way out.
struct StItemVectors {
    // Indexed by axis 0 to 2. Items are deleted through the base pointer, so the item types rely
    // on the base having a virtual destructor.
    ST_PLANE_ITEMS av[3];
    StItemVectors() = default;
    StItemVectors(const StItemVectors&) = delete;
    StItemVectors& operator=(const StItemVectors&) = delete;
    ~StItemVectors()
    {
        for (auto& v : av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                delete p;
    }
};

// The type tag guards the static_cast. Other item kinds give null, and the loops in st_PlaceAxis
// pass over them.
ST_PLANE_VALIDATION_DATA_SFACE* AsSFaceItem(ST_PLANE_VALIDATION_DATA* p)
{
    return p->GetType() == ST_PVD_TYPE_SFACE ? static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(p) : nullptr;
}

// One kept S-face as an item, null when a logged step dropped it.
std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> st_MakeItem(AX_ELEMENT* pzSFace, _AX_BODY* pzApxBody,
                                                            const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    // The unique_ptr owns the item until the return, so both an early null return and a raise
    // delete it.
    auto p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
    if (const int iRc = p->UpdateSFacePlaneRangeByConnectingSFacePlane(pzOpt)) {
        Warn(iRc, "st_UpdateSFacePlaneRangeByConnectingSFacePlane");
        return nullptr;
    }
    // The axis starts at -1 so that the check below catches a call that succeeds without setting
    // one. The axis later picks both the item's vector and the component of m_adPnt that gets
    // moved.
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int eAxis = -1, iSign = 0;
    Must(st_GetSFacePlaneData(pzSFace, p->m_adPnt, adBox, &eAxis, &iSign), "st_GetSFacePlaneData");
    AX_CHECK(eAxis >= 0 && eAxis <= 2);
    p->m_eAxis = eAxis;
    p->m_iSign = iSign;
    Must(st_GetSFaceOriginalPlaneData(pzSFace, p->m_adOrgPnt, nullptr, nullptr, p->m_adOrgNormal, nullptr),
         "st_GetSFaceOriginalPlaneData");
    // This fills m_pzFace, which the loop box below is computed from, so it has to come first.
    if (const int iRc =
            p->MakeTrimmedPlane(pzApxBody, pzOpt->m_dTolDeviation, pzOpt->m_nTrimmedPlaneOption, false, &p->m_pzFace)) {
        Warn(iRc, "MakeTrimmedPlane");
        return nullptr;
    }
    // The box from the face's loops is preferred; if that call fails, the box from
    // st_GetSFacePlaneData stands in. The six numbers are split into two rows: {0, 1, 2, 10, 11,
    // 12} becomes {0, 1, 2} and {10, 11, 12}.
    double adLoopBox[6] = {0, 0, 0, 0, 0, 0};
    const double* adUse = st_CalculateFaceSurfaceMinMaxBoxByLoop(p->m_pzFace, adLoopBox) == 0 ? adLoopBox : adBox;
    for (int k = 0; k < 3; ++k) {
        p->m_aadBndBox[0][k] = adUse[k];
        p->m_aadBndBox[1][k] = adUse[3 + k];
    }
    if (const int iRc = p->StoreOriginalFace()) {
        Warn(iRc, "st_StoreOriginalSurface");
        return nullptr;
    }
    return p;
}

// Items of one axis: their interference boxes and close items, the
// material thickness behind each, then the planes held at a fixed
// position with the pushes they cause.
void st_PlaceAxis(ST_PLANE_ITEMS& vItem, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFlag)
{
    // Sorting comes first because vThickness and mFaceItem address items by their place in vItem;
    // reordering after they are filled would pair planes with the wrong data. Being stable, the
    // sort keeps items that compare equal in their order of arrival.
    std::stable_sort(vItem.begin(), vItem.end(), st_ComparePlanePos);
    for (ST_PLANE_VALIDATION_DATA* p : vItem)
        if (ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(p))
            if (const int iRc = st_GetSFaceData4InterferenceCheck(q->m_pzSFace, q->m_aad2DBox, nullptr, nullptr)) {
                Warn(iRc, "st_GetSFaceData4InterferenceCheck");
                // The item stays in the vector after a failed box, with this flag cleared.
                q->m_bPrimaryAxis = 0;
            }
    Must(st_StoreClosestPlaneInfo(pzOpt->m_dTolDeviation, false, vItem, false, false, true, false),
         "st_StoreClosestPlaneInfo");

    // The gap tolerance is the default thickness, kept where no face reports a positive value.
    std::vector<double> vThickness(vItem.size(), pzOpt->m_dTolGap);
    ST_FACE_ITEM_MAP mFaceItem;
    for (uint64_t i = 0; i < vItem.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(vItem[i]);
        if (q == nullptr)
            continue;
        // Declared inside the loop so that the array is freed on each pass, the continue for wall
        // faces included.
        StArray zFace;
        Must(ax_GetSFaceAllFace(q->m_pzSFace, &zFace.n, &zFace.apz, nullptr), "ax_GetSFaceAllFace");
        for (int k = 0; k < zFace.n; ++k) {
            int32_t nId = 0;
            Must(ax_getidx(zFace.apz[k], &nId), "ax_getidx");
            // Faces are entered before the wall test, so those of a wall S-face can be looked up
            // too.
            mFaceItem.emplace(nId, i);
        }
        if (IsSFaceOfWallFaceGroup(q->m_pzSFace)) {
            vThickness[i] = 0.0;
            continue;
        }
        // The largest thickness among the faces wins. Starting from -1, readings of -1, 2 and 3
        // give 3, while an S-face with no faces, or with no positive reading, keeps the default.
        double dThickness = -1.0;
        for (int k = 0; k < zFace.n; ++k)
            dThickness = std::max(dThickness, st_GetFaceThicknessData(zFace.apz[k]));
        if (dThickness > 0.0)
            vThickness[i] = dThickness;
    }

    // The same option value goes to MakeTrimmedPlane when the item is made and serves here as the
    // digit argument for rounding.
    const int nDigit = pzOpt->m_nTrimmedPlaneOption;
    // A second pass is needed because the search for one item's position is handed the thicknesses
    // and face map of the whole axis.
    for (uint64_t i = 0; i < vItem.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(vItem[i]);
        if (q == nullptr)
            continue;
        bool bFound = false;
        double dPos = 0.0;
        if (const int iRc = st_GetConstrainedPlanePos(vItem, vThickness, i, mFaceItem, bFlag, &bFound, &dPos)) {
            Warn(iRc, "st_GetConstrainedPlanePos");
            // A failed search counts as no constraint, whatever it wrote to bFound, and the plane
            // is left where it is.
            bFound = false;
        }
        if (!bFound)
            continue;
        // Rounding comes before the value is used, so the forced position, the item's point and
        // the push on other planes share one number.
        dPos = st_RoundValue(nDigit, dPos);
        const int A = q->m_eAxis;
        Must(st_SetSFaceForcedPos(q->m_pzSFace, A, dPos), "st_SetSFaceForcedPos");
        // The old coordinate must be read before it is overwritten, as st_AdjustUpperPlanes takes
        // both: a plane going from 10 to 12 passes 12 as dPos and 10 as dPrev.
        const double dPrev = q->m_adPnt[A];
        q->m_adPnt[A] = dPos;
        Must(q->StorePlaneData4SBrep(nDigit), "StorePlaneData4SBrep");
        Must(q->MarkFaceAsNoChangeElement(), "MarkFaceAsNoChangeElement");
        Must(MarkConstrainedSFace(q->m_pzSFace), "MarkConstrainedSFace");
        // A failed push is only logged, and the plane keeps its new position. Later passes of this
        // loop work on the same items and so see the moved point.
        if (const int iRc = st_AdjustUpperPlanes(vItem, vThickness, i, dPos, dPrev, pzOpt, 0))
            Warn(iRc, "st_AdjustUpperPlanes");
    }
}

} // namespace

int st_AdjustPlaneLocationByInterferenceInfoAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFlag)
{
    // The guard is given 99 as its failure code. A raise inside unwinds the lambda, which frees
    // the S-face array and deletes the items.
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        StArray zSFace;
        Must(ax_GetBodyAllSFace(reinterpret_cast<AX_ELEMENT*>(pzBody), &zSFace.n, &zSFace.apz), "ax_GetBodyAllSFace");
        AX_CHECK(zSFace.n >= 0 && (zSFace.n == 0 || zSFace.apz != nullptr));
        // The kept count is known only after the sort, so room is made for the full input and then
        // cut: 8 read and 5 kept leaves 5 entries.
        std::vector<AX_ELEMENT*> vKept(static_cast<size_t>(zSFace.n), nullptr);
        int nKept = 0;
        Must(st_SortSFace(pzBody, zSFace.n, zSFace.apz, &nKept, vKept.data()), "st_SortSFace");
        AX_CHECK(nKept >= 0 && nKept <= zSFace.n);
        vKept.resize(static_cast<size_t>(nKept));

        // One map serves the whole loop, so its entries carry over from one S-face to the next.
        ST_SFACE_EXCLUSION_MAP mReported;
        for (AX_ELEMENT* pzSFace : vKept) {
            if (const int iRc = st_MakeTrimmedPlane4SFace(pzSFace, pzApxBody, pzOpt->m_dTolDeviation,
                                                          pzOpt->m_nTrimmedPlaneOption, false, &mReported, nullptr,
                                                          nullptr)) {
                Warn(iRc, "Util::MakeTrimmedPlane4SFace");
                // Only the additional plane data is skipped here. The S-face stays in vKept, and
                // st_MakeItem still tries it below.
                continue;
            }
            if (const int iRc = st_StoreAdditionalPlaneData4DividingFace(pzSFace, pzApxBody))
                Warn(iRc, "st_StoreAdditionalPlaneData4DividingFace");
        }

        StItemVectors zItem;
        for (AX_ELEMENT* pzSFace : vKept) {
            std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> p = st_MakeItem(pzSFace, pzApxBody, pzOpt);
            if (p == nullptr)
                continue;
            ST_PLANE_ITEMS& v = zItem.av[p->m_eAxis];
            // push_back can throw, so the unique_ptr lets go only once the vector holds the
            // pointer.
            v.push_back(p.get());
            p.release();
        }
        // Runs after the three vectors are filled and before any plane is moved; a failure here
        // ends the run.
        for (auto& v : zItem.av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                Must(p->StoreConnectedSFace(1), "StoreConnectedSFace");
        // Each call gets a single axis, so planes are compared and pushed only among items of the
        // same axis.
        for (auto& v : zItem.av)
            st_PlaceAxis(v, pzOpt, bFlag);
        return 0;
    });
}
