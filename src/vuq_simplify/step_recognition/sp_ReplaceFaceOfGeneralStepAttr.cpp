/*
 * Edits the face lists and the removal mark kept as keyed properties on step and groove
 * attributes. Replacements run through one helper that swaps faces under a given key, while
 * appends and the mark go straight to the attribute's own element. The general-step replacement
 * first reads the lists back to find which key to change; the other functions know their key
 * beforehand. Each public function runs inside a guard that turns a raised failure into 99, so
 * nested calls hand on result codes and the outer one raises again.
 */
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

// The list replacement on one key.
void st_Replace(AX_ELEMENT* pzAttr, const char* acKey, int nOld, AX_ELEMENT** apzOld, int nNew,
                AX_ELEMENT** apzNew)
{
    // Negative counts are clamped to 0, so the property call never sees one; -3 new faces act like
    // none.
    if (ax_ReplaceElementPropertyWithKey(pzAttr, acKey, std::max(nOld, 0), apzOld, std::max(nNew, 0), apzNew) != 0)
        AX_RAISE("ax_ReplaceElementPropertyWithKey");
}

} // namespace

// Only the first old face decides which list changes. With old faces A and B, A a convex side face
// and B a wall, the convex side list gets the replacement and the wall list keeps B.
int sp_ReplaceFaceOfGeneralStepAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                    AX_ELEMENT** apzNew)
{
    return KXU_GUARD_RC("sp_ReplaceFaceOfGeneralStepAttr", 99, [&] {
        // This comes before the pointer check, so null arrays are accepted along with an empty
        // count. It also means that an empty new set removes nothing here, unlike in the groove
        // functions.
        if (nOld <= 0 || nNew <= 0)
            return 0;
        AX_CHECK(apzOld != nullptr && apzNew != nullptr);
        int anFace[3] = {0, 0, 0};
        AX_ELEMENT** aapzFace[3] = {nullptr, nullptr, nullptr};
        // Index 0 is the walls, 1 the convex side, 2 the concave side; the search and the key
        // table below rely on this order. The two nulls leave out the height and the locations.
        if (sp_GetInfoGeneralStepAttr(pzAttr, &anFace[0], &aapzFace[0], &anFace[1], &aapzFace[1], &anFace[2],
                                      &aapzFace[2], nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoGeneralStepAttr");
        std::vector<AX_ELEMENT*> avFace[3];
        // All three arrays are taken over before the search, so leaving the loop early leaves none
        // of them behind.
        for (int k = 0; k < 3; ++k)
            avFace[k] = st_Take(anFace[k], aapzFace[k]);
        // The first list that holds the first old face takes the whole
        // replacement, in its plain list even when the face is among the
        // expanded ones.
        static const char* const aacKey[2] = {SP_KEY_STEP_WALL_FACE, SP_KEY_STEP_CONVEX_SIDE_FACE};
        for (int k = 0; k < 3; ++k) {
            if (std::find(avFace[k].begin(), avFace[k].end(), apzOld[0]) == avFace[k].end())
                continue;
            // The key table covers only walls and convex side; index 2 goes through the concave
            // function, whose nonzero code is raised again here.
            if (k < 2)
                st_Replace(pzAttr, aacKey[k], nOld, apzOld, nNew, apzNew);
            else if (sp_ReplaceConcaveSideFaceOfGeneralStepAttr(pzAttr, nOld, apzOld, nNew, apzNew) != 0)
                AX_RAISE("sp_ReplaceConcaveSideFaceOfGeneralStepAttr");
            return 0;
        }
        // Not a failure: -1 tells the caller that the face belongs to no list, and nothing has
        // been changed.
        return -1;
    });
}

int sp_ReplaceConcaveSideFaceOfGeneralStepAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                               AX_ELEMENT** apzNew)
{
    return KXU_GUARD_RC("sp_ReplaceConcaveSideFaceOfGeneralStepAttr", 99, [&] {
        st_Replace(pzAttr, SP_KEY_STEP_CONCAVE_SIDE_FACE, nOld, apzOld, nNew, apzNew);
        return 0;
    });
}

// Adds to the expanded list only, leaving the plain side list as it is. The type is checked before
// the write, so another kind of attribute is not given step keys.
int sp_AppendGeneralStepSideFaces(AX_ELEMENT* pzAttr, int bConcave, int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("sp_AppendGeneralStepSideFaces", 99, [&] {
        AX_CHECK(nFace <= 0 || apzFace != nullptr);
        ststep::CheckType(pzAttr, AX_SP_GENERAL_STEP);
        ststep::AppendList(ststep::Qox3(pzAttr),
                           bConcave ? SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE : SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE,
                           std::vector<AX_ELEMENT*>(apzFace, apzFace + std::max(nFace, 0)));
        return 0;
    });
}

// Differs from the overload above only by the missing side flag, yet writes the plain wall list.
int sp_AppendGeneralStepSideFaces(AX_ELEMENT* pzAttr, int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("sp_AppendGeneralStepSideFaces", 99, [&] {
        AX_CHECK(nFace <= 0 || apzFace != nullptr);
        ststep::CheckType(pzAttr, AX_SP_GENERAL_STEP);
        ststep::AppendList(ststep::Qox3(pzAttr), SP_KEY_STEP_WALL_FACE,
                           std::vector<AX_ELEMENT*>(apzFace, apzFace + std::max(nFace, 0)));
        return 0;
    });
}

int sp_ReplaceWallFaceOfGrooveAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                   AX_ELEMENT** apzNew)
{
    // There is no early return for empty counts, so the removal of old faces without a successor
    // still reaches the property call.
    return KXU_GUARD_RC("sp_ReplaceWallFaceOfGrooveAttr", 99, [&] {
        ststep::CheckType(pzAttr, AX_SP_GROOVE);
        st_Replace(pzAttr, SP_KEY_GROOVE_WALL_FACE, nOld, apzOld, nNew, apzNew);
        return 0;
    });
}

