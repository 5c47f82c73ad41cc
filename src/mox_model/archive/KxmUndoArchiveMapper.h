// The mapper of undo mementos. A memento is read back by the process that
// wrote it, so objects travel as their object headers, hook pointers as
// themselves and meaning codes untranslated.
#ifndef KXM_UNDO_ARCHIVE_MAPPER_H
#define KXM_UNDO_ARCHIVE_MAPPER_H

#include "mox_model/archive/KxmArchiveMapper.h"

#include <cstdint>

namespace mox {

class KxmUndoArchiveMapper : public KxmDocArchiveMapper {
public:
    KxmUndoArchiveMapper() = default;
    ~KxmUndoArchiveMapper() override;

    // The document mapper's work, then the object's header (0 for none).
    uint64_t OnMapObject(KxmObject* pzObject) override;
    // The document mapper's class index.
    uint64_t OnGetClassIndex(const KxmRuntimeClass* pzClass) override;
    // The top object of a record (depth 1) has an index only once mapped;
    // every other object is referred to by its header.
    uint64_t OnGetObjectIndex(const KxmObject* pzObject) override;
    // The object the header refers to now.
    KxmObject* OnGetObject(uint64_t nIndex) override;
    uint64_t OnMapVoidPointer(const void* pVoid, bool bRegister) override;
    uint64_t OnGetVoidPointerIndex(const void* pVoid) override;
    void* OnGetVoidPointer(uint64_t nIndex) override;
    uint32_t OnMapMeaningCode(int32_t iCode) override;
    int32_t OnGetMeaningCode(uint32_t nIndex) override;
    uint32_t OnGetMeaningCodeIndex(int32_t iCode) override;
    // Hook indices are the pointers themselves.
    bool HasDenseLoadIndices() const override { return false; }
};

} // namespace mox

#endif
