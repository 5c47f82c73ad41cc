// Archive mappers turn what an archive refers to (classes, objects, hook
// pointers, meaning codes, pointer symbols) into archive-local indices and
// back. KxmDocArchiveMapper serves documents; the undo mapper derives from it.
#ifndef KXM_ARCHIVE_MAPPER_H
#define KXM_ARCHIVE_MAPPER_H

#include "mox_model/archive/KxmPointerHashMap.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace mox {

class KxmArchive;
class KxmObject;
class KxmObjectHeader;
class KxmRuntimeClass;
class KxmSymbolDefinable;

class KxmArchiveMapper {
public:
    KxmArchiveMapper() = default;
    KxmArchiveMapper(const KxmArchiveMapper&) = delete;
    KxmArchiveMapper& operator=(const KxmArchiveMapper&) = delete;
    virtual ~KxmArchiveMapper() = default;

    virtual void OnBeginArchive(KxmArchive* pArchive) { m_pArchive = pArchive; }
    virtual void OnEndArchive() {}
    // Null arguments only make the tables ready and give no index.
    virtual uint64_t OnMapClass(const KxmRuntimeClass* pzClass) = 0;
    virtual uint64_t OnMapObject(KxmObject* pzObject) = 0;
    // Without bRegister the pointer takes an index but is not found again.
    virtual uint64_t OnMapVoidPointer(const void* pVoid, bool bRegister) = 0;
    virtual KxmRuntimeClass* OnGetClass(uint64_t nIndex) = 0;
    virtual KxmObject* OnGetObject(uint64_t nIndex) = 0;
    virtual void* OnGetVoidPointer(uint64_t nIndex) = 0;
    // 0 when the pointer has no index.
    virtual uint64_t OnGetClassIndex(const KxmRuntimeClass* pzClass) = 0;
    virtual uint64_t OnGetObjectIndex(const KxmObject* pzObject) = 0;
    virtual uint64_t OnGetVoidPointerIndex(const void* pVoid) = 0;
    virtual uint32_t OnMapMeaningCode(int32_t iCode) = 0;
    virtual int32_t OnGetMeaningCode(uint32_t nIndex) = 0;
    virtual uint32_t OnGetMeaningCodeIndex(int32_t iCode) = 0;
    // Loading form: registers what a read symbol stands for.
    virtual void OnMapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer) = 0;
    // Storing form: makes and registers the symbol of the pointer.
    virtual KxuString OnMapPointerSymbol(KxmSymbolDefinable* pzPointer) = 0;
    virtual KxuString OnGetPointerSymbol(KxmSymbolDefinable* pzPointer) = 0;
    virtual KxmSymbolDefinable* OnGetPointerFromSymbol(const KxuString& strSymbol) = 0;
    // Whether, loading, the n-th entry mapped gets index n: the archive may
    // then keep what it knows of an entry in a table by index.
    virtual bool HasDenseLoadIndices() const { return false; }

    KxmArchive* GetArchive() const { return m_pArchive; }

private:
    KxmArchive* m_pArchive = nullptr;
};

class KxmDocArchiveMapper : public KxmArchiveMapper {
public:
    // Kinds of the loading table's entries.
    enum : uint8_t { KIND_NONE = 0, KIND_HOOK = 1, KIND_CLASS = 2, KIND_OBJECT = 3 };

    KxmDocArchiveMapper();
    ~KxmDocArchiveMapper() override;

    void OnBeginArchive(KxmArchive* pArchive) override;
    // Loading: drops the references that kept the read objects alive.
    void OnEndArchive() override;
    uint64_t OnMapClass(const KxmRuntimeClass* pzClass) override;
    // Loading: the object is held until the archive ends.
    uint64_t OnMapObject(KxmObject* pzObject) override;
    uint64_t OnMapVoidPointer(const void* pVoid, bool bRegister) override;
    KxmRuntimeClass* OnGetClass(uint64_t nIndex) override;
    KxmObject* OnGetObject(uint64_t nIndex) override;
    void* OnGetVoidPointer(uint64_t nIndex) override;
    uint64_t OnGetClassIndex(const KxmRuntimeClass* pzClass) override;
    uint64_t OnGetObjectIndex(const KxmObject* pzObject) override;
    uint64_t OnGetVoidPointerIndex(const void* pVoid) override;
    uint32_t OnMapMeaningCode(int32_t iCode) override;
    int32_t OnGetMeaningCode(uint32_t nIndex) override;
    uint32_t OnGetMeaningCodeIndex(int32_t iCode) override;
    void OnMapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer) override;
    KxuString OnMapPointerSymbol(KxmSymbolDefinable* pzPointer) override;
    KxuString OnGetPointerSymbol(KxmSymbolDefinable* pzPointer) override;
    KxmSymbolDefinable* OnGetPointerFromSymbol(const KxuString& strSymbol) override;
    bool HasDenseLoadIndices() const override { return true; }

    // The symbol the object makes; empty for null.
    KxuString MakePointerSymbol(KxmSymbolDefinable* pzDefinable);
    // The table a new loading archive resolves unknown symbols with.
    void SetInnerSymbolTable(const KxmPointerSymbolTablePtr& pzTable) { m_pzInnerSymbolTable = pzTable; }
    const KxmPointerSymbolMapperPtr& GetSymbolTable() const { return m_pzSymbolTable; }

    uint64_t GetMapCount() const { return m_nMapCount; }

private:
    uint64_t MapPointer(const void* pVoid, uint8_t byKind, bool bRegister);
    bool IsLoading() const;

    uint64_t m_nMapCount;
    // The archive's direction, kept at its beginning: every pointer mapped asks it.
    bool m_bLoading = false;
    std::unique_ptr<std::vector<void*>> m_pLoadTable;
    std::unique_ptr<KxmPointerHashMap<uint64_t>> m_pStoreMap;
    std::unique_ptr<std::vector<uint8_t>> m_pLoadKinds;
    uint32_t m_nMeaningCodeCount;
    std::vector<int32_t> m_vMeaningCodes;
    std::map<int32_t, uint32_t> m_mapMeaningCodeIndex;
    // Loading: the headers of the read objects, each holding one reference.
    std::vector<KxmObjectHeader*> m_vHeldHeaders;
    KxmPointerSymbolMapperPtr m_pzSymbolTable;
    KxmPointerSymbolTablePtr m_pzInnerSymbolTable;
};

} // namespace mox

#endif
