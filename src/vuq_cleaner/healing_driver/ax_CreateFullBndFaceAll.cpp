/*
 * Both forms refuse before reading the tolerances; double[3] as a parameter is a plain pointer, so
 * its length is unchecked.
 */
#include "vuq_cleaner/healing_driver/ax_CreateFullBndFaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CreateFullBndFaceInBody(const double[3], AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_CreateFullBndFaceInBody");
}

int ax_CreateFullBndFaceAll(const double[3])
{
    return AX_NOT_AVAILABLE("ax_CreateFullBndFaceAll");
}
