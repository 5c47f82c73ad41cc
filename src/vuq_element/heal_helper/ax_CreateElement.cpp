/*
 * Builds edges on lines, circles and ellipses, and trimmed surfaces on planes, in the current
 * model. The line, circle and ellipse functions scale lengths by the model unit, make an analytic
 * record and hand it to ax_CreateEdgeOfCanonical, which converts it to a NURBS curve, makes a
 * curve element and puts the edge on it. The two-point function goes through the line function,
 * while the plane function runs its own chain from plane record to NURBS surface, surface element
 * and trimmed surface. Analytic and NURBS records are scratch data freed here. Each level reports
 * a failure under its own name, so one failing step can log several entries.
 */
#include "vuq_element/heal_helper/ax_CreateElement.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/analytic/gm_CalcNurbsFromPlane.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

namespace {

// An analytic record freed on every way out.
struct st_Form {
    // May be null, for instance after a failed nfNewGeo; the destructor passes its address to
    // nwFreGeo in that case too.
    void* p = nullptr;
    st_Form() = default;
    explicit st_Form(void* pForm) : p(pForm) {}
    // Not copyable, since two holders of one record would free it twice.
    st_Form(const st_Form&) = delete;
    st_Form& operator=(const st_Form&) = delete;
    ~st_Form() { nwFreGeo(&p); }
};

// Reads the unit of the current model. The output is set to 1.0 first so that it holds a defined
// value whatever the call does; false means the unit could not be read, and the callers then stop
// with code 1.
bool st_Unit(double* pdUnit)
{
    *pdUnit = 1.0;
    return ax_GetModelUnit(ax_GetModel(), pdUnit) == 0;
}

// With a unit of 10, (1, 2, 3) becomes (10, 20, 30). Each component is read and written on its
// own, so both pointers may name the same array.
void st_Scale(const double* ad, double d, double* adOut)
{
    for (int k = 0; k < 3; ++k)
        adOut[k] = ad[k] * d;
}

} // namespace

int ax_CreateEdgeOfCanonical(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType,
                             int iLineWidth, void* pAnalytic, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateEdgeOfCanonical";
    // Ownership is taken before the first check, so the record is freed even when the tolerances
    // cannot be read. The caller must neither free nor use pAnalytic after this call, whatever it
    // returns.
    st_Form zForm(pAnalytic);
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetModelCalcTolerances Error");
    NW_CURVE* pzCurve = nullptr;
    if (gm_nwCvAnalNb(adTol, zForm.p, &pzCurve) != 0 || pzCurve == nullptr) {
        // The converter may report an error and still have set the pointer, so the curve is
        // released on this path as well.
        nwFreNbs(&pzCurve);
        return ax_Fail(acName, 2, "gm_nwCvAnalNb Error");
    }
    AX_ELEMENT* pzCurveElement = nullptr;
    const int iCurve =
        ax_crecrv(iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, 0, pzCurve, &pzCurveElement);
    // Freed as soon as ax_crecrv returns and before its result is looked at, so that success and
    // failure share one release. pzCurve must not be used below.
    nwFreNbs(&pzCurve);
    if (iCurve != 0 || pzCurveElement == nullptr)
        return ax_Fail(acName, 3, "ax_crecrv Error");
    AX_ELEMENT* pzEdge = nullptr;
    // The id goes to the edge, while the display values went to the curve element above.
    if (ax_creedg(iId, pzCurveElement, &pzEdge) != 0)
        return ax_Fail(acName, 4, "ax_creedg Error");
    // Written only after every step has succeeded; on failure the caller's variable is not
    // touched.
    if (ppzEdge != nullptr)
        *ppzEdge = pzEdge;
    return 0;
}

