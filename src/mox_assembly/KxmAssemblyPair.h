// Private helpers of the assembly classes: the connection meaning codes of
// the session and the first relation of a pair. Each class checks the pair
// count itself, so that its own assertion text names the failed check.
#ifndef KXM_ASSEMBLY_PAIR_H
#define KXM_ASSEMBLY_PAIR_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {

class KxmElement;
class KxmObject;

enum KxmAssemblyPairKind : int {
    KXM_PAIR_OCCURRENCE_ASSEMBLY,
    KXM_PAIR_COMPREP_BODY,
    KXM_PAIR_OCCTREE_BODY,
    KXM_PAIR_OCCINST_ASMINST
};

// The session's code of the connection key; throws "pSession != NULL".
int32_t MogGetAssemblyPairMeaningCode(const KxmObject& zObject, KxmAssemblyPairKind eKind);
// The master of the element's first slave-side relation of the code; null
// when there is none.
KxmSmartPtr<KxmElement> MogGetFirstPairMaster(const KxmElement& zSlave, int32_t iCode);
// The slave of the element's first master-side relation of the code.
KxmSmartPtr<KxmElement> MogGetFirstPairSlave(const KxmElement& zMaster, int32_t iCode);

} // namespace mox

#endif
