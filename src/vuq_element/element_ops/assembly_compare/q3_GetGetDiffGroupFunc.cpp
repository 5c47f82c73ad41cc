/*
 * Holds three independent callback slots, each with its own getter and setter. A setter swaps the
 * new pointer in and returns the old one, so a caller can put its predecessor back afterwards.
 * Setting one slot leaves the other two untouched.
 */
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"

#include <utility>

namespace {
Q3_GET_DIFF_GROUP_FUNC s_pfnDiffGroup = nullptr;
Q3_GET_DIFF_TREE_ID_FUNC s_pfnDiffTreeId = nullptr;
Q3_GET_DIFF_TREE_PATH_ID_FUNC s_pfnDiffTreePathId = nullptr;
} // namespace

Q3_GET_DIFF_GROUP_FUNC q3_GetGetDiffGroupFunc()
{
    return s_pfnDiffGroup;
}

Q3_GET_DIFF_GROUP_FUNC q3_SetGetDiffGroupFunc(Q3_GET_DIFF_GROUP_FUNC pfn)
{
    return std::exchange(s_pfnDiffGroup, pfn);
}

Q3_GET_DIFF_TREE_ID_FUNC q3_GetGetDiffTreeIDFunc()
{
    return s_pfnDiffTreeId;
}

Q3_GET_DIFF_TREE_ID_FUNC q3_SetGetDiffTreeIDFunc(Q3_GET_DIFF_TREE_ID_FUNC pfn)
{
    return std::exchange(s_pfnDiffTreeId, pfn);
}

Q3_GET_DIFF_TREE_PATH_ID_FUNC q3_GetGetDiffTreePathIDFunc()
{
    return s_pfnDiffTreePathId;
}

Q3_GET_DIFF_TREE_PATH_ID_FUNC q3_SetGetDiffTreePathIDFunc(Q3_GET_DIFF_TREE_PATH_ID_FUNC pfn)
{
    return std::exchange(s_pfnDiffTreePathId, pfn);
}
