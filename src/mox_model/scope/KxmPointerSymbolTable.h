// Tables from pointer symbols (short texts naming an object outside the
// archive) to the objects they name. Tables are counted and chain: a proxy
// answers what it knows and passes everything else to its inner table.
#ifndef KXM_POINTER_SYMBOL_TABLE_H
#define KXM_POINTER_SYMBOL_TABLE_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <map>
#include <string>

class KxuString;

namespace mox {

class KxmCompRep;
class KxmHatchingPatternContainer;
class KxmModelSession;
class KxmSymbolDefinable;
class KxmPointerSymbolTable;

// Holds one count of a table; the last release deletes it.
struct KxmPointerSymbolTableRefPolicy {
    static void AddRef(KxmPointerSymbolTable* p);
    static void Release(KxmPointerSymbolTable* p);
};
using KxmPointerSymbolTablePtr = KxuRefCountPtr<KxmPointerSymbolTable, KxmPointerSymbolTableRefPolicy>;

class KxmPointerSymbolTable {
public:
    KxmPointerSymbolTable() = default;
    KxmPointerSymbolTable(const KxmPointerSymbolTable&) = delete;
    KxmPointerSymbolTable& operator=(const KxmPointerSymbolTable&) = delete;
    virtual ~KxmPointerSymbolTable() = default;

    // Null when the symbol names nothing this table knows.
    virtual KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) = 0;
    virtual int32_t OnGetHatchingPatternSymbolSize() = 0;
    // Whether the symbols still name the same targets in the current model.
    virtual bool OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;

    void AddRef() { ++m_iRefCount; }
    // At 0 the table deletes itself.
    void Release();
    int32_t GetRefCount() const { return m_iRefCount; }

private:
    int32_t m_iRefCount = 0;
};

class KxmSymbolTableProxy : public KxmPointerSymbolTable {
public:
    KxmSymbolTableProxy() = default;

    KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override;
    int32_t OnGetHatchingPatternSymbolSize() override;
    bool OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>& pzCompRep) override;

    // Set directly by its users; assigning releases the table held before.
    KxmPointerSymbolTablePtr m_pzInnerTable;
};

// The symbols one archive writes or reads, by their UTF-8 bytes.
class KxmPointerSymbolMapper : public KxmSymbolTableProxy {
public:
    KxmPointerSymbolMapper() = default;

    // An existing entry keeps its pointer.
    void MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer);
    // The map's pointer, else the inner table's answer.
    KxmSymbolDefinable* GetPointerFromSymbol(const KxuString& strSymbol);

    KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override;
    int32_t OnGetHatchingPatternSymbolSize() override;
    // Throws "not implemented".
    bool OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>& pzCompRep) override;

    size_t GetSymbolCount() const { return m_mapSymbols.size(); }

private:
    std::map<std::string, KxmSymbolDefinable*> m_mapSymbols;
};

using KxmPointerSymbolMapperPtr = KxuRefCountPtr<KxmPointerSymbolMapper, KxmPointerSymbolTableRefPolicy>;

// Symbols of hatching patterns by pattern id, resolved against the current
// patterns of one session's model, so that the table follows the model
// rather than the patterns that existed when it was made.
class KxmHatchingPatternSymbolMapper : public KxmSymbolTableProxy {
public:
    // The session is not owned.
    explicit KxmHatchingPatternSymbolMapper(KxmModelSession* pzModelSession);

    // An existing entry keeps its id.
    void MapPointerSymbol(const KxuString& strSymbol, int32_t iId);

    // The pattern of the entry's id, null when the model no longer has it;
    // unknown symbols go to the inner table.
    KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override;
    // The number of entries.
    int32_t OnGetHatchingPatternSymbolSize() override;
    // True while every entry's id names a pattern whose symbol is the
    // entry's and the model has no other patterns.
    bool OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>& pzCompRep) override;

private:
    const KxmHatchingPatternContainer& Container() const;

    std::map<std::string, int32_t> m_mapSymbols;
    KxmModelSession* m_pzModel; // not owned
};

} // namespace mox

#endif
