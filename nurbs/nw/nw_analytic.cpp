/*
 * Creates line, circle and ellipse forms and converts these, parabolas and hyperbolas to NURBS
 * curves. nwCvAnalNb reads the type from the form and calls the matching converter. A converter
 * reads the form, works out the vectors and angles its arc builder wants, and keeps the built
 * curve in a CurveHolder. Finish then attaches the type and a copy of the form, the closed, planar
 * and rational state is settled, and only then is the curve handed out. Once the arguments have
 * passed their null checks the output pointer is null, and it stays so on failure.
 */
#include "nurbs/nw/nw_analytic.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/construction/nwCvPrNb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstring>

namespace {

using zb::Fail;

const double c_dPi = 3.14159265358979323846;
const double c_dTwoPi = 2.0 * c_dPi;

// Direction vectors of a new form: unit when asked, else as given. Returns
// the unit function's code on failure.
int Direction(int iNormalise, const double* adIn, double* adOut)
{
    // The plain copy keeps the length of the vector: (0, 3, 4) stays so, while the unit branch
    // makes it (0, 0.6, 0.8).
    if (iNormalise == 0) {
        std::memcpy(adOut, adIn, 3 * sizeof(double));
        return 0;
    }
    return hxVecUnt(zbGetUflTol(), adIn, adOut);
}

// The header is a member of each form's own struct, so iType must be the true type of pForm for
// the cast to hold. Finish uses the result without a test, which works because the converters pass
// only the types listed here.
ZB_CHANGE_HEADER* FormHeader(int32_t iType, void* pForm)
{
    switch (iType) {
    case NW_TYPE_LINE:
        return &static_cast<NW_LINE*>(pForm)->chghdr;
    case NW_TYPE_CIRCLE:
        return &static_cast<NW_CIRCLE*>(pForm)->chghdr;
    case NW_TYPE_ELLIPSE:
        return &static_cast<NW_ELLIPSE*>(pForm)->chghdr;
    case NW_TYPE_PARABOLA:
        return &static_cast<NW_PARABOLA*>(pForm)->chghdr;
    case NW_TYPE_HYPERBOLA:
        return &static_cast<NW_HYPERBOLA*>(pForm)->chghdr;
    default:
        return nullptr;
    }
}

// Owns a curve under construction: freed unless handed out, so a converter
// that fails leaves nothing behind.
class CurveHolder {
public:
    // After HandOut the pointer is null, so a curve that reached the caller is not freed here.
    ~CurveHolder() { nwFreNbs(&m_pz); }
    // For builders to write their result into. The holder should be empty then, since a write
    // through this address does not free a curve already held.
    NW_CURVE** Address() { return &m_pz; }
    NW_CURVE* Get() const { return m_pz; }
    void HandOut(NW_CURVE** ppzCurve)
    {
        *ppzCurve = m_pz;
        m_pz = nullptr;
    }

private:
    NW_CURVE* m_pz = nullptr;
};

// Common ending: type, a copy of the form attached under the change rule with
// the curve's owner. Codes: type setter, copy failure, no copy.
int Finish(const char* acName, int32_t iType, const void* pForm, NW_CURVE* pzCurve, int iTypeCode)
{
    // With iTypeCode 21 the failures give 21, 22 and 23, so a caller's own later codes have to
    // start above iTypeCode + 2.
    const int iRet = ac_SetNbcType(pzCurve, iType);
    if (iRet != 0)
        return Fail(acName, iTypeCode, "ac_SetNbcType");
    void* pCopy = nullptr;
    const int iCopy = nwCpyGeo(iType, pForm, &pCopy);
    if (iCopy != 0) {
        // The copy function's own code survives only in the error entry; the return value tells
        // which step failed.
        erPush(acName, static_cast<uint32_t>(iCopy), "nfCpyGeo");
        return iTypeCode + 1;
    }
    if (pCopy == nullptr)
        return Fail(acName, iTypeCode + 2, "nfCpyGeo");
    // The copy takes the owner of its curve before it is attached, so that the two agree from the
    // moment the curve points to it.
    FormHeader(iType, pCopy)->owner = pzCurve->chghdr.owner;
    zbSetPointerField(&pzCurve->chghdr, &pzCurve->cvgeom, pCopy);
    return 0;
}

// The point adOrigin + a * adU + b * adV. With origin (1, 0, 0), a = 2, adU = (0, 1, 0) and b = 0
// it is (1, 2, 0).
void Combine(const double* adOrigin, double a, const double* adU, double b, const double* adV, double* adOut)
{
    for (int k = 0; k < 3; ++k)
        adOut[k] = adOrigin[k] + a * adU[k] + b * adV[k];
}

} // namespace

