/*
 * Both forms return the AX_NOT_AVAILABLE code without comparing faces or marking an edge.
 */
#include "vuq_cleaner/healing_driver/ax_MarkG1ToG0EdgeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MarkG1ToG0EdgeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MarkG1ToG0EdgeInBody");
}

int ax_MarkG1ToG0EdgeAll()
{
    return AX_NOT_AVAILABLE("ax_MarkG1ToG0EdgeAll");
}
