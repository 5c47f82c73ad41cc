/*
 * Translates between the handles of the element interface and the objects of the object model, in
 * both directions. Going to the model, the handle's type code selects the route: some kinds are
 * object headers themselves, the others need a lookup of their own. Attribute use and properties
 * share these routes except for bodies, models, assemblies and instances, whose properties sit on
 * a different owner. Going back, the type code in the object's header decides how the handle is
 * found. A null result is a possible answer in both directions, so callers have to test for it.
 */
#include "vuq_env/environment/KacElementCast.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetElementPropertyOwner.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

using mox::KxmAsmInst;
using mox::KxmAssembly;
using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmElementOwner;
using mox::KxmObjectHeader;
using mox::KxmSmartPtr;

namespace {

// The byte goes through uint8_t because char may be signed: a code of 200 would otherwise arrive
// as -56 and match no case.
int st_TypeOf(AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    return static_cast<uint8_t>(cType);
}

// The range test relies on the numeric order of the type constants; a constant placed between edge
// and volume would be treated as a header kind too.
bool st_IsHeaderKind(int iType)
{
    return iType == AX_TYPE_VERTEX || (iType >= AX_TYPE_EDGE && iType <= AX_TYPE_VOLUME) ||
           iType == AX_TYPE_ATTRIBUTE;
}

// The element behind a handle that is its object header; null for null.
KxmSmartPtr<KxmElement> st_ElementOfHeader(AX_ELEMENT* pzElement)
{
    KxmSmartPtr<KxmElement> pzResult;
    if (pzElement == nullptr)
        return pzResult;
    // The handle is taken for a header without a check, so the kind must have been tested with
    // st_IsHeaderKind before.
    KxmObjectHeader* pzHeader = ax_HeaderOfHandle(pzElement);
    pzResult = mox::MogDynamicCastImpl<KxmElement>(pzHeader->GetObject());
    return pzResult;
}

// The KxmAsmInst of an instance handle; null for null or another kind.
KxmSmartPtr<KxmAsmInst> st_AsmInstOfHandle(AX_ELEMENT* pzElement)
{
    KxmSmartPtr<KxmAsmInst> pzAsmInst;
    KelElementCast::GetQox3AssemblyElement(pzElement).DynamicCast(pzAsmInst);
    return pzAsmInst;
}

// Raises when the query fails, but a successful query may still leave the session null, which the
// caller tests.
mox::KxmModelSessionPtr st_SessionOf(const _AX_MODEL* pzModel)
{
    mox::KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(pzModel, &pzSession) != 0)
        AX_RAISE("ax_GetModelQox3Model");
    return pzSession;
}

// The type comes as a parameter so that GetElementForProperty can pass on the one it has already
// read. bCreate matters only for primitives and histories; the other kinds ignore it.
KxmSmartPtr<KxmElement> st_GetElementForAttrUse(int iType, AX_ELEMENT* pzElement, bool bCreate)
{
    return KXU_GUARD("st_GetElementForAttrUse", [&] {
        KxmSmartPtr<KxmElement> pzResult;
        if (st_IsHeaderKind(iType))
            return st_ElementOfHeader(pzElement);
        switch (iType) {
        case AX_TYPE_BODY: {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzElement), &pzCompRep) != 0)
                AX_RAISE("ax_GetBodyQox3CompRep");
            // A body is represented by the component that owns its representation. Without a
            // representation the result stays null and no error is raised.
            if (!pzCompRep.IsNull())
                pzResult = pzCompRep->GetOwnerComponent();
            break;
        }
        case AX_TYPE_MODEL: {
            // The current model's, whatever record was passed.
            mox::KxmModelSessionPtr pzSession = st_SessionOf(ax_GetModel());
            if (pzSession.Get() == nullptr)
                AX_RAISE("ax_GetModelQox3Model");
            pzResult = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
            break;
        }
        case AX_TYPE_PRIMITIVE:
            // Primitives and histories are represented by a KacQox2Element, which
            // GetQox2PointerForAttrUse later unwraps to get the record back.
            pzResult = KacQox2Element::CreateForPrimitive(static_cast<_AX_PRIMITIVE*>(pzElement), bCreate);
            break;
        case AX_TYPE_HISTORY:
            pzResult = KacQox2Element::CreateForHistory(static_cast<_AX_HISTORY*>(pzElement), bCreate);
            break;
        case AX_TYPE_ASSEMBLY: {
            KxmSmartPtr<KxmComponent> pzComp;
            if (ax_GetAssemblyQox3Component(static_cast<_AX_ASSEMBLY*>(pzElement), &pzComp) != 0)
                AX_RAISE("ax_GetAssemblyQox3Component");
            pzResult = pzComp;
            break;
        }
        case AX_TYPE_ASMINST:
            pzResult = st_AsmInstOfHandle(pzElement);
            break;
        // An unknown kind raises here, whereas the way back from object to handle answers null for
        // one.
        default:
            AX_RAISE("Invalid argument. Input type is not supported.");
        }
        return pzResult;
    });
}

} // namespace

KxmSmartPtr<KxmElement> KacElementCast::GetElementForAttrUse(AX_ELEMENT* pzElement, bool bCreate)
{
    return KXU_GUARD("KacElementCast::GetElementForAttrUse",
                     [&] { return st_GetElementForAttrUse(st_TypeOf(pzElement), pzElement, bCreate); });
}

