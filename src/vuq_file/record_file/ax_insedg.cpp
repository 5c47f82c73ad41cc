/*
 * Reads the point and curve groups of a neutral record file and adds a vertex or an edge to the
 * model for each record that is not skipped. A curve goes from its head line through the body
 * reader its code selects, which builds a NURBS curve and attaches the line, circle or ellipse
 * form where there is one, and then through ap_addedg. One line reader serves a whole group, so
 * every record must be consumed to its last line, even when skipped, for the next head to be
 * found. The element tables are allocated before the records that fill them. The single-curve
 * functions taking a FILE run the same body readers.
 */
#include "vuq_file/record_file/ax_insedg.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/record_file/st_RecordCurveRead.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <string>
#include <vector>

using vuq::KelRecordLineReader;
using vuq::StReadCurve;

namespace {

const char* const ST_FGETS = "fgets";
const char* const ST_NUMBERS = "the line does not hold its numbers";
// Degrees to radians. The records hold angles in degrees, while the arc builders and the analytic
// forms get radians.
const double ST_RADIAN = 0.017453292519943295;
const double ST_TWO_PI = 6.283185307179586;

// The FIELDS values are how many numbers are scanned from a line and also the size of the array
// that takes them. ST_CURVE_TYPE_NUM is one more than the highest type counted, so that a type
// code can serve as an index.
enum : int {
    ST_RC_LINE = 1,
    ST_RC_COUNT = 5,
    ST_RC_MEMORY = 5001,
    ST_CURVE_HEAD_FIELDS = 10,
    ST_POINT_HEAD_FIELDS = 7,
    ST_TYPE_LINE_FIELDS = 4,
    ST_CURVE_TYPE_NUM = 11,
};

// Curve records read by one curve group, for the report.
struct StCurveCounts {
    int64_t n301 = 0;
    // Indexed by the type code from 1 to 10; slot 0 stays unused. A NURBS record of another type
    // is counted in n301 only, so n301 can be larger than the sum of these.
    int64_t an301Type[ST_CURVE_TYPE_NUM] = {};
    int64_t n302 = 0;
    int64_t n303 = 0;
    int64_t n304 = 0;
};

// Keeps the order of the three tolerances. The body readers compare lengths and closing angles
// with the second one, adTol[1].
ZB_TOL st_Tol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// n lines of three reals each into the triples (skipping: read past).
int st_ReadTriples(const char* acName, int bSkip, KelRecordLineReader& zIn, int n, double (*aad)[3])
{
    // One line per triple. When skipping, the lines are still taken from the reader but aad keeps
    // what the caller put there, which is why the callers start it at zero and return before using
    // it.
    for (int i = 0; i < n; ++i) {
        const int iRc = bSkip != 0 ? vuq::st_SkipLines(zIn, 1) : vuq::st_ReadReals(zIn, 3, aad[i]);
        if (iRc != vuq::ST_LIST_OK)
            return vuq::st_FailBody(acName, zIn, iRc);
    }
    return 0;
}

} // namespace

