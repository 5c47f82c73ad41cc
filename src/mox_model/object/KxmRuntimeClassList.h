// The process-wide list of class records, last registered first.
#ifndef KXM_RUNTIME_CLASS_LIST_H
#define KXM_RUNTIME_CLASS_LIST_H

#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmLinkedList.h"

namespace mox {

class KxmRuntimeClassList : public KxmLinkedList<KxmRuntimeClassList, KxmRuntimeClass> {
public:
    // Created on first use, destroyed at exit.
    static KxmRuntimeClassList* GetInstance();

    // Unlinks the records without destroying them.
    ~KxmRuntimeClassList() override;

    // Inserts at the head; a record already in a list stays where it is, so
    // running the registration twice (static and shared kernel) adds nothing.
    void Register(KxmRuntimeClass* pClass);
    // Exact byte comparison of the class name; null when none.
    KxmRuntimeClass* FromName(const char* acClassName) const;
    void DumpAll() const;

private:
    KxmRuntimeClassList() = default;
};

} // namespace mox

#endif