KxmSmartPtr<KxmElement> KacElementCast::GetElementForProperty(AX_ELEMENT* pzElement, bool bCreate)
{
    return KXU_GUARD("KacElementCast::GetElementForProperty", [&] {
        const int iType = st_TypeOf(pzElement);
        KxmSmartPtr<KxmElement> pzResult;
        // For these three kinds the property owner is asked for directly, and bCreate has no
        // effect.
        if (iType == AX_TYPE_BODY || iType == AX_TYPE_MODEL || iType == AX_TYPE_ASSEMBLY) {
            if (ax_GetElementPropertyOwner(pzElement, &pzResult) != 0)
                AX_RAISE("ax_GetElementPropertyOwner");
            return pzResult;
        }
        if (iType == AX_TYPE_ASMINST) {
            KxmSmartPtr<mox::KxmOccInst> pzOccInst;
            // Properties of an instance belong to its occurrence instance where there is one. Only
            // without it does the assembly instance serve, which is the object attribute use takes
            // in every case.
            if (ax_GetInstanceQox3OccInst(pzElement, &pzOccInst) != 0)
                AX_RAISE("ax_GetInstanceQox3OccInst");
            if (!pzOccInst.IsNull())
                pzResult = pzOccInst;
            else
                pzResult = st_AsmInstOfHandle(pzElement);
            return pzResult;
        }
        return st_GetElementForAttrUse(iType, pzElement, bCreate);
    });
}

// The reverse of GetElementForAttrUse. The element must not be null and must have a header, or the
// assertions raise.
AX_ELEMENT* KacElementCast::GetQox2PointerForAttrUse(const KxmSmartPtr<KxmElement>& pzAttrUseOwner)
{
    return KXU_GUARD("KacElementCast::GetQox2PointerForAttrUse", [&]() -> AX_ELEMENT* {
        KXU_ASSERT(!pzAttrUseOwner.IsNull());
        KxmObjectHeader* pzObjectHeader = pzAttrUseOwner->GetObjectHeader();
        KXU_ASSERT(pzObjectHeader != 0);
        const int iType = pzObjectHeader->GetTypeCode();
        if (st_IsHeaderKind(iType))
            return ax_HandleOfHeader(pzObjectHeader);
        if (iType == AX_TYPE_PRIMITIVE || iType == AX_TYPE_HISTORY) {
            // The header's code and the object's class have to agree; a mismatch raises instead of
            // returning a record of the wrong kind.
            KacQox2Element* pzQox2Elem = mox::MogDynamicCastImpl<KacQox2Element>(pzAttrUseOwner.Get());
            if (pzQox2Elem == nullptr)
                throw KxuRuntimeError("!pzQox2Elem.IsNull()", __FILE__, __LINE__);
            return pzQox2Elem->GetElementRecord();
        }
        if (iType == AX_TYPE_ASMINST) {
            // The cast serves only as a check of the class, since the handle itself is made from
            // the header.
            if (mox::MogDynamicCastImpl<KxmAsmInst>(pzAttrUseOwner.Get()) == nullptr)
                throw KxuRuntimeError("!pzQox2AsmInst.IsNull()", __FILE__, __LINE__);
            return ax_HandleOfHeader(pzObjectHeader);
        }
        // Components carry no type code of their own, so the class decides: a component gives its
        // element layer record, anything else null.
        if (iType == AX_TYPE_NONE) {
            KxmComponent* pzComponent = mox::MogDynamicCastImpl<KxmComponent>(pzAttrUseOwner.Get());
            return pzComponent != nullptr ? static_cast<AX_ELEMENT*>(pzComponent->GetElementLayerRecord()) : nullptr;
        }
        return nullptr;
    });
}

AX_ELEMENT* KacElementCast::GetAttributeQox2Owner(const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    return KXU_GUARD("KacElementCast::GetAttributeQox2Owner", [&]() -> AX_ELEMENT* {
        KXU_ASSERT(!pzOwner.IsNull());
        // Any component as owner leads to the current model, whichever component it is.
        if (pzOwner->IsKindOf(KXM_RUNTIME_CLASS(KxmComponent)))
            return ax_GetModel();
        AX_ELEMENT* pzResult = nullptr;
        if (pzOwner->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmOccTree))) {
            // The record of the assembly whose component the tree's root
            // occurrence stands for.
            mox::KxmOccTree* pzTree = static_cast<mox::KxmOccTree*>(pzOwner.Get());
            KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
            // A tree without a root, or a root without an original component, leaves the result
            // null for the type query below.
            if (!pzRoot.IsNull()) {
                KxmSmartPtr<KxmComponent> pzComponent = pzRoot->GetOriginalComponent();
                if (!pzComponent.IsNull())
                    pzResult = static_cast<AX_ELEMENT*>(pzComponent->GetElementLayerRecord());
            }
        } else if (pzOwner->IsKindOf(KXM_RUNTIME_CLASS(KxmCompRep))) {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            pzOwner.DynamicCast(pzCompRep);
            pzResult = KelElementCast::GetQox2Body(pzCompRep);
        } else {
            AX_RAISE("invalid owner type");
        }
        // Called only for its check, the type being discarded: a record whose type cannot be read
        // raises here and is not handed to the caller.
        st_TypeOf(pzResult);
        return pzResult;
    });
}

} // namespace vuq
