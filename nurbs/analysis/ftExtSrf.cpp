/*
 * Extends a NURBS surface in u, in v or in both by treating its control net as a family of curves.
 * Rows or columns are copied into a curve record, extended by the curve routine and written back,
 * with one increment per direction so that one knot vector fits them all. The u direction comes
 * first and v works on its result. A second driver takes lengths instead of increments and
 * replaces collapsed curves by a scaled and moved neighbour. The remaining routines find such
 * neighbours and convert distances into increments.
 */
#include "nurbs/analysis/ftExtSrf.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_scale.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using na::CurveHolder;
using na::SurfaceHolder;
using zb::Fail;

// Geometry of one direction of the net: rows (along u) or columns (along v).
struct Direction {
    // True for rows: the curves run along u, so order, point count and knots are those of u, and
    // there are vcpnt curves.
    bool bU;
    int32_t Order(const NF_SURFACE* pz) const { return bU ? pz->uord : pz->vord; }
    // Points along the curve and number of curves.
    int32_t Along(const NF_SURFACE* pz) const { return bU ? pz->ucpnt : pz->vcpnt; }
    int32_t Across(const NF_SURFACE* pz) const { return bU ? pz->vcpnt : pz->ucpnt; }
    double* Knots(const NF_SURFACE* pz) const { return bU ? pz->uknot : pz->vknot; }
    // Net index of point k of curve c.
    size_t Index(const NF_SURFACE* pz, int32_t c, int32_t k) const
    {
        // The net is stored with u running fastest. With ucpnt = 4, point 2 of row 1 has index 2 +
        // 1 * 4 = 6 and point 2 of column 1 has index 1 + 2 * 4 = 9.
        return bU ? static_cast<size_t>(k) + static_cast<size_t>(c) * pz->ucpnt
                  : static_cast<size_t>(c) + static_cast<size_t>(k) * pz->ucpnt;
    }
};

const Direction kRows{true};
const Direction kColumns{false};

// Both pointers must be non-null; GetCurve and SetCurve test them first. Dimension and rational
// flag are not compared, as the points are passed as homogeneous quadruples.
bool Fits(const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, const Direction& d)
{
    return pzCurve->mord == d.Order(pzSurface) && pzCurve->ncpnt == d.Along(pzSurface) && pzCurve->knot != nullptr &&
           pzCurve->cpnt != nullptr;
}

// The caller provides a record with the order and point count of this direction. All refusals come
// before the first write, so a refused call leaves pzCurve as it was.
int GetCurve(const char* acName, const Direction& d, int32_t iIndex, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve)
{
    if (pzSurface == nullptr || pzCurve == nullptr || pzSurface->cpnt == nullptr || d.Knots(pzSurface) == nullptr)
        return Fail(acName, 1, "No input AX type surface?");
    if (iIndex < 0 || iIndex >= d.Across(pzSurface))
        return Fail(acName, 2, "isoparm. pos. out of range.");
    if (!Fits(pzSurface, pzCurve, d))
        return Fail(acName, 3, "curve not agree with surf.");
    const int32_t n = d.Along(pzSurface);
    for (int32_t k = 0; k < n; ++k)
        nwStXYZW(pzCurve, k, pzSurface->cpnt + 4 * d.Index(pzSurface, iIndex, k));
    const double* adKnot = d.Knots(pzSurface);
    for (int32_t k = 0; k < n + d.Order(pzSurface); ++k)
        zbSetDoubleField(&pzCurve->chghdr, &pzCurve->knot[k], adKnot[k]);
    return 0;
}

int SetCurve(const char* acName, const Direction& d, int32_t iIndex, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve)
{
    if (pzSurface == nullptr || pzSurface->cpnt == nullptr || d.Knots(pzSurface) == nullptr)
        return Fail(acName, 1, "No input original surface ?");
    if (pzCurve == nullptr)
        return Fail(acName, 2, "No input original curve ?");
    if (!Fits(pzSurface, pzCurve, d))
        return Fail(acName, 3, "curve not agree with surf.");
    if (iIndex < 0 || iIndex >= d.Across(pzSurface))
        return Fail(acName, 4, "isoparm. pos. out of range.");
    const int32_t n = d.Along(pzSurface);
    for (int32_t k = 0; k < n; ++k) {
        double ad[4];
        nwGetXYZW(pzCurve, k, ad);
        double* p = pzSurface->cpnt + 4 * d.Index(pzSurface, iIndex, k);
        for (int c = 0; c < 4; ++c)
            zbSetDoubleField(&pzSurface->chghdr, &p[c], ad[c]);
    }
    // The surface has one knot vector per direction, and only curve 0 brings its knots along. The
    // other curves must already be on the same knots, and a loop that may skip curve 0 has to set
    // them separately, as ExtendDirectionAtPole does with SetKnots.
    if (iIndex == 0) {
        double* adKnot = d.Knots(pzSurface);
        for (int32_t k = 0; k < n + d.Order(pzSurface); ++k)
            zbSetDoubleField(&pzSurface->chghdr, &adKnot[k], pzCurve->knot[k]);
    }
    return 0;
}