extern "C" int ac_CreateLine2(const double adOrigin[3], const double adDirVec[3], int iNormalise, double dTBgn,
                              double dTEnd, NW_LINE** ppzLine)
{
    static const char* const kName = "ac_CreateLine2";
    if (ppzLine == nullptr)
        return Fail(kName, 1, "NULL pointer for output arg");
    if (adOrigin == nullptr || adDirVec == nullptr)
        return Fail(kName, 2, "NULL pointer for input arg");
    // From here on each failure has to free the form. The caller's pointer is written only at the
    // end and keeps its old value on an error.
    NW_LINE* pz = static_cast<NW_LINE*>(nwNewGeo(NW_TYPE_LINE));
    if (pz == nullptr)
        return Fail(kName, 3, "Cannot allocate memory");
    const int iRet = Direction(iNormalise, adDirVec, pz->dirvec);
    if (iRet != 0) {
        nwFreGeo(reinterpret_cast<void**>(&pz));
        return Fail(kName, iRet, "hxVecUnt");
    }
    std::memcpy(pz->origin, adOrigin, sizeof(pz->origin));
    // Parameters count in lengths of the stored dirvec: with a vector of length 2, parameter 3
    // lies 6 away from the origin.
    pz->tbgn = dTBgn;
    pz->tend = dTEnd;
    *ppzLine = pz;
    return 0;
}

extern "C" int ac_CreateLine(const double adOrigin[3], const double adDirVec[3], double dTBgn, double dTEnd,
                             NW_LINE** ppzLine)
{
    // The 1 asks for a unit direction, so both parameters are distances from the origin along the
    // line.
    return ac_CreateLine2(adOrigin, adDirVec, 1, dTBgn, dTEnd, ppzLine);
}

extern "C" int ac_CreateCircle2(const double adOrigin[3], const double adUVec[3], const double adVVec[3],
                                int iNormalise, double dRad, double dBgnAng, double dEndAng, NW_CIRCLE** ppzCircle)
{
    static const char* const kName = "ac_CreateCircle2";
    if (ppzCircle == nullptr)
        return Fail(kName, 1, "NULL pointer for output arg");
    if (adOrigin == nullptr || adUVec == nullptr || adVVec == nullptr)
        return Fail(kName, 2, "NULL pointer for input arg");
    NW_CIRCLE* pz = static_cast<NW_CIRCLE*>(nwNewGeo(NW_TYPE_CIRCLE));
    if (pz == nullptr)
        return Fail(kName, 3, "Cannot allocate memory");
    int iRet = Direction(iNormalise, adUVec, pz->u_vec);
    // The second vector is tried only if the first succeeded, so iRet keeps the code of the first
    // failure. Whether the two are perpendicular is not tested; that is up to the caller.
    if (iRet == 0)
        iRet = Direction(iNormalise, adVVec, pz->v_vec);
    if (iRet != 0) {
        nwFreGeo(reinterpret_cast<void**>(&pz));
        return Fail(kName, iRet, "hxVecUnt");
    }
    std::memcpy(pz->origin, adOrigin, sizeof(pz->origin));
    pz->rad = dRad;
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzCircle = pz;
    return 0;
}

extern "C" int ac_CreateCircle(const double adOrigin[3], const double adUVec[3], const double adVVec[3], double dRad,
                               double dBgnAng, double dEndAng, NW_CIRCLE** ppzCircle)
{
    // Unit vectors leave the size of the circle to dRad alone. A caller that wants the lengths of
    // its vectors kept uses ac_CreateCircle2 with 0.
    return ac_CreateCircle2(adOrigin, adUVec, adVVec, 1, dRad, dBgnAng, dEndAng, ppzCircle);
}

