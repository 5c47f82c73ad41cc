#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

int ax_CollectTopAssembly(int* pnAssembly, AX_ELEMENT*** papzAssembly)
{
    return ax_GetAllElement(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY, pnAssembly, papzAssembly);
}
