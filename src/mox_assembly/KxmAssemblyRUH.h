// The three relations that carry the assembly structure: an assembly owns its
// child instances; an instance holds the assembly or the body it places.
// Every link change sends the element-link model events.
#ifndef KXM_ASSEMBLY_RUH_H
#define KXM_ASSEMBLY_RUH_H

#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/rep/KxmRUHObserverForEfcBackNet.h"

namespace mox {

class KxmAsmInst;
class KxmAssembly;
class KxmBody;

// Assembly -> child instances; the list holds each instance.
typedef KxmRUH1ToN<KxmAssembly, KxmAsmInst, KxmRUHObserverForEfcBackNet, KXM_RUH_OWNING> KxmChildAsmInstList;
typedef KxmChildAsmInstList::Member KxmParentAssemblyHook;

// Assembly -> instances that place it; each instance holds the assembly.
typedef KxmRUH1ToN<KxmAssembly, KxmAsmInst, KxmRUHObserverForEfcBackNet, KXM_RUH_USING> KxmParentAsmInstList;
typedef KxmParentAsmInstList::Member KxmChildAssemblyHook;

// Body -> instances that place it; each instance holds the body.
typedef KxmRUH1ToN<KxmBody, KxmAsmInst, KxmRUHObserverForEfcBackNet, KXM_RUH_USING> KxmBodyAsmInstList;
typedef KxmBodyAsmInstList::Member KxmBodyHook;

} // namespace mox

#endif
