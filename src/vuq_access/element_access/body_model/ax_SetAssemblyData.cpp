/*
 * Writes an assembly's data into the object model. The name and the pair occurrence go to the
 * assembly's KxmAssembly, the spare integers to its format-3 component. The helpers raise when
 * their object cannot be had, so they must be called inside a guard, which turns this into 99; the
 * setters with codes of their own check the arguments before entering it.
 */
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <string>

using mox::KxmSmartPtr;

namespace {

// Atomic, so that threads naming assemblies at the same time draw different numbers.
std::atomic<int32_t> s_nDefaultAssemblyName{0};

// The element that carries the assembly's properties: its format-3
// component, which must exist.
KxmSmartPtr<mox::KxmComponent> st_GetTargetElement(const _AX_ASSEMBLY* pzAssembly)
{
    return KXU_GUARD("st_GetTargetElement", [&] {
        KxmSmartPtr<mox::KxmComponent> pzComp;
        if (ax_GetAssemblyQox3Component(pzAssembly, &pzComp) != 0)
            AX_RAISE("ax_GetAssemblyQox3Component");
        return pzComp;
    });
}

// Raises both for a failed look-up and for a look-up that finds nothing, so callers can use the
// result without a null test.
KxmSmartPtr<mox::KxmAssembly> st_KxmAssemblyOf(const _AX_ASSEMBLY* pzAssembly)
{
    KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0)
        AX_RAISE("ax_GetAssemblyKxmAssembly");
    KXU_ASSERT(!pzKxmAssembly.IsNull());
    return pzKxmAssembly;
}

} // namespace

int ax_SetAssemblyQox3Occurrence(_AX_ASSEMBLY* pzAssembly, const KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    return KXU_GUARD_RC("ax_SetAssemblyQox3Occurrence", 99, [&] {
        st_access::VerifyRecord(pzAssembly, "pzAssembly != 0");
        st_KxmAssemblyOf(pzAssembly)->SetPairOccurrence(pzOcc);
        return 0;
    });
}

int ax_SetAssemblyDummy(_AX_ASSEMBLY* pzAssembly, int iIndex, int iValue)
{
    static const char* const acName = "ax_SetAssemblyDummy";
    if (const int iRc = st_access::CheckRecord(acName, pzAssembly, 1, false, st_access::NULL_POINTER))
        return iRc;
    if (iIndex < 0 || iIndex > 1)
        return ax_Fail(acName, 2, "Index is out of range");
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<mox::KxmComponent> pzComp = st_GetTargetElement(pzAssembly);
        // Each index has a property key of its own, so writing element 1 leaves element 0 as it
        // was.
        mox::MogSetElementIntegerProperty(pzComp, mox::KxmPropertyKey("$Dummy").GetArrayElementKey(iIndex), iValue);
        return 0;
    });
}

int ax_SetAssemblyName(_AX_ASSEMBLY* pzAssembly, const char* acName)
{
    static const char* const acFunction = "ax_SetAssemblyName";
    if (const int iRc = st_access::CheckRecord(acFunction, pzAssembly, 1, false, st_access::NULL_POINTER))
        return iRc;
    return KXU_GUARD_RC(acFunction, 99, [&] {
        // Fetched before a default name is made, so an assembly without KxmAssembly uses up no
        // number.
        const KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = st_KxmAssemblyOf(pzAssembly);
        std::string strName;
        // Only null asks for a default name; an empty string is passed on as the name.
        if (acName != nullptr) {
            strName = acName;
        } else {
            // Large enough for every counter value: 4 letters, at most 11 characters for a 32-bit
            // number and the closing zero make 16.
            char acDefault[32];
            // The increment comes first, so the first default name is "Assm1".
            std::snprintf(acDefault, sizeof acDefault, "Assm%" PRId32, ++s_nDefaultAssemblyName);
            strName = acDefault;
        }
        pzKxmAssembly->SetAssemblyName(strName);
        return 0;
    });
}
