/*
 * Returns 0 at once; the model is neither read nor changed.
 */
#include "vuq_element/ax_CnvAssemblyFormV2ToV1All.h"

int ax_CnvAssemblyFormV2ToV1All()
{
    return 0;
}
