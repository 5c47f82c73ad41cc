// The functions that the caller of a model comparison registers to say
// whether a differing edge or face may be ignored (comparison mode 12).
// Process-wide, null at start; unguarded (one comparison at a time).
#ifndef Q3_GET_GET_IGNORABLE_EDGE_FUNC_H
#define Q3_GET_GET_IGNORABLE_EDGE_FUNC_H

namespace mox {
class KxmObject;
}

// (object-model edge or face, out flag) -> 0 on success; the flag is
// non-zero for an element that may be ignored.
typedef int (*Q3_GET_IGNORABLE_ELEM_FUNC)(mox::KxmObject* pzElement, int* pbIgnorable);

// Getters give the registered function, null when none; setters store the
// given one (null clears) and give the one registered before.
Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetIgnorableEdgeFunc();
Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetIgnorableEdgeFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn);
Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetIgnorableFaceFunc();
Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetIgnorableFaceFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn);
// The same registry under the names of the comparison interface.
Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetDiffEdgeIgnorableFunc();
Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetDiffEdgeIgnorableFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn);
Q3_GET_IGNORABLE_ELEM_FUNC q3_GetGetDiffFaceIgnorableFunc();
Q3_GET_IGNORABLE_ELEM_FUNC q3_SetGetDiffFaceIgnorableFunc(Q3_GET_IGNORABLE_ELEM_FUNC pfn);

#endif
