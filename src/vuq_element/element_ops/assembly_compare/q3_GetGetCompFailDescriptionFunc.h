// The function that the caller of a model comparison registers to describe
// the fail code of an element whose comparison failed. Process-wide, null
// at start; unguarded (one comparison at a time).
#ifndef Q3_GET_GET_COMP_FAIL_DESCRIPTION_FUNC_H
#define Q3_GET_GET_COMP_FAIL_DESCRIPTION_FUNC_H

typedef const char* (*Q3_GET_COMP_FAIL_DESCRIPTION_FUNC)(int iFailCode);

// The registered function, null when none.
Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_GetGetCompFailDescriptionFunc();
// Stores the function (null clears) and gives the one registered before.
Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_SetGetCompFailDescriptionFunc(Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfn);
// The same registry under the names of the comparison interface.
Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_GetGetDiffErrorDescriptionFunc();
Q3_GET_COMP_FAIL_DESCRIPTION_FUNC q3_SetGetDiffErrorDescriptionFunc(Q3_GET_COMP_FAIL_DESCRIPTION_FUNC pfn);

#endif
