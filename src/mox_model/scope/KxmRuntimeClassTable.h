// The runtime classes an object family knows and may create, by class id.
// Shared through counted references; the records themselves are static.
#ifndef KXM_RUNTIME_CLASS_TABLE_H
#define KXM_RUNTIME_CLASS_TABLE_H

#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmRuntimeClass;
class KxmRuntimeClassTable;

using KxmRuntimeClassTablePtr = KxuRefCountPtr<KxmRuntimeClassTable>;

class KxmRuntimeClassTable : public KxuRefCountPointeeBase {
public:
    KxmRuntimeClassTable() = default;
    ~KxmRuntimeClassTable() override;

    // Stores the class at its id, replacing an earlier entry there.
    void AddRuntimeClass(KxmRuntimeClass* pzRuntimeClass);
    // Throws "m_zRuntimeClassArray.size() > nClassID" / "pzRuntimeClass != NULL".
    KxmRuntimeClass* GetRuntimeClass(uint32_t nClassID) const;
    // Null instead of throwing.
    KxmRuntimeClass* FindRuntimeClass(uint32_t nClassID) const;
    // Clears the vector (when given) and appends the filled entries in id order.
    int64_t GetAllRuntimeClass(std::vector<KxmRuntimeClass*>* pvecRuntimeClass) const;

    // Adds the 47 classes of the object-model library; a class missing from
    // the program throws "pzRuntimeClass != NULL" and adds none.
    static void RegisterRuntimeClassOfMoxClass(KxmRuntimeClassTablePtr pzTable);

private:
    std::vector<KxmRuntimeClass*> m_zRuntimeClassArray;
};

} // namespace mox

#endif
