/*
 * Builds the trial planes in two passes over the S-brep of pzBody, first its S-faces and then its
 * S-edges, and appends each finished item to the list of the axis it is normal to. An item belongs
 * to a unique_ptr until it enters a list, so one that is skipped on the way is destroyed. Steps
 * that concern a single item are logged and passed over, while a raise or a failed check ends the
 * whole run. A last pass over the lists lets the items store their connected S-faces, which is why
 * it waits for both passes.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreatePlanesWithoutFillingHole.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateValidationPlaneData4SEdge.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SortSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <memory>

using vuq::ST_PLANE_VALIDATION_DATA;

namespace {

const char* const ST_NAME = "st_CreatePlanesWithoutFillingHole";

// Records a failed call in the error log and returns normally, so the caller decides whether to
// skip the item or carry on. A return code of 0 leaves no entry.
void Logged(int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_ErrorClear(ST_NAME, iRc, acCallee, __FILE__, __LINE__);
}

} // namespace

// The lists are appended to and not emptied here, so items already in them on entry stay and take
// part in the last pass as well.
int st_CreatePlanesWithoutFillingHole(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      std::vector<ST_PLANE_VALIDATION_DATA*> avItem[3])
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        AX_CHECK(pzOpt != nullptr && avItem != nullptr);
        // The approximated body is cleared: it must never be the original.
        AX_CHECK(pzApxBody != nullptr && pzApxBody != pzBody);
        Logged(st_ClearAllEntitiesInBody(pzApxBody), "st_ClearAllEntitiesInBody");
        Logged(st_ClearStoredEntityIdInSBrepAll(pzBody), "st_ClearStoredEntityIdInSBrepAll");

        qfarr::ElementList zSFace;
        if (ax_GetBodyAllSFace(pzBody, &zSFace.n, zSFace.a.Out()) != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        std::vector<AX_ELEMENT*> vSFace(zSFace.a.Get(), zSFace.a.Get() + zSFace.Count());
        // The sort writes into a separate array as long as its input and reports how many entries
        // it filled. The swap happens only when it succeeds; after a failure vSFace keeps the
        // order in which the body listed the S-faces, and the failure is not logged.
        std::vector<AX_ELEMENT*> vSorted(vSFace.size(), nullptr);
        int nSorted = 0;
        if (st_SortSFaceByBoundaryLength(reinterpret_cast<_AX_BODY*>(pzBody), static_cast<int>(vSFace.size()),
                                         vSFace.data(), &nSorted, vSorted.data()) == 0) {
            vSorted.resize(static_cast<size_t>(nSorted));
            vSFace.swap(vSorted);
        }
        const int nDigit = pzOpt->m_nTrimmedPlaneOption;
        for (AX_ELEMENT* pzSFace : vSFace) {
            // Owns the item until release() below; each continue in this loop frees it.
            auto pzItem = std::make_unique<vuq::ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
            int iRc = pzItem->UpdateSFacePlaneRangeByConnectingSFacePlane(pzOpt);
            if (iRc != 0) {
                Logged(iRc, "st_UpdateSFacePlaneRangeByConnectingSFacePlane");
                continue;
            }
            // Minimum corner in entries 0 to 2, maximum corner in 3 to 5. The merges below rely on
            // this layout.
            double adPlaneBox[6];
            if (st_GetSFacePlaneData(pzSFace, pzItem->m_adPnt, adPlaneBox, &pzItem->m_eAxis, &pzItem->m_iSign) != 0)
                AX_RAISE("st_GetSFacePlaneData");
            pzItem->m_eNeighborAxis = pzItem->m_eAxis;
            if (st_GetSFaceOriginalPlaneData(pzSFace, pzItem->m_adOrgPnt, nullptr, nullptr, pzItem->m_adOrgNormal,
                                             nullptr) != 0)
                AX_RAISE("st_GetSFaceOriginalPlaneData");
            AX_ELEMENT* pzFace = nullptr;
            iRc = pzItem->MakeTrimmedPlane(pzApxBody, pzOpt->m_dTolDeviation, nDigit, false, &pzFace);
            if (iRc != 0) {
                Logged(iRc, "MakeTrimmedPlane");
                continue;
            }
            pzItem->m_pzFace = pzFace;
            double adFaceBox[6];
            // The box is widened to take in the trimmed face and never shrinks: a plane box from 0
            // to 3 in x and a face box from -0.5 to 2 give -0.5 to 3. Without a face, or when its
            // box cannot be computed, the plane box is used as it is.
            if (pzFace != nullptr && Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adFaceBox) == 0)
                for (int c = 0; c < 3; ++c) {
                    adPlaneBox[c] = std::min(adPlaneBox[c], adFaceBox[c]);
                    adPlaneBox[3 + c] = std::max(adPlaneBox[3 + c], adFaceBox[3 + c]);
                }
            for (int c = 0; c < 3; ++c) {
                pzItem->m_aadBndBox[0][c] = adPlaneBox[c];
                pzItem->m_aadBndBox[1][c] = adPlaneBox[3 + c];
            }
            iRc = pzItem->StoreOriginalFace();
            if (iRc != 0) {
                Logged(iRc, "st_StoreOriginalSurface");
                continue;
            }
            // The original box is merged in only after StoreOriginalFace has succeeded, and again
            // the result can only grow.
            for (int c = 0; c < 3; ++c) {
                pzItem->m_aadBndBox[0][c] = std::min(pzItem->m_aadBndBox[0][c], pzItem->m_aadOrgBndBox[0][c]);
                pzItem->m_aadBndBox[1][c] = std::max(pzItem->m_aadBndBox[1][c], pzItem->m_aadOrgBndBox[1][c]);
            }
            // Called once m_aadBndBox has its final extent; a later change to that box would have
            // to come before this call.
            pzItem->Get2DBox();
            // The axis indexes avItem, so it must be 0, 1 or 2. For an S-face another value ends
            // the run, whereas the S-edge pass below just drops such an item.
            AX_CHECK(pzItem->m_eAxis >= 0 && pzItem->m_eAxis < 3);
            avItem[pzItem->m_eAxis].push_back(pzItem.release());
        }

        qfarr::ElementList zSEdge;
        if (ax_GetBodyAllSEdge(pzBody, &zSEdge.n, zSEdge.a.Out()) != 0)
            AX_RAISE("ax_GetBodyAllSEdge");
        for (int i = 0; i < zSEdge.Count(); ++i) {
            ST_PLANE_VALIDATION_DATA* pzRaw = nullptr;
            const int iRc = st_CreateValidationPlaneData4SEdge(pzBody, pzApxBody, pzOpt, zSEdge.a[i], &pzRaw);
            // Takes the raw pointer before the return code is looked at, so an item handed back
            // together with a failure is freed too.
            std::unique_ptr<ST_PLANE_VALIDATION_DATA> pzItem(pzRaw);
            if (iRc != 0) {
                Logged(iRc, "st_CreateValidationPlaneData4SEdge");
                continue;
            }
            // Success with a null item means that this S-edge gets no plane; nothing is logged for
            // it.
            if (pzItem != nullptr && pzItem->m_eAxis >= 0 && pzItem->m_eAxis < 3)
                avItem[pzItem->m_eAxis].push_back(pzItem.release());
        }
        // A failure here is logged and the item stays in its list.
        for (int a = 0; a < 3; ++a)
            for (ST_PLANE_VALIDATION_DATA* p : avItem[a])
                Logged(p->StoreConnectedSFace(1), "StoreConnectedSFace");
        return 0;
    });
}