namespace vuq {

// Frees the curve on every early return of a body reader. A reader that succeeds must call
// Release, or the curve it hands out would be freed here.
StReadCurve::~StReadCurve()
{
    nwFreNbs(&p);
}

// The same ownership for a surface, which needs the library's own call for surfaces.
StReadSurface::~StReadSurface()
{
    nfFreNbf(&p);
}

void st_ShowCountMessage(int iMessage, int64_t nCount)
{
    const std::string strCount = std::to_string(nCount);
    // Points into strCount, which therefore has to live until the message call has returned.
    const char* acArgument = strCount.c_str();
    ax_ShowMessageById(AX_MESSAGE_INFO, 1, iMessage, 1, &acArgument);
}

// The body is a line with type, rational flag, order and number of control points, then a block of
// knots and a block of point values. The four numbers are also returned when skipping. On success
// the caller owns *ppzCurve; on failure or when skipping it is null.
int st_ReadNurbsBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3], int* piType,
                     int* piRational, int* piOrder, int* pnCount, NW_CURVE** ppzCurve)
{
    *ppzCurve = nullptr;
    if (zIn.Next() != AX_RECORD_OK)
        return vuq::st_FailBody(acName, zIn, ST_LIST_MISSING);
    int32_t ai[ST_TYPE_LINE_FIELDS] = {0, 0, 0, 0};
    // Each number stands in a column 8 wide. All four are needed, since the size of what follows
    // is worked out from them.
    if (st_ScanInts(zIn.Text(), 8, ST_TYPE_LINE_FIELDS, ai) != ST_TYPE_LINE_FIELDS)
        return vuq::st_FailBody(acName, zIn, ST_LIST_NUMBERS);
    const int32_t iType = ai[0];
    const int32_t iRational = ai[1];
    const int32_t iOrder = ai[2];
    const int32_t nCount = ai[3];
    *piType = iType;
    *piRational = iRational;
    *piOrder = iOrder;
    *pnCount = nCount;
    if (iOrder < 1 || nCount < 1) {
        // The length of the body follows from these two numbers, so without usable ones there is
        // no telling where the next record starts.
        zIn.MarkBroken();
        return ax_Fail(acName, ST_RC_COUNT, "order and number of control points");
    }
    // A UV curve has no third coordinate. A rational UV point thus takes three values (two
    // coordinates and the weight) and a rational point in space four; without weights it is two
    // and three.
    const bool bUv = iType == AX_CURVE_TYPE_UV;
    // Values per control point as the writer lays them out.
    const int nEach = iRational != 0 ? (bUv ? 3 : 4) : (bUv ? 2 : 3);
    // A curve of order 4 with 7 points has 4 + 7 = 11 knots and, in space without weights, 7 * 3 =
    // 21 values. The sums are made in 64 bits because a large count times 4 would not fit in 32.
    const int64_t nKnot = static_cast<int64_t>(iOrder) + nCount;
    const int64_t nValue = static_cast<int64_t>(nCount) * nEach;
    // Checked before the vectors are sized, so a wrong count is refused instead of asking for
    // memory the file could never fill.
    if (!zIn.CanHold(nKnot + nValue))
        return vuq::st_FailBody(acName, zIn, ST_LIST_COUNT);
    if (bSkip != 0) {
        // The two blocks are turned into lines separately because the values start on a new line
        // after the knots. Rounding up the sum of both could come out one line short.
        const int iRc = st_SkipLines(zIn, st_RealBlockLines(nKnot) + st_RealBlockLines(nValue));
        return iRc == ST_LIST_OK ? 0 : vuq::st_FailBody(acName, zIn, iRc);
    }
    std::vector<double> vdKnot;
    std::vector<double> vdValue;
    int iRc = st_ReadRealBlock(zIn, nKnot, &vdKnot);
    if (iRc == ST_LIST_OK)
        iRc = st_ReadRealBlock(zIn, nValue, &vdValue);
    if (iRc != ST_LIST_OK)
        return vuq::st_FailBody(acName, zIn, iRc);
    std::vector<double> vdPoint;
    try {
        // The library call gets four values per point whatever the record holds, so this can be
        // larger than the values read: a UV curve without weights doubles in size.
        vdPoint.resize(static_cast<size_t>(nCount) * 4);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, ST_RC_MEMORY, "memory allocation");
    }
    for (int32_t i = 0; i < nCount; ++i) {
        // Spreads the nEach values of the record over four. A UV point 0.5, 0.25 without a weight
        // becomes 0.5, 0.25, 0, 1.
        const double* pd = vdValue.data() + static_cast<size_t>(i) * nEach;
        double* pz = vdPoint.data() + static_cast<size_t>(i) * 4;
        // Rational points come as the record stores them, times the weight.
        pz[0] = pd[0];
        pz[1] = pd[1];
        pz[2] = bUv ? 0.0 : pd[2];
        // The weight is the last value of its point: index 2 for a UV curve and index 3 for one in
        // space.
        pz[3] = iRational != 0 ? pd[nEach - 1] : 1.0;
    }
    StReadCurve zCurve;
    if ((iRc = nwStNURB(iOrder, nCount, vdPoint.data(), vdKnot.data(), &zCurve.p)) != 0)
        return ax_Fail(acName, iRc, "nwStNURB");
    int bModified = 0;
    // Holds the second curve if the knots at the ends had to be changed. Just one of the two is
    // released to the caller, and the other is freed with its holder on return.
    StReadCurve zRepaired;
    if ((iRc = gm_PrepareNbcDuplicatedTerminalKnot(adTol, zCurve.p, &bModified, &zRepaired.p)) != 0)
        return ax_Fail(acName, iRc, "gm_PrepareNbcDuplicatedTerminalKnot");
    *ppzCurve = bModified != 0 && zRepaired.p != nullptr ? zRepaired.Release() : zCurve.Release();
    return 0;
}

