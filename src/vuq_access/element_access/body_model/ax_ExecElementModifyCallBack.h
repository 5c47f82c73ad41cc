// Runs the element-modify callbacks that the current model holds for one
// modification kind. The accessors that raise modification numbers call it
// after the increment; its result never undoes the increment.
#ifndef AX_EXEC_ELEMENT_MODIFY_CALLBACK_H
#define AX_EXEC_ELEMENT_MODIFY_CALLBACK_H

#include "hdr/ax_ElementRecord.h"

// The modification kinds: which increment family raised the numbers.
enum AX_ELEMENT_MODIFY_KIND : int {
    AX_MODIFY_KIND_POINT = 0,
    AX_MODIFY_KIND_VERTEX = 1,
    AX_MODIFY_KIND_CURVE = 2,
    AX_MODIFY_KIND_EDGE = 3,
    AX_MODIFY_KIND_TSUR = 4,
    AX_MODIFY_KIND_SURFACE = 5,
    AX_MODIFY_KIND_FACE = 6
};

// Called with the element that was modified and the registered user data;
// its result is not looked at.
typedef int (*AX_ELEMENT_MODIFY_CALLBACK)(AX_ELEMENT* pzElement, void* pUserData);

struct AX_ELEMENT_MODIFY_CALLBACK_ENTRY {
    AX_ELEMENT_MODIFY_CALLBACK pfCallback;
    void* pUserData;
};

// 0 when the callbacks ran or none is registered for the kind or the
// element lies in no body; 99 (one record) for a null element, an unknown
// kind, an element of the wrong type or one missing from its body's id table.
// The point, curve or surface itself is what the callbacks receive.
int ax_ExecElementModifyCallBack(AX_ELEMENT* pzElement, int iKind);

#endif
