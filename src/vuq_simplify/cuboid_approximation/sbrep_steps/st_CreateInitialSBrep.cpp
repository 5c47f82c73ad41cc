/*
 * Prepares a body's fillets and edges and builds its first S-brep, in two passes. Before the first
 * build, fillet faces are checked, identified and optimised, self-intersecting faces are divided,
 * and edges between unlike surfaces are marked as S-edges. The first build gives faces their
 * S-faces, which the fillet pass needs to see where the neighbours along a fillet change. That
 * pass marks further edges, so the S-brep is built again at the end. The passes share no variables
 * beyond the body itself: ids, attributes and edge marks stored on its elements carry the results
 * from step to step.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateInitialSBrep.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/driver/st_InitialSBrepSteps.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RecreateFilletAttrInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_OptimizeAllFilletFacesInBody4SBrepCreation.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <array>

namespace {

AX_ELEMENT* Elem(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

// For steps whose failure must stop the calling function: the exception reaches that function's
// guard, which returns 99. Changes already made to the body are not undone.
void Require(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

// Takes the caller's name because several functions of this file log through it; execution then
// continues with the next element or step.
void Logged(const char* acName, int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, iLine);
}

// The face of a fillet-face attribute; null when the attribute names none.
AX_ELEMENT* FaceOfAttr(AX_ELEMENT* pzAttr)
{
    AX_ELEMENT* pzFace = nullptr;
    // A failed read throws, so a null result means the read succeeded without a face, and callers
    // can skip it without hiding an error.
    Require(sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr),
            "sp_GetInfoFilletFaceAttr", __LINE__);
    return pzFace;
}

// Throws when the id cannot be read, so the initial 0 never reaches an id set as if it were a real
// id.
int32_t IdOf(const AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    Require(ax_getidx(pzElement, &iId), "ax_getidx", __LINE__);
    return iId;
}

// The surface type code of a face, an unknown type (-1) as 0.
int SurfaceType(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    Require(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr", __LINE__);
    int iType = -1;
    Require(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType", __LINE__);
    // Folding -1 into 0 makes two unknown types equal, and also makes unknown equal to type 0. No
    // boundary is forced between such faces on account of their type.
    return iType == -1 ? 0 : iType;
}

// A failed lookup counts as no attribute; in the boundary marking the face is then treated like
// any ordinary face.
bool HasFilletFaceAttr(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    return sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr;
}

// The cylinder code of the surface types.
constexpr int kCylinder = 2;

} // namespace

// Adds to *psFilletId without clearing it, so the caller decides whether ids accumulate. On a
// return of 99 the set may already hold the ids of the faces handled before the failure.
int st_GetOriginalFilletIdAndStoreAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                            std::set<int32_t>* psFilletId)
{
    static const char* const acName = "st_GetOriginalFilletIdAndStoreAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(psFilletId);
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        Require(sp_GetAllFilletFaceAttrInBody(Elem(pzBody), &nAttr, zAttr.Out()), "sp_GetAllFilletFaceAttrInBody",
                __LINE__);
        for (int i = 0; i < nAttr && zAttr.Get() != nullptr; ++i) {
            AX_ELEMENT* const pzFace = FaceOfAttr(zAttr[i]);
            if (pzFace == nullptr)
                continue;
            psFilletId->insert(IdOf(pzFace));
            Require(ax_SetIndexAsIdentification(pzFace), "ax_SetIndexAsIdentification", __LINE__);
            // Only this step may fail without ending the loop; the id and its stored copy are
            // already in place by then.
            Logged(acName, st_MarkDividedFilletAsNonFilletCorner(pzOpt, pzFace), "st_MarkDividedFilletAsNonFilletCorner",
                   __LINE__);
        }
        return 0;
    });
}

// Repeats the storing without collecting ids. It works on the attributes present at the time of
// the call, so faces that became fillets after the first storing are covered too.
int st_StoreFilletFaceId(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("st_StoreFilletFaceId", 99, [&] {
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        Require(sp_GetAllFilletFaceAttrInBody(Elem(pzBody), &nAttr, zAttr.Out()), "sp_GetAllFilletFaceAttrInBody",
                __LINE__);
        for (int i = 0; i < nAttr && zAttr.Get() != nullptr; ++i) {
            AX_ELEMENT* const pzFace = FaceOfAttr(zAttr[i]);
            if (pzFace != nullptr)
                Require(ax_SetIndexAsIdentification(pzFace), "ax_SetIndexAsIdentification", __LINE__);
        }
        return 0;
    });
}

// Two rules make an edge an S-edge: its id is listed, or it separates two faces of different
// surface type, neither of which is a fillet. An empty set switches the first rule off and leaves
// the second to decide alone. A failed marking is logged, while a failed read of an id, face or
// surface type ends the loop with 99 and keeps the marks made so far.
int st_MarkStoredBoundaryAsForcedBoundary(_AX_BODY* pzBody, const std::set<int32_t>& sEdgeId)
{
    static const char* const acName = "st_MarkStoredBoundaryAsForcedBoundary";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        Require(ax_GetAllElement(Elem(pzBody), AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()), "ax_GetAllElement",
                __LINE__);
        for (int i = 0; i < nEdge && zEdge.Get() != nullptr; ++i) {
            AX_ELEMENT* const pzEdge = zEdge[i];
            if (!sEdgeId.empty()) {
                bool bListed = sEdgeId.count(IdOf(pzEdge)) != 0;
                int32_t iStored = 0;
                // The stored id is a second chance for edges whose own id is not listed: with 7 in
                // the set, edge 7 is marked, and so is edge 31 if its stored id is 7. Stored ids
                // of 0 or less are ignored.
                if (!bListed && ax_GetElementStoredId(pzEdge, &iStored) == 0 && iStored > 0)
                    bListed = sEdgeId.count(iStored) != 0;
                if (bListed) {
                    Logged(acName, ax_MarkEdgeAsSEdge(pzEdge), "ax_MarkEdgeAsSEdge", __LINE__);
                    // A listed edge is finished here, whatever its faces are and even if the
                    // marking failed.
                    continue;
                }
            }
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            Require(ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()), "ax_GetEdgeAllFace", __LINE__);
            // The type comparison needs exactly two faces, so an edge with one face or with three
            // or more is left unmarked by this rule.
            if (nFace != 2 || zFace.Get() == nullptr)
                continue;
            // Types 1 and 2 with no fillet attribute on either side force a boundary; types 2 and
            // 2 do not, nor do 1 and 2 when one of the faces is a fillet.
            if (SurfaceType(zFace[0]) != SurfaceType(zFace[1]) && !HasFilletFaceAttr(zFace[0]) &&
                !HasFilletFaceAttr(zFace[1]))
                Logged(acName, ax_MarkEdgeAsSEdge(pzEdge), "ax_MarkEdgeAsSEdge", __LINE__);
        }
        return 0;
    });
}

// Finds, for each of the two sides of a fillet face, the first S-face met across its side edges. A
// side without one stays null and the return is still 0, so callers must test both results. It
// depends on faces having their S-faces, hence on an earlier S-brep build.
int st_GetSideNeighborSFaceOfFillet(AX_ELEMENT* pzFilletFaceAttr, AX_ELEMENT** ppzSFace0, AX_ELEMENT** ppzSFace1)
{
    return KXU_GUARD_RC("st_GetSideNeighborSFaceOfFillet", 99, [&] {
        KXU_CHECK(ppzSFace0 && ppzSFace1);
        *ppzSFace0 = nullptr;
        *ppzSFace1 = nullptr;
        std::array<int, 2> anPart{{0, 0}};
        KutAxBlock<AX_ELEMENT*> zSide0;
        KutAxBlock<AX_ELEMENT*> zSide1;
        // Each side comes back as a count of parts and an array with two entries per part, the
        // first and last uvc of a stretch of boundary.
        Require(sp_GetInfoFilletFaceAttr(pzFilletFaceAttr, nullptr, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                         zSide0.Out(), &anPart[1], zSide1.Out(), nullptr),
                "sp_GetInfoFilletFaceAttr", __LINE__);
        const std::array<AX_ELEMENT**, 2> aapzSide{{zSide0.Get(), zSide1.Get()}};
        const std::array<AX_ELEMENT**, 2> appzOut{{ppzSFace0, ppzSFace1}};
        for (size_t iSide = 0; iSide < 2; ++iSide) {
            AX_ELEMENT** const apzPair = aapzSide[iSide];
            // Part k occupies entries 2k and 2k + 1, so part 1 is the stretch between entries 2
            // and 3. The test on the output ends the search over parts once an S-face is found,
            // because the break below only leaves the innermost loop.
            for (int iPart = 0; iPart < anPart[iSide] && apzPair != nullptr && *appzOut[iSide] == nullptr; ++iPart) {
                int nUvc = 0;
                KutAxBlock<AX_ELEMENT*> zUvc;
                Require(ax_GetAllUvcBetween2Uvc(apzPair[2 * iPart], apzPair[2 * iPart + 1], &nUvc, zUvc.Out()),
                        "ax_GetAllUvcBetween2Uvc", __LINE__);
                for (int k = 0; k < nUvc && zUvc.Get() != nullptr; ++k) {
                    AX_ELEMENT* pzNext = nullptr;
                    Require(ax_GetUvcNextInEdge(zUvc[k], &pzNext), "ax_GetUvcNextInEdge", __LINE__);
                    // No next uvc, or the same one again, means that nothing lies across this
                    // edge.
                    if (pzNext == nullptr || pzNext == zUvc[k])
                        continue;
                    AX_ELEMENT* pzFace = nullptr;
                    Require(ax_GetUvcFace(pzNext, &pzFace), "ax_GetUvcFace", __LINE__);
                    AX_ELEMENT* pzSFace = nullptr;
                    Require(ax_GetFaceSFace(pzFace, &pzSFace), "ax_GetFaceSFace", __LINE__);
                    if (pzSFace != nullptr) {
                        *appzOut[iSide] = pzSFace;
                        break;
                    }
                }
            }
        }
        return 0;
    });
}

// Walks the faces of one fillet in list order and compares each with the one before it. Where the
// side S-faces or the kind of surface change, the edges common to both faces are marked as
// S-edges, so that a later build can separate them. The result depends on the list order, since
// only consecutive faces are compared.
int st_SetFilletDividingEdge4ParallelFillet(AX_ELEMENT* pzFilletAttr)
{
    static const char* const acName = "st_SetFilletDividingEdge4ParallelFillet";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        Require(sp_GetInfoFilletAttr(pzFilletAttr, &nFace, zFace.Out()), "sp_GetInfoFilletAttr", __LINE__);
        std::array<AX_ELEMENT*, 2> apzPrevious{{nullptr, nullptr}};
        int iPreviousType = -1;
        for (int i = 0; i < nFace && zFace.Get() != nullptr; ++i) {
            AX_ELEMENT* const pzFace = zFace[i];
            AX_ELEMENT* pzAttr = nullptr;
            Require(sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr), "sp_GetRelatedFilletFaceAttr", __LINE__);
            // Side neighbours are read from the face attribute, so a face without one ends this
            // fillet with 99; marks made for earlier faces stay.
            KXU_CHECK(pzAttr != nullptr);
            std::array<AX_ELEMENT*, 2> apzSide{{nullptr, nullptr}};
            Require(st_GetSideNeighborSFaceOfFillet(pzAttr, &apzSide[0], &apzSide[1]),
                    "st_GetSideNeighborSFaceOfFillet", __LINE__);
            const int iType = SurfaceType(pzFace);
            // The first face has no predecessor and only supplies the values to compare with.
            if (i >= 1) {
                bool bSeparate = false;
                if (apzSide[0] == nullptr || apzSide[1] == nullptr) {
                    // A missing neighbour on either side of the current face is enough to separate
                    // it, before types are looked at.
                    bSeparate = true;
                } else if (iType != iPreviousType && (iType == kCylinder || iPreviousType == kCylinder)) {
                    // A change of type counts only when a cylinder is involved: 2 followed by 5
                    // separates, whereas 5 followed by 6 is left to the neighbour comparison
                    // below.
                    bSeparate = true;
                } else if (apzPrevious[0] == nullptr && apzPrevious[1] == nullptr) {
                    // The previous face had no neighbours to compare with, so the current one,
                    // which has both, is not separated on that ground.
                    bSeparate = false;
                } else {
                    const auto Known = [&](AX_ELEMENT* pz) { return pz == apzPrevious[0] || pz == apzPrevious[1]; };
                    // The order of the sides does not matter: after (A, B), the pair (B, A)
                    // continues the run and (A, C) separates. Both current sides are non-null
                    // here, so a null left in apzPrevious cannot match.
                    bSeparate = !(Known(apzSide[0]) && Known(apzSide[1]));
                }
                if (bSeparate) {
                    int nEdge = 0;
                    KutAxBlock<AX_ELEMENT*> zEdge;
                    Require(ax_GetFaceFaceCommonEdges(zFace[i - 1], pzFace, &nEdge, zEdge.Out()),
                            "ax_GetFaceFaceCommonEdges", __LINE__);
                    for (int k = 0; k < nEdge && zEdge.Get() != nullptr; ++k)
                        Logged(acName, ax_MarkEdgeAsSEdge(zEdge[k]), "ax_MarkEdgeAsSEdge", __LINE__);
                }
            }
            // Updated for every face, separated or not, so the next comparison is with the direct
            // predecessor and not with the start of the run.
            apzPrevious = apzSide;
            iPreviousType = iType;
        }
        return 0;
    });
}

int st_SetFilletDividingEdge4ParallelFilletAllInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_SetFilletDividingEdge4ParallelFilletAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        Require(sp_GetAllFilletAttrInBody(Elem(pzBody), &nAttr, zAttr.Out()), "sp_GetAllFilletAttrInBody",
                __LINE__);
        // Each fillet is handled on its own: a failing one is logged and the rest are still
        // processed. Only a failure to list the fillets gives 99.
        for (int i = 0; i < nAttr && zAttr.Get() != nullptr; ++i)
            Logged(acName, st_SetFilletDividingEdge4ParallelFillet(zAttr[i]), "st_SetFilletDividingEdge4ParallelFillet",
                   __LINE__);
        return 0;
    });
}

int st_CreateInitialSBrep(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_CreateInitialSBrep";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody);
        KXU_CHECK(pzOpt);
        AX_ELEMENT* const pzElem = Elem(pzBody);
        const double d1 = pzOpt->m_dFilletParam1;
        const double d2 = pzOpt->m_dFilletParam2;
        const double d3 = pzOpt->m_dFilletParam3;

        // Comes first because the next steps work from the fillet attributes found on the body.
        Require(st_CheckAllFilletInBody(pzElem, d1, d2, d3), "st_CheckAllFilletInBody", __LINE__);
        int32_t iLastFace = 0;
        // Read before the optimisation, so it is the highest face id of the body as it came in;
        // read later, it could include faces made on the way.
        Require(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iLastFace), "ax_GetBodyMaxElementIndex", __LINE__);
        std::set<int32_t> sFilletId;
        // The original fillet ids also have to be collected before the optimisation, since the
        // attribute step after it receives them together with iLastFace.
        Require(st_GetOriginalFilletIdAndStoreAllInBody(pzBody, pzOpt, &sFilletId),
                "st_GetOriginalFilletIdAndStoreAllInBody", __LINE__);
        Require(sp_OptimizeAllFilletFacesInBody4SBrepCreation(pzElem, nullptr, nullptr, d1, d2, d3, nullptr),
                "sp_OptimizeAllFilletFacesInBody4SBrepCreation", __LINE__);
        Logged(acName, st_AttachForcedFilletRelatedAttr4NewFaceAllInBody(pzBody, pzOpt, iLastFace, sFilletId),
               "st_AttachForcedFilletRelatedAttr4NewFaceAllInBody", __LINE__);
        Logged(acName, st_CheckAdditionalFilletCornerAllInBody(pzElem, pzOpt), "st_CheckAdditionalFilletCornerAllInBody",
               __LINE__);
        // Stored again because the preceding steps may have changed which faces carry a fillet
        // attribute, and before the division below can split those faces.
        Logged(acName, st_StoreFilletFaceId(pzBody), "st_StoreFilletFaceId", __LINE__);
        // Level 3 over every face: no face filter.
        Logged(acName, ax_DivideSelfIntFaceInBodyWithFilter(pzElem, 3, -1, nullptr),
               "ax_DivideSelfIntFaceInBodyWithFilter", __LINE__);
        // Repeated after the division, since the boundary marking that follows spares edges by
        // looking for fillet attributes on their faces.
        Require(st_CheckAllFilletInBody(pzElem, d1, d2, d3), "st_CheckAllFilletInBody", __LINE__);
        // With an empty id set, only the change of surface type between non-fillet faces forces a
        // boundary here.
        Logged(acName, st_MarkStoredBoundaryAsForcedBoundary(pzBody, {}), "st_MarkStoredBoundaryAsForcedBoundary",
               __LINE__);
        // No fillet recognition in the builder; its fillet optimisation once
        // for the body (mode 2).
        Require(ax_CreateShellSbrepStructureInBody2(pzElem, d1, d2, d3, 0, 2), "ax_CreateShellSbrepStructureInBody2",
                __LINE__);
        Logged(acName, st_CheckFilletNotUsedInSBrep(pzElem, pzOpt), "st_CheckFilletNotUsedInSBrep", __LINE__);
        // Has to follow a build, because it reads the S-faces next to each fillet; without them
        // each later face of a fillet would count as separate.
        Require(st_SetFilletDividingEdge4ParallelFilletAllInBody(pzBody), "st_SetFilletDividingEdge4ParallelFilletAllInBody",
                __LINE__);
        Require(st_RecreateFilletAttrInBody(pzElem, d3), "st_RecreateFilletAttrInBody", __LINE__);
        Logged(acName, st_AvoidClosedSEdgeAllInBody(pzBody), "st_AvoidClosedSEdgeAllInBody", __LINE__);
        // The edges marked since the first build take part only through this second one, which
        // uses the same parameters and mode.
        Require(ax_CreateShellSbrepStructureInBody2(pzElem, d1, d2, d3, 0, 2), "ax_CreateShellSbrepStructureInBody2",
                __LINE__);
        return 0;
    });
}