// The length is not checked: vdKnot must not be longer than the order plus the point count of this
// direction.
void SetKnots(const Direction& d, NF_SURFACE* pzSurface, const std::vector<double>& vdKnot)
{
    double* adKnot = d.Knots(pzSurface);
    for (size_t k = 0; k < vdKnot.size(); ++k)
        zbSetDoubleField(&pzSurface->chghdr, &adKnot[k], vdKnot[k]);
}

bool BadFlag(int iFlag)
{
    return iFlag < 0 || iFlag > 3;
}

// Work of one direction: two row curves and the work arrays of ftExtCrv2.
struct DirectionWork {
    // zFirst takes the curve read from the net and zSecond its extension. At a pole the roles can
    // swap, when the replacement is extended from zSecond into zFirst.
    CurveHolder zFirst, zSecond;
    std::vector<double> vdPoint, vdKnot, vdRatio;

    // Codes base + 1 .. base + 5 for the five allocations.
    int Alloc(int32_t mord, int32_t ncpnt, int iBase)
    {
        if (nwAlcNbs2(mord, ncpnt, -1, -1, zFirst.Out()) != 0)
            return iBase + 1;
        if (nwAlcNbs2(mord, ncpnt, -1, -1, zSecond.Out()) != 0)
            return iBase + 2;
        if (!zb::Resize(vdPoint, 4 * static_cast<size_t>(mord)))
            return iBase + 3;
        if (!zb::Resize(vdKnot, 2 * static_cast<size_t>(mord) + ncpnt - 1))
            return iBase + 4;
        if (!zb::Resize(vdRatio, static_cast<size_t>(mord) + ncpnt - 1))
            return iBase + 5;
        return 0;
    }
};

// Driver failures: codes without a comment of their own are "unknown error.".
int DriverFail(const char* acName, int iCode)
{
    const char* ac = "unknown error.";
    switch (iCode) {
    case 1: ac = "No input original surface ?"; break;
    case 2: ac = "u request flag not 0,1,2,3."; break;
    case 3: ac = "v request flag not 0,1,2,3."; break;
    case 4: ac = "u too small extension."; break;
    case 5: ac = "v too small extension."; break;
    case 6:
    case 10: ac = "err in ft_cpysrf()."; break;
    case 7: ac = "err in ap_ugetcv()."; break;
    case 8:
    case 12: ac = "err in ft_extcrv()."; break;
    case 9: ac = "err in ap_usetcp()."; break;
    case 11: ac = "err in ap_vgetcv()."; break;
    case 13: ac = "err in ap_vsetcp()."; break;
    case 15:
    case 16: ac = "err in ap_SearchRefCrv()."; break;
    default: break;
    }
    return Fail(acName, iCode, ac);
}

// One direction of ftExtSrf: every curve of pzFrom extended by x into pzTo.
int ExtendDirection(const char* acName, const Direction& d, const NF_SURFACE* pzFrom, NF_SURFACE* pzTo, int iFlag,
                    double x, double* pdGrowth)
{
    const bool bU = d.bU;
    DirectionWork w;
    const int iAlloc = w.Alloc(d.Order(pzFrom), d.Along(pzFrom), bU ? 20 : 30);
    if (iAlloc != 0)
        return DriverFail(acName, iAlloc);
    // Curve 0 comes first and puts the extended knots on pzTo; the later curves get the same x and
    // so the same knots. *pdGrowth is a running maximum, so the caller has to set it to 0
    // beforehand.
    for (int32_t j = 0; j < d.Across(pzFrom); ++j) {
        if (nfGetIsoCurveCptData(bU ? 0 : 1, j, pzFrom, w.zFirst.Get()) != 0)
            return DriverFail(acName, bU ? 7 : 11);
        double g = 0.0;
        if (ftExtCrv2(w.zFirst.Get(), iFlag, x, w.vdPoint.data(), w.vdKnot.data(), w.vdRatio.data(), w.zSecond.Get(),
                      &g) != 0)
            return DriverFail(acName, bU ? 8 : 12);
        if (nfSetIsoCurveCptData(bU ? 0 : 1, j, pzTo, w.zSecond.Get()) != 0)
            return DriverFail(acName, bU ? 9 : 13);
        *pdGrowth = std::max(*pdGrowth, g);
    }
    return 0;
}