// The point and both parameters are scaled, the direction is not. With a unit of 10, the point (1,
// 2, 3), direction (0, 1, 0) and range 1 to 3 give the origin (10, 20, 30) and the range 10 to 30,
// so the edge runs from (10, 30, 30) to (10, 50, 30).
int ax_CreateEdgeOfLine(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                        const double adPoint[3], const double adDirection[3], double dStart, double dEnd,
                        AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateEdgeOfLine";
    double dUnit = 1.0;
    if (!st_Unit(&dUnit))
        return ax_Fail(acName, 1, "ax_GetModelUnit");
    // Must precede st_Scale, which reads the point without a check. Null input shares its code and
    // text with a failing ac_CreateLine.
    if (adPoint == nullptr || adDirection == nullptr)
        return ax_Fail(acName, 2, "ac_CreateLine Error");
    double adOrigin[3];
    st_Scale(adPoint, dUnit, adOrigin);
    NW_LINE* pzLine = nullptr;
    if (ac_CreateLine(adOrigin, adDirection, dStart * dUnit, dEnd * dUnit, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(acName, 2, "ac_CreateLine Error");
    // The line record belongs to the called function from here on. Freeing it here after a failure
    // would free it twice.
    if (ax_CreateEdgeOfCanonical(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, pzLine, ppzEdge) !=
        0)
        return ax_Fail(acName, 3, "ax_CreateEdgeOfCanonical Error");
    return 0;
}

int ax_CreateEdgeOfLineWith2Points(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType,
                                   int iLineWidth, const double adFirst[3], const double adSecond[3],
                                   AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateEdgeOfLineWith2Points";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetModelCalcTolerances Error");
    if (adFirst == nullptr || adSecond == nullptr)
        return ax_Fail(acName, 2, "ax_CreateEdgeOfLine Error");
    // Worked out in the caller's values, without the model unit: ax_CreateEdgeOfLine scales the
    // point and the length, and scaling here as well would apply the unit twice.
    double adDir[3] = {adSecond[0] - adFirst[0], adSecond[1] - adFirst[1], adSecond[2] - adFirst[2]};
    // Normalises the direction in place and returns the former length, so that the line parameter
    // measures distance from the first point. From (1, 1, 1) to (4, 5, 1) the difference (3, 4, 0)
    // becomes (0.6, 0.8, 0) with length 5, and the edge runs over 0 to 5.
    const double dLength = hxVecNrm(adTol[1], adDir, adDir);
    if (ax_CreateEdgeOfLine(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, adFirst, adDir, 0.0,
                            dLength, ppzEdge) != 0)
        return ax_Fail(acName, 2, "ax_CreateEdgeOfLine Error");
    return 0;
}

// Centre and radius are scaled, the axes and angles are not. With a unit of 1, centre (1, 2, 3),
// axes x and y, radius 2 and angles 0 to pi/2 give an arc from (3, 2, 3) to (1, 4, 3).
int ax_CreateEdgeOfCircle(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                          const double adCentre[3], const double adAxis1[3], const double adAxis2[3], double dRadius,
                          double dStartAngle, double dEndAngle, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateEdgeOfCircle";
    double dUnit = 1.0;
    if (!st_Unit(&dUnit))
        return ax_Fail(acName, 1, "ax_GetModelUnit");
    if (adCentre == nullptr || adAxis1 == nullptr || adAxis2 == nullptr)
        return ax_Fail(acName, 2, "ac_CreateCircle Error");
    double adOrigin[3];
    st_Scale(adCentre, dUnit, adOrigin);
    NW_CIRCLE* pzCircle = nullptr;
    if (ac_CreateCircle(adOrigin, adAxis1, adAxis2, dRadius * dUnit, dStartAngle, dEndAngle, &pzCircle) != 0 ||
        pzCircle == nullptr)
        return ax_Fail(acName, 2, "ac_CreateCircle Error");
    if (ax_CreateEdgeOfCanonical(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, pzCircle,
                                 ppzEdge) != 0)
        return ax_Fail(acName, 3, "ax_CreateEdgeOfCanonical Error");
    return 0;
}

// dRadius1 lies along adAxis1 and dRadius2 along adAxis2, and both are scaled. About the origin
// with axes x and y, radii 3 and 1 and angles 0 to pi, a unit of 1 gives the upper half from (3,
// 0, 0) to (-3, 0, 0).
int ax_CreateEdgeOfEllipse(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                           const double adCentre[3], const double adAxis1[3], const double adAxis2[3],
                           double dRadius1, double dRadius2, double dStartAngle, double dEndAngle,
                           AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateEdgeOfEllipse";
    double dUnit = 1.0;
    if (!st_Unit(&dUnit))
        return ax_Fail(acName, 1, "ax_GetModelUnit");
    if (adCentre == nullptr || adAxis1 == nullptr || adAxis2 == nullptr)
        return ax_Fail(acName, 2, "ac_CreateEllipse Error");
    double adOrigin[3];
    st_Scale(adCentre, dUnit, adOrigin);
    NW_ELLIPSE* pzEllipse = nullptr;
    if (ac_CreateEllipse(adOrigin, adAxis1, adAxis2, dRadius1 * dUnit, dRadius2 * dUnit, dStartAngle, dEndAngle,
                         &pzEllipse) != 0 ||
        pzEllipse == nullptr)
        return ax_Fail(acName, 2, "ac_CreateEllipse Error");
    if (ax_CreateEdgeOfCanonical(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, pzEllipse,
                                 ppzEdge) != 0)
        return ax_Fail(acName, 3, "ax_CreateEdgeOfCanonical Error");
    return 0;
}

int ax_CreateTSurOfPlane(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType,
                         const double adOrigin[3], const double adAxis1[3], const double adAxis2[3],
                         AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_CreateTSurOfPlane";
    double dUnit = 1.0;
    if (!st_Unit(&dUnit))
        return ax_Fail(acName, 1, "ax_GetModelUnit");
    if (adOrigin == nullptr || adAxis1 == nullptr || adAxis2 == nullptr)
        return ax_Fail(acName, 2, "ac_CreatePlane Error");
    // zPlane owns the record and frees it on every return below; pzPlane is only a typed view of
    // it and must not be freed.
    st_Form zPlane(nfNewGeo(NF_TYPE_PLANE));
    auto* pzPlane = static_cast<NF_PLANE*>(zPlane.p);
    if (pzPlane == nullptr)
        return ax_Fail(acName, 2, "ac_CreatePlane Error");
    st_Scale(adOrigin, dUnit, pzPlane->origin);
    // The axes are copied as given: the model unit moves the origin but does not lengthen them.
    for (int k = 0; k < 3; ++k) {
        pzPlane->u_vec[k] = adAxis1[k];
        pzPlane->v_vec[k] = adAxis2[k];
    }
    // Cross product of the axes, so swapping them turns the normal round. Its length follows
    // theirs: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), while (2, 0, 0) and (0, 3, 0) give (0, 0,
    // 6).
    pzPlane->n_vec[0] = adAxis1[1] * adAxis2[2] - adAxis1[2] * adAxis2[1];
    pzPlane->n_vec[1] = adAxis1[2] * adAxis2[0] - adAxis1[0] * adAxis2[2];
    pzPlane->n_vec[2] = adAxis1[0] * adAxis2[1] - adAxis1[1] * adAxis2[0];
    // The range is fixed and not multiplied by the model unit. With unit-length axes the patch is
    // a 10 by 10 square with one corner at the origin point.
    pzPlane->ubgn = 0.0;
    pzPlane->uend = 10.0;
    pzPlane->vbgn = 0.0;
    pzPlane->vend = 10.0;

    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetModelCalcTolerances Error");
    NF_SURFACE* pzSurface = nullptr;
    const int iNurbs = ap_RecalcSurfFromPlane(adTol, pzPlane, &pzSurface);
    if (iNurbs != 0 || pzSurface == nullptr) {
        nfFreNbf(&pzSurface);
        return ax_Fail(acName, 4, "gm_CalcNurbsFromPlane Error");
    }
    AX_ELEMENT* pzSurfaceElement = nullptr;
    const int iSurface = ax_cresrf(iLayer, iDisplay, iPick, iColorId, iLineType, pzSurface, &pzSurfaceElement);
    // As with the curve of an edge, released before the result is checked so that both outcomes
    // pass through the same call.
    nfFreNbf(&pzSurface);
    if (iSurface != 0 || pzSurfaceElement == nullptr)
        return ax_Fail(acName, 5, "ax_cresrf Error");
    AX_ELEMENT* pzTSur = nullptr;
    // The id is given to the trimmed surface; the surface element below it carries the display
    // values.
    if (ax_cretsr(iId, pzSurfaceElement, &pzTSur) != 0)
        return ax_Fail(acName, 6, "ax_cretsr Error");
    if (ppzTSur != nullptr)
        *ppzTSur = pzTSur;
    return 0;
}
