// Writes a representation's scope, with the model-level contents it depends
// on, into a file as one object archive, and reads it back into a
// representation. Pointers from the scope to objects outside it (above all the
// owning component) travel as symbols of a component symbol table that the
// caller keeps with the file.
#ifndef KXM_COMP_REP_SCOPE_SERIALIZER_H
#define KXM_COMP_REP_SCOPE_SERIALIZER_H

#include "mox_model/archive/KxmVersion.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmCompRepScope;
class KxuFile;

class KxmCompRepScopeSerializer {
public:
    // The kernel's users pass serialize mode 2.
    KxmCompRepScopeSerializer(const KxmLibInfoTable& zTargetLibInfoTable, int32_t nSerializeMode);
    KxmCompRepScopeSerializer(const KxmCompRepScopeSerializer&) = delete;
    KxmCompRepScopeSerializer& operator=(const KxmCompRepScopeSerializer&) = delete;
    virtual ~KxmCompRepScopeSerializer();

    // A subclass writes or reads its own data here, in a sized section
    // before the scope; the base writes nothing.
    virtual void OnPreSerializeScope(KxmArchive& ar, const KxmSmartPtr<KxmCompRep>& pzRep);

    // Writes the representation's scope; the file stays open. Returns the
    // component symbol table the file's symbols belong to.
    KxmPointerSymbolTablePtr Store(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile, bool bNative);
    // Reads a scope written by Store and makes it the representation's.
    void Load(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile, const KxmPointerSymbolTablePtr& pzSymbolTable,
              bool bNative);

    // The body of both, called back by the representation: storing writes
    // pzScope; loading reads and returns the scope.
    KxmSmartPtr<KxmCompRepScope> SerializeImpl(KxmArchive& ar, const KxmSmartPtr<KxmCompRep>& pzRep,
                                               const KxmSmartPtr<KxmCompRepScope>& pzScope);

    // For scopes of schemas below 50, which carry no element ids and no
    // shells and loops in their back net.
    static void SetElementIdToAllDescendentElements(const KxmSmartPtr<KxmCompRepScope>& pzScope);
    static void RegisterShellAndLoopToBackNet(const KxmSmartPtr<KxmCompRepScope>& pzScope);

    bool IsNative() const { return m_iNative != 0; }
    const KxmPointerSymbolTablePtr& GetComponentSymbolTable() const { return m_pzComponentSymbolTable; }

private:
    int32_t m_iNative;
    KxmPointerSymbolTablePtr m_pzComponentSymbolTable;
    KxmLibInfoTable m_zTargetLibInfoTable;
    int32_t m_nSerializeMode;
};

} // namespace mox

#endif