// Length of curve j of n by distribution kind; false for an unknown kind.
bool Distributed(int iKind, double dLen, int32_t j, int32_t n, double* pdLen)
{
    // For a length of 6 and four curves, kind 0 gives 6, 4, 2, 0 and kind 1 gives 0, 2, 4, 6. A
    // single curve has ratio 0, so kind 0 gives it the full length and kind 1 none.
    const double dRatio = n > 1 ? static_cast<double>(j) / (n - 1) : 0.0;
    switch (iKind) {
    case 0: *pdLen = dLen * (1.0 - dRatio); return true;
    case 1: *pdLen = dLen * dRatio; return true;
    case 2: *pdLen = dLen; return true;
    default: return false;
    }
}

// One direction of ftExtSrfAtPole. Curves of pzFrom are extended into pzTo,
// degenerate ones replaced by reference curves found in pzRefSource.
int ExtendDirectionAtPole(const char* acName, const Direction& d, const ZB_TOL* pzTol, double dMinLen,
                          const NF_SURFACE* pzFrom, const NF_SURFACE* pzRefSource, NF_SURFACE* pzTo, int iFlag,
                          double dLen, int iKind, double dRef, double* pdMax)
{
    // Works in two passes: the first measures the curves and settles the common increment x, the
    // second extends or replaces them. The lengths only select x and size the replacements, so a
    // proper curve is extended by x even where its own length is smaller.
    const bool bU = d.bU;
    const int iSel = bU ? 0 : 1;
    DirectionWork w;
    const int iAlloc = w.Alloc(d.Order(pzFrom), d.Along(pzFrom), bU ? 20 : 30);
    if (iAlloc != 0)
        return DriverFail(acName, iAlloc);
    const int32_t n = d.Across(pzFrom);
    std::vector<double> vdLen, vdPolygon;
    if (!zb::Resize(vdLen, static_cast<size_t>(n)) || !zb::Resize(vdPolygon, static_cast<size_t>(n)))
        return DriverFail(acName, bU ? 21 : 31);

    // Lengths and polygons first: one increment serves the whole direction,
    // so that every curve gets the same knots and the surface keeps its shape
    // on the old range. It is the one that extends the longest proper curve
    // by its length.
    int32_t jLongest = -1;
    for (int32_t j = 0; j < n; ++j) {
        if (!Distributed(iKind, dLen, j, n, &vdLen[j]))
            return DriverFail(acName, bU ? 31 : 41);
        if (nfGetIsoCurveCptData(iSel, j, pzFrom, w.zFirst.Get()) != 0)
            return DriverFail(acName, bU ? 7 : 11);
        if (ap_GetLength(w.zFirst.Get(), &vdPolygon[j]) != 0)
            return DriverFail(acName, bU ? 32 : 42);
        // Collapsed curves are left out, as a distance cannot be converted over a zero end leg.
        // The strict comparison keeps the first of equal lengths, so with kind 2 the proper curve
        // of lowest index decides.
        if (vdPolygon[j] >= dMinLen && vdLen[j] >= dMinLen && (jLongest < 0 || vdLen[j] > vdLen[jLongest]))
            jLongest = j;
    }
    // x stays 0 and vdKnot empty when no proper curve has a length to be extended by. Proper
    // curves are then passed over and the old knots kept, while collapsed ones with a length are
    // still replaced.
    double x = 0.0;
    std::vector<double> vdKnot;
    if (jLongest >= 0) {
        if (nfGetIsoCurveCptData(iSel, jLongest, pzFrom, w.zFirst.Get()) != 0)
            return DriverFail(acName, bU ? 7 : 11);
        double g = 0.0;
        // A trial run on the chosen curve: its growth decides about the correction and its knots
        // are kept for the surface. The extended points are not stored, since the second pass
        // extends this curve again.
        if (ftCnvDistToParam(pzTol, w.zFirst.Get(), iFlag, vdLen[jLongest], &x) != 0 ||
            ftExtCrv2(w.zFirst.Get(), iFlag, x, w.vdPoint.data(), w.vdKnot.data(), w.vdRatio.data(), w.zSecond.Get(),
                      &g) != 0)
            return DriverFail(acName, 31);
        // The same single correction as the extension of a curve by length.
        if (g > 2.0 * vdLen[jLongest]) {
            // With length 1 and growth 5 the increment is multiplied by 2 / 5 = 0.4.
            x = x * 2.0 * vdLen[jLongest] / g;
            if (ftExtCrv2(w.zFirst.Get(), iFlag, x, w.vdPoint.data(), w.vdKnot.data(), w.vdRatio.data(),
                          w.zSecond.Get(), &g) != 0)
                return DriverFail(acName, 31);
        }
        const NW_CURVE* pz = w.zSecond.Get();
        // Copied now because the second pass overwrites zSecond.
        vdKnot.assign(pz->knot, pz->knot + pz->mord + pz->ncpnt);
    }

    for (int32_t j = 0; j < n; ++j) {
        const bool bDegenerate = vdPolygon[j] < dMinLen;
        // Both drivers pass a pzTo that began as a copy of pzFrom, so a curve passed over here
        // keeps its old points.
        if (bDegenerate && vdLen[j] < dMinLen)
            continue;  // a point stays a point under any knots
        if (!bDegenerate && x <= 0.0)
            continue;
        if (nfGetIsoCurveCptData(iSel, j, pzFrom, w.zFirst.Get()) != 0)
            return DriverFail(acName, bU ? 7 : 11);
        double dApplied = 0.0;
        if (!bDegenerate) {
            // Here dApplied becomes the growth of the end polygon, whereas a replaced curve below
            // reports its requested length. *pdMax takes the larger of both kinds.
            if (ftExtCrv2(w.zFirst.Get(), iFlag, x, w.vdPoint.data(), w.vdKnot.data(), w.vdRatio.data(),
                          w.zSecond.Get(), &dApplied) != 0)
                return DriverFail(acName, 31);
            if (nfSetIsoCurveCptData(iSel, j, pzTo, w.zSecond.Get()) != 0)
                return DriverFail(acName, bU ? 9 : 13);
        } else {
            // The pole opens: the nearest proper curve, scaled to the length
            // and moved so that its reference point sits on the pole.
            double adP[3], adQ[3], dRefLen = 0.0;
            // Taken from the collapsed curve now, because zFirst may be reused as a target further
            // down.
            if (ap_GetRefCpt(pzTol, w.zFirst.Get(), iFlag, dRef, adP) != 0)
                return DriverFail(acName, 12);
            // Both drivers' calls pass the unextended surface as pzRefSource, so in the v pass the
            // model is an original column and not one changed by the u pass. zSecond receives it
            // and dRefLen its polygon length, which is above dMinLen.
            if (ap_SearchRefCrv(dMinLen, iSel, j, n, pzRefSource, w.zSecond.Get(), &dRefLen) != 0)
                return DriverFail(acName, bU ? 15 : 16);
            if (ap_GetRefCpt(pzTol, w.zSecond.Get(), iFlag, dRef, adQ) != 0)
                return DriverFail(acName, 12);
            const double adD[3] = {adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]};
            // Refused when the replacement would have to be longer than its model while the two
            // reference points lie close together. With dRefLen 10 and length 12, an offset below
            // 4 fails; for lengths up to 10 the offset does not matter.
            if (vdLen[j] > dRefLen && std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]) < 0.4 * dRefLen)
                return DriverFail(acName, 18);
            NW_CURVE* pzNew = w.zSecond.Get();
            if (x > 0.0) {
                // On the knots of the other curves; the scale then applies to
                // the extended polygon.
                if (ftExtCrv2(w.zSecond.Get(), iFlag, x, w.vdPoint.data(), w.vdKnot.data(), w.vdRatio.data(),
                              w.zFirst.Get(), nullptr) != 0)
                    return DriverFail(acName, 31);
                pzNew = w.zFirst.Get();
                // Measured again because the extension changes the polygon that the scale has to
                // bring to the wanted length. adQ remains usable, since the extension keeps the
                // curve on its old range.
                if (ap_GetLength(pzNew, &dRefLen) != 0)
                    return DriverFail(acName, bU ? 32 : 42);
            }
            // A wanted length of 3 over a polygon of 12 gives 0.25, the same on all axes to keep
            // the form. Scaling about adQ leaves that point in place, so the move by adD then
            // brings it onto adP. In the other order adQ would no longer be the right centre.
            const double s = vdLen[j] / dRefLen;
            const double adScale[3] = {s, s, s};
            if (nwSclNbs(pzTol, pzNew, adQ, adScale) != 0)
                return DriverFail(acName, 19);
            if (nwMovNbs(pzTol, pzNew, adD) != 0)
                return DriverFail(acName, 20);
            if (nfSetIsoCurveCptData(iSel, j, pzTo, pzNew) != 0)
                return DriverFail(acName, bU ? 9 : 13);
            dApplied = vdLen[j];
        }
        *pdMax = std::max(*pdMax, dApplied);
    }
    // Curve 0 carries the knots only when it was written.
    if (!vdKnot.empty())
        SetKnots(d, pzTo, vdKnot);
    return 0;
}

} // namespace

