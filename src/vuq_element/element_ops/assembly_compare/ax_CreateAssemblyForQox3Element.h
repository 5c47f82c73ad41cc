// The version-2 assembly of an object-model root occurrence, with one
// version-2 instance per child occurrence instance whose component has a
// version-2 element already.
#ifndef AX_CREATE_ASSEMBLY_FOR_QOX3_ELEMENT_H
#define AX_CREATE_ASSEMBLY_FOR_QOX3_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmOccurrence;
}

// pzOcc must be its own original occurrence and a root. When its component
// links an assembly element already, that one is the answer and both
// counters stay -1. Otherwise the new assembly takes id iLastAssemblyId + 1
// (the next free id when below 0) and its instances ids from
// iLastInstanceId + 1 on (the model's largest when below 0), with empty
// names and the placements and display values of the occurrence instances.
// *piAssemblyId and *piLastInstanceId (either may be null) receive the new
// assembly's id and the last instance id used, for the next call.
//
// An occurrence instance whose component has no version-2 element is
// passed over; one that fails is reported and passed over, and when any
// failed, a closing record "instances skipped" carries their number as its
// code. 0; 99 for a failed check or step.
int ax_CreateAssemblyForQox3Element(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, int32_t iLastAssemblyId,
                                    int32_t iLastInstanceId, AX_ELEMENT** ppzAssembly, int32_t* piAssemblyId,
                                    int32_t* piLastInstanceId);

#endif
