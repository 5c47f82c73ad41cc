/*
 * Makes a full copy of the curve and scales that copy in place, so the source is only read. After
 * a scaling by anything but exactly 1, data that described the old shape is dropped from the copy
 * and its type becomes general.
 */
#include "vuq_access/element_access/geometry_topology/ac_SclNbsCrv.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_scale.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

int ac_SclNbsCrv(const double adTol[3], const NW_CURVE* pzCurve, const double adCentre[3], double dScale,
                 NW_CURVE** ppzCopy)
{
    const char* acName = "ac_SclNbsCrv";
    if (const int iRc = nwCpyNbs(pzCurve, ppzCopy))
        return ax_ErrorPush(acName, iRc, "nwCpyNbc", __FILE__, __LINE__), 11;
    // A null adTol reaches nwSclNbs as a null pointer, and the zeros here go unused.
    const ZB_TOL zTol = {adTol != nullptr ? adTol[0] : 0.0, adTol != nullptr ? adTol[1] : 0.0,
                         adTol != nullptr ? adTol[2] : 0.0};
    const double adScale[3] = {dScale, dScale, dScale};
    if (const int iRc = nwSclNbs(adTol != nullptr ? &zTol : nullptr, *ppzCopy, adCentre, adScale))
        return ax_ErrorPush(acName, iRc, "nwSclNbs", __FILE__, __LINE__), 12;
    if (dScale == 1.0)
        return 0;
    NW_CURVE* pzCopy = *ppzCopy;
    // A scaled line or circle no longer matches its form record.
    if (pzCopy->cvgeom != nullptr && (pzCopy->type == NW_TYPE_LINE || pzCopy->type == NW_TYPE_CIRCLE) &&
        !pzCopy->chghdr.dirty) {
        // The notice goes out while the form still exists, and the dirty flag keeps it from being
        // sent twice.
        pzCopy->chghdr.dirty = 1;
        zbNotifyGeomChange(&pzCopy->chghdr);
    }
    nwFreGeo(&pzCopy->cvgeom);
    pzCopy->type = NW_TYPE_GENERAL;
    nwFreCrP(&pzCopy->plcurv);
    return 0;
}