// A row has a fixed v index, so iRow runs from 0 to vcpnt - 1, and pzCurve needs the order uord
// and ucpnt points.
extern "C" int ap_ugetcv(int32_t iRow, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve)
{
    return GetCurve("(ap_ugetcv)", kRows, iRow, pzSurface, pzCurve);
}

extern "C" int ap_vgetcv(int32_t iColumn, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve)
{
    return GetCurve("(ap_vgetcv)", kColumns, iColumn, pzSurface, pzCurve);
}

extern "C" int ap_usetcp(int32_t iRow, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve)
{
    return SetCurve("(ap_usetcp)", kRows, iRow, pzSurface, pzCurve);
}

// Column 0 also replaces the v knots of the surface; a higher iColumn, up to ucpnt - 1, changes
// points only.
extern "C" int ap_vsetcp(int32_t iColumn, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve)
{
    return SetCurve("(ap_vsetcp)", kColumns, iColumn, pzSurface, pzCurve);
}

// Selector 0 reads a row and 1 a column. A wrong selector returns 1 just as a missing record does,
// so only the error entry tells the two apart.
extern "C" int nfGetIsoCurveCptData(int iSelector, int32_t iIndex, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve)
{
    if (iSelector == 0)
        return ap_ugetcv(iIndex, pzSurface, pzCurve);
    if (iSelector == 1)
        return ap_vgetcv(iIndex, pzSurface, pzCurve);
    return Fail("(nfGetIsoCurveCptData)", 1, "Invalid UV");
}

