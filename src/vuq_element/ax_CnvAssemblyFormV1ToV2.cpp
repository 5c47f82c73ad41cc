/*
 * Returns 0 at once and leaves the model as it was read.
 */
#include "vuq_element/ax_CnvAssemblyFormV1ToV2.h"

int ax_CnvAssemblyFormV1ToV2()
{
    return 0;
}
