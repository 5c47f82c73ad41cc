#include "vuq_file/log/comparison/ax_SetRkdElemCorreFunc.h"

#include <utility>

namespace {
AX_RKD_ELEM_CORRE_FUNC s_pfnElemCorre = nullptr;
}

AX_RKD_ELEM_CORRE_FUNC ax_SetRkdElemCorreFunc(AX_RKD_ELEM_CORRE_FUNC pfn)
{
    return std::exchange(s_pfnElemCorre, pfn);
}

AX_RKD_ELEM_CORRE_FUNC ax_GetRkdElemCorreFunc()
{
    return s_pfnElemCorre;
}