extern "C" int nfSetIsoCurveCptData(int iSelector, int32_t iIndex, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve)
{
    if (iSelector == 0)
        return ap_usetcp(iIndex, pzSurface, pzCurve);
    if (iSelector == 1)
        return ap_vsetcp(iIndex, pzSurface, pzCurve);
    return Fail("(nfSetIsoCurveCptData)", 1, "Invalid UV");
}

// The outputs are cleared first and filled at the very end, so a failure leaves a null surface and
// zero growths. The v growth is measured on the surface already extended in u.
extern "C" int ftExtSrf(const NF_SURFACE* pzSurface, int iUFlag, int iVFlag, double dUInc, double dVInc,
                        NF_SURFACE** ppzOut, double* pdUGrowth, double* pdVGrowth)
{
    static const char* const kName = "ftExtSrf";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    double dUGrowth = 0.0, dVGrowth = 0.0;
    if (pdUGrowth != nullptr)
        *pdUGrowth = 0.0;
    if (pdVGrowth != nullptr)
        *pdVGrowth = 0.0;
    if (pzSurface == nullptr || ppzOut == nullptr)
        return DriverFail(kName, 1);
    if (BadFlag(iUFlag))
        return DriverFail(kName, 2);
    if (BadFlag(iVFlag))
        return DriverFail(kName, 3);
    const double dPrmUndflw = zbGetZeroTol();
    // The increment matters only when its flag is set. The negated test refuses NaN too.
    if (iUFlag != 0 && !(dUInc > dPrmUndflw))
        return DriverFail(kName, 4);
    if (iVFlag != 0 && !(dVInc > dPrmUndflw))
        return DriverFail(kName, 5);

    SurfaceHolder zW;
    if (nfCpyNURBS(pzSurface, zW.Out()) != 0)
        return DriverFail(kName, 6);
    zbSetIntField(&zW.Get()->chghdr, &zW.Get()->upolflg, -1);
    zbSetIntField(&zW.Get()->chghdr, &zW.Get()->vpolflg, -1);
    if (iUFlag != 0) {
        const int iRet = ExtendDirection(kName, kRows, pzSurface, zW.Get(), iUFlag, dUInc, &dUGrowth);
        // ExtendDirection has already put its entry on the error stack, so the code is passed on
        // without another one.
        if (iRet != 0)
            return iRet;
    }
    SurfaceHolder zW2;
    // Needed even without a v extension, because zW2 is the record handed out. In the v pass zW is
    // the source, so points near a corner receive both extensions.
    if (nfCpyNURBS(zW.Get(), zW2.Out()) != 0)
        return DriverFail(kName, 10);
    if (iVFlag != 0) {
        const int iRet = ExtendDirection(kName, kColumns, zW.Get(), zW2.Get(), iVFlag, dVInc, &dVGrowth);
        if (iRet != 0)
            return iRet;
    }
    *ppzOut = zW2.Release();
    if (pdUGrowth != nullptr)
        *pdUGrowth = dUGrowth;
    if (pdVGrowth != nullptr)
        *pdVGrowth = dVGrowth;
    return 0;
}

