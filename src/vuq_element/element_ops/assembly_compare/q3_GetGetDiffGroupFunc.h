// The functions that the caller of a model comparison registers for the
// comparison log: the difference group of an element, the tree id of a
// component or occurrence instance, the tree path id of an occurrence.
// Process-wide, null at start; unguarded (one comparison at a time).
#ifndef Q3_GET_GET_DIFF_GROUP_FUNC_H
#define Q3_GET_GET_DIFF_GROUP_FUNC_H

#include <cstdint>

namespace mox {
class KxmObject;
}

typedef int32_t (*Q3_GET_DIFF_GROUP_FUNC)(mox::KxmObject* pzObject);
// Null when the object has no id.
typedef const char* (*Q3_GET_DIFF_TREE_ID_FUNC)(mox::KxmObject* pzObject);
typedef const char* (*Q3_GET_DIFF_TREE_PATH_ID_FUNC)(mox::KxmObject* pzOccurrence);

// Getters give the registered function, null when none; setters store the
// given one (null clears) and give the one registered before.
Q3_GET_DIFF_GROUP_FUNC q3_GetGetDiffGroupFunc();
Q3_GET_DIFF_GROUP_FUNC q3_SetGetDiffGroupFunc(Q3_GET_DIFF_GROUP_FUNC pfn);
Q3_GET_DIFF_TREE_ID_FUNC q3_GetGetDiffTreeIDFunc();
Q3_GET_DIFF_TREE_ID_FUNC q3_SetGetDiffTreeIDFunc(Q3_GET_DIFF_TREE_ID_FUNC pfn);
Q3_GET_DIFF_TREE_PATH_ID_FUNC q3_GetGetDiffTreePathIDFunc();
Q3_GET_DIFF_TREE_PATH_ID_FUNC q3_SetGetDiffTreePathIDFunc(Q3_GET_DIFF_TREE_PATH_ID_FUNC pfn);

#endif
