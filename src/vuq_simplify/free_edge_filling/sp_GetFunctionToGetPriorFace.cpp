#include "vuq_simplify/free_edge_filling/sp_GetFunctionToGetPriorFace.h"

// Nothing installs a prior-face function yet: the search settings that do
// are not built.
SP_PRIOR_FACE_FUNCTION sp_GetFunctionToGetPriorFace()
{
    return nullptr;
}
