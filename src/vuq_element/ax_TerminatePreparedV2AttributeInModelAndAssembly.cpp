/*
 * Reports success at once, so it may be called repeatedly.
 */
#include "vuq_element/ax_TerminatePreparedV2AttributeInModelAndAssembly.h"

int ax_TerminatePreparedV2AttributeInModelAndAssembly()
{
    return 0;
}
