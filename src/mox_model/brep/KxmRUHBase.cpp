#include "mox_model/brep/KxmRUHBase.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuException.h"

namespace mox {

void KxmRUHBase::AddReference(KxmObject* pObject)
{
    KXU_ASSERT(pObject != NULL);
    KxmObjectHeader* pHeader = pObject->GetObjectHeader();
    if (pHeader == nullptr)
        pHeader = KxmObjectHeader::Create(pObject, false);
    pHeader->AddReference();
}

void KxmRUHBase::ReleaseReference(KxmObject* pObject)
{
    KXU_ASSERT(pObject != NULL);
    KxmObjectHeader* pHeader = pObject->GetObjectHeader();
    KXU_ASSERT(pHeader != NULL);
    pHeader->ReleaseReference(KxmObjectHeader::KIND_RELATION);
}

} // namespace mox
