#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

int ax_GetAttrOwnerQox3AttributeOwner(AX_ELEMENT* pzAttrOwner, KxmSmartPtr<mox::KxmElementOwner>* ppzQox3AttrOwner)
{
    return KXU_GUARD_RC("ax_GetAttrOwnerQox3AttributeOwner", 99, [&] {
        KXU_ASSERT(pzAttrOwner != 0);
        KXU_ASSERT(ppzQox3AttrOwner != 0);
        *ppzQox3AttrOwner = nullptr;
        char cType = 0;
        if (ax_GetElementType(pzAttrOwner, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        switch (static_cast<unsigned char>(cType)) {
        case AX_TYPE_BODY: {
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzAttrOwner), &pzRep) != 0)
                AX_RAISE("ax_GetBodyQox3CompRep");
            *ppzQox3AttrOwner = pzRep;
            break;
        }
        case AX_TYPE_MODEL: {
            mox::KxmModelSessionPtr pzSession;
            if (ax_GetModelQox3Model(reinterpret_cast<_AX_MODEL*>(pzAttrOwner), &pzSession) != 0)
                AX_RAISE("ax_GetModelQox3Model");
            if (!pzSession.IsNull())
                *ppzQox3AttrOwner = pzSession->GetModelComponent();
            break;
        }
        case AX_TYPE_ASSEMBLY: {
            KxmSmartPtr<mox::KxmOccurrence> pzOcc;
            if (ax_GetAssemblyQox3Occurrence(reinterpret_cast<_AX_ASSEMBLY*>(pzAttrOwner), &pzOcc) != 0)
                AX_RAISE("ax_GetAssemblyQox3Occurrence");
            if (!pzOcc.IsNull()) {
                KXU_ASSERT(pzOcc->IsRoot());
                *ppzQox3AttrOwner = pzOcc->GetOwnerOccTree();
            }
            break;
        }
        default:
            KXU_ASSERT(false);
        }
        return 0;
    });
}
