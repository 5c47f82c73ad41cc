#include "vuq_cleaner/model_cleanup/display_attributes/ax_ChangeShowFlagAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ChangeShowFlagInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ChangeShowFlagInBody");
}
