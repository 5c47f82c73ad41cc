/*
 * Both forms refuse without comparing any normals, so a model whose normals already agree gets the
 * same nonzero code.
 */
#include "vuq_cleaner/healing_driver/ax_FixNormalDirectionOfRevolutionAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FixNormalDirectionOfRevolutionInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_FixNormalDirectionOfRevolutionInBody");
}

int ax_FixNormalDirectionOfRevolutionAll()
{
    return AX_NOT_AVAILABLE("ax_FixNormalDirectionOfRevolutionAll");
}