int st_ReadLineBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3],
                    NW_CURVE** ppzCurve)
{
    *ppzCurve = nullptr;
    double aad[2][3] = {};
    // The start and end point, one line each. A nonzero code has already been reported there and
    // is passed on.
    if (const int iRc = st_ReadTriples(acName, bSkip, zIn, 2, aad))
        return iRc;
    if (bSkip != 0)
        return 0;
    const ZB_TOL zTol = st_Tol(adTol);
    StReadCurve zCurve;
    int iRc = nwCvLnNb(&zTol, 0, aad[0], aad[1], &zCurve.p);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "nwCvLnNb");
    // The form needs a unit direction and a length. From 0,0,0 to 3,4,0 the length is 5, the
    // direction 0.6, 0.8, 0, and the line's range 0 to 5.
    const double adDir[3] = {aad[1][0] - aad[0][0], aad[1][1] - aad[0][1], aad[1][2] - aad[0][2]};
    const double dLength = std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]);
    double adUnit[3] = {0.0, 0.0, 0.0};
    if (hxVecUnt(adTol[1], adDir, adUnit) != 0 || dLength < adTol[1]) {
        // The two-point curve serves without its line form.
        *ppzCurve = zCurve.Release();
        // This is the one failure that also hands out a curve. A caller must look at *ppzCurve and
        // not only at the code, and owns the curve if it is there.
        return ax_Fail(acName, 1, "Too short line");
    }
    NW_LINE* pzLine = nullptr;
    if ((iRc = ac_CreateLine(aad[0], adUnit, 0.0, dLength, &pzLine)) != 0)
        return ax_Fail(acName, iRc, "ac_CreateLine");
    ac_SetNbcType(zCurve.p, NW_TYPE_LINE);
    if ((iRc = ac_SetNbcLine(zCurve.p, pzLine)) != 0) {
        // The curve takes over the form only when ac_SetNbcLine succeeds. Until then it belongs to
        // this function and has to be freed here.
        void* pForm = pzLine;
        nwFreGeo(&pForm);
        return ax_Fail(acName, iRc, "ac_SetNbcLine");
    }
    *ppzCurve = zCurve.Release();
    return 0;
}

int st_ReadCircleBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3],
                      int* piClosed, double adCentre[3], double adU[3], double adV[3], double* pdRadius,
                      double* pdStart, double* pdEnd, NW_CURVE** ppzCurve)
{
    *ppzCurve = nullptr;
    // Centre, first axis, second axis, and then radius, start angle and end angle together on the
    // fourth line.
    double aad[4][3] = {};
    if (const int iRc = st_ReadTriples(acName, bSkip, zIn, 4, aad))
        return iRc;
    if (bSkip != 0)
        return 0;
    double dStart = 0.0;
    double dEnd = 0.0;
    // Works in degrees, so it has to come before the change to radians.
    st_NormalizeAngleRange(aad[3][1], aad[3][2], &dStart, &dEnd);
    dStart *= ST_RADIAN;
    dEnd *= ST_RADIAN;
    const double dRadius = aad[3][0];
    // -1 asks for the flag to be worked out from the angles; another value is kept. From 0 to 360
    // degrees the gap to a full turn is 0 and the arc is closed, while 90 to 270 leaves half a
    // turn and is open.
    if (*piClosed == -1)
        *piClosed = std::fabs(ST_TWO_PI - (dEnd - dStart)) < adTol[1] ? 1 : 0;
    const ZB_TOL zTol = st_Tol(adTol);
    double adUnitU[3];
    double adUnitV[3];
    // An axis shorter than the tolerance has no direction to build the arc from, so the record is
    // refused.
    if (hxVecUnt(adTol[1], aad[1], adUnitU) != 0 || hxVecUnt(adTol[1], aad[2], adUnitV) != 0)
        return ax_Fail(acName, 2, "hxVecUnt");
    StReadCurve zCurve;
    int iRc = 0;
    // An exact comparison is meant: only equal angles take the other branch, and a very short arc
    // is still built as an arc.
    if (dStart != dEnd) {
        // The arc builder takes the radius through the length of the two axis vectors, so the unit
        // axes are scaled first.
        const double adRu[3] = {adUnitU[0] * dRadius, adUnitU[1] * dRadius, adUnitU[2] * dRadius};
        const double adRv[3] = {adUnitV[0] * dRadius, adUnitV[1] * dRadius, adUnitV[2] * dRadius};
        if ((iRc = nwCvCrNb(&zTol, aad[0], adRu, adRv, dStart, dEnd, &zCurve.p)) != 0)
            return ax_Fail(acName, iRc, "CvCrNb");
    } else {
        // No arc: a line of no length at the centre plus the first axis.
        const double adAt[3] = {aad[0][0] + aad[1][0], aad[0][1] + aad[1][1], aad[0][2] + aad[1][2]};
        if ((iRc = nwCvLnNb(&zTol, 0, adAt, adAt, &zCurve.p)) != 0)
            return ax_Fail(acName, iRc, "nwCvLnNb");
    }
    // The results are set only from here on. After a skip or an earlier failure the caller's
    // variables keep their values. The axes go out as the record has them, not as unit vectors.
    for (int k = 0; k < 3; ++k) {
        adCentre[k] = aad[0][k];
        adU[k] = aad[1][k];
        adV[k] = aad[2][k];
    }
    *pdRadius = dRadius;
    *pdStart = dStart;
    *pdEnd = dEnd;
    NW_CIRCLE* pzCircle = nullptr;
    if ((iRc = ac_CreateCircle(aad[0], aad[1], aad[2], dRadius, dStart, dEnd, &pzCircle)) != 0)
        return ax_Fail(acName, iRc, "ac_CreateCircle");
    ac_SetNbcType(zCurve.p, NW_TYPE_CIRCLE);
    if ((iRc = ac_SetNbcCircle(zCurve.p, pzCircle)) != 0) {
        // As for the line, a form that could not be attached is still owned here.
        void* pForm = pzCircle;
        nwFreGeo(&pForm);
        return ax_Fail(acName, iRc, "ac_SetNbcCircle");
    }
    *ppzCurve = zCurve.Release();
    return 0;
}

