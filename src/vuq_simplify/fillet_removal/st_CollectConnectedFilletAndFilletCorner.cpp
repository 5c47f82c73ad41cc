/*
 * Grows a group of connected faces outward from one fillet. The outer function seeds the group
 * with the fillet's faces and runs rounds; each round asks the inner function for the neighbours
 * of every face in the current front. Newly joined faces form the next front, until a round adds
 * none. The group set, the new-face set and the candidate array are shared by both functions and
 * changed in place, so an error return leaves the changes made so far.
 */
#include "vuq_simplify/fillet_removal/st_CollectConnectedFilletAndFilletCorner.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Copies the array into a vector and frees it at once, so the loops over the result can return
// early without leaking it. A null array gives an empty vector whatever n says.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; apz != nullptr && i < n; ++i)
        v.push_back(apz[i]);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

int st_CollectFilletFaceConnected2Face(AX_ELEMENT* pzFace, st_ElementIdSet* psetNew, st_ElementIdSet* psetGroup,
                                       int nFillet, AX_ELEMENT** apzFillet)
{
    static const char* const acName = "st_CollectFilletFaceConnected2Face";
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetFaceAllConnectedFaces2(pzFace, &n, &apz) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceAllConnectedFaces2");
        for (AX_ELEMENT* pzConnected : st_Take(n, apz)) {
            // Faces already in the group are passed over first, which also keeps the starting
            // fillet from being matched as a candidate.
            if (psetGroup->count(pzConnected) != 0)
                continue;
            int eType = 0;
            // Only a successful query with type 0 rules a face out. If the query fails, the
            // attribute queries below decide.
            if (sp_GetFilletRelatedFaceType(pzConnected, &eType) == 0 && eType == 0)
                continue;
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(pzConnected, &pzFillet) != 0)
                return ax_Fail(acName, 12, "sp_GetRelatedFilletAttr");
            if (pzFillet != nullptr) {
                int iCandidate = -1;
                for (int i = 0; i < nFillet && iCandidate < 0; ++i)
                    iCandidate = apzFillet[i] == pzFillet ? i : -1;
                // The face belongs to a fillet that is not on offer, either taken before or not in
                // the list. It is skipped without the corner test.
                if (iCandidate < 0)
                    continue;
                apzFillet[iCandidate] = nullptr;
                int nFace = 0;
                AX_ELEMENT** apzFace = nullptr;
                if (sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace) != 0)
                    return ax_Fail(acName, 21, "sp_GetInfoFilletAttr");
                // The whole fillet joins, including faces that do not touch pzFace. The insert
                // result keeps a face from entering a later front twice.
                for (AX_ELEMENT* pzFilletFace : st_Take(nFace, apzFace)) {
                    if (psetGroup->insert(pzFilletFace).second)
                        psetNew->insert(pzFilletFace);
                }
                continue;
            }
            AX_ELEMENT* pzCorner = nullptr;
            if (sp_GetRelatedFilletCornerAttr(pzConnected, &pzCorner) != 0)
                return ax_Fail(acName, 22, "sp_GetRelatedFilletCornerAttr");
            // A corner joins with the connected face alone and uses up no candidate entry.
            if (pzCorner != nullptr && psetGroup->insert(pzConnected).second)
                psetNew->insert(pzConnected);
        }
        return 0;
    });
}

int st_CollectConnectedFilletAndFilletCorner(AX_ELEMENT* pzFillet, int nFillet, AX_ELEMENT** apzFillet,
                                             st_ElementIdSet* psetGroup)
{
    static const char* const acName = "st_CollectConnectedFilletAndFilletCorner";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A null candidate array is accepted with a count of 0; then only corners can join the
        // fillet.
        if (pzFillet == nullptr || psetGroup == nullptr || (nFillet > 0 && apzFillet == nullptr))
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzOwner = nullptr;
        unsigned char cOwnerType = 0;
        int nBodyFace = 0;
        if (ax_GetAttrOwner(pzFillet, &cOwnerType, &pzOwner) != 0 || pzOwner == nullptr ||
            cOwnerType != AX_TYPE_BODY ||
            ax_GetBodyFaceNum(static_cast<_AX_BODY*>(pzOwner), &nBodyFace) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyFaceNum");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace) != 0)
            return ax_Fail(acName, 12, "sp_GetInfoFilletAttr");
        st_ElementIdSet setFront;
        // Faces the caller already had in the group are not cleared, but only this fillet's faces
        // start the front.
        for (AX_ELEMENT* pz : st_Take(nFace, apzFace)) {
            psetGroup->insert(pz);
            setFront.insert(pz);
        }
        // Each round adds at least one face, so the body's face count bounds
        // the rounds even on a broken model.
        for (int iRound = 0; iRound < nBodyFace && !setFront.empty(); ++iRound) {
            st_ElementIdSet setNew;
            for (AX_ELEMENT* pz : setFront) {
                if (st_CollectFilletFaceConnected2Face(pz, &setNew, psetGroup, nFillet, apzFillet) != 0)
                    return ax_Fail(acName, 21, "st_CollectFilletFaceConnected2Face");
            }
            setFront.swap(setNew);
        }
        return 0;
    });
}
