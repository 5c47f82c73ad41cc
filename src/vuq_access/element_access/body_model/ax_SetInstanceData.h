// Setters of assembly instances (handles of KxmAsmInst). Most of them write
// the value on the instance and on its paired occurrence instance of the
// format-3 occurrence tree (its original, where the tables say so), so that
// the two generations of the product structure stay in step. A handle of
// another kind is refused like a null one.
#ifndef AX_SET_INSTANCE_DATA_H
#define AX_SET_INSTANCE_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace mox {
class KxmOccInst;
}

// Pairs the instance with the occurrence instance (null unpairs). 99
// "pzInstance != 0".
int ax_SetInstanceQox3OccInst(AX_ELEMENT* pzInstance, const mox::KxmSmartPtr<mox::KxmOccInst>& pzOccInst);
// Unpairs, copies name, matrix ("$Xform" or the identity), colour and the
// display values (layer 0, display 1, pick 1 when absent) from the
// occurrence instance onto the instance alone, then pairs with it; a null
// occurrence instance leaves the instance unpaired. A failed copy step is
// logged and passed over. 99 "pzInstance != 0" or on an exception.
int ax_SetInstanceDataByQox3OccInst(AX_ELEMENT* pzInstance, const mox::KxmSmartPtr<mox::KxmOccInst>& pzOccInst);
// The name, or for a null name the next default name "Inst<n>" (a counter
// of the process, from 1, never reset). 99 "pzInstance != 0".
int ax_SetInstanceName(AX_ELEMENT* pzInstance, const char* acName);
// "$Xform" := the 16 doubles as given, on the original of the paired
// occurrence instance and on the instance. 99 for a null instance or matrix.
int ax_SetInstanceMatrix44(AX_ELEMENT* pzInstance, const double adMatrix[16]);
// The same for a matrix whose upper-left 3x3 block is transposed (the form
// ax_GetInstanceMatrix hands out). 1 null instance, 2 null matrix; otherwise
// the result of the pair look-up (the instance is written in either case).
int ax_SetInstanceMatrix(AX_ELEMENT* pzInstance, const double adMatrix[16]);
// Multiplies the upper-left 3x3 block of the stored matrix by dFactor. 1
// null instance, 2 "ax_GetInstanceMatrix44", 3 "ax_SetInstanceMatrix44".
int ax_ScaleInstance(AX_ELEMENT* pzInstance, double dFactor);
// Display value iIndex: 0 "$Layer", 1 "$Display", 2 "$Pick" (on the
// instance and the original of its pair), 3 the transparency and 4 the
// legacy colour id (kept together as the colour of the instance and of its
// pair). 1 null instance, 2 index above 7 ("Invalid index"), 99 for 5 to 7
// ("iIndex <= (4)") or a failed colour step; otherwise the result of the pair
// look-up.
int ax_SetInstanceDispAttr(AX_ELEMENT* pzInstance, int iIndex, int iValue);
// Element iIndex (0 or 1) of "$Dummy" on the instance, then on the original
// of its pair. 1 null instance, 2 "Index is out of range" (nothing changed),
// 3 "ax_GetInstanceQox3OccInst" (the instance is written already).
int ax_SetInstanceDummy(AX_ELEMENT* pzInstance, int iIndex, int iValue);
// "$Color" := the colour on the instance, then on its pair itself; a failed
// pair look-up is passed over. 99 "NULL pointer",
// "ax_SetElementMaterialColorProperty".
int ax_SetInstanceMaterialColor(AX_ELEMENT* pzInstance, AX_MATERIAL_COLOR zColor);
// Removes "$Color" from the instance and from its pair. 99 "NULL pointer".
int ax_RemoveInstanceMaterialColor(AX_ELEMENT* pzInstance);

#endif