extern "C" int ac_CreateEllipse(const double adOrigin[3], const double adUVec[3], const double adVVec[3],
                                double dURad, double dVRad, double dBgnAng, double dEndAng, NW_ELLIPSE** ppzEllipse)
{
    static const char* const kName = "ac_CreateEllipse";
    if (ppzEllipse == nullptr)
        return Fail(kName, 1, "NULL pointer for output arg");
    if (adOrigin == nullptr || adUVec == nullptr || adVVec == nullptr)
        return Fail(kName, 2, "NULL pointer for input arg");
    NW_ELLIPSE* pz = static_cast<NW_ELLIPSE*>(nwNewGeo(NW_TYPE_ELLIPSE));
    if (pz == nullptr)
        return Fail(kName, 3, "Cannot allocate memory");
    // There is no choice about unit vectors here: the two radii carry the size, and any length
    // left in a vector would scale its radius once more during conversion.
    int iRet = Direction(1, adUVec, pz->u_vec);
    if (iRet == 0)
        iRet = Direction(1, adVVec, pz->v_vec);
    if (iRet != 0) {
        nwFreGeo(reinterpret_cast<void**>(&pz));
        return Fail(kName, iRet, "hxVecUnt");
    }
    std::memcpy(pz->origin, adOrigin, sizeof(pz->origin));
    pz->u_rad = dURad;
    pz->v_rad = dVRad;
    // Both are eccentric angles, since nwEllipseToNURB takes them as such and turns them into
    // polar ones.
    pz->bgnang = dBgnAng;
    pz->endang = dEndAng;
    *ppzEllipse = pz;
    return 0;
}

