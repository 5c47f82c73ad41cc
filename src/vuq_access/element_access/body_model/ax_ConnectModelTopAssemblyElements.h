// The model's top elements tied to its model component for undo: one
// generic relation per element, "$VuqUndo/ModelTopAssembly" for an assembly
// and "$VuqUndo/ModelTopBody" for a body. Each function returns 0, or 99
// when an exception reached it; work done before it stays done.
#ifndef AX_CONNECT_MODEL_TOP_ASSEMBLY_ELEMENTS_H
#define AX_CONNECT_MODEL_TOP_ASSEMBLY_ELEMENTS_H

struct _AX_MODEL;

// The assembly and the body of the root occurrence of every top occurrence
// tree. Connecting twice makes one relation; a missing one is no fault when
// disconnecting.
int ax_ConnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel);
int ax_DisconnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel);
// The KxmBody of every body of the model's body list.
int ax_ConnectModelBodyElementsForUndo(_AX_MODEL* pzModel);
int ax_DisconnectModelBodyElementsForUndo(_AX_MODEL* pzModel);

#endif
