// Orders the primitives of bodies for a version-1 write: every primitive
// reached from a history with a positive index comes after the primitives
// it is built from (a ditto after the primitive operands of its histories,
// a macro after the primitive it repeats).
#ifndef AX_SORT_PRIMITIVE_H
#define AX_SORT_PRIMITIVE_H

#include "hdr/ax_ElementRecord.h"

// For each history of the body in list order, operand 1 then operand 0:
// the operand's tree of children is moved to the front of the primitive
// list (15) in post-order. The trees of a later history thus stand before
// those of an earlier one, operand 0's before operand 1's; a primitive
// reached more than once keeps the place of its last move; primitives no
// history reaches keep their order behind the moved ones. A failing
// history is logged and the walk goes on. 0; 1 null body ("NULL pointer")
// or the walk failed.
int ax_SortPrimitive(_AX_BODY* pzBody);
// ax_SortPrimitive on every body of the current model; a failing body is
// logged and the walk goes on. 0, or 1 when the walk failed.
int ax_SortPrimitiveInModel();

#endif