// Lengths replace the increments of ftExtSrf, and each direction derives its own increment from
// them. dMinLen does double duty: polygons shorter than this count as collapsed, and shorter
// lengths count as no extension.
extern "C" int ftExtSrfAtPole(const ZB_TOL* pzTol, double dMinLen, const NF_SURFACE* pzSurface, int iUFlag,
                              int iVFlag, double dULen, double dVLen, int iUKind, int iVKind, double dURef,
                              double dVRef, NF_SURFACE** ppzOut, double* pdUMax, double* pdVMax)
{
    static const char* const kName = "ftExtSrfAtPole";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    double dUMax = 0.0, dVMax = 0.0;
    if (pdUMax != nullptr)
        *pdUMax = 0.0;
    if (pdVMax != nullptr)
        *pdVMax = 0.0;
    if (pzSurface == nullptr || ppzOut == nullptr || pzTol == nullptr)
        return DriverFail(kName, 1);
    if (BadFlag(iUFlag))
        return DriverFail(kName, 2);
    if (BadFlag(iVFlag))
        return DriverFail(kName, 3);
    // Only the full length is tested, and a length equal to dMinLen passes. The share of a single
    // curve may still be smaller: with several curves, the last one under kind 0 gets 0.
    if (iUFlag != 0 && !(dULen >= dMinLen))
        return DriverFail(kName, 4);
    if (iVFlag != 0 && !(dVLen >= dMinLen))
        return DriverFail(kName, 5);

    SurfaceHolder zW;
    if (nfCpyNURBS(pzSurface, zW.Out()) != 0)
        return DriverFail(kName, 6);
    zbSetIntField(&zW.Get()->chghdr, &zW.Get()->upolflg, -1);
    zbSetIntField(&zW.Get()->chghdr, &zW.Get()->vpolflg, -1);
    if (iUFlag != 0) {
        const int iRet = ExtendDirectionAtPole(kName, kRows, pzTol, dMinLen, pzSurface, pzSurface, zW.Get(), iUFlag,
                                               dULen, iUKind, dURef, &dUMax);
        if (iRet != 0)
            return iRet;
    }
    SurfaceHolder zW2;
    if (nfCpyNURBS(zW.Get(), zW2.Out()) != 0)
        return DriverFail(kName, 10);
    if (iVFlag != 0) {
        const int iRet = ExtendDirectionAtPole(kName, kColumns, pzTol, dMinLen, zW.Get(), pzSurface, zW2.Get(),
                                               iVFlag, dVLen, iVKind, dVRef, &dVMax);
        if (iRet != 0)
            return iRet;
    }
    *ppzOut = zW2.Release();
    if (pdUMax != nullptr)
        *pdUMax = dUMax;
    if (pdVMax != nullptr)
        *pdVMax = dVMax;
    return 0;
}

