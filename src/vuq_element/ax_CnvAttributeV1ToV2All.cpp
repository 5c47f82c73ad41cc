/*
 * Returns 0 without looking at any attribute of the model.
 */
#include "vuq_element/ax_CnvAttributeV1ToV2All.h"

int ax_CnvAttributeV1ToV2All()
{
    return 0;
}
