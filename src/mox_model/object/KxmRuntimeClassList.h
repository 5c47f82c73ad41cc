// The process-wide list of class records, last registered first, with an
// index by name that follows every change of the ring.
#ifndef KXM_RUNTIME_CLASS_LIST_H
#define KXM_RUNTIME_CLASS_LIST_H

#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmLinkedList.h"

#include <map>
#include <string>
#include <unordered_map>

namespace mox {

class KxmRuntimeClassList;

// Keeps the name index of the list in step with its ring.
struct KxmRuntimeClassListObserver : KxmDefaultLinkedListObserver {
    template <class L>
    static void OnPostInsert(L& zList, KxmRuntimeClass* pClass);
    template <class L>
    static void OnPreErase(L& zList, KxmRuntimeClass* pClass);
};

class KxmRuntimeClassList : public KxmLinkedList<KxmRuntimeClassList, KxmRuntimeClass, KxmRuntimeClassListObserver> {
public:
    // Created on first use, destroyed at exit.
    static KxmRuntimeClassList* GetInstance();

    // Unlinks the records without destroying them.
    ~KxmRuntimeClassList() override;

    // Inserts at the head; a record already in a list stays where it is, so
    // running the registration twice (static and shared kernel) adds nothing.
    void Register(KxmRuntimeClass* pClass);
    // Exact byte comparison of the class name; the first record of the list
    // with that name, null when none.
    KxmRuntimeClass* FromName(const char* acClassName) const;
    void DumpAll() const;

private:
    friend struct KxmRuntimeClassListObserver;

    KxmRuntimeClassList() = default;

    void IndexInserted(KxmRuntimeClass* pClass);
    // The record may be under destruction: only its address is used.
    void IndexErased(KxmRuntimeClass* pClass);

    // Name -> first record of the list with it; record -> its name, kept
    // for records whose own name can no longer be read.
    std::unordered_map<std::string, KxmRuntimeClass*> m_mapByName;
    std::map<const KxmRuntimeClass*, std::string> m_mapName;
};

template <class L>
void KxmRuntimeClassListObserver::OnPostInsert(L& zList, KxmRuntimeClass* pClass)
{
    static_cast<KxmRuntimeClassList&>(zList).IndexInserted(pClass);
}

template <class L>
void KxmRuntimeClassListObserver::OnPreErase(L& zList, KxmRuntimeClass* pClass)
{
    static_cast<KxmRuntimeClassList&>(zList).IndexErased(pClass);
}

} // namespace mox

#endif