int st_ReadEllipseBody(const char* acName, int bSkip, KelRecordLineReader& zIn, const double adTol[3],
                       int* piClosed, double adCentre[3], double adU[3], double adV[3], double* pdRadius1,
                       double* pdRadius2, double* pdStart, double* pdEnd, NW_CURVE** ppzCurve)
{
    *ppzCurve = nullptr;
    // Centre, two axes, and then both radii and the start angle. The end angle no longer fits on
    // the fourth line and has one of its own.
    double aad[4][3] = {};
    if (const int iRc = st_ReadTriples(acName, bSkip, zIn, 4, aad))
        return iRc;
    double dEndRead = 0.0;
    if (bSkip != 0) {
        // The fifth line has to be passed as well, or the end angle would be taken for the head of
        // the next record.
        const int iRc = st_SkipLines(zIn, 1);
        return iRc == ST_LIST_OK ? 0 : vuq::st_FailBody(acName, zIn, iRc);
    }
    // The bare test counts on ST_LIST_OK being 0.
    if (const int iRc = st_ReadReals(zIn, 1, &dEndRead))
        return vuq::st_FailBody(acName, zIn, iRc);
    const double dRadius1 = aad[3][0];
    const double dRadius2 = aad[3][1];
    double dStart = 0.0;
    double dEnd = 0.0;
    st_NormalizeAngleRange(aad[3][2], dEndRead, &dStart, &dEnd);
    dStart *= ST_RADIAN;
    dEnd *= ST_RADIAN;
    if (*piClosed == -1)
        *piClosed = std::fabs(ST_TWO_PI - (dEnd - dStart)) < adTol[1] ? 1 : 0;
    // Makes the turn exact. With a tolerance of 0.001, a range from 0 to 359.99 degrees falls
    // short by about 0.00017 radians, counts as closed and gets its end moved to 360. A flag of 1
    // from the head does the same for any range.
    if (*piClosed == 1)
        dEnd = dStart + ST_TWO_PI;
    double adUnitU[3];
    double adUnitV[3];
    if (hxVecUnt(adTol[1], aad[1], adUnitU) != 0 || hxVecUnt(adTol[1], aad[2], adUnitV) != 0)
        return ax_Fail(acName, 2, "hxVecUnt");
    // Each axis is scaled by its own radius for the arc builder, while ac_CreateEllipse below gets
    // the unit axes and the radii apart.
    const double adAu[3] = {adUnitU[0] * dRadius1, adUnitU[1] * dRadius1, adUnitU[2] * dRadius1};
    const double adBv[3] = {adUnitV[0] * dRadius2, adUnitV[1] * dRadius2, adUnitV[2] * dRadius2};
    const ZB_TOL zTol = st_Tol(adTol);
    StReadCurve zCurve;
    int iRc = 0;
    // A closed ellipse goes once round from its start in one piece: the
    // arc builder makes the full turn itself (joining two halves with
    // nwConNb1 fails in the library for these arcs).
    if ((iRc = nwCvElNb(&zTol, aad[0], adAu, adBv, dStart, dEnd, &zCurve.p)) != 0)
        return ax_Fail(acName, iRc, "nwCvElNb");
    NW_ELLIPSE* pzEllipse = nullptr;
    if ((iRc = ac_CreateEllipse(aad[0], adUnitU, adUnitV, dRadius1, dRadius2, dStart, dEnd, &pzEllipse)) != 0)
        return ax_Fail(acName, iRc, "ac_CreateEllipse");
    // Unlike the circle, the ellipse gives back its axes as unit vectors.
    for (int k = 0; k < 3; ++k) {
        adCentre[k] = aad[0][k];
        adU[k] = adUnitU[k];
        adV[k] = adUnitV[k];
    }
    *pdRadius1 = dRadius1;
    *pdRadius2 = dRadius2;
    *pdStart = dStart;
    *pdEnd = dEnd;
    ac_SetNbcType(zCurve.p, NW_TYPE_ELLIPSE);
    if ((iRc = ac_SetNbcEllipse(zCurve.p, pzEllipse)) != 0) {
        // Frees the form that the curve did not take over.
        void* pForm = pzEllipse;
        nwFreGeo(&pForm);
        return ax_Fail(acName, iRc, "ac_SetNbcEllipse");
    }
    *ppzCurve = zCurve.Release();
    return 0;
}

} // namespace vuq

