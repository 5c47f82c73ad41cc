/*
 * Returns 0 at once, with no attribute read or changed.
 */
#include "vuq_element/ax_CnvAttributeV3ToV2All.h"

int ax_CnvAttributeV3ToV2All()
{
    return 0;
}
