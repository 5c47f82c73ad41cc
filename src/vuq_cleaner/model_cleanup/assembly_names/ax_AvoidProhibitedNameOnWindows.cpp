#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidProhibitedNameOnWindows(int)
{
    return AX_NOT_AVAILABLE("ax_AvoidProhibitedNameOnWindows");
}
