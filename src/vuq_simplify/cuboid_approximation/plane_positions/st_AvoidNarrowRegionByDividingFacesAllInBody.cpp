/*
 * Divides faces of a body where two planes of the same axis overlap, then rebuilds the body's
 * S-brep. Plane items are made for the sorted S-faces; pairing stores dividing data in both items
 * of a pair, spreading copies positions between close items, and only then are the S-faces
 * divided. Pairing and spreading communicate through the items: the closest-plane sets hold
 * indexes into the sorted list, and the dividing positions collect in m_asetDivParam. The
 * approximated body serves as working space and is cleared before the rebuild. Must raises and
 * ends the run with 99, while Warn clears the error and continues.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AvoidNarrowRegionByDividingFacesAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsIntersectingInAllAxis.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSelfIntersectingAround2Planes.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MarkNonFilletFace2BeNonFilletAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByPlanes.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_AvoidNarrowRegionByDividingFacesAllInBody";

// Element kinds of the largest-index query.
enum : int { ST_KIND_EDGE = 2, ST_KIND_FACE = 6 };

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, ST_FILE, __LINE__); }

ST_PLANE_VALIDATION_DATA_SFACE* AsSFaceItem(ST_PLANE_VALIDATION_DATA* p)
{
    return p != nullptr && p->GetType() == ST_PVD_TYPE_SFACE ? static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(p)
                                                             : nullptr;
}

// Turns an index from a closest-plane set into its item; an index outside the list or an empty
// slot raises instead of being read.
ST_PLANE_VALIDATION_DATA* At(const ST_PLANE_ITEMS& v, uint64_t i)
{
    AX_CHECK(i < v.size() && v[i] != nullptr);
    return v[i];
}

// Facing, overlapping pairs of one axis store where each is to be divided.
void st_PairAxis(ST_PLANE_ITEMS& v, const double adTol[3], _AX_BODY* pzApxBody,
                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, double dMarginFactor, bool bStrict)
{
    std::stable_sort(v.begin(), v.end(), st_IsLowerPlane);
    for (ST_PLANE_VALIDATION_DATA* p : v)
        if (ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(p))
            if (const int iRc = st_GetSFaceData4InterferenceCheck(q->m_pzSFace, q->m_aad2DBox, nullptr, nullptr)) {
                Warn(iRc, "st_GetSFaceData4InterferenceCheck");
                // Without a valid 2D box the item cannot be compared, and the cleared flag makes
                // the pair loop pass over it on either side.
                q->m_bPrimaryAxis = 0;
            }
    // True only when the run is neither strict nor for sheet metal.
    const bool bFlag = pzOpt->m_bSheetMetal ? false : !bStrict;
    Must(st_StoreClosestPlaneInfo(pzOpt->m_dTolDeviation, bFlag, v, false, false, false, false),
         "st_StoreClosestPlaneInfo");
    const double dMargin0 = dMarginFactor * pzOpt->m_dTolGap;
    for (uint64_t i = 0; i < v.size(); ++i) {
        ST_PLANE_VALIDATION_DATA_SFACE* A = AsSFaceItem(v[i]);
        if (A == nullptr || !A->m_bPrimaryAxis)
            continue;
        // Iterates over a copy, so calls that work on A cannot disturb the loop.
        const std::set<uint64_t> setClose = A->m_setClosestPlane;
        for (uint64_t j : setClose) {
            // A pair is handled from its lower index: item 2 with close items 1 and 5 takes only 5
            // here, as 1 and 2 were met at i = 1.
            if (j < i)
                continue;
            ST_PLANE_VALIDATION_DATA_SFACE* B = AsSFaceItem(At(v, j));
            if (B == nullptr || !B->m_bPrimaryAxis)
                continue;
            if (!st_IsIntersectingInAllAxis(adTol, A, B))
                continue;
            // A margin wider than a plane is halved to that plane's extent,
            // so that small planes still pair.
            double m = dMargin0;
            for (const double* ad : {A->m_aad2DBox, B->m_aad2DBox})
                for (int k = 0; k < 2; ++k) {
                    const double dExtent = ad[2 + k] - ad[k];
                    // Shrinks step by step: a margin of 1.0 against extents 4, 0.6, 3 and 0.2
                    // becomes 0.3 and then 0.1. Afterwards m exceeds none of the four extents, so
                    // a small plane is not ruled out by its size alone.
                    if (m > dExtent)
                        m = dExtent / 2.0;
                }
            double adOverlap[4] = {0, 0, 0, 0};
            // Any non-zero code drops the pair, be it an overlap narrower than m or an error. An
            // overlap exactly as wide as m is accepted.
            if (st_hxBoxInt2(m, A->m_aad2DBox, B->m_aad2DBox, adOverlap) != 0)
                continue;
            // Outside strict and sheet-metal runs this test is skipped, and the overlap alone
            // decides.
            if ((bStrict || pzOpt->m_bSheetMetal) &&
                !st_IsSelfIntersectingAround2Planes(pzApxBody, pzOpt, A, B, pzOpt->m_bSheetMetal != 0))
                continue;
            // Both items receive the same overlap box, each with the other as partner. The margin
            // passed on is the full dMargin0, not the m shrunk for the overlap test.
            Must(A->StoreDividingPlaneData(dMargin0, *B, adOverlap), "StoreDividingPlaneData");
            Must(B->StoreDividingPlaneData(dMargin0, *A, adOverlap), "StoreDividingPlaneData");
        }
    }
}

// Each S-face item takes over the dividing positions of its close items
// that fall well inside its own box.
void st_SpreadDividingPositions(ST_PLANE_ITEMS& v, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, double dMarginFactor)
{
    // The indexes in m_setClosestPlane date from the order used in pairing. With unchanged
    // positions a stable sort by the same rule leaves that order as it is.
    std::stable_sort(v.begin(), v.end(), st_IsLowerPlane);
    const double g = dMarginFactor * pzOpt->m_dTolGap;
    for (ST_PLANE_VALIDATION_DATA* p : v) {
        ST_PLANE_VALIDATION_DATA_SFACE* A = AsSFaceItem(p);
        if (A == nullptr)
            continue;
        // Positions are added to A in place, so a later item that has A among its close items also
        // sees those A has just taken over.
        for (uint64_t j : A->m_setClosestPlane) {
            ST_PLANE_VALIDATION_DATA_SFACE* B = AsSFaceItem(At(v, j));
            if (B == nullptr || !B->m_bPrimaryAxis)
                continue;
            // The box itself is not used; the call only decides whether B is considered, and a
            // failure skips it.
            double adScratch[4] = {0, 0, 0, 0};
            if (const int iRc = st_GetSFaceData4InterferenceCheck(A->m_pzSFace, adScratch, nullptr, nullptr)) {
                Warn(iRc, "st_GetSFaceData4InterferenceCheck");
                continue;
            }
            for (int k = 0; k < 2; ++k)
                for (double dPos : B->m_asetDivParam[k])
                    if (dPos > A->m_aadBndBox[0][k] + g && dPos < A->m_aadBndBox[1][k] - g)
                        A->m_asetDivParam[k].insert(dPos);
        }
    }
}

} // namespace

int st_AvoidNarrowRegionByDividingFacesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 const ST_FILLET_RELATION_MAP*, double dMarginFactor, bool bStrict)
{
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        // Read before any face is divided. Taken later, these maxima would include the edges and
        // faces made by the division, and the attribute step below could not tell new ones from
        // old.
        int32_t nMaxEdge = 0, nMaxFace = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");

        const std::vector<AX_ELEMENT*> vKept = st_GetSortedSFaceOfBody(pzBody);
        st_MakeTrimmedPlanes4SFaces(ST_NAME, vKept, pzApxBody, pzOpt);
        StPlaneItems zItem;
        st_MakePlaneItems4SFaces(ST_NAME, vKept, pzApxBody, pzOpt, zItem.av);
        for (auto& v : zItem.av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                Must(p->StoreConnectedSFace(1), "StoreConnectedSFace");

        // Each stage finishes for all lists before the next begins: spreading needs the positions
        // of every pair in its list, and dividing changes the faces from which the items were
        // made.
        for (auto& v : zItem.av)
            st_PairAxis(v, adTol, pzApxBody, pzOpt, dMarginFactor, bStrict);
        for (auto& v : zItem.av)
            st_SpreadDividingPositions(v, pzOpt, dMarginFactor);

        // An S-face that cannot be divided is logged and the others still get their turn.
        for (auto& v : zItem.av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                if (ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(p))
                    if (const int iRc = st_DivideSFaceByPlanes(pzBody, pzOpt, q, true))
                        Warn(iRc, "st_DivideSFaceByPlanes");
        if (const int iRc = st_MarkNonFilletFace2BeNonFilletAllInBody(pzBody, pzOpt))
            Warn(iRc, "st_MarkNonFilletFace2BeNonFilletAllInBody");
        // A raise from here on returns 99 although faces may already have been divided, so that
        // code does not mean an unchanged body.
        Must(st_HandleAttributesOfAllNewEntitiesInBody(pzBody, pzOpt, nMaxEdge, nMaxFace, false),
             "st_HandleAttributesOfAllNewEntitiesInBody");

        // The ids stored in the S-brep are cleared together with the entities of the approximated
        // body, so that none outlives what it refers to. The plane items are not used after this
        // point.
        Must(st_ClearAllEntitiesInBody(reinterpret_cast<AX_ELEMENT*>(pzApxBody)), "st_ClearAllEntitiesInBody");
        Must(st_ClearStoredEntityIdInSBrepAll(reinterpret_cast<AX_ELEMENT*>(pzBody)), "st_ClearStoredEntityIdInSBrepAll");
        // Both branches rebuild the S-brep, and a failed rebuild ends the run. The fillet check
        // before it uses the same three parameters, but its failure is only logged.
        if (pzOpt->m_bHandleFillet) {
            if (const int iRc = st_CheckAllFilletInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2,
                                                        pzOpt->m_dFilletParam3))
                Warn(iRc, "st_CheckAllFilletInBody");
            Must(ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), pzOpt->m_dFilletParam1,
                                                     pzOpt->m_dFilletParam2, pzOpt->m_dFilletParam3, 0, 0),
                 "ax_CreateShellSbrepStructureInBody2");
        } else {
            Must(st_CreateSBrepOfBrepTopology(pzBody), "st_CreateSBrepOfBrepTopology");
        }
        return 0;
    });
}
