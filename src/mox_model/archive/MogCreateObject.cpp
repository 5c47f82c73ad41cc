/*
 * Makes model objects from a class id: the family's class table yields the class, its final
 * substitute makes the object, and the object then gets its family, its header and the created
 * event. The second function adds a counted reference and PostCreate.
 */
#include "mox_model/archive/MogCreateObject.h"

#include "mox_model/object/KxmModelEvent.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

namespace mox {

KxmObject* MogCreateObjectWithoutThrowPostCreate(KxmObjectFamily* pzFamily, int32_t iClassId,
                                                 KxmObjectHeader* pzHeader, bool bKeepNilId)
{
    return KXU_GUARD("MogCreateObjectWithoutThrowPostCreate", [&]() -> KxmObject* {
        KXU_ASSERT(pzFamily != NULL);
        const KxmRuntimeClassTablePtr& pzRuntimeClassTable = pzFamily->GetRuntimeClassTable();
        KXU_ASSERT(!pzRuntimeClassTable.IsNull());
        KXU_ASSERT(iClassId > 0);
        KxmRuntimeClass* pzClass =
            pzRuntimeClassTable->GetRuntimeClass(static_cast<uint32_t>(iClassId))->GetFinalSubstitute();
        KxmObjectBase* pzObjectBase = pzClass->CreateObject();
        KXU_ASSERT(pzObjectBase != NULL);
        // Every class of a family's table is a model object; anything else
        // would be a wrongly registered class.
        if (!pzObjectBase->IsKindOf(KxmObject::GetThisClass())) {
            // The object has neither family nor header yet, so a plain delete is enough.
            delete pzObjectBase;
            KXU_THROW("pzObjectBase->IsKindOf(KXM_RUNTIME_CLASS(KxmObject))");
        }
        KxmObject* pzObject = static_cast<KxmObject*>(pzObjectBase);
        pzObject->SetObjectFamilyForMoxInternalUse(pzFamily);
        try {
            if (pzHeader != nullptr) {
                // The old object's data must be taken before the attach, because afterwards the
                // header names the new object.
                pzObject->TakeStoreDataFrom(pzHeader->GetObject());
                pzHeader->AttachObjectForMoxInternalUse(pzObject);
            } else {
                // bKeepNilId matters only here; with a given header it is ignored.
                KxmObjectHeader::Create(pzObject, bKeepNilId);
            }
        } catch (...) {
            pzObject->DeleteThisWithoutThrowEvent();
            throw;
        }
        // Sent after family and header are set, so listeners can use both.
        pzObject->SendModelEvent(KXM_MODEL_EVENT_OBJECT_CREATED);
        return pzObject;
    });
}

KxmSmartPtr<KxmObject> MogCreateObjectByRuntimeClass(KxmObjectFamily* pzFamily,
                                                     const KxmRuntimeClass* pzRuntimeClass)
{
    return KXU_GUARD("MogCreateObjectByRuntimeClass", [&] {
        KXU_ASSERT(pzRuntimeClass != NULL);
        KxmSmartPtr<KxmObject> pzObject(
            MogCreateObjectWithoutThrowPostCreate(pzFamily, pzRuntimeClass->GetClassId(), nullptr, false));
        // The smart pointer already holds the object, so a throw from PostCreate drops that
        // reference.
        pzObject->PostCreate();
        return pzObject;
    });
}

} // namespace mox