namespace {

// Reads one curve record, head and body, and adds the edge. Returns 0, an error code, or -1 when
// the line read is the end of the group and no record. *ppzEdge stays null in all cases but a
// successful read that is not skipped.
int st_Read1Curve(int bSkip, KelRecordLineReader& zIn, const double adTol[3], StCurveCounts* pzCounts,
                  AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ap_Read1Curve";
    *ppzEdge = nullptr;
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(acName, 1, ST_FGETS);
    // Id, code, closed, planar, layer, display, pick, line type, colour,
    // line width; fields a short line lacks stay 0.
    int32_t ai[ST_CURVE_HEAD_FIELDS] = {};
    const int nScanned = vuq::st_ScanInts(zIn.Text(), 8, ST_CURVE_HEAD_FIELDS, ai);
    // The 9 must stand alone: a curve whose id is 9 has more numbers on its head line and is read
    // as a curve.
    if (nScanned == 1 && ai[0] == 9)
        return -1;
    const int32_t iId = ai[0];
    const int32_t iCode = ai[1];
    // Not constant, because the body readers can change it: circles and ellipses replace a -1 by
    // the flag they work out.
    int32_t iClosed = ai[2];
    const int32_t iPlanar = ai[3];
    int32_t iLayer = ai[4];
    int32_t iColor = ai[8];
    bool bHideLayer = false;
    if (vuq::st_InputHidesLayer(&bHideLayer) != 0)
        return ax_Fail(acName, 2, "ax_GetModelInputNutFileVer");
    // The layer of the record is replaced by -1 if the input is of a kind whose layers are hidden.
    if (bHideLayer)
        iLayer = -1;
    if (vuq::st_ReadRecordColor(&iColor) != 0)
        return ax_Fail(acName, 3, "ax_GetModifiedColorId");
    StReadCurve zCurve;
    int iTypeCode = 0;
    int iRational = 0;
    int iOrder = 0;
    int nCount = 0;
    // Coordinates per point as passed on for the edge. Only a NURBS record changes it; lines,
    // circles and ellipses keep 4.
    int nCoord = 4;
    int iRc = 0;
    // The code to return if adding the edge fails. Each kind has a pair, such as 11 for reading a
    // NURBS body and 12 for its edge, so the code tells both the kind and the step.
    int iEdgeFailure = 0;
    switch (iCode) {
    case AX_RECORD_NURBS_CURVE:
        if (vuq::st_ReadNurbsBody("ax_rednbs", bSkip, zIn, adTol, &iTypeCode, &iRational, &iOrder, &nCount,
                                  &zCurve.p) != 0)
            return ax_Fail(acName, 11, "ax_rednbs");
        // The same rule as the values per point in st_ReadNurbsBody. It describes the record,
        // although the curve built from it holds four values per point.
        nCoord = iRational != 0 ? (iTypeCode == AX_CURVE_TYPE_UV ? 3 : 4) : (iTypeCode == AX_CURVE_TYPE_UV ? 2 : 3);
        iEdgeFailure = 12;
        if (bSkip == 0) {
            ++pzCounts->n301;
            // The type comes straight from the file, so it is checked before it serves as an
            // index.
            if (iTypeCode >= 1 && iTypeCode < ST_CURVE_TYPE_NUM)
                ++pzCounts->an301Type[iTypeCode];
        }
        break;
    case AX_RECORD_LINE:
        iRc = vuq::st_ReadLineBody("ax_redlin", bSkip, zIn, adTol, &zCurve.p);
        // A line too short for its form still becomes an edge; a body that
        // is not there is a broken record.
        if (iRc != 0 && zCurve.p == nullptr)
            return ax_Fail(acName, 13, "ax_redlin");
        iTypeCode = AX_CURVE_TYPE_LINE;
        // A line is never closed, whatever its head says.
        iClosed = 0;
        iEdgeFailure = 14;
        ++pzCounts->n302;
        break;
    case AX_RECORD_CIRCLE: {
        // These only satisfy the reader's parameters and are dropped. What is needed later travels
        // with zCurve, which carries the circle form. The closed flag is the one result used.
        double adCentre[3], adU[3], adV[3], dRadius = 0.0, dStart = 0.0, dEnd = 0.0;
        if (vuq::st_ReadCircleBody("ax_redcir", bSkip, zIn, adTol, &iClosed, adCentre, adU, adV, &dRadius, &dStart,
                                   &dEnd, &zCurve.p) != 0)
            return ax_Fail(acName, 15, "ax_redcir");
        iTypeCode = AX_CURVE_TYPE_CIRCLE;
        // An arc is exact only as a rational curve. Order and number of points stay 0 for it,
        // since the curve itself is passed on.
        iRational = 1;
        iEdgeFailure = 16;
        ++pzCounts->n303;
        break;
    }
    case AX_RECORD_ELLIPSE: {
        double adCentre[3], adU[3], adV[3], dRadius1 = 0.0, dRadius2 = 0.0, dStart = 0.0, dEnd = 0.0;
        if (vuq::st_ReadEllipseBody("ax_redell", bSkip, zIn, adTol, &iClosed, adCentre, adU, adV, &dRadius1,
                                    &dRadius2, &dStart, &dEnd, &zCurve.p) != 0)
            return ax_Fail(acName, 17, "ax_redell");
        iTypeCode = AX_CURVE_TYPE_ELLIPSE;
        iRational = 1;
        iEdgeFailure = 18;
        ++pzCounts->n304;
        break;
    }
    default:
        return ax_Fail(acName, 1, "switch");
    }
    // Leaves only after the body has been read past, so the reader stands at the next head line.
    if (bSkip != 0)
        return 0;
    // The curve is passed without Release, so zCurve still owns it and frees it on return;
    // ap_addedg must not take it over. The knot and point arrays are null because the curve
    // carries the geometry.
    iRc = ap_addedg(iId, iLayer, ai[5], ai[6], iColor, ai[7], ai[9], iTypeCode, iClosed, iPlanar, iRational, iOrder,
                    nCount, nCoord, nullptr, nullptr, zCurve.p, ppzEdge);
    if (iRc != 0)
        return ax_Fail(acName, iEdgeFailure, "ap_addedg");
    return 0;
}

} // namespace