int sp_ReplaceBottomFaceOfGrooveAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                     AX_ELEMENT** apzNew)
{
    return KXU_GUARD_RC("sp_ReplaceBottomFaceOfGrooveAttr", 99, [&] {
        ststep::CheckType(pzAttr, AX_SP_GROOVE);
        st_Replace(pzAttr, SP_KEY_GROOVE_BOTTOM_FACE, nOld, apzOld, nNew, apzNew);
        return 0;
    });
}

int sp_MarkGeneralStepUnable2Remove(AX_ELEMENT* pzAttr)
{
    // The mark is only ever set to true in this group of functions; none of them clears it.
    return KXU_GUARD_RC("sp_MarkGeneralStepUnable2Remove", 99, [&] {
        ststep::CheckType(pzAttr, AX_SP_GENERAL_STEP);
        ststep::Qox3(pzAttr)->SetBoolProperty(mox::KxmPropertyKey(SP_KEY_STEP_FAILED_TO_REMOVE), true);
        return 0;
    });
}

int sp_IsGeneralStepUnable2Remove(AX_ELEMENT* pzAttr, int* pbIsStepUnable2Remove)
{
    return KXU_GUARD_RC("sp_IsGeneralStepUnable2Remove", 99, [&] {
        // Tested before the output is cleared, since the next step writes through the pointer.
        if (pbIsStepUnable2Remove == nullptr)
            AX_RAISE("pbIsStepUnable2Remove");
        *pbIsStepUnable2Remove = 0;
        ststep::CheckType(pzAttr, AX_SP_GENERAL_STEP);
        bool b = false;
        // Both conditions count: the property must exist and hold true, so a stored false reads
        // like a missing mark.
        if (ststep::Qox3(pzAttr)->GetBoolProperty(mox::KxmPropertyKey(SP_KEY_STEP_FAILED_TO_REMOVE), &b) && b)
            *pbIsStepUnable2Remove = 1;
        return 0;
    });
}
