// Casts between the legacy records of attributes, bodies, assemblies and
// assembly instances and their format-3 twins. Every operation throws on
// failure after logging under its own name.
#ifndef KEL_ELEMENT_CAST_H
#define KEL_ELEMENT_CAST_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
class KxmCompRep;
class KxmElement;
} // namespace mox

namespace vuq {

class KelElementCast {
public:
    // The KxmAttribute of a legacy attribute handle (its object header);
    // null for null. A handle of no attribute raises.
    static mox::KxmSmartPtr<mox::KxmAttribute> GetQox3Attribute(AX_ELEMENT* pzAttr);
    // The attribute's legacy handle, its object header; null for null.
    static AX_ELEMENT* GetQox2Attribute(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute);
    // The legacy body that a comp rep keeps; null for null or without one.
    static _AX_BODY* GetQox2Body(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
    // The KxmBody, KxmAssembly or KxmAsmInst of a body (10), assembly (16)
    // or instance (17) handle; null for null, another type, or a record
    // without twin. An unreadable type raises "ax_GetElementType".
    static mox::KxmSmartPtr<mox::KxmElement> GetQox3AssemblyElement(AX_ELEMENT* pzElement);
    // The way back, by the header's type code: the body or assembly record
    // the object points back at, an instance's own header; null for null or
    // another type. A header without object raises "pzObjectHeader != 0".
    static AX_ELEMENT* GetQox2AssemblyElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
};

} // namespace vuq

#endif