extern "C" int ap_GetRefCpt(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int iRequest, double dParam,
                            double adPoint[3])
{
    static const char* const kName = "ap_GetRefCpt";
    if (pzCurve == nullptr || adPoint == nullptr || pzCurve->cpnt == nullptr || pzCurve->ncpnt < 1)
        return Fail(kName, 3, "out of range (req)");
    if (iRequest == 1 || iRequest == 2) {
        double ad[4];
        // Gives the point that stays in place: extending the start, request 1, leaves the last
        // control point alone, and extending the end, request 2, leaves the first.
        nwGetXYZW(pzCurve, iRequest == 1 ? pzCurve->ncpnt - 1 : 0, ad);
        if (std::fabs(ad[3]) < zbGetUflTol())
            return Fail(kName, 1, "zero weight");
        for (int c = 0; c < 3; ++c)
            adPoint[c] = ad[c] / ad[3];
        return 0;
    }
    if (iRequest != 3)
        return Fail(kName, 3, "out of range (req)");
    const double a = pzCurve->knot[pzCurve->mord - 1], b = pzCurve->knot[pzCurve->ncpnt];
    // With both ends moving, a point inside the range serves as reference. A parameter on or
    // beyond the limits, or NaN, falls back to the middle: on [0, 2] a dParam of 5 gives 1.
    const double t = dParam > a && dParam < b ? dParam : 0.5 * (a + b);
    if (nwGtPtVc(pzTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        return Fail(kName, 2, "nwGtPtVc");
    return 0;
}

extern "C" int ap_SearchRefCrvInOneDir(double dLimit, int iSelector, int iUpward, int32_t iIndex, int32_t nCount,
                                       const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFound,
                                       double* pdLength)
{
    static const char* const kName = "ap_SearchRefCrvInOneDir";
    int iFound = 0;
    double dLen = 0.0;
    const int32_t iStep = iUpward != 0 ? 1 : -1;
    // The curve at iIndex itself is not tried. pzCurve is also the scratch record: after a hit it
    // holds the curve found, otherwise the last one tried. Finding nothing still returns 0, so the
    // caller has to look at *piFound.
    for (int32_t i = iIndex + iStep; i >= 0 && i < nCount; i += iStep) {
        if (nfGetIsoCurveCptData(iSelector, i, pzSurface, pzCurve) != 0)
            return Fail(kName, iUpward != 0 ? 1 : 3, "*pfGetCrv");
        double d = 0.0;
        if (ap_GetLength(pzCurve, &d) != 0)
            return Fail(kName, iUpward != 0 ? 2 : 4, "ap_GetLength");
        // Strictly longer than the limit, so a curve of exactly dLimit is not used as a model.
        if (d > dLimit) {
            iFound = 1;
            dLen = d;
            break;
        }
    }
    if (piFound != nullptr)
        *piFound = iFound;
    if (pdLength != nullptr)
        *pdLength = dLen;
    return 0;
}

extern "C" int ap_SearchRefCrv(double dLimit, int iSelector, int32_t iIndex, int32_t nCount,
                               const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, double* pdLength)
{
    static const char* const kName = "ap_SearchRefCrv";
    // The upper side is searched to its end before the lower one, so a hit above wins even over a
    // nearer curve below. From index 2 of 5 with curve 3 collapsed, curve 4 is taken although
    // curve 1 is closer.
    for (int iUpward : {1, 0}) {
        int iFound = 0;
        if (ap_SearchRefCrvInOneDir(dLimit, iSelector, iUpward, iIndex, nCount, pzSurface, pzCurve, &iFound,
                                    pdLength) != 0)
            return Fail(kName, 1, "ap_SearchRefCrvInOneDir");
        if (iFound != 0)
            return 0;
    }
    return Fail(kName, 12, "degenerated surface");
}

// Works from the whole knot range and the longest polygon of each direction, not from the end
// spans. Range 2, longest polygon 14 and length 10 give 2 * 0.7 * 10 / 14 = 1. Shorter curves of
// the family would ask for a larger increment.
extern "C" int ftDstPrm(const NF_SURFACE* pzSurface, double dLength, double* pdUInc, double* pdVInc)
{
    static const char* const kName = "ftDstPrm";
    if (pdUInc != nullptr)
        *pdUInc = 0.0;
    if (pdVInc != nullptr)
        *pdVInc = 0.0;
    if (pzSurface == nullptr || pzSurface->cpnt == nullptr || pzSurface->uknot == nullptr ||
        pzSurface->vknot == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (dLength < 0.0)
        return Fail(kName, 2, "extension length negative.");
    const double dURange = pzSurface->uknot[pzSurface->uord + pzSurface->ucpnt - 1] - pzSurface->uknot[0];
    const double dVRange = pzSurface->vknot[pzSurface->vord + pzSurface->vcpnt - 1] - pzSurface->vknot[0];
    const double dPrmUndflw = zbGetZeroTol();
    if (dURange < dPrmUndflw || dVRange < dPrmUndflw)
        return Fail(kName, 3, "parameter degenerated.");
    const double dUndflw = zbGetUflTol();
    double adE[2] = {0.0, 0.0};
    for (const Direction* pd : {&kRows, &kColumns}) {
        // Codes 4 and 5 belong to the rows, 6 and 7 to the columns; the lower of each pair means
        // the first point of a curve.
        const int iBase = pd->bU ? 4 : 6;
        for (int32_t c = 0; c < pd->Across(pzSurface); ++c) {
            double dLen = 0.0, adPrev[3] = {0, 0, 0};
            for (int32_t k = 0; k < pd->Along(pzSurface); ++k) {
                const double* p = pzSurface->cpnt + 4 * pd->Index(pzSurface, c, k);
                if (std::fabs(p[3]) < dUndflw)
                    return Fail(kName, k == 0 ? iBase : iBase + 1, "too small weight.");
                const double adCur[3] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
                if (k > 0)
                    dLen += std::sqrt((adCur[0] - adPrev[0]) * (adCur[0] - adPrev[0]) +
                                      (adCur[1] - adPrev[1]) * (adCur[1] - adPrev[1]) +
                                      (adCur[2] - adPrev[2]) * (adCur[2] - adPrev[2]));
                std::copy(adCur, adCur + 3, adPrev);
            }
            adE[pd->bU ? 0 : 1] = std::max(adE[pd->bU ? 0 : 1], dLen);
        }
    }
    const double dPntTol = zbGetPntTol();
    // Both directions must have some length even when only one increment is wanted, as these
    // values are the divisors below.
    if (adE[0] < dPntTol || adE[1] < dPntTol)
        return Fail(kName, 8, "whole surface degenerated.");
    if (pdUInc != nullptr)
        *pdUInc = dURange * 0.7 * dLength / adE[0];
    if (pdVInc != nullptr)
        *pdVInc = dVRange * 0.7 * dLength / adE[1];
    return 0;
}

namespace {

int CnvDistToSurfaceParam(const char* acName, const Direction& d, const ZB_TOL* pzTol, const NF_SURFACE* pzSurface,
                          int iEnd, double dDist, double* pdInc)
{
    if (pzTol == nullptr || pzSurface == nullptr || pdInc == nullptr || d.Knots(pzSurface) == nullptr)
        return Fail(acName, 10, "ac_GetNbfCptOrd");
    const int32_t mord = d.Order(pzSurface), n = d.Along(pzSurface);
    if (n < 2)
        return Fail(acName, 10, "ac_GetNbfCptOrd");
    const double* adKnot = d.Knots(pzSurface);
    const double dSpan = iEnd == 0 ? adKnot[mord] - adKnot[mord - 1] : adKnot[n] - adKnot[n - 1];
    const int32_t k0 = iEnd == 0 ? 0 : n - 1, k1 = iEnd == 0 ? 1 : n - 2;
    double dBest = 0.0;
    for (int32_t c = 0; c < d.Across(pzSurface); ++c) {
        double ad[6];
        for (int e = 0; e < 2; ++e) {
            const int32_t k = e == 0 ? k0 : k1;
            // The net position is passed as u index, then v index, so k and c change places for
            // columns.
            const int iRet = d.bU ? ac_GetNbfCptOrd(pzTol->undflw, pzSurface, k, c, ad + 3 * e)
                                  : ac_GetNbfCptOrd(pzTol->undflw, pzSurface, c, k, ad + 3 * e);
            if (iRet != 0) {
                erPush(acName, static_cast<uint32_t>(iRet), "ac_GetNbfCptOrd");
                return 10;
            }
        }
        double dInc = 0.0;
        const int iRet = ap_EstimateParamFrom2CtrlPoints(pzTol, dDist, ad, dSpan, mord, &dInc);
        // One curve with a zero end leg ends the whole conversion with 11, so a direction that
        // contains a collapsed curve cannot be converted here. The entry carries the inner code,
        // not the returned one.
        if (iRet != 0) {
            erPush(acName, static_cast<uint32_t>(iRet), "ap_EstimateParamFrom2CtrlPoints");
            return 11;
        }
        // The span is common to all curves, so the shortest end leg gives the largest increment,
        // and that one is kept. Distance 1, span 1 and order 3 with legs 0.5 and 2 give 1 / (2 *
        // 0.5) = 1 and 1 / (2 * 2) = 0.25, so the result is 1.
        dBest = std::max(dBest, dInc);
    }
    *pdInc = dBest;
    return 0;
}

} // namespace

extern "C" int ap_CnvDistToSurfaceUParam(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int iEnd, double dDist,
                                         double* pdInc)
{
    return CnvDistToSurfaceParam("ap_CnvDistToSurfaceUParam", kRows, pzTol, pzSurface, iEnd, dDist, pdInc);
}

extern "C" int ap_CnvDistToSurfaceVParam(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int iEnd, double dDist,
                                         double* pdInc)
{
    return CnvDistToSurfaceParam("ap_CnvDistToSurfaceVParam", kColumns, pzTol, pzSurface, iEnd, dDist, pdInc);
}

extern "C" int ap_CnvDistToSurfaceParam1Dir(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int reqflg,
                                            double dDist, AP_SURFACE_DIST_CONVERTER pfConverter, double* pdInc)
{
    static const char* const kName = "ap_CnvDistToSurfaceParam1Dir";
    // The entries of this routine carry code 0; the result is its own code.
    if (reqflg == 0)
        return 0;
    if (pfConverter == nullptr || pdInc == nullptr || reqflg < 0 || reqflg > 3) {
        erPush(kName, 0, "invalid input");
        return 14;
    }
    if (reqflg != 3) {
        if (pfConverter(pzTol, pzSurface, reqflg - 1, dDist, pdInc) != 0) {
            erPush(kName, 0, "fpCnvDistToParam");
            return 1;
        }
        return 0;
    }
    double d0 = 0.0, d1 = 0.0;
    // Each value is already the maximum over the curves at one end; 0.2 and 0.6 give the mean 0.4.
    // *pdInc is written only after both conversions have succeeded.
    if (pfConverter(pzTol, pzSurface, 0, dDist, &d0) != 0 || pfConverter(pzTol, pzSurface, 1, dDist, &d1) != 0) {
        erPush(kName, 0, "fpCnvDistToParam");
        return 2;
    }
    *pdInc = 0.5 * (d0 + d1);
    return 0;
}

extern "C" int ftCnvDistToSurfaceParam(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int iUReq, int iVReq,
                                       double dDist, double* pdUInc, double* pdVInc)
{
    static const char* const kName = "ftCnvDistToSurfaceParam";
    if (pzTol == nullptr || pzSurface == nullptr) {
        erPush(kName, 0, "NULL input");
        return 1;
    }
    // A null output skips its direction. u is finished before v starts, so a failure with 12 can
    // leave *pdUInc already written.
    if (pdUInc != nullptr &&
        ap_CnvDistToSurfaceParam1Dir(pzTol, pzSurface, iUReq, dDist, ap_CnvDistToSurfaceUParam, pdUInc) != 0) {
        erPush(kName, 0, "ap_CnvDistToSurfaceParam1Dir");
        return 11;
    }
    if (pdVInc != nullptr &&
        ap_CnvDistToSurfaceParam1Dir(pzTol, pzSurface, iVReq, dDist, ap_CnvDistToSurfaceVParam, pdVInc) != 0) {
        erPush(kName, 0, "ap_CnvDistToSurfaceParam1Dir");
        return 12;
    }
    return 0;
}
