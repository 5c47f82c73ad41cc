/*
 * Answers with the macro's refusal; the unnamed element pointer is never read.
 */
#include "vuq_cleaner/face_surface_repair/st_CheckTabCylSweepingCurveForOneSurf.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckTabCylSweepingCurveForOneSurf(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_CheckTabCylSweepingCurveForOneSurf");
}
