// Root of every class that has a runtime class record.
#ifndef KXM_OBJECT_BASE_H
#define KXM_OBJECT_BASE_H

#include <cstdint>

namespace mox {

class KxmRuntimeClass;

class KxmObjectBase {
public:
    static KxmRuntimeClass* GetThisClass();

    // The record of the most derived class.
    virtual KxmRuntimeClass* GetRuntimeClass() const;
    // GetRuntimeClass()'s id; never overridden.
    virtual int32_t GetClassId() const;
    virtual ~KxmObjectBase();

    // True when the object's class is pClass or derives from it (by record identity).
    bool IsKindOf(const KxmRuntimeClass* pClass) const;
};

} // namespace mox

#endif
