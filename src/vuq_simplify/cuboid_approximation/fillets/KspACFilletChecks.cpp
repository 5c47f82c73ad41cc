/*
 * Runs fillet recognition on a body and then corrects its results for the cuboid approximation.
 * The initial check merges, rebuilds and divides fillets, tightens the options, recognises again
 * through st_CheckAllFilletInBody and finally adds corner faces. A separate check removes fillet
 * attributes from faces that the S-brep does not use. Results travel between the steps as
 * attributes and marks on the body's faces, so the order of the steps matters. Some failures end a
 * function with 99, while others are logged and passed over, and changes made before a failure
 * stay.
 */
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletWithLargeAngleAlongAxisAllInBody.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_FindFailedNeighborFilletDividedFromSameFace.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_IsFace4FilletCorner.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_KeepConsistencyOfFilletOn2SidesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkOddShapedFilletAsNonFillet.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MergeDividedFilletWithLargeAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RecreateFilletAttrInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_DivideFilletFaceWithLargeAngle.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int ST_RC_OK = 0;
constexpr int ST_RC_FAILED = 99;
constexpr int ST_DEBUG_LEVEL_COLOR = 4;

// A kernel array taken over and freed at once.
template <class T>
std::vector<T> st_Take(int n, T* a)
{
    // The elements are copied out before the array is freed, so the caller's pointer must not be
    // used after this call. The elements themselves are not touched.
    std::vector<T> v;
    if (a != nullptr && n > 0)
        v.assign(a, a + n);
    // Freed for a count of 0 too, which lets callers pass 0 after a failed call and still release
    // what it may have allocated. ax_free needs the address of a void pointer, hence the local
    // copy.
    void* pv = a;
    ax_free(&pv);
    return v;
}

// A step whose failure is recorded and passed over.
void st_Log(const char* acName, int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
}

} // namespace

int st_CheckAllFilletInBody(AX_ELEMENT* pzBody, double dValue1, double dValue2, double dValue3)
{
    static const char* const acName = "st_CheckAllFilletInBody";
    return KXU_GUARD_RC(acName, ST_RC_FAILED, [&] {
        // The follow-up steps work on what recognition leaves on the faces, so its failure is
        // fatal while theirs is merely recorded.
        if (sp_CheckAllFilletInBody(pzBody, dValue1, dValue2, dValue3) != 0)
            AX_RAISE("sp_CheckAllFilletInBody");
        st_Log(acName, st_KeepConsistencyOfFilletOn2SidesAllInBody(pzBody, dValue1, dValue2, dValue3),
               "st_KeepConsistencyOfFilletOn2SidesAllInBody");
        st_Log(acName, st_RecreateFilletAttrInBody(pzBody, dValue3), "st_RecreateFilletAttrInBody");
        // Colouring is a debugging aid and its result is not looked at.
        if (ax_GetDebugLevel() >= ST_DEBUG_LEVEL_COLOR)
            sp_ChangeColorInBody(pzBody);
        return ST_RC_OK;
    });
}

