/*
 * Gives an object family its behaviour when no derived plug-in overrides a hook: notifications do
 * nothing, the memento hooks decline, and the queries answer from the model itself. The two link
 * queries compare the owners of master and slave, and since one wants equal owners and the other
 * different ones, they cannot both be true for the same pair. Queries that take elements or a
 * class assert their arguments inside a guard bearing the method's name, so a null fails there
 * before it is used.
 */
#include "mox_model/scope/KxmObjectPlugin.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/object/KxmRuntimeClassList.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// The element owner of an element, compared by header identity; two
// elements without owner count as having the same.
const KxmObjectHeader* st_OwnerIdentity(const KxmObjectPlugin::ElementPtr& pzElement)
{
    return pzElement->GetElementOwner().GetIdentity();
}

bool st_IsReferableAcrossOwners(const KxmObjectPlugin::ElementPtr& pzElement)
{
    return pzElement->IsDirectlyReferable();
}

} // namespace

KxmObjectPlugin::~KxmObjectPlugin() = default;

void KxmObjectPlugin::OnFreeMeshData(void* /*pMeshData*/) {}

bool KxmObjectPlugin::OnCanLinkToGenericRUHList(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement)
{
    return KXU_GUARD("KxmObjectPlugin::OnCanLinkToGenericRUHList", [&] {
        KXU_ASSERT(!pzMasterElement.IsNull());
        KXU_ASSERT(!pzSlaveElement.IsNull());
        // An element with an owner and one without have different identities, so they may not
        // link, while two without owner may.
        return st_OwnerIdentity(pzMasterElement) == st_OwnerIdentity(pzSlaveElement);
    });
}

bool KxmObjectPlugin::OnUseElementReference(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement)
{
    return KXU_GUARD("KxmObjectPlugin::OnUseElementReference", [&] {
        KXU_ASSERT(!pzMasterElement.IsNull());
        KXU_ASSERT(!pzSlaveElement.IsNull());
        // With equal owners the slave is used directly and its referability is not asked. With
        // different owners the answer is true only when the slave is not directly referable; a
        // referable slave is again used directly.
        return st_OwnerIdentity(pzMasterElement) != st_OwnerIdentity(pzSlaveElement) &&
               !st_IsReferableAcrossOwners(pzSlaveElement);
    });
}

// The empty bodies spare a derived plug-in from overriding hooks it has no use for, and it loses
// nothing by not calling them from its own override.
void KxmObjectPlugin::OnPostAttachVolumeToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachVolumeFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostAttachShellToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachShellFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostAttachFaceToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachFaceFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostAttachTSurfaceToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachTSurfaceFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostAttachLoopToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachLoopFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostAttachEdgeToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachEdgeFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostAttachVertexToCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPreDetachVertexFromCompRep(const ElementPtr&) {}
void KxmObjectPlugin::OnPostSerializeCompRep(KxmCompRep*) {}
void KxmObjectPlugin::OnPostSerializeOccInst(KxmOccInst*) {}
void KxmObjectPlugin::OnPostSerializeOccurrence(KxmOccurrence*) {}
void KxmObjectPlugin::OnPostAttachBodyToAsmInst(KxmBody*, KxmAsmInst*) {}
void KxmObjectPlugin::OnPreDetachBodyFromAsmInst(KxmBody*, KxmAsmInst*) {}
void KxmObjectPlugin::OnPostAddChildAsmInst(KxmAsmInst*, KxmAssembly*) {}
void KxmObjectPlugin::OnPreRemoveChildAsmInst(KxmAsmInst*, KxmAssembly*) {}
void KxmObjectPlugin::OnPostAddParentAsmInst(KxmAssembly*, KxmAsmInst*) {}
void KxmObjectPlugin::OnPostRemoveParentAsmInst(KxmAssembly*, KxmAsmInst*) {}
void KxmObjectPlugin::OnSetPairCompRep(KxmSmartPtr<KxmCompRep>, KxmBody*) {}
void KxmObjectPlugin::OnSetPairOccInst(KxmSmartPtr<KxmOccInst>, KxmAsmInst*) {}
void KxmObjectPlugin::OnSetPairOccurrence(KxmSmartPtr<KxmOccurrence>, KxmAssembly*) {}

// None of the default hooks looks at the flag, so clearing it suppresses nothing by itself;
// whoever calls the hooks has to ask first.
bool KxmObjectPlugin::IsEnabled() const
{
    return m_bEnabled;
}

bool KxmObjectPlugin::OnStoreMemento(KxmArchive&, KxmObject*, int32_t*)
{
    // The archive and the kind stay untouched, so the kind has no meaning after false.
    return false;
}

bool KxmObjectPlugin::OnRestoreMemento(KxmObject*, std::vector<KxmSmartPtr<KxmObject>>&,
                                       std::vector<KxmSmartPtr<KxmObject>>&)
{
    return false;
}

bool KxmObjectPlugin::IsModelObjectClass(const KxmRuntimeClass* pzRuntimeClass)
{
    return KXU_GUARD("KxmObjectPlugin::IsModelObjectClass", [&] {
        KXU_ASSERT(pzRuntimeClass != NULL);
        // The model class lives above this layer; a program without it has no model class.
        const KxmRuntimeClass* pzModelClass = KxmRuntimeClassList::GetInstance()->FromName("KxmModel");
        // The null test has to stand first, as it keeps a missing model class from being passed
        // on.
        return pzModelClass != nullptr && pzRuntimeClass->IsDerivedFrom(pzModelClass);
    });
}

void KxmObjectPlugin::OnPostSetAttributeType(KxmAttribute*) {}

} // namespace mox
