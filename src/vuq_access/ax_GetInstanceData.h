// Data of an assembly instance handle, which is the object header of its
// KxmAsmInst.
#ifndef AX_GET_INSTANCE_DATA_H
#define AX_GET_INSTANCE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmOccInst;
}

// The instance's pair occurrence instance, null when it has none. A pair
// that has been deleted is cleared on the KxmAsmInst and null returned.
// 99 "pzInstance != 0", "ppzOccInst != 0", or a handle without KxmAsmInst.
int ax_GetInstanceQox3OccInst(AX_ELEMENT* pzInstance, mox::KxmSmartPtr<mox::KxmOccInst>* ppzOccInst);

#endif