int st_CheckFillet4CuboidApproximationInitial(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_CheckFillet4CuboidApproximationInitial";
    return KXU_GUARD_RC(acName, ST_RC_FAILED, [&] {
        AX_CHECK(pzOpt);
        // A reference, not a copy: the change to m_dFilletParam2 below reaches the caller's
        // options and the later steps that get pzOpt.
        SP_APPROXIMATE_CUBOID_OPTION& zOpt = *pzOpt;
        if (sp_CheckFilletFaceInBody(pzBody, zOpt.m_dFilletParam1, zOpt.m_dFilletParam2, zOpt.m_dFilletParam3) != 0)
            AX_RAISE("sp_CheckFilletFaceInBody");
        st_Log(acName, st_MergeDividedFilletWithLargeAngleAllInBody(pzBody, pzOpt),
               "st_MergeDividedFilletWithLargeAngleAllInBody");
        // Fatal here, unlike in st_CheckAllFilletInBody, because the division that follows starts
        // from the rebuilt attributes.
        if (st_RecreateFilletAttrInBody(pzBody, zOpt.m_dFilletParam3) != 0)
            AX_RAISE("st_RecreateFilletAttrInBody");
        // Division still runs with the caller's second value, since the new one is set further
        // down.
        if (sp_DivideFilletFaceWithLargeAngle(pzBody, nullptr, nullptr, zOpt.m_dFilletParam1, zOpt.m_dFilletParam2,
                                              zOpt.m_dFilletParam3, ST_AC_LARGE_FILLET_ANGLE, 0) != 0)
            AX_RAISE("sp_DivideFilletFaceWithLargeAngle");
        st_Log(acName, st_DivideFilletWithLargeAngleAlongAxisAllInBody(pzBody, pzOpt),
               "st_DivideFilletWithLargeAngleAlongAxisAllInBody");
        // A deviation of 2.5 gives 5.0; one of 4.0 would give 8.0 and is held at 6.0. Whatever the
        // caller had in this field is lost.
        zOpt.m_dFilletParam2 = std::min(2.0 * zOpt.m_dTolDeviation, ST_AC_MAX_FILLET_PARAM2);
        // A setting outside the options that stays in force after the return; a caller that needs
        // the former limit must save and restore it. It has to be set before the second
        // recognition below.
        sp_SetMaxFilletAngle(ST_AC_MAX_FILLET_ANGLE);
        st_Log(acName, st_MarkFilletOfSpecialShapeAsNonFilletAllInBody(pzBody, pzOpt),
               "st_MarkFilletOfSpecialShapeAsNonFilletAllInBody");
        // Recognises again, now with the new second value and the new angle limit in place.
        if (st_CheckAllFilletInBody(pzBody, zOpt.m_dFilletParam1, zOpt.m_dFilletParam2, zOpt.m_dFilletParam3) != 0)
            AX_RAISE("st_CheckAllFilletInBody");
        st_Log(acName, st_CheckAdditionalFilletCornerAllInBody(pzBody, pzOpt), "st_CheckAdditionalFilletCornerAllInBody");
        return ST_RC_OK;
    });
}

int st_CheckAdditionalFilletCornerAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC("st_CheckAdditionalFilletCornerAllInBody", ST_RC_FAILED, [&] {
        AX_CHECK(pzOpt);
        // The width limit is twice the first fillet value, so 0.2 accepts slivers up to a width of
        // about 0.4.
        const double dWidth = 2.0 * pzOpt->m_dFilletParam1;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0)
            AX_RAISE("ax_GetAllElement");
        for (AX_ELEMENT* pzFace : st_Take(n, apz)) {
            // The corner question is put just to faces without a fillet relation, because the
            // first test cuts the second one short.
            if (sp_IsFaceRelated2Fillet(pzFace, nullptr) || !st_IsFace4FilletCorner(pzFace))
                continue;
            int bSliver = 0;
            // A failed sliver test counts as not a sliver: the face is left as it was and nothing
            // is logged here.
            if (ax_IsSliverFace(dWidth, pzFace, &bSliver) != 0 || bSliver == 0)
                continue;
            // The mark and the attribute go together on the face. Neither result is tested, so one
            // bad face does not stop the rest.
            st_MarkFaceRelatedToFillet(pzOpt, pzFace, ST_FILLET_RELATED_CORNER);
            sp_CreateFilletCornerAttr(pzFace, nullptr);
        }
        return ST_RC_OK;
    });
}

