// Conversions between the legacy handles of the function interface and the
// object-model elements that carry their attribute uses and properties.
// Every operation throws on failure after logging under its own name.
#ifndef KAC_ELEMENT_CAST_H
#define KAC_ELEMENT_CAST_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
class KxmElementOwner;
} // namespace mox

namespace vuq {

class KacElementCast {
public:
    // The element that carries the handle's attribute uses: the B-rep element
    // or attribute itself, a body's component, the current model's model
    // component, an assembly's component, an instance's KxmAsmInst, or the
    // KacQox2Element of a primitive or history (made only when bCreate is
    // set, else null when missing). Other kinds throw "Invalid argument.
    // Input type is not supported.".
    static mox::KxmSmartPtr<mox::KxmElement> GetElementForAttrUse(AX_ELEMENT* pzElement, bool bCreate);
    // The same for properties, except that bodies, the model and assemblies
    // give their property owner and an instance its occurrence instance
    // when it has one.
    static mox::KxmSmartPtr<mox::KxmElement> GetElementForProperty(AX_ELEMENT* pzElement, bool bCreate);
    // The way back from an element carrying attribute uses; null for kinds
    // without a legacy handle.
    static AX_ELEMENT* GetQox2PointerForAttrUse(const mox::KxmSmartPtr<mox::KxmElement>& pzAttrUseOwner);
    // The legacy attribute owner of a format-3 attribute owner: the current
    // model for a component, the assembly record for an occurrence tree, the
    // body record for a comp rep.
    static AX_ELEMENT* GetAttributeQox2Owner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner);

    // The B-rep object behind a B-rep handle (its object header); null for
    // null and for a header whose object is gone, which the accessors meet
    // as a failure of their own. A live object of another kind raises
    // "Invalid Type".
    template <class T>
    static mox::KxmSmartPtr<T> VuqQox2ToKxmBrep(const AX_ELEMENT* pzHandle)
    {
        mox::KxmSmartPtr<T> pz;
        if (pzHandle == nullptr)
            return pz;
        if (!ax_IsObjectHeaderType(pzHandle->m_eTypeSelf))
            AX_RAISE("Invalid Type");
        mox::KxmObjectHeader* pzHeader = ax_HeaderOfHandle(const_cast<AX_ELEMENT*>(pzHandle));
        mox::KxmObject* pzObject = pzHeader->GetObject();
        if (pzObject == nullptr)
            return pz;
        if (!pzObject->IsKindOf(T::GetThisClass()))
            AX_RAISE("Invalid Type");
        pz = mox::KxmSmartPtr<T>(pzHeader);
        return pz;
    }
    // The handle of a B-rep object: its object header; null for null.
    template <class T>
    static AX_ELEMENT* KxmBrepToVuqQox2(const mox::KxmSmartPtr<T>& pz)
    {
        return pz.IsNull() ? nullptr : ax_HandleOfHeader(pz.GetObjectHeader());
    }
};

} // namespace vuq

#endif
