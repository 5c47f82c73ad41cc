/*
 * Maps a legacy handle to the format-3 element that stores its properties. The type code of the
 * handle selects one of three look-ups, and each ends in the same out pointer. A failing look-up
 * raises inside the guard, which turns it into 99.
 */
#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

int ax_GetElementPropertyOwner(AX_ELEMENT* pzElem, mox::KxmSmartPtr<mox::KxmElement>* ppzPropertyOwner)
{
    return KXU_GUARD_RC("ax_GetElementPropertyOwner", 99, [&] {
        KXU_ASSERT(pzElem != 0);
        KXU_ASSERT(ppzPropertyOwner != 0);
        // A failure never leaves an old owner behind.
        *ppzPropertyOwner = nullptr;
        char cType = 0;
        if (ax_GetElementType(pzElem, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        // cType is a plain char, which may be signed; without the cast a code above 127 would turn
        // negative and match no case.
        switch (static_cast<uint8_t>(cType)) {
        case AX_TYPE_BODY: {
            mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
            if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzElem), &pzCompRep) != 0)
                AX_RAISE("ax_GetBodyQox3CompRep");
            KXU_ASSERT(!pzCompRep.IsNull());
            *ppzPropertyOwner = pzCompRep;
            break;
        }
        case AX_TYPE_MODEL: {
            mox::KxmModelSessionPtr pzSession;
            if (ax_GetModelQox3Model(static_cast<_AX_MODEL*>(pzElem), &pzSession) != 0)
                AX_RAISE("ax_GetModelQox3Model");
            // A model without a session is not a failure: the out pointer stays null and the call
            // returns 0.
            if (pzSession.Get() != nullptr)
                *ppzPropertyOwner = pzSession->GetPropertyOwner();
            break;
        }
        case AX_TYPE_ASSEMBLY: {
            mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
            // Without an occurrence there is no tree to keep the properties.
            if (ax_GetAssemblyQox3Occurrence(static_cast<_AX_ASSEMBLY*>(pzElem), &pzOcc) != 0 || pzOcc.IsNull())
                AX_RAISE("ax_GetAssemblyQox3Occurrence");
            // The properties belong to the tree of the original occurrence, so the one found for
            // the assembly is first traced back to it.
            const mox::KxmSmartPtr<mox::KxmOccurrence> pzOrgOcc = pzOcc->GetOriginalOccurrence();
            KXU_ASSERT(!pzOrgOcc.IsNull());
            *ppzPropertyOwner = pzOrgOcc->GetOwnerOccTree();
            break;
        }
        default:
            // The negated string literal is false, so this check fails for every other type and
            // its text becomes the message.
            KXU_ASSERT(!"Not implemented, yet");
        }
        return 0;
    });
}
