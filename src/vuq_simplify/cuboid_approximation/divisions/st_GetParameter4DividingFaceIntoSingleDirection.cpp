/*
 * Decides whether a face looks along one coordinate axis direction and, if it does not, finds the
 * surface parameters at which to cut it. Sample points are first sorted into classes of axis and
 * sign, and a dominant class ends the work with plane data stored on the face. Otherwise normals
 * are sampled along iso-curves of the surface, one parameter direction is chosen, and its
 * candidates are thinned by arc length. If no cut survives, the face still gets a plane. Helpers
 * raise on failure, and the guard around the two public functions turns that into 99.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_GetParameter4DividingFaceIntoSingleDirection.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <array>
#include <cmath>

using vuq::ST_PLANE_CALC_DATA;

namespace {

const double ST_PI = 3.14159265358979323846;

// Raises on a nonzero code, so the statement after a call can rely on its outputs. Use it inside a
// KXU_GUARD_RC body, which turns the raise into a return code.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

using StParams = qfarr::ParamList;

// Owns the iso-curve made by nfNbsUvv and frees it when the scope ends, also when Must raises
// halfway. Copying is deleted because two owners would free the same curve twice.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&p); }
};

// A temporary S-face, deleted on every way out.
struct StTempSFace {
    AX_ELEMENT* p = nullptr;
    StTempSFace() = default;
    StTempSFace(const StTempSFace&) = delete;
    StTempSFace& operator=(const StTempSFace&) = delete;
    ~StTempSFace() { ax_DeleteSFace(0, 0, &p); }
};

using StClasses = std::array<ST_PLANE_CALC_DATA, vuq::ST_PLANE_CALC_CLASS_COUNT>;

// Axis and sign are written into the record itself because st_Classify sorts the array, after
// which the index no longer tells which class an entry is.
StClasses st_EmptyClasses()
{
    StClasses a;
    for (int i = 0; i < vuq::ST_PLANE_CALC_CLASS_COUNT; ++i) {
        a[i].m_eAxis = vuq::st_PlaneCalcClassAxis(i);
        a[i].m_iSign = vuq::st_PlaneCalcClassSign(i);
    }
    return a;
}

// Fills the classes from the samples of a temporary S-face and leaves them ordered by falling
// m_dValue, so that callers can take entry 0 as the strongest direction. The stable sort keeps
// equal values in their former order. As the index order is lost, a second run has to start from
// st_EmptyClasses again.
void st_Classify(_AX_BODY* pzBody, AX_ELEMENT* pzFace, bool bUseMesh, StClasses* paClass)
{
    StTempSFace zSFace;
    Must(st_CreateSFace4Face(pzBody, pzFace, &zSFace.p), "st_CreateSFace4Face");
    std::vector<vuq::ST_DIV_DATA> vBoundary;
    bool bClosed = false;
    Must(st_CreateClassifiedSamplePointsOnSFace(zSFace.p, paClass->data(), &vBoundary, &bClosed, bUseMesh),
         "st_CreateClassifiedSamplePointsOnSFace");
    std::stable_sort(paClass->begin(), paClass->end(),
                     [](const ST_PLANE_CALC_DATA& a, const ST_PLANE_CALC_DATA& b) { return a.m_dValue > b.m_dValue; });
}

// The class box as minimum and maximum corner.
void st_ClassBox(const ST_PLANE_CALC_DATA& z, double adBox[6])
{
    // m_adBox holds the centre in its first three values and the half size in the last three:
    // centre 5 and half size 2 give 3 and 7.
    for (int c = 0; c < 3; ++c) {
        adBox[c] = z.m_adBox[c] - z.m_adBox[3 + c];
        adBox[3 + c] = z.m_adBox[c] + z.m_adBox[3 + c];
    }
}

// The plane point handed over is the start of m_adBox, that is the box centre. The class must have
// been through st_CalcBoundingBox4OneClass before.
void st_StorePlaneFromClass(AX_ELEMENT* pzFace, const ST_PLANE_CALC_DATA& z)
{
    double adBox[6];
    st_ClassBox(z, adBox);
    Must(st_SetFacePlaneData(pzFace, z.m_adBox, adBox, z.m_eAxis, z.m_iSign), "st_SetFacePlaneData");
}

// The candidates and the angle range found for one fixed direction. The starting angles make
// Width() equal to -ST_PI, so a direction that was skipped or found nothing loses against one with
// a real range.
struct StIsoChoice {
    std::vector<double> vCandidate;
    double adAngle[2] = {ST_PI, 0.0};
    // The first and last candidates are the ends of the range and not cuts, so 5 candidates give
    // 3. The size test keeps short lists from giving a negative count.
    int Interior() const { return vCandidate.size() >= 2 ? static_cast<int>(vCandidate.size()) - 2 : 0; }
    double Width() const { return adAngle[1] - adAngle[0]; }
};

} // namespace

// Walks the candidates from the front and keeps one when the arc length from the last kept cut is
// large enough. Take L = 20, a minimum m of 2 and candidates at lengths 0, 1, 5, 6, 19 and 20: 1
// is too near the start, 5 is kept, 6 is too near 5, and 19 leaves a rest of 1, so 5 is the single
// cut.
int st_GetDividingParameterSkippingTrivialRegion(const double adTol[3], const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 NF_SURFACE* pzSurface, int eFixedDir, double dFixedValue,
                                                 const std::vector<double>& vCandidate, const double adRange[2],
                                                 std::vector<double>* pvParam)
{
    return KXU_GUARD_RC("st_GetDividingParameterSkippingTrivialRegion", 99, [&] {
        AX_CHECK(pzOpt != nullptr && pvParam != nullptr);
        AX_CHECK(eFixedDir == 0 || eFixedDir == 1);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        StCurve zIso;
        const double u = eFixedDir == 0 ? dFixedValue : 0.0, v = eFixedDir == 0 ? 0.0 : dFixedValue;
        Must(nfNbsUvv(&zTol, eFixedDir == 0 ? 1 : 2, u, v, pzSurface, &zIso.p), "nfNbsUvv");
        // Length along the iso-curve, since equal parameter steps need not be equal distances. The
        // ends are put in rising order for nwLenNbs, and equal ends give 0 without a call.
        auto length = [&](double a, double b) {
            if (a == b)
                return 0.0;
            double dLen = 0.0;
            Must(nwLenNbs(&zTol, std::min(a, b), std::max(a, b), zIso.p, &dLen), "nwLenNbs");
            return dLen;
        };
        const double L = length(adRange[0], adRange[1]);
        // The smallest piece allowed, capped at a tenth of the curve so that a short face can
        // still be cut. With m_dFilletParam1 = 3, a length of 100 gives 3 and a length of 20 gives
        // 2.
        const double m = std::min(pzOpt->m_dFilletParam1, 0.1 * L);
        if (vCandidate.size() < 3)
            return 0;
        double dLast = vCandidate.front();
        for (size_t i = 1; i + 1 < vCandidate.size(); ++i) {
            const double d = length(dLast, vCandidate[i]);
            // The piece must reach both the tolerance and m. A candidate dropped here does not
            // move dLast, so the next one is measured from the last cut that was kept.
            if (adTol[2] > d || m > d)
                continue;
            // The last interior candidate is also measured against the end of the range, because
            // no later candidate follows to do it.
            if (i + 2 == vCandidate.size() && m > length(vCandidate[i], adRange[1]))
                continue;
            pvParam->push_back(vCandidate[i]);
            dLast = vCandidate[i];
        }
        return 0;
    });
}

// Runs in stages, each of which may end the work: classes, dominance test, choice of direction,
// thinning of cuts, plane as a last resort. The early returns give 0 without touching *peDirOut,
// so a caller should preset it and look at pvParam to see whether there is a cut. A face without
// any classified point returns 0 with neither cuts nor plane data.
int st_GetParameter4DividingFaceIntoSingleDirection(AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                    int eRequestedDir, int* peDirOut, std::vector<double>* pvParam)
{
    return KXU_GUARD_RC("st_GetParameter4DividingFaceIntoSingleDirection", 99, [&] {
        AX_CHECK(pzFace != nullptr && pzOpt != nullptr && pvParam != nullptr);
        AX_CHECK(eRequestedDir >= -1 && eRequestedDir <= 1);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        _AX_BODY* pzBody = nullptr;
        Must(ax_GetElementBody(pzFace, &pzBody), "ax_GetElementBody");

        StClasses aClass = st_EmptyClasses();
        st_Classify(pzBody, pzFace, false, &aClass);
        // Class values of 10 and 6 lead to a second classification with the mesh, 10 and 5 do not.
        // The new classes replace the first ones completely.
        if (aClass[1].m_dValue > 0.5 * aClass[0].m_dValue) {
            // Two strong directions: the mesh samples the face more evenly.
            aClass = st_EmptyClasses();
            st_Classify(pzBody, pzFace, true, &aClass);
        }
        int nNonEmpty = 0;
        double dSum = 0.0;
        // Boxes are made here for the classes that have points, since storing a plane from a class
        // needs its box. The sum is the base of the dominance test below.
        for (ST_PLANE_CALC_DATA& z : aClass) {
            if (z.m_vecPoint.empty())
                continue;
            ++nNonEmpty;
            dSum += z.m_dValue;
            Must(st_CalcBoundingBox4OneClass(&z), "st_CalcBoundingBox4OneClass");
        }
        if (nNonEmpty == 0)
            return 0;
        // One class holds all the points or more than nine tenths of the total: values 95 and 5
        // store the plane and stop, 60 and 40 go on to look for cuts.
        if (nNonEmpty == 1 || aClass[0].m_dValue > 0.9 * dSum) {
            st_StorePlaneFromClass(pzFace, aClass[0]);
            return 0;
        }
        const int eMainAxis = aClass[0].m_eAxis;

        double adMid[2] = {0, 0}, adLo[2] = {0, 0}, adHi[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
            Must(sp_GetDivParamFromMinMaxBox(adTol, pzFace, k, &adMid[k], &adLo[k], &adHi[k]),
                 "sp_GetDivParamFromMinMaxBox");
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzSurface != nullptr);
        int32_t nUOrder = 0, nVOrder = 0;
        Must(nfGetInt(pzSurface, &nUOrder, &nVOrder, nullptr, nullptr, nullptr, nullptr), "nfGetInt");
        StParams azSample[2];
        // Entry 0 receives the u parameters and entry 1 the v parameters. The counts passed grow
        // with the surface order, so order 4 asks with 32.
        Must(gm_SamplePointsOnSurface(adTol[1], pzSurface, 8 * nUOrder, 8 * nVOrder, &azSample[0].n,
                                      &azSample[0].ad, &azSample[1].n, &azSample[1].ad),
             "gm_SamplePointsOnSurface");

        StIsoChoice azChoice[2];
        // h is the direction held fixed, so its cuts are values of the other direction r. A
        // request for u cuts (0) therefore skips h = 0, and a request for v cuts skips h = 1.
        for (int h = 0; h < 2; ++h) {
            if ((h == 0 && eRequestedDir == 0) || (h == 1 && eRequestedDir == 1))
                continue;
            const int r = 1 - h;
            const double adRange[2] = {adLo[r], adHi[r]};
            double dBest = 0.0;
            bool bFound = false;
            // Tries the iso-curves at the low end, the middle and the high end, and keeps the one
            // with the smallest dAverage. A curve with fewer than three candidates has no interior
            // one and does not compete.
            for (double dValue : {adLo[h], adMid[h], adHi[h]}) {
                StIsoChoice z;
                double dAverage = -1.0;
                Must(st_CalcNormalVectorArrayAlongIsoCrv(adTol, pzSurface, h, dValue, eMainAxis, azSample[r].n,
                                                         azSample[r].ad, adRange, &z.vCandidate, z.adAngle,
                                                         &dAverage),
                     "st_CalcNormalVectorArrayAlongIsoCrv");
                if (z.vCandidate.size() < 3)
                    continue;
                if (!bFound || dAverage < dBest) {
                    bFound = true;
                    dBest = dAverage;
                    azChoice[h] = std::move(z);
                }
            }
        }

        // f is the fixed direction to use. In a free choice the direction with the wider angle
        // range wins, and a tie goes to 1. Widths of 0.4 for h = 0 and 1.2 for h = 1 give f = 1,
        // so the cuts are u values.
        int f = 0;
        if (eRequestedDir == 0)
            f = 1;
        else if (eRequestedDir == 1)
            f = 0;
        else
            f = azChoice[0].Width() <= azChoice[1].Width() ? 1 : 0;
        if (azChoice[f].Interior() < 1) {
            st_StorePlaneFromClass(pzFace, aClass[0]);
            return 0;
        }
        const int r = 1 - f;
        const double adRange[2] = {adLo[r], adHi[r]};
        // Lengths are measured on the middle iso-curve even if the candidates came from one at an
        // end. They are values of direction r, so they can be used at any fixed value of f.
        Must(st_GetDividingParameterSkippingTrivialRegion(adTol, pzOpt, pzSurface, f, adMid[f], azChoice[f].vCandidate,
                                                          adRange, pvParam),
             "st_GetDividingParameterSkippingTrivialRegion");
        // When the middle curve leaves no cut, the two end curves are tried with candidates of
        // their own, stopping at the first that yields one. A failure here is logged and cleared
        // instead of raised, because the plane below is still a usable result.
        for (double dValue : {adLo[f], adHi[f]}) {
            if (!pvParam->empty())
                break;
            StIsoChoice z;
            double dAverage = -1.0;
            int iRc = st_CalcNormalVectorArrayAlongIsoCrv(adTol, pzSurface, f, dValue, eMainAxis, azSample[r].n,
                                                          azSample[r].ad, adRange, &z.vCandidate, z.adAngle, &dAverage);
            if (iRc == 0)
                iRc = st_GetDividingParameterSkippingTrivialRegion(adTol, pzOpt, pzSurface, f, dValue, z.vCandidate,
                                                                   adRange, pvParam);
            if (iRc != 0)
                ax_ErrorClear("st_GetParameter4DividingFaceIntoSingleDirection", iRc, "edge iso-curve", __FILE__,
                              __LINE__);
        }
        // Without a cut the face is taken to look along its strongest class. Unlike
        // st_StorePlaneFromClass, the plane point comes from st_GetPlanePntCod and not from the
        // box centre.
        if (pvParam->empty()) {
            ST_PLANE_CALC_DATA& z = aClass[0];
            Must(st_CalcBoundingBox4OneClass(&z), "st_CalcBoundingBox4OneClass");
            double adBox[6];
            st_ClassBox(z, adBox);
            double adPnt[3] = {0, 0, 0};
            Must(st_GetPlanePntCod(adBox, static_cast<int>(pzOpt->m_nParamD), IsFaceOfWallFaceGroup(pzFace), z.m_iSign,
                                   z.m_eAxis, adPnt),
                 "st_GetPlanePntCod");
            Must(st_SetFacePlaneData(pzFace, adPnt, adBox, z.m_eAxis, z.m_iSign), "st_SetFacePlaneData");
        }
        // Reports the direction of the cuts, not the fixed one, and does so even when pvParam
        // stayed empty.
        if (peDirOut != nullptr)
            *peDirOut = r;
        return 0;
    });
}
