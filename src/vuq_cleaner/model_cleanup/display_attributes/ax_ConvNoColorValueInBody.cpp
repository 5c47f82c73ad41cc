#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvNoColorValueInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ConvNoColorValueInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ConvNoColorValueInBody");
}