// Limits the range to one turn and then moves both ends by the same number of whole turns, which
// keeps its length. 350 to 370 becomes -10 to 10, and -400 to -380 becomes -40 to -20. A range
// from 0 to 360 stays as it is.
void st_NormalizeAngleRange(double dStart, double dEnd, double* pdStart, double* pdEnd)
{
    // Has to come before the shift: 10 to 400 is first cut to 370 and then moved by one turn to
    // -350 to 10.
    if (dEnd - dStart > 360.0)
        dEnd = dStart + 360.0;
    // trunc drops the fraction towards zero, so a start of -90 gives no turns and is left
    // negative.
    double dTurns = 0.0;
    if (dEnd > 360.0)
        dTurns = std::trunc(dEnd / 360.0);
    else if (dStart < 0.0)
        dTurns = std::trunc(dStart / 360.0);
    *pdStart = dStart - 360.0 * dTurns;
    *pdEnd = dEnd - 360.0 * dTurns;
}

// Adds an edge with the colour given as an id, which is converted first. The geometry comes as
// pzCurve or as knot and point arrays, and all three are passed on. Returns 11 if the colour
// cannot be converted and 12 if the edge cannot be added.
int ap_addedg(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
              int iTypeCode, int iClosed, int iPlanar, int iRational, int iOrder, int nCount, int nCoord,
              const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ap_addedg";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_MATERIAL_COLOR zColor{};
        // Only a positive result counts as a failure here; 0 and negative results go on with the
        // colour as set.
        if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, &zColor) > 0)
            return ax_Fail(acName, 11, "ax_ConvertQox2ColorIdToMaterialColor");
        // Starts at 0, so analytic curves are not approximated if the model sets no flag.
        int32_t iAnalytic = 0;
        ax_GetFlagToApproximateAnalyticInReadQox(ax_GetModel(), &iAnalytic);
        // This call takes the coordinates per point before the order and the count, while
        // ap_addedg takes them after. All are plain integers, so a mix-up would compile without a
        // word.
        if (ax_AddEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iTypeCode, iClosed, iPlanar,
                          iRational, nCoord, iOrder, nCount, adKnot, adPoint, pzCurve, 1, iAnalytic, ppzEdge) != 0)
            return ax_Fail(acName, 12, "ax_AddEdgeOpt");
        return 0;
    });
}

