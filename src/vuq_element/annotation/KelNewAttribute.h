// A new attribute that goes again unless it is kept: a creator that fails
// part-way leaves nothing in the owner.
#ifndef KEL_NEW_ATTRIBUTE_H
#define KEL_NEW_ATTRIBUTE_H

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

class KelNewAttribute {
public:
    explicit KelNewAttribute(const mox::KxmSmartPtr<mox::KxmAttribute>& pz) : m_pz(pz) {}
    KelNewAttribute(const KelNewAttribute&) = delete;
    KelNewAttribute& operator=(const KelNewAttribute&) = delete;
    ~KelNewAttribute()
    {
        if (m_pz.IsNull())
            return;
        KXU_GUARD_RC("KelNewAttribute::~KelNewAttribute", 0, [&] {
            m_pz->DeleteElement();
            return 0;
        });
    }
    const mox::KxmSmartPtr<mox::KxmAttribute>& Get() const { return m_pz; }
    void Keep() { m_pz = nullptr; }

private:
    mox::KxmSmartPtr<mox::KxmAttribute> m_pz;
};

} // namespace vuq

#endif
