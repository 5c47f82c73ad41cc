#include "vuq_element/ax_PrepareV2AttributeInModelAndAssembly.h"

int ax_PrepareV2AttributeInModelAndAssembly()
{
    return 0;
}