// Reads a NURBS body for a caller that has the FILE and has already read the head line. The reader
// lives for this one call.
int ax_rednbs(int bSkip, FILE* pzFile, const double adTol[3], int* piType, int* piRational, int* piOrder,
              int* pnCount, NW_CURVE** ppzCurve)
{
    static const char* const acName = "ax_rednbs";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        return vuq::st_ReadNurbsBody(acName, bSkip, zIn, adTol, piType, piRational, piOrder, pnCount, ppzCurve);
    });
}

// As in st_ReadLineBody, a line that is too short returns 1 and still gives the caller a curve to
// free.
int ax_redlin(int bSkip, FILE* pzFile, const double adTol[3], NW_CURVE** ppzCurve)
{
    static const char* const acName = "ax_redlin";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        return vuq::st_ReadLineBody(acName, bSkip, zIn, adTol, ppzCurve);
    });
}

// *piClosed goes in as well as out: set it to -1 to have it worked out from the angles. The other
// results are set only when the body was read and not skipped.
int ax_redcir(int bSkip, FILE* pzFile, const double adTol[3], int* piClosed, double adCentre[3], double adU[3],
              double adV[3], double* pdRadius, double* pdStart, double* pdEnd, NW_CURVE** ppzCurve)
{
    static const char* const acName = "ax_redcir";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        return vuq::st_ReadCircleBody(acName, bSkip, zIn, adTol, piClosed, adCentre, adU, adV, pdRadius, pdStart,
                                      pdEnd, ppzCurve);
    });
}

// Takes *piClosed as ax_redcir does, but a value of 1 also stretches the arc to a full turn, which
// shows in *pdEnd.
int ax_redell(int bSkip, FILE* pzFile, const double adTol[3], int* piClosed, double adCentre[3], double adU[3],
              double adV[3], double* pdRadius1, double* pdRadius2, double* pdStart, double* pdEnd,
              NW_CURVE** ppzCurve)
{
    static const char* const acName = "ax_redell";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        return vuq::st_ReadEllipseBody(acName, bSkip, zIn, adTol, piClosed, adCentre, adU, adV, pdRadius1,
                                       pdRadius2, pdStart, pdEnd, ppzCurve);
    });
}

// Reads a single curve record with its head line. A group end gives -1 here too, which a caller
// must tell apart from an error. Nothing is entered in the element table.
int ap_Read1Curve(int bSkip, FILE* pzFile, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ap_Read1Curve";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzEdge == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        vuq::st_ReadTolerances(adTol);
        KelRecordLineReader zIn(pzFile);
        // Needed by the shared reader only; the counts are dropped with the call.
        StCurveCounts zCounts;
        return st_Read1Curve(bSkip, zIn, adTol, &zCounts, ppzEdge);
    });
}

int ax_insvtx(int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insvtx";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        // Two lines of at least ten numbers each.
        if (!zIn.CanHold(nCount, 20))
            return ax_Fail(acName, 3, "a count the rest of the file cannot hold");
        // Filled by the position of the record in the group, not by its id, so the table has one
        // place per record. A skipped group leaves it alone.
        if (bSkip == 0)
            ax_AllocateRednutElementTable(AX_REDNUT_TABLE_VERTEX, nCount);
        bool bHideLayer = false;
        int iRc = vuq::st_InputHidesLayer(&bHideLayer);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetModelInputNutFileVer");
        for (int i = 0; i < nCount; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            // Id, code, layer, display, pick, symbol, colour.
            int32_t ai[ST_POINT_HEAD_FIELDS] = {};
            // All seven numbers are required, unlike on a curve's head line, where missing ones
            // count as 0. A skipped record is not scanned at all.
            if (bSkip == 0 && vuq::st_ScanInts(zIn.Text(), 8, ST_POINT_HEAD_FIELDS, ai) != ST_POINT_HEAD_FIELDS)
                return ax_Fail(acName, 1, ST_NUMBERS);
            if (bHideLayer)
                ai[2] = -1;
            if (bSkip == 0 && vuq::st_ReadRecordColor(&ai[6]) != 0)
                return ax_Fail(acName, 2, "ax_GetModifiedColorId");
            double adPoint[3] = {0.0, 0.0, 0.0};
            if (bSkip != 0) {
                // A point record has two lines, so the line with the coordinates has to be passed
                // before the next head.
                if (vuq::st_SkipLines(zIn, 1) != vuq::ST_LIST_OK)
                    return ax_Fail(acName, 1, ST_FGETS);
                continue;
            }
            if ((iRc = vuq::st_ReadReals(zIn, 3, adPoint)) != vuq::ST_LIST_OK)
                return ax_Fail(acName, 1, iRc == vuq::ST_LIST_MISSING ? ST_FGETS : ST_NUMBERS);
            AX_ELEMENT* pzVertex = nullptr;
            if ((iRc = ax_addvtx(ai[0], ai[2], ai[3], ai[4], ai[5], ai[6], adPoint, &pzVertex)) != 0)
                return ax_Fail(acName, iRc, "ax_addvtx");
            ax_SetRednutElement(AX_REDNUT_TABLE_VERTEX, i, pzVertex);
        }
        // The closing line is required even for a count of 0, when the loop reads nothing.
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 1, ST_FGETS);
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 1, "the point group does not end after its records");
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(101, nCount);
        return 0;
    });
}

