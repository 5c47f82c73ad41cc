// The uv-curves of a loop in order: appending, prepending, inserting and
// taking out. Each change of the list invalidates the checks made on the
// loop and its face: the loop's checked-no-self-intersection mark and the
// face's without-self-intersection mark are removed (unless asked not to)
// and the face's modification numbers are raised. A loop without face ends
// the bookkeeping after the loop's mark. A failing step stops the
// operation; what was done stays done.
#ifndef AX_PUSH_BACK_UVC_H
#define AX_PUSH_BACK_UVC_H

#include "hdr/ax_ElementRecord.h"

// bClearMarks 0 keeps both marks (the face is still counted as modified).
// 0; 1 the list change (a null or wrong-kind handle included); 2 the loop's
// mark; 3 the loop's face; 4 the face's mark; 5 the modification numbers.
int ax_PushBackUvc2(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop, int bClearMarks);
int ax_PushBackUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop);
int ax_PushFrontUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop);
// pzUvc goes after or before pzExisting in pzExisting's loop. 0; 1 the
// insertion; 2 the loop cannot be read; 3 the loop's mark; 4 the loop's
// face; 5 the face's mark; 6 the modification numbers. A uv-curve in no loop
// afterwards ends the operation with 0.
int ax_InsertAfterUvc(AX_ELEMENT* pzExisting, AX_ELEMENT* pzUvc);
int ax_InsertBeforeUvc(AX_ELEMENT* pzExisting, AX_ELEMENT* pzUvc);
// Takes the uv-curve out of its loop; *pfListIsEmpty as ax_RemoveFromList
// gives it (1 when the loop has no uv-curve left). A uv-curve in no loop is
// nothing to do. 0; 1 the loop cannot be read; 2 the removal; 3 to 6 as
// above.
int ax_RemoveFromListUvc2(AX_ELEMENT* pzUvc, int bClearMarks, int* pfListIsEmpty);
int ax_RemoveFromListUvc(AX_ELEMENT* pzUvc, int* pfListIsEmpty);

#endif
