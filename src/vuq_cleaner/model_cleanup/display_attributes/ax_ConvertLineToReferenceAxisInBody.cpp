#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertLineToReferenceAxisInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ConvertLineToReferenceAxisInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ConvertLineToReferenceAxisInBody");
}
