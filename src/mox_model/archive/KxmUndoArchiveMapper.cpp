/*
 * Uses addresses as archive indexes, so reading back needs no table: an object is named by the
 * address of its header, a void pointer by its own value and a meaning code by its bits.
 * OnGetClassIndex still asks the document mapper. Address indexes hold only within the running
 * process and while their targets exist.
 */
#include "mox_model/archive/KxmUndoArchiveMapper.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"

namespace mox {

namespace {

uint64_t st_HeaderIndex(const KxmObject* pObject)
{
    // Both are filtered out before GetObjectHeader is called, and their 0 reads back as null in
    // OnGetObject.
    if (pObject == nullptr || pObject == UNKNOWN_OBJECT)
        return 0;
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pObject->GetObjectHeader()));
}

} // namespace

KxmUndoArchiveMapper::~KxmUndoArchiveMapper() = default;

uint64_t KxmUndoArchiveMapper::OnMapObject(KxmObject* pzObject)
{
    KxmDocArchiveMapper::OnMapObject(pzObject);
    return st_HeaderIndex(pzObject);
}

// The document mapper finds classes and objects through its void-pointer
// index, which this mapper answers differently: ask its table directly.
uint64_t KxmUndoArchiveMapper::OnGetClassIndex(const KxmRuntimeClass* pzClass)
{
    return KxmDocArchiveMapper::OnGetVoidPointerIndex(pzClass);
}

uint64_t KxmUndoArchiveMapper::OnGetObjectIndex(const KxmObject* pzObject)
{
    const KxmArchive* pArchive = GetArchive();
    // At depth 1 an object the document mapper has no index for gets 0; at other depths, or
    // without an archive, this check is skipped.
    if (pArchive != nullptr && pArchive->GetDepth() == 1 &&
        KxmDocArchiveMapper::OnGetVoidPointerIndex(pzObject) == 0)
        return 0;
    return st_HeaderIndex(pzObject);
}

KxmObject* KxmUndoArchiveMapper::OnGetObject(uint64_t nIndex)
{
    // A nonzero index is dereferenced as it stands, so it must come from st_HeaderIndex.
    const KxmObjectHeader* pHeader = reinterpret_cast<const KxmObjectHeader*>(static_cast<uintptr_t>(nIndex));
    return pHeader != nullptr ? pHeader->GetObject() : nullptr;
}

uint64_t KxmUndoArchiveMapper::OnMapVoidPointer(const void* pVoid, bool /*bRegister*/)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pVoid));
}

uint64_t KxmUndoArchiveMapper::OnGetVoidPointerIndex(const void* pVoid)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pVoid));
}

void* KxmUndoArchiveMapper::OnGetVoidPointer(uint64_t nIndex)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(nIndex));
}

uint32_t KxmUndoArchiveMapper::OnMapMeaningCode(int32_t iCode)
{
    // The cast keeps the bits: -1 becomes 4294967295, and OnGetMeaningCode turns that back into
    // -1.
    return static_cast<uint32_t>(iCode);
}

int32_t KxmUndoArchiveMapper::OnGetMeaningCode(uint32_t nIndex)
{
    return static_cast<int32_t>(nIndex);
}

uint32_t KxmUndoArchiveMapper::OnGetMeaningCodeIndex(int32_t iCode)
{
    return static_cast<uint32_t>(iCode);
}

} // namespace mox
