// Deleting version-2 bodies, with their format-3 side or alone. A body is
// deleted only when it is empty (unless compulsory) and no assembly
// instance uses it; otherwise nothing changes. Deleting the current body
// makes the model's first remaining body current, or leaves none (and the
// current body id 0).
#ifndef AX_DELETE_BODY_H
#define AX_DELETE_BODY_H

#include "hdr/ax_ElementRecord.h"

// Results that are answers, not failures: the body stays.
enum : int {
    AX_DELETE_BODY_NOT_EMPTY = -1,
    AX_DELETE_BODY_IN_USE = -2,
};

// The body's component (or its comp rep alone) is deleted with it; *ppzBody
// is null afterwards. 0; -1 not empty; -2 used by an assembly instance; 99
// ("ppzBodyIn != 0", "*ppzBodyIn != 0", or a failed step).
int ax_DeleteBody(_AX_BODY** ppzBody);
// As ax_DeleteBody without the emptiness test (-2 still holds).
int ax_DeleteBodyCompulsory(_AX_BODY** ppzBody);
// The version-2 body alone: its links to the comp rep and component go,
// its data files, its place in the model's body list, its id tables,
// preview and remaining format-3 objects, the record. 0; -1; -2; 1 null
// address ("NULL pointer"); 11 to 17 by the failing step.
int ax_DeleteQox2Body(_AX_BODY** ppzBody);
int ax_DeleteQox2BodyCompulsory(_AX_BODY** ppzBody);

#endif
