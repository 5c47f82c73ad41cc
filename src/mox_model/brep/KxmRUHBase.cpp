/*
 * Does the reference counting and archive traffic for the relation hooks. A hook queues its
 * delayed step through RegisterAndQueue; when that step runs, it asks for direction, mode and
 * phase, then reads or writes through the thin wrappers here. In memento form a hook travels as
 * owner plus byte offset, which OwnerSpan and CheckHookOffset bound before it becomes a pointer.
 * The class keeps no state: that lives in the archive and the object headers.
 */
#include "mox_model/brep/KxmRUHBase.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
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
    // AddReference makes a missing header, so null here means a release without a matching add.
    KXU_ASSERT(pHeader != NULL);
    pHeader->ReleaseReference(KxmObjectHeader::KIND_RELATION);
}

void KxmRUHBase::RegisterAndQueue(KxmArchive& ar, const void* pHook, bool bInUse, const void* pTypeKey,
                                  DelayFunc pfStep, void* pData)
{
    if (ar.IsSerializeContentsPhase())
        ar.MapTypedHookPointer(pHook, bInUse, pTypeKey);
    ar.AddDelaySerialize(pfStep, pData);
}

bool KxmRUHBase::IsStoring(KxmArchive& ar)
{
    return ar.IsStoring();
}

bool KxmRUHBase::IsMementoMode(KxmArchive& ar)
{
    return ar.IsMementoMode();
}

bool KxmRUHBase::IsContentsPhase(KxmArchive& ar)
{
    return ar.IsSerializeContentsPhase();
}

void KxmRUHBase::WriteObject(KxmArchive& ar, KxmObject* pObject)
{
    // Straight to the archive: operator<< would take a second reference.
    ar.WriteXmObject(KxmSmartPtr<KxmObject>(pObject));
}

KxmObject* KxmRUHBase::ReadObject(KxmArchive& ar)
{
    KxmSmartPtr<KxmObject> pzObject;
    ar >> pzObject;
    // The archive's mapper keeps read objects alive until the archive ends.
    return pzObject.Get();
}

bool KxmRUHBase::HasHookIndex(KxmArchive& ar, const void* pHook)
{
    // Index 0 means the hook has no index in this archive; a ring then leaves that member out.
    return ar.GetVoidPointerIndex(pHook) != 0;
}

void KxmRUHBase::WriteHook(KxmArchive& ar, const void* pHook)
{
    ar.WriteVoidPointer(pHook);
}

void* KxmRUHBase::ReadHook(KxmArchive& ar, const void* pTypeKey)
{
    return ar.ReadTypedHookPointer(pTypeKey);
}

void KxmRUHBase::WriteSize(KxmArchive& ar, uint64_t n)
{
    ar.WriteCompactSize(n);
}

uint64_t KxmRUHBase::ReadCount(KxmArchive& ar)
{
    uint64_t n = ar.ReadCompactSize();
    ar.CheckRemaining(n, 1);
    return n;
}

uint64_t KxmRUHBase::ReadSize(KxmArchive& ar)
{
    // Also carries hook offsets, so unlike ReadCount it is not checked against the remaining data.
    return ar.ReadCompactSize();
}

void KxmRUHBase::WriteByte(KxmArchive& ar, uint8_t by)
{
    ar.WriteByte(by);
}

uint8_t KxmRUHBase::ReadByte(KxmArchive& ar)
{
    return ar.ReadByte();
}

bool KxmRUHBase::IsObjectReadHere(KxmArchive& ar, const KxmObject* pObject)
{
    return ar.IsObjectReadHere(pObject);
}

bool KxmRUHBase::IsObjectReplayedHere(KxmArchive& ar, const KxmObject* pObject)
{
    return ar.IsObjectReplayedHere(pObject);
}

uint64_t KxmRUHBase::OwnerSpan(const KxmObject* pObject, const void* pOwner)
{
    // Casting to void yields the start of the most derived object, the point the runtime class
    // size is measured from.
    const char* pStart = static_cast<const char*>(dynamic_cast<const void*>(pObject));
    const uint64_t nBefore = static_cast<uint64_t>(static_cast<const char*>(pOwner) - pStart);
    const int32_t iSize = pObject->GetRuntimeClass()->GetObjectSize();
    const uint64_t nSize = iSize > 0 ? static_cast<uint64_t>(iSize) : 0;
    // With size 200 and the owner part at 16, 184 bytes remain. Zero makes CheckHookOffset refuse
    // every hook.
    return nSize > nBefore ? nSize - nBefore : 0;
}

void KxmRUHBase::CheckHookOffset(uint64_t nOffset, uint64_t nOwnerSize, uint64_t nHookSize)
{
    // The first test keeps the subtraction from wrapping. Span 184 and hook 32 allow offsets up to
    // 152.
    if (nHookSize > nOwnerSize || nOffset > nOwnerSize - nHookSize)
        MogThrowArchiveException(KxmArchiveException::badIndex, std::string());
}

} // namespace mox