int st_CheckFilletNotUsedInSBrep(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_CheckFilletNotUsedInSBrep";
    return KXU_GUARD_RC(acName, ST_RC_FAILED, [&] {
        AX_CHECK(pzOpt);
        const double dValue3 = pzOpt->m_dFilletParam3;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (sp_GetAllFilletFaceAttrInBody(pzBody, &n, &apz) != 0)
            AX_RAISE("sp_GetAllFilletFaceAttrInBody");
        // Taken as a snapshot before anything is removed. It is not const because entries are set
        // to null when their attribute goes as part of a pair.
        std::vector<AX_ELEMENT*> vAttr = st_Take(n, apz);

        // The attribute goes and its face is marked invalid.
        auto drop = [&](AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace) {
            // Works on the lambda's own copy of the pointer, so the entry in vAttr keeps its old
            // value. The face has to be passed separately, as it can no longer be read from a
            // removed attribute.
            st_Log(acName, sp_RemoveFilletFaceAttr(dValue3, &pzAttr), "st_RemoveFilletFaceAttr");
            st_Log(acName, sp_MarkInvalidFilletFaceWithEndEdge(pzFace, nullptr, nullptr),
                   "sp_MarkInvalidFilletFaceWithEndEdge");
        };
        for (size_t i = 0; i < vAttr.size(); ++i) {
            AX_ELEMENT* const pzAttr = vAttr[i];
            if (pzAttr == nullptr)
                continue; // dropped as a neighbour already
            AX_ELEMENT* pzFace = nullptr;
            double dAngle = 0.0;
            int anSide[2] = {0, 0};
            AX_ELEMENT** aapzSide[2] = {nullptr, nullptr};
            const int iInfoRc = sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, &dAngle,
                                                         &anSide[0], &aapzSide[0], &anSide[1], &aapzSide[1], nullptr);
            st_Log(acName, iInfoRc, "sp_GetInfoFilletFaceAttr");
            // Each side array holds two UV curves per part.
            const std::vector<AX_ELEMENT*> avSide[2] = {st_Take(2 * anSide[0], aapzSide[0]),
                                                        st_Take(2 * anSide[1], aapzSide[1])};
            if (iInfoRc != 0)
                continue;

            int bInvalid = 0;
            const int iInvalidRc = sp_IsInvalidFilletFace(pzFace, &bInvalid);
            st_Log(acName, iInvalidRc, "sp_IsInvalidFilletFace");
            // If the question itself fails, the face is treated as valid and goes on.
            if (iInvalidRc == 0 && bInvalid != 0)
                continue;

            int nSEdge = 0;
            AX_ELEMENT** apzSEdge = nullptr;
            const int iSEdgeRc = ax_GetElementAllSEdge(pzFace, &nSEdge, &apzSEdge);
            st_Log(acName, iSEdgeRc, "ax_GetElementAllSEdge");
            const std::vector<AX_ELEMENT*> vSEdge = st_Take(iSEdgeRc == 0 ? nSEdge : 0, apzSEdge);
            // A failed query is handled like an empty answer: in both cases no S-edge is known to
            // use the face, and its attribute goes.
            if (iSEdgeRc != 0 || vSEdge.empty()) {
                drop(pzAttr, pzFace);
                continue;
            }
            // Several S-edges mean the face is in use. Just one leaves a doubt, which the STEdge
            // count below settles.
            if (vSEdge.size() != 1)
                continue;
            int nSTEdge = 0;
            AX_ELEMENT** apzSTEdge = nullptr;
            const int iSTRc = ax_GetSEdgeAllSTEdge(vSEdge[0], &nSTEdge, &apzSTEdge);
            st_Log(acName, iSTRc, "ax_GetSEdgeAllSTEdge");
            const std::vector<AX_ELEMENT*> vSTEdge = st_Take(iSTRc == 0 ? nSTEdge : 0, apzSTEdge);
            // Two or more STEdges show an S-edge joined on both sides, and the fillet stays. With
            // none or one, the fillet may be a piece of a larger one, so its neighbours are
            // examined.
            if (iSTRc != 0 || vSTEdge.size() >= 2)
                continue;
            int32_t iStoredId = 0;
            // The stored id is the key for the neighbour search; without a positive one the face
            // keeps its attribute.
            if (ax_GetElementStoredId(pzFace, &iStoredId) != 0 || iStoredId <= 0)
                continue;
            for (int s = 0; s < 2; ++s) {
                AX_ELEMENT *pzNeighbor = nullptr, *pzNeighborAttr = nullptr;
                double dNeighborAngle = 0.0;
                const std::vector<AX_ELEMENT*>& vSide = avSide[s];
                st_Log(acName,
                       st_FindFailedNeighborFilletDividedFromSameFace(
                           anSide[s], vSide.empty() ? nullptr : vSide.data(), iStoredId, &pzNeighbor, &pzNeighborAttr,
                           &dNeighborAngle),
                       "st_FindFailedNeighborFilletDividedFromSameFace");
                // No neighbour on this side, so the other side gets its turn.
                if (pzNeighbor == nullptr)
                    continue;
                // Pieces of 80 degrees each make 160 and both go; pieces of 70 degrees make 140
                // and both stay.
                if (dAngle + dNeighborAngle > ST_AC_NEIGHBOR_FILLET_ANGLE) {
                    drop(pzAttr, pzFace);
                    // Cleared before the attribute is removed, otherwise the outer loop would
                    // later read an attribute that no longer exists.
                    std::replace(vAttr.begin(), vAttr.end(), pzNeighborAttr, static_cast<AX_ELEMENT*>(nullptr));
                    drop(pzNeighborAttr, pzNeighbor);
                    sp_MarkForcedNonFilletCorner(pzNeighbor);
                }
                // The first side with a neighbour decides, whether or not the angle was large
                // enough; the second side is not tried after it.
                break;
            }
        }
        return ST_RC_OK;
    });
}
