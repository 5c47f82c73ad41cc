// Data of an assembly instance handle, which is the object header of its
// KxmAsmInst (type code 17): what it places and where, its name, display
// attributes, spare integers, material colour and parent assembly. When the
// instance has a format-3 occurrence instance, that one carries the display
// data. A handle of another kind, or one whose instance is gone, is refused
// like a null one ("Invalid instance") and never read as an instance.
#ifndef AX_GET_INSTANCE_DATA_H
#define AX_GET_INSTANCE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>

namespace mox {
class KxmOccInst;
}

// The instance's pair occurrence instance, null when it has none. A pair
// that has been deleted is cleared on the KxmAsmInst and null returned.
// 99 "pzInstance != 0", "ppzOccInst != 0", or a handle without KxmAsmInst.
int ax_GetInstanceQox3OccInst(AX_ELEMENT* pzInstance, mox::KxmSmartPtr<mox::KxmOccInst>* ppzOccInst);
// The legacy instance that stands for the occurrence instance: the child of
// the assembly behind its parent occurrence's component whose pair it is.
// 1 (null out) when that component has no legacy element, 10 when no child
// matches; 99 "!pzOccInst.IsNull()", "ppzInstance != 0", or "unexpected
// status" when the legacy element is no assembly.
int ax_GetInstanceFromQox3OccInst(const mox::KxmSmartPtr<mox::KxmOccInst>& pzOccInst, AX_ELEMENT** ppzInstance);

// What the instance places: 16 and the assembly, or 10 and the body. -1
// (nothing written or reported) when it places nothing; 99 "Invalid
// Instance" when it places both. 1, 2, 3 "NULL pointer" for the instance,
// the type and the content; 4 and 5 when the look-ups fail.
int ax_GetInstanceContent(AX_ELEMENT* pzInstance, unsigned char* pucType, AX_ELEMENT** ppzContent);
// The assembly that holds the instance (36), null for none. 1 "NULL
// pointer" for a null output, 2 when the look-up fails or the instance is
// bad.
int ax_GetInstanceParent(AX_ELEMENT* pzInstance, AX_ELEMENT** ppzAssembly);
// The parent as a new one-element array (ax_free). 1 null count or array,
// 2 allocation, 3 "ax_GetInstanceParent".
int ax_GetInstanceParents(AX_ELEMENT* pzInstance, int* pnParent, AX_ELEMENT*** pppParent);

// The name: *piLength (when given) its byte length, 0 without one; a buffer
// given with a size not 0 gets the longest prefix of whole characters that
// fits. 1 "NULL pointer", 99 "ax_CopyMbcsString".
int ax_GetInstanceName(AX_ELEMENT* pzInstance, int nBuffer, int* piLength, char* acBuffer);
// Into an 80-byte buffer; a name of 80 bytes or more is refused whole (99,
// warning record with the excess over 79). 99 "NULL pointer".
int ax_GetInstanceName(AX_ELEMENT* pzInstance, char* acBuffer);
// The 16 doubles as stored (the identity when none are). 1 "NULL pointer".
int ax_GetInstanceMatrix44(AX_ELEMENT* pzInstance, double* adMatrix);
// The same with the upper-left 3x3 block transposed.
int ax_GetInstanceMatrix(AX_ELEMENT* pzInstance, double* adMatrix);
// Content, name (80-byte buffer) and the 12 placement values m0, m4, m8,
// m1, m5, m9, m2, m6, m10, m3, m7, m11 of the stored 16, each only when
// asked for. 1 bad instance or "ax_GetInstanceName", 2 "ax_GetContent", 3
// "ax_GetInstanceMatrix44".
int ax_GetInstanceData(AX_ELEMENT* pzInstance, AX_ELEMENT** ppzContent, char* acName, double* adPlacement);

// Display attribute iIndex: 0 "$Layer" (-1 when absent), 1 "$Display" and
// 2 "$Pick" (1 when absent), 3 the legacy transparency (0 without colour),
// 4 the legacy colour id (-1 without colour), 5 to 7 always 0. 1 "NULL
// pointer", 2 "Invalid index", 3 "ax_GetInstanceQox3OccInst"; 99 for a
// null output or a stored layer below -1.
int ax_GetInstanceDispAttr(AX_ELEMENT* pzInstance, int iIndex, int32_t* piValue);
// Element iIndex (0 or 1) of "$Dummy", 0 when absent. 1, 2 "NULL pointer",
// 3 "Index is out of range", 4 "ax_GetInstanceQox3OccInst".
int ax_GetInstanceDummy(AX_ELEMENT* pzInstance, int iIndex, int32_t* piValue);
// The material colour "$Color": *pbOk 1 when there is one (and the record
// is filled); RGB only for kinds 1 and 3, the opacity only for kinds 2 and
// 3. 0 also when the flag is 0; 99 for null arguments.
int ax_GetInstanceMaterialColor(AX_ELEMENT* pzInstance, AX_MATERIAL_COLOR* pzColor, int* pbOk);
int ax_GetInstanceMaterialColorRgb(AX_ELEMENT* pzInstance, double* adValue, int* pbOk);
int ax_GetInstanceOpacity(AX_ELEMENT* pzInstance, double* pdValue, int* pbOk);

#endif
