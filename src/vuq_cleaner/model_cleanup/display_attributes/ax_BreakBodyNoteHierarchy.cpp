#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakBodyNoteHierarchy.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakBodyNoteHierarchy(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_BreakBodyNoteHierarchy");
}