extern "C" int nwLineToNURB(const ZB_TOL* pzTol, const NW_LINE* pzLine, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwLineToNURB";
    if (pzLine == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL pointer");
    if (ppzCurve == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *ppzCurve = nullptr;
    double adOrigin[3], adDir[3], dBgn = 0.0, dEnd = 0.0;
    if (nwGetLin(pzLine, adOrigin, adDir, &dBgn, &dEnd) != 0)
        return Fail(kName, 4, "nwGetLin");
    double adP0[3], adP1[3];
    // The second vector has the factor 0 and adDir only fills its place. Origin (1, 0, 0),
    // direction (0, 1, 0) and the range 2 to 5 give the ends (1, 2, 0) and (1, 5, 0).
    Combine(adOrigin, dBgn, adDir, 0.0, adDir, adP0);
    Combine(adOrigin, dEnd, adDir, 0.0, adDir, adP1);
    CurveHolder zCurve;
    if (nwCvLnNb(pzTol, 0, adP0, adP1, zCurve.Address()) != 0)
        return Fail(kName, 5, "nwCvLnNb");
    if (zCurve.Get() == nullptr)
        return Fail(kName, 6, "nwCvLnNb");
    NW_CURVE* pzCurve = zCurve.Get();
    const int iRet = Finish(kName, NW_TYPE_LINE, pzLine, pzCurve, 21);
    if (iRet != 0)
        return iRet;
    // A straight segment is neither closed nor out of plane, so both flags are set without a look
    // at the control points.
    zbSetIntField(&pzCurve->chghdr, &pzCurve->clsflg, 0);
    zbSetIntField(&pzCurve->chghdr, &pzCurve->plnflg, 1);
    if (nwMdDmRtCp(pzTol, pzCurve->dim, 0, pzCurve) != 0)
        return 24;
    zCurve.HandOut(ppzCurve);
    return 0;
}

extern "C" int nwCircleToNURB(const ZB_TOL* pzTol, double dClsTol, const NW_CIRCLE* pzCircle, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwCircleToNURB";
    if (pzCircle == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL pointer");
    if (ppzCurve == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *ppzCurve = nullptr;
    double adOrigin[3], adU[3], adV[3], dRad = 0.0, dBgn = 0.0, dEnd = 0.0;
    if (nwGetCir(pzCircle, adOrigin, adU, adV, &dRad, &dBgn, &dEnd) != 0)
        return Fail(kName, 3, "nwGetCir");
    // The builder gets no radius, so the vectors must carry it: for radius 2 the unit vector (1,
    // 0, 0) becomes (2, 0, 0). Both get the same factor, which keeps the arc circular.
    for (int k = 0; k < 3; ++k) {
        adU[k] *= dRad;
        adV[k] *= dRad;
    }
    CurveHolder zCurve;
    if (nwCvCrNb(pzTol, adOrigin, adU, adV, dBgn, dEnd, zCurve.Address()) != 0)
        return Fail(kName, 4, "nwCvCrNb");
    if (zCurve.Get() == nullptr)
        return Fail(kName, 5, "nwCvCrNb");
    NW_CURVE* pzCurve = zCurve.Get();
    const int iRet = Finish(kName, NW_TYPE_CIRCLE, pzCircle, pzCurve, 21);
    if (iRet != 0)
        return iRet;
    // Whether the arc closes is decided on the built curve with dClsTol, not from the two angles.
    const int iCls = nwStClsF2(pzTol, dClsTol, pzCurve);
    if (iCls != 0) {
        erPush(kName, static_cast<uint32_t>(iCls), "nwStClsF2");
        return 31;
    }
    zbSetIntField(&pzCurve->chghdr, &pzCurve->plnflg, 1);
    if (nwMdDmRtCp(pzTol, pzCurve->dim, 1, pzCurve) != 0)
        return 32;
    zCurve.HandOut(ppzCurve);
    return 0;
}

extern "C" int nwEllipseToNURB(const ZB_TOL* pzTol, double dClsTol, const NW_ELLIPSE* pzEllipse,
                               NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwEllipseToNURB";
    if (pzEllipse == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL pointer");
    if (ppzCurve == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *ppzCurve = nullptr;
    double adOrigin[3], adU[3], adV[3], dURad = 0.0, dVRad = 0.0, dBgnEcc = 0.0, dEndEcc = 0.0;
    if (nwGetEll(pzEllipse, adOrigin, adU, adV, &dURad, &dVRad, &dBgnEcc, &dEndEcc) != 0)
        return Fail(kName, 3, "nwGetEll");
    // The form runs over eccentric angles, the arc builder takes polar ones.
    double b = 0.0, e = 0.0;
    // Radii 2 and 1 with an eccentric angle of 45 degrees give the point (1.414, 0.707), whose
    // polar angle is about 26.6 degrees. On the axes the two angles agree.
    if (nwCvElag(pzTol, 0, dURad, dVRad, dBgnEcc, &b) != 0)
        return Fail(kName, 4, "nwCvElag (create Ellipse)");
    if (nwCvElag(pzTol, 0, dURad, dVRad, dEndEcc, &e) != 0)
        return Fail(kName, 5, "nwCvElag (create Ellipse)");
    // Each vector takes its own radius, which gives the builder the two half axes.
    for (int k = 0; k < 3; ++k) {
        adU[k] *= dURad;
        adV[k] *= dVRad;
    }
    CurveHolder zCurve;
    if (nwCvElNb(pzTol, adOrigin, adU, adV, b, e, zCurve.Address()) != 0)
        return Fail(kName, 6, "nwCvElNb");
    if (zCurve.Get() == nullptr)
        return Fail(kName, 7, "nwCvElNb");
    NW_CURVE* pzCurve = zCurve.Get();
    const int iRet = Finish(kName, NW_TYPE_ELLIPSE, pzEllipse, pzCurve, 21);
    if (iRet != 0)
        return iRet;

    int iClosed = 0;
    // The sweep is compared with a full turn as a length, so that dClsTol can be a distance: for
    // radius 2, a sweep 0.004 short of a full turn differs by 0.008. One radius within tolerance
    // is enough. This keeps a very short arc, whose ends also lie close together, from being taken
    // as closed.
    if (std::fabs(std::fabs((e - b) * dURad) - std::fabs(c_dTwoPi * dURad)) < dClsTol ||
        std::fabs(std::fabs((e - b) * dVRad) - std::fabs(c_dTwoPi * dVRad)) < dClsTol) {
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        // The curve is defined from knot[mord - 1] to knot[ncpnt]; with order 3 and nine points
        // these are knots 2 and 9.
        if (nwGtPtVc(pzTol, 0, pzCurve->knot[pzCurve->mord - 1], pzCurve, adStart, nullptr, nullptr) != 0)
            return Fail(kName, 12, "nwGtPtVc");
        if (nwGtPtVc(pzTol, 0, pzCurve->knot[pzCurve->ncpnt], pzCurve, adEnd, nullptr, nullptr) != 0)
            return Fail(kName, 13, "nwGtPtVc");
        double dSq = 0.0;
        for (int k = 0; k < 3; ++k)
            dSq += (adEnd[k] - adStart[k]) * (adEnd[k] - adStart[k]);
        // The distance between the end points has the last word; a sweep near a full turn only
        // lets the arc get this far.
        iClosed = std::sqrt(dSq) < dClsTol ? 1 : 0;
    }
    zbSetIntField(&pzCurve->chghdr, &pzCurve->clsflg, iClosed);
    zbSetIntField(&pzCurve->chghdr, &pzCurve->plnflg, 1);
    if (nwMdDmRtCp(pzTol, pzCurve->dim, 1, pzCurve) != 0)
        return 14;
    zCurve.HandOut(ppzCurve);
    return 0;
}

extern "C" int nwParabolaToNURB(const ZB_TOL* pzTol, const NW_PARABOLA* pzParabola, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwParabolaToNURB";
    if (pzParabola == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL pointer");
    if (ppzCurve == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *ppzCurve = nullptr;
    double adOrigin[3], adU[3], adV[3], dAlpha = 0.0, x0 = 0.0, x1 = 0.0;
    if (nwGetPar(pzParabola, adOrigin, adU, adV, &dAlpha, &x0, &x1) != 0)
        return Fail(kName, 14, "nwGetPar");
    // Written as a negated comparison so that NaN is refused too. An alpha near 0 would make the
    // focal length below grow without bound.
    if (!(std::fabs(dAlpha) >= pzTol->undflw) || !std::isfinite(dAlpha))
        return Fail(kName, 15, "Invalid constant");
    // Equal ends are refused as well, since the arc would have no length.
    if (!(x0 < x1) || !std::isfinite(x0) || !std::isfinite(x1))
        return Fail(kName, 20, "Invalid parameter");
    // Polar form about the focus: the vertex lies at angle pi from A, the
    // axis towards the opening.
    const double f = 0.25 / dAlpha;
    // For alpha = 0.25, f is 1 and the focus lies at +v. Seen from there x = 0 is -v, opposite adA
    // and so at angle pi, and x = 2 is 2u, opposite adB and a quarter turn further. For alpha =
    // -0.25, f is -1, both axes flip, and x = 2 lies along adB, a quarter turn before the vertex.
    double adF[3], adA[3], adB[3], adS0[3], adS1[3];
    for (int k = 0; k < 3; ++k) {
        adF[k] = adOrigin[k] + f * adV[k];
        adA[k] = f * adV[k];
        adB[k] = -f * adU[k];
        // The point x * u + alpha * x * x * v of the parabola, less the step f * v from the vertex
        // to the focus.
        adS0[k] = x0 * adU[k] + (dAlpha * x0 * x0 - f) * adV[k];
        adS1[k] = x1 * adU[k] + (dAlpha * x1 * x1 - f) * adV[k];
    }
    double th0 = 0.0, th1 = 0.0;
    if (hxVecRad2(pzTol->undflw, adS0, adA, adB, &th0) != 0)
        return Fail(kName, 16, "hxVecRad2");
    if (hxVecRad2(pzTol->undflw, adS1, adA, adB, &th1) != 0)
        return Fail(kName, 17, "hxVecRad2");
    // The angle grows with x when alpha > 0 and falls when alpha < 0; the
    // builder runs with growing angles, so the second case is turned round.
    const bool bReverse = th0 > th1;
    CurveHolder zBuilt;
    if (nwCvPrNb(pzTol, adF, adA, adB, bReverse ? th1 : th0, bReverse ? th0 : th1, zBuilt.Address()) != 0)
        return Fail(kName, 18, "nwCvPrNb");
    if (zBuilt.Get() == nullptr)
        return Fail(kName, 19, "nwCvPrNb");
    CurveHolder zCurve;
    if (bReverse) {
        // Turning the curve round makes it run from x0 to x1 again, as the form does.
        if (nwRevNbs(zBuilt.Get(), zCurve.Address()) != 0 || zCurve.Get() == nullptr)
            return Fail(kName, 18, "nwCvPrNb");
    } else {
        zBuilt.HandOut(zCurve.Address());
    }
    NW_CURVE* pzCurve = zCurve.Get();
    // Every segment of a parabola has the same weights: scaled to 1 the
    // curve is the same and comes out polynomial.
    const double w0 = pzCurve->cpnt[3];
    // All four numbers of a point are divided, so the place it stands for does not move. w0 is a
    // copy because the first pass through the loop overwrites the weights, cpnt[3] included. A
    // first weight too close to 0 leaves the curve unscaled.
    if (std::fabs(w0) >= pzTol->undflw)
        for (int32_t i = 0; i < 4 * pzCurve->ncpnt; ++i)
            pzCurve->cpnt[i] /= w0;
    const int iRet = Finish(kName, NW_TYPE_PARABOLA, pzParabola, pzCurve, 21);
    if (iRet != 0)
        return iRet;
    zbSetIntField(&pzCurve->chghdr, &pzCurve->clsflg, 0);
    zbSetIntField(&pzCurve->chghdr, &pzCurve->plnflg, 1);
    // Has to follow the scaling, because the rational flag depends on the weights as they are now.
    if (nwStRatF(pzTol, pzCurve) != 0)
        return Fail(kName, 24, "nwStRatF");
    zCurve.HandOut(ppzCurve);
    return 0;
}

extern "C" int nwHyperbolaToNURB(const ZB_TOL* pzTol, const NW_HYPERBOLA* pzHyperbola, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwHyperbolaToNURB";
    if (pzHyperbola == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL pointer");
    if (ppzCurve == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *ppzCurve = nullptr;
    double adOrigin[3], adU[3], adV[3], dAlpha = 0.0, dBeta = 0.0, p0 = 0.0, p1 = 0.0;
    if (nwGetHyp(pzHyperbola, adOrigin, adU, adV, &dAlpha, &dBeta, &p0, &p1) != 0)
        return Fail(kName, 3, "nwGetHyp");
    // sec and tan run off to infinity at +-pi/2 itself, so the ends are
    // refused as well.
    if (!(p0 > -c_dPi / 2.0) || !(p1 < c_dPi / 2.0) || p0 > p1)
        return Fail(kName, 4, "Invalid parameter");
    // The focus is placed on +u_vec: a branch on the other side (alpha < 0)
    // or a degenerate one has no focus there.
    if (!(dAlpha >= pzTol->undflw) || !std::isfinite(dAlpha))
        return Fail(kName, 5, "Invalid constant");
    // Only the size of beta matters, and either sign will do: a negative one turns adVb and the
    // points built from it together, so their angles stay the same.
    if (!(std::fabs(dBeta) >= pzTol->undflw) || !std::isfinite(dBeta))
        return Fail(kName, 6, "Invalid constant");
    // Distance from the centre to the focus: alpha = 3 and beta = 4 give 5.
    const double c = std::sqrt(dAlpha * dAlpha + dBeta * dBeta);
    double adF[3], adUa[3], adVb[3], adSe[3], adSs[3];
    // The curve points alpha / cos(p) * u + beta * tan(p) * v, seen from the focus. With alpha = 3
    // and beta = 4, p = 0 gives -2u, at angle pi from adUa. Where tan(p) = 0.75 and cos(p) = 0.8
    // it gives -1.25u + 3v, at an angle between pi/2 and pi.
    for (int k = 0; k < 3; ++k) {
        adF[k] = adOrigin[k] + c * adU[k];
        adUa[k] = dAlpha * adU[k];
        adVb[k] = dBeta * adV[k];
        adSe[k] = std::tan(p1) * adVb[k] + adUa[k] / std::cos(p1) - c * adU[k];
        adSs[k] = std::tan(p0) * adVb[k] + adUa[k] / std::cos(p0) - c * adU[k];
    }
    double thEnd = 0.0, thStart = 0.0;
    if (hxVecRad2(pzTol->undflw, adSe, adUa, adVb, &thEnd) != 0)
        return Fail(kName, 17, "hxVecRad2");
    if (hxVecRad2(pzTol->undflw, adSs, adUa, adVb, &thStart) != 0)
        return Fail(kName, 18, "hxVecRad2");
    // The polar angle falls as phi grows: built from the end, then reversed.
    CurveHolder zBuilt;
    // thEnd is the smaller angle and goes first, so the built curve runs from p1 to p0.
    if (nwCvHpNb(pzTol, adF, adUa, adVb, thEnd, thStart, zBuilt.Address()) != 0)
        return Fail(kName, 19, "nwCvHpNb");
    if (zBuilt.Get() == nullptr)
        return Fail(kName, 19, "nwCvPrNb");
    CurveHolder zCurve;
    // Gives the curve the direction of the form, from p0 to p1. zBuilt still owns the unreversed
    // curve and frees it on return.
    if (nwRevNbs(zBuilt.Get(), zCurve.Address()) != 0)
        return Fail(kName, 20, "nwRevNbs");
    if (zCurve.Get() == nullptr)
        return Fail(kName, 21, "nwRevNbs");
    NW_CURVE* pzCurve = zCurve.Get();
    // Starts at 22 because 21 is taken by the reversal above; Finish can return up to 24, and 25
    // is left for the last step.
    const int iRet = Finish(kName, NW_TYPE_HYPERBOLA, pzHyperbola, pzCurve, 22);
    if (iRet != 0)
        return iRet;
    // A branch of a hyperbola never returns to its start, so no end points need comparing.
    zbSetIntField(&pzCurve->chghdr, &pzCurve->clsflg, 0);
    zbSetIntField(&pzCurve->chghdr, &pzCurve->plnflg, 1);
    if (nwMdDmRtCp(pzTol, pzCurve->dim, 1, pzCurve) != 0)
        return 25;
    zCurve.HandOut(ppzCurve);
    return 0;
}

// Converts a form of any supported type. pzTol is not looked at here; a null one is refused by the
// converter and comes back as that form's code.
extern "C" int nwCvAnalNb(const ZB_TOL* pzTol, double dClsTol, const void* pForm, NW_CURVE** ppzCurve)
{
    static const char* const kName = "nwCvAnalNb";
    if (pForm == nullptr)
        return Fail(kName, 1, "Input Error : Not an Analytical Geometry");
    if (ppzCurve == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *ppzCurve = nullptr;
    // The type comes from the form itself, and the casts below rely on it.
    int iType = 0;
    if (ac_GetCvGeomType(pForm, &iType) != 0)
        return Fail(kName, 3, "ac_GetCvGeomType");
    int iRet = 0;
    switch (iType) {
    case NW_TYPE_LINE:
        // The converter's own code goes into the error entry, while the value after the comma is
        // returned. So 11 to 15 tell the caller which form failed, and the stack tells why.
        if ((iRet = nwLineToNURB(pzTol, static_cast<const NW_LINE*>(pForm), ppzCurve)) != 0)
            return erPush(kName, static_cast<uint32_t>(iRet), "nwLineToNURB"), 11;
        break;
    case NW_TYPE_CIRCLE:
        if ((iRet = nwCircleToNURB(pzTol, dClsTol, static_cast<const NW_CIRCLE*>(pForm), ppzCurve)) != 0)
            return erPush(kName, static_cast<uint32_t>(iRet), "nwCircleToNURB"), 12;
        break;
    case NW_TYPE_ELLIPSE:
        if ((iRet = nwEllipseToNURB(pzTol, dClsTol, static_cast<const NW_ELLIPSE*>(pForm), ppzCurve)) != 0)
            return erPush(kName, static_cast<uint32_t>(iRet), "nwEllipseToNURB"), 13;
        break;
    case NW_TYPE_PARABOLA:
        if ((iRet = nwParabolaToNURB(pzTol, static_cast<const NW_PARABOLA*>(pForm), ppzCurve)) != 0)
            return erPush(kName, static_cast<uint32_t>(iRet), "nwParabolaToNURB"), 14;
        break;
    case NW_TYPE_HYPERBOLA:
        if ((iRet = nwHyperbolaToNURB(pzTol, static_cast<const NW_HYPERBOLA*>(pForm), ppzCurve)) != 0)
            return erPush(kName, static_cast<uint32_t>(iRet), "nwHyperbolaToNURB"), 15;
        break;
    default:
        return Fail(kName, 21, "Not Support this Type of Analytical Geometry");
    }
    // Guards against a converter that reports success without a curve, so that a return of 0 means
    // there is one.
    if (*ppzCurve == nullptr)
        return Fail(kName, 31, "Create NULL NW_CURVP curve");
    return 0;
}
