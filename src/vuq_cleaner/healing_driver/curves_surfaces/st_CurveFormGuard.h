// Private to the curve-type check: the form and plane flag of an edge curve
// held while its recognition runs with both reset.
#ifndef ST_CURVE_FORM_GUARD_H
#define ST_CURVE_FORM_GUARD_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_record.h"

// Saves the curve's form (ax_GetCurveType) and its geometry's plane flag and
// writes both back when it ends, a throw included, unless Release was
// called (the geometry was replaced and is no longer the one saved). A
// failed write-back is logged, never thrown.
class StCurveFormGuard {
public:
    StCurveFormGuard(AX_ELEMENT* pzCurve, NW_CURVE* pzGeom, int iForm)
        : m_pzCurve(pzCurve), m_pzGeom(pzGeom), m_iForm(iForm), m_iPlane(pzGeom->plnflg)
    {
    }
    ~StCurveFormGuard();
    StCurveFormGuard(const StCurveFormGuard&) = delete;
    StCurveFormGuard& operator=(const StCurveFormGuard&) = delete;
    void Release() { m_pzCurve = nullptr; }

private:
    AX_ELEMENT* m_pzCurve;
    NW_CURVE* m_pzGeom;
    int m_iForm;
    int m_iPlane;
};

#endif
