#include "vuq_cleaner/model_cleanup/display_attributes/ax_CompleteFeatureGroupCatiaV5InBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CompleteFeatureGroupCatiaV5InBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CompleteFeatureGroupCatiaV5InBody");
}