// Reads nCount curve records and the closing line. pnUvc and pnUv3d may be null; they receive how
// many NURBS records had the UV and the UV3D type. After a skipped group both are 0, because
// skipped NURBS records are not counted.
int ax_insedg(int bSkip, FILE* pzFile, int nCount, int* pnUvc, int* pnUv3d)
{
    static const char* const acName = "ax_insedg";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared before anything can fail, so an error does not leave old counts with the caller.
        if (pnUvc != nullptr)
            *pnUvc = 0;
        if (pnUv3d != nullptr)
            *pnUv3d = 0;
        KelRecordLineReader zIn(pzFile);
        // A head line and a body line at the least.
        if (!zIn.CanHold(nCount, 4))
            return ax_Fail(acName, 3, "a count the rest of the file cannot hold");
        if (bSkip == 0)
            ax_AllocateRednutElementTable(AX_REDNUT_TABLE_EDGE, nCount);
        double adTol[3] = {0.0, 0.0, 0.0};
        vuq::st_ReadTolerances(adTol);
        StCurveCounts zCounts;
        // Tells whether the loop has already used up the closing line. With a count of 4 and only
        // two records, the third pass reads the 9 and the group ends there without an error.
        bool bEnded = false;
        for (int i = 0; i < nCount; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            const int iRc = st_Read1Curve(bSkip, zIn, adTol, &zCounts, &pzEdge);
            if (iRc == -1) {
                bEnded = true;
                break;
            }
            if (iRc != 0)
                return ax_Fail(acName, iRc, "ap_Read1Curve");
            // The place is the record's position in the group. When the group ends early, the
            // places after the last record are not set.
            if (bSkip == 0)
                ax_SetRednutElement(AX_REDNUT_TABLE_EDGE, i, pzEdge);
        }
        // Only a loop that ran through all its records still has the closing line in front of it;
        // reading on after an early end would take a line of the next group.
        if (!bEnded) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 4, ST_FGETS);
            if (!vuq::st_IsGroupEnd(zIn.Text()))
                return ax_Fail(acName, 4, "the curve group does not end after its records");
        }
        if (ax_GetDebugLevel() > 0) {
            vuq::st_ShowCountMessage(102, nCount);
            // Pairs each message with its count. The type messages do not follow the order of the
            // type codes, so a new type needs its own entry. Counts of 0 are not shown.
            const std::pair<int, int64_t> azMessage[] = {
                {110, zCounts.n301},         {111, zCounts.an301Type[1]}, {119, zCounts.an301Type[9]},
                {112, zCounts.an301Type[2]}, {113, zCounts.an301Type[3]}, {114, zCounts.an301Type[4]},
                {115, zCounts.an301Type[5]}, {116, zCounts.an301Type[6]}, {117, zCounts.an301Type[7]},
                {118, zCounts.an301Type[8]}, {149, zCounts.an301Type[10]}, {120, zCounts.n302},
                {121, zCounts.n303},         {122, zCounts.n304}};
            for (const auto& z : azMessage)
                if (z.second != 0)
                    vuq::st_ShowCountMessage(z.first, z.second);
        }
        if (pnUvc != nullptr)
            *pnUvc = static_cast<int>(zCounts.an301Type[AX_CURVE_TYPE_UV]);
        if (pnUv3d != nullptr)
            *pnUv3d = static_cast<int>(zCounts.an301Type[AX_CURVE_TYPE_UV3D]);
        return 0;
    });
}

// For callers that have no use for the two UV counts.
int ax_insedg(int bSkip, FILE* pzFile, int nCount)
{
    return ax_insedg(bSkip, pzFile, nCount, nullptr, nullptr);
}
