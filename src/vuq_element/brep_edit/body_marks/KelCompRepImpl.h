// The B-rep comp reps of the kernel: each is bound to a version-2 body and
// to the one shared BodyOperation (BodyOperation.h) through which the comp
// rep reaches the body. Every function logs under its own name and
// re-throws.
#ifndef KEL_COMP_REP_IMPL_H
#define KEL_COMP_REP_IMPL_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
}

namespace vuq {

class KelCompRepImpl {
public:
    // A new B-rep comp rep of the current model's session (in no component)
    // with a new loaded body of the id (0 or below: the next free body id)
    // in the model's body list. A failure leaves no body behind.
    static mox::KxmSmartPtr<mox::KxmCompRep> CreateBrep(int iBodyId);
    // Binds the body and the shared operation to the comp rep.
    static void SetBodyAndBodyOperation(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, _AX_BODY* pzBody);
    // Everything of one comp rep goes into the other: for B-reps the
    // version-2 elements and attributes of the body, then the scope's other
    // child elements, the attributes and the element aliases. Unloaded comp
    // reps are loaded for it and unloaded again afterwards, also when the
    // move fails. Asserts "! pzFromRep.IsNull()", "! pzToRep.IsNull()",
    // "pzToRep->GetCompRepType() == KelCompRep::BREP_TYPE", "pzBodyFrom != 0
    // && pzBodyTo != 0".
    static void MoveAllContentsOfCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzFromRep,
                                         const mox::KxmSmartPtr<mox::KxmCompRep>& pzToRep);
};

} // namespace vuq

#endif
