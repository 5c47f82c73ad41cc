/*
 * Fixes the positions of constrained planes in a body and lets each fixed plane shift its
 * neighbours. The entry function makes trimmed planes and plane items for the sorted S-faces,
 * stores the connected S-faces of every item, and then places the lists one after the other.
 * Within a list, sorting, closest planes, thicknesses and the face map must all be complete before
 * the first position is queried, since the query and the push work on list indexes. Errors take
 * two routes: Must raises and ends the run with 99, Warn clears the error and lets the run go on.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AdjustPlaneLocationByInterferenceInfoAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetConstrainedPlanePos.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetFaceThicknessData.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SortSFace.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreAdditionalPlaneData4DividingFace.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <memory>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_AdjustPlaneLocationByInterferenceInfoAllInBody";

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, ST_FILE, __LINE__); }

// An element array handed out by a kernel reader.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    // Not copyable, because two owners would free the same array.
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        // ax_free takes the address of a void pointer, so the typed member is passed through a
        // local one.
        void* pv = apz;
        ax_free(&pv);
    }
};

// Needs a non-null item, since the type is read without a check.
ST_PLANE_VALIDATION_DATA_SFACE* AsSFaceItem(ST_PLANE_VALIDATION_DATA* p)
{
    return p->GetType() == ST_PVD_TYPE_SFACE ? static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(p) : nullptr;
}


// Items of one axis: their interference boxes and close items, the
// material thickness behind each, then the planes held at a fixed
// position with the pushes they cause.
void st_PlaceAxis(ST_PLANE_ITEMS& vItem, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFlag)
{
    std::stable_sort(vItem.begin(), vItem.end(), st_IsLowerPlane);
    for (ST_PLANE_VALIDATION_DATA* p : vItem)
        if (ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(p))
            if (const int iRc = st_GetSFaceData4InterferenceCheck(q->m_pzSFace, q->m_aad2DBox, nullptr, nullptr)) {
                Warn(iRc, "st_GetSFaceData4InterferenceCheck");
                // The item stays in the list with its flag cleared; removing it would shift the
                // indexes of those behind it.
                q->m_bPrimaryAxis = 0;
            }
    Must(st_StoreClosestPlaneInfo(pzOpt->m_dTolDeviation, false, vItem, false, false, true, false),
         "st_StoreClosestPlaneInfo");

    std::vector<double> vThickness(vItem.size(), pzOpt->m_dTolGap);
    // Leads from a face's index to the position of its item in vItem. It is filled for the whole
    // list before the placing loop, so a query for an early item can also find faces of later
    // ones.
    ST_FACE_ITEM_MAP mFaceItem;
    for (uint64_t i = 0; i < vItem.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(vItem[i]);
        if (q == nullptr)
            continue;
        StArray zFace;
        Must(ax_GetSFaceAllFace(q->m_pzSFace, &zFace.n, &zFace.apz, nullptr), "ax_GetSFaceAllFace");
        for (int k = 0; k < zFace.n; ++k) {
            int32_t nId = 0;
            Must(ax_getidx(zFace.apz[k], &nId), "ax_getidx");
            mFaceItem.emplace(nId, i);
        }
        // This test comes after the face loop, so wall faces are in the map even though their
        // thickness is fixed at 0.
        if (IsSFaceOfWallFaceGroup(q->m_pzSFace)) {
            vThickness[i] = 0.0;
            continue;
        }
        double dThickness = -1.0;
        for (int k = 0; k < zFace.n; ++k)
            dThickness = std::max(dThickness, st_GetFaceThicknessData(zFace.apz[k]));
        if (dThickness > 0.0)
            vThickness[i] = dThickness;
    }

    const int nDigit = pzOpt->m_nTrimmedPlaneOption;
    // Runs in sorted order without sorting again: pushes caused by item i are already in place
    // when later items are queried, and the indexes in the map and in vThickness stay valid.
    for (uint64_t i = 0; i < vItem.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(vItem[i]);
        if (q == nullptr)
            continue;
        bool bFound = false;
        double dPos = 0.0;
        if (const int iRc = st_GetConstrainedPlanePos(vItem, vThickness, i, mFaceItem, bFlag, &bFound, &dPos)) {
            Warn(iRc, "st_GetConstrainedPlanePos");
            // The flag may have been set before the call failed, so it is reset and the plane
            // counts as unconstrained.
            bFound = false;
        }
        if (!bFound)
            continue;
        // Rounded before its first use, so that the S-face, the item and the push all work with
        // the same value.
        dPos = st_RoundValue(nDigit, dPos);
        const int A = q->m_eAxis;
        Must(st_SetSFaceForcedPos(q->m_pzSFace, A, dPos), "st_SetSFaceForcedPos");
        // The old position is kept because the push needs both: a plane at 4.9 held at 5.0 passes
        // dPos 5.0 and dPrev 4.9.
        const double dPrev = q->m_adPnt[A];
        q->m_adPnt[A] = dPos;
        // Must follow the assignment above, or the item would still hold its old position when it
        // stores its data.
        Must(q->StorePlaneData4SBrep(nDigit), "StorePlaneData4SBrep");
        Must(q->MarkFaceAsNoChangeElement(), "MarkFaceAsNoChangeElement");
        Must(MarkConstrainedSFace(q->m_pzSFace), "MarkConstrainedSFace");
        // A failed push is only logged; the plane itself keeps its forced position.
        if (const int iRc = st_AdjustUpperPlanes(vItem, vThickness, i, dPos, dPrev, pzOpt, 0))
            Warn(iRc, "st_AdjustUpperPlanes");
    }
}

} // namespace

int st_AdjustPlaneLocationByInterferenceInfoAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFlag)
{
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        const std::vector<AX_ELEMENT*> vKept = st_GetSortedSFaceOfBody(pzBody);
        st_MakeTrimmedPlanes4SFaces(ST_NAME, vKept, pzApxBody, pzOpt);
        StPlaneItems zItem;
        st_MakePlaneItems4SFaces(ST_NAME, vKept, pzApxBody, pzOpt, zItem.av);
        // Done for all three lists before any plane moves, so connections are gathered from the
        // unshifted planes.
        for (auto& v : zItem.av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                Must(p->StoreConnectedSFace(1), "StoreConnectedSFace");
        for (auto& v : zItem.av)
            st_PlaceAxis(v, pzOpt, bFlag);
        return 0;
    });
}
