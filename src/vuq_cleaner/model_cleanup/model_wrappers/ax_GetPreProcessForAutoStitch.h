// The pre-processing settings of the automatic stitching (indices 0 to 5)
// of the current model, read and set.
#ifndef AX_GET_PRE_PROCESS_FOR_AUTO_STITCH_H
#define AX_GET_PRE_PROCESS_FOR_AUTO_STITCH_H

// The model forms' codes: 2 (getter) or 1 (setter) "Index is out of
// range"; 1 "NULL pointer" for a getter without output; 3 without a
// current model.
int ax_GetPreProcessForAutoStitch(int iIndex, int* piValue);
int ax_SetPreProcessForAutoStitch(int iIndex, int iValue);

#endif
