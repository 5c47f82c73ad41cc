/*
 * Gives the root class its runtime class record and answers class id and kind queries through the
 * virtual GetRuntimeClass, so an override in a derived class changes what both report.
 */
#include "mox_model/object/KxmObjectBase.h"

#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KxmRuntimeClass* KxmObjectBase::GetThisClass()
{
    // As a function-local static, the record is built on the first call, whatever order static
    // objects such as the registrar are initialised in.
    static KxmRuntimeClass s_zClass("KxmObjectBase", static_cast<int32_t>(sizeof(KxmObjectBase)),
                                    KxmRuntimeClass::SCHEMA_NOT_WRITABLE, MogGetLibraryName(), MogGetLibraryVersion(),
                                    &MogGetSchemaFromLibInfoTable, nullptr, nullptr, &KxmObjectBase::GetThisClass);
    return &s_zClass;
}

static const KxmRuntimeClassRegistrar s_zRuntimeClassRegistrar_KxmObjectBase(&KxmObjectBase::GetThisClass);

KxmRuntimeClass* KxmObjectBase::GetRuntimeClass() const
{
    return GetThisClass();
}

int32_t KxmObjectBase::GetClassId() const
{
    return GetRuntimeClass()->GetClassId();
}

KxmObjectBase::~KxmObjectBase() = default;

bool KxmObjectBase::IsKindOf(const KxmRuntimeClass* pClass) const
{
    return KXU_GUARD("KxmObjectBase::IsKindOf", [&] { return GetRuntimeClass()->IsDerivedFrom(pClass); });
}

} // namespace mox
