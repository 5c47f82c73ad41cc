/*
 * Reports the extension length computation as not available and passes that code to the caller,
 * leaving every argument unused and the output length unwritten.
 */
#include "vuq_simplify/fillet_intersection/st_DeterminExtensionLengthFromDistanceOfFirstCurves.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DeterminExtensionLengthFromDistanceOfFirstCurves(const double /*adTol*/[3], AX_ELEMENT* /*pzUvcA*/, AX_ELEMENT* /*pzUvcB*/,
                                                        double* /*pdExtLen*/)
{
    return AX_NOT_AVAILABLE("st_DeterminExtensionLengthFromDistanceOfFirstCurves");
}
