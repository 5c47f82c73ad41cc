/*
 * Sorts surface points into six classes by the signed axis their normal favours, and works out the
 * parameters at which fillet faces are cut across their run. A surface point is evaluated,
 * oriented and then handed on to be classed, so both entry points share one filing rule. Cut
 * parameters are gathered in one list of records keyed by face id, either one at a time from a
 * given uv or as a whole set computed from the spread of a face. Both ways take the fillet
 * direction from the face's attribute and store values of the other direction. Failed kernel calls
 * are raised inside a guard that is given 99 as its failure code, while -1 tells the caller that
 * the input does not apply.
 */
#include "vuq_simplify/cuboid_approximation/KspACFilletSamplePoints.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/st_FitDividingParameters2Vertex.h"
#include "vuq_simplify/cuboid_approximation/st_IsAmbiguousNormal.h"
#include "vuq_simplify/cuboid_utilities/st_GetPrimaryDirectionOfVector.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vuq {

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// A kernel call that must answer 0, raised with the callee's name.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The line passed on is the one in this wrapper, the same for each function that uses it, so only
// acName tells the log entries apart.
template <class F>
int Guarded(const char* acName, F&& body)
{
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, std::forward<F>(body));
}

// The fillet direction (0 u, 1 v) of the face's cross-section; -1 when the
// face has no fillet-face attribute.
int st_FilletDirection(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    // A failed lookup counts as no attribute and gives -1; an attribute that is found but cannot
    // be read is raised instead.
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0 || pzAttr == nullptr)
        return -1;
    int iDir = 0;
    Must(sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr),
         "sp_GetInfoFilletFaceAttr");
    // Callers use this value and its opposite as indices into uv pairs, so anything but 0 or 1
    // must stop here.
    AX_CHECK(iDir == 0 || iDir == 1);
    return iDir;
}

// An ax_calloc parameter array, freed on every way out.
struct StParams {
    int32_t n = 0;
    double* ad = nullptr;
    StParams() = default;
    // Two copies would free the same array twice, hence no copying.
    StParams(const StParams&) = delete;
    StParams& operator=(const StParams&) = delete;
    ~StParams()
    {
        // ax_free takes the address of a void pointer, and a double** does not convert to that, so
        // a local copy of the pointer is passed.
        void* pv = ad;
        ax_free(&pv);
    }
};

// Analytic-form codes whose normals turn round an axis.
bool st_IsRoundForm(int iType) { return iType >= 2 && iType <= 6; }

} // namespace

// azClass must hold six entries, two for each axis. A point skipped as ambiguous also returns 0,
// so the caller cannot tell it from a stored one.
int st_AddOnePoint2SamplePointClass(const double adPnt[3], const double adNormal[3], ST_PLANE_CALC_DATA* azClass,
                                    double dWeight, bool bSkipAmbiguous)
{
    return Guarded("st_AddOnePoint2SamplePointClass", [&] {
        AX_CHECK(adPnt != nullptr && adNormal != nullptr && azClass != nullptr);
        if (bSkipAmbiguous && st_IsAmbiguousNormal(adNormal))
            return 0;
        const int eAxis = st_GetPrimaryDirectionOfVector(adNormal);
        int iClass = 0;
        switch (eAxis) {
        case 0:
        case 1:
        case 2:
            // Even classes take positive normals, odd ones the rest: axis 1 with a component of
            // 0.8 gives 2 * 1 + 0 = 2, axis 2 with -1 gives 2 * 2 + 1 = 5.
            iClass = 2 * eAxis + (adNormal[eAxis] > 0.0 ? 0 : 1);
            break;
        default:
            AX_RAISE("Internal conflict");
        }
        ST_SAMPLE_POINT zPoint{{adPnt[0], adPnt[1], adPnt[2]}, {adNormal[0], adNormal[1], adNormal[2]}, dWeight};
        azClass[iClass].m_vecPoint.push_back(zPoint);
        return 0;
    });
}

// Evaluates the surface at adUv and files the point under its oriented normal. The result is -1
// when there is no usable normal, and nothing is stored then; other failures are raised.
int st_AddOneSamplePoint(const double adTol[3], NF_SURFACE* pzSurface, int iOrientation, const double adUv[2],
                         ST_PLANE_CALC_DATA* azClass, double dWeight)
{
    static const char* const acName = "st_AddOneSamplePoint";
    return Guarded(acName, [&] {
        if (azClass == nullptr)
            AX_RAISE("azPlaneCalcData");
        AX_CHECK(adTol != nullptr && pzSurface != nullptr && adUv != nullptr);
        double adPnt[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0};
        const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPnt, nullptr, nullptr, adNormal);
        // 55: the surface has no normal there, as a zero-length one.
        if (iRc == 55)
            return -1;
        Must(iRc, "gm_GetVectorsOnSrf");
        // The length is measured only to reject a degenerate normal. The vector is not scaled to
        // unit length, so it is classed and stored as the surface query returned it.
        const double dLen = std::sqrt(adNormal[0] * adNormal[0] + adNormal[1] * adNormal[1] + adNormal[2] * adNormal[2]);
        if (dLen < adTol[0])
            return -1;
        // Only -1 reverses the normal; any other orientation value leaves it as the surface gives
        // it. This must come before the classing, since the sign picks between the two classes of
        // an axis.
        if (iOrientation == -1)
            for (double& d : adNormal)
                d = -d;
        int iType = 0;
        Must(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
        // Ambiguous normals are dropped on round forms only; a point on any other form is filed
        // even if its normal is ambiguous.
        Must(st_AddOnePoint2SamplePointClass(adPnt, adNormal, azClass, dWeight, st_IsRoundForm(iType)),
             "st_AddOnePoint2SamplePointClass");
        return 0;
    });
}

// Adds the parameter of one uv to the face's record, creating the record on first use. Values are
// appended in call order, neither sorted nor checked for duplicates. A face without the fillet
// attribute gives -1 and leaves the list alone.
int st_AddOneDivParam4Fillet(AX_ELEMENT* pzFace, const double adUv[2], std::vector<ST_DIV_DATA>* pvDivData)
{
    return Guarded("st_AddOneDivParam4Fillet", [&] {
        AX_CHECK(pzFace != nullptr && adUv != nullptr && pvDivData != nullptr);
        const int iFilletDir = st_FilletDirection(pzFace);
        if (iFilletDir < 0)
            return -1;
        const int eNonFilletDir = iFilletDir == 0 ? 1 : 0;
        // The cut runs across the face, so the coordinate along the run is kept: with fillet
        // direction 0 and uv (0.2, 0.7), 0.7 is stored with direction 1.
        const double dParam = adUv[eNonFilletDir];
        int32_t nId = 0;
        Must(ax_getidx(pzFace, &nId), "ax_getidx");
        const auto itDivData = std::find_if(pvDivData->begin(), pvDivData->end(),
                                            [nId](const ST_DIV_DATA& z) { return z.m_nFaceId == nId; });
        if (itDivData != pvDivData->end()) {
            // One record has a single direction for all its parameters; a mismatch would mix u
            // values with v values.
            AX_CHECK((*itDivData).m_eNonFilletDir == eNonFilletDir);
            itDivData->m_adDivParam.push_back(dParam);
            return 0;
        }
        ST_DIV_DATA zNew;
        zNew.m_nFaceId = nId;
        zNew.m_eNonFilletDir = eNonFilletDir;
        zNew.m_adDivParam.push_back(dParam);
        pvDivData->push_back(std::move(zNew));
        return 0;
    });
}

// The face is cut across its run wherever its points, taken along the
// middle of its cross-section, have spread by the deviation tolerance on
// one of the axes: each piece then fits one step of the approximation.
int st_AddDivData4OneFilletFace(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace,
                                const std::vector<int>& vAxis, std::vector<ST_DIV_DATA>* pvDivData)
{
    return Guarded("st_AddDivData4OneFilletFace", [&] {
        AX_CHECK(pzOpt != nullptr && pzFace != nullptr && pvDivData != nullptr);
        // A tolerance of 0 or less (or not a number) would divide without end.
        AX_CHECK(pzOpt->m_dTolDeviation > 0.0);
        for (int eAxis : vAxis)
            AX_CHECK(eAxis >= 0 && eAxis <= 2);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const double t1 = adTol[1];
        const int F = st_FilletDirection(pzFace);
        if (F < 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        // F is the index across the fillet and N the index along its run; the arrays below are all
        // addressed through these two.
        const int N = F == 0 ? 1 : 0;

        double adMid[2] = {0, 0}, adLo[2] = {0, 0}, adHi[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
            Must(sp_GetDivParamFromMinMaxBox(adTol, pzFace, k, &adMid[k], &adLo[k], &adHi[k]),
                 "sp_GetDivParamFromMinMaxBox");

        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzSurface != nullptr);
        int32_t nUOrder = 0, nVOrder = 0;
        Must(nfGetInt(pzSurface, &nUOrder, &nVOrder, nullptr, nullptr, nullptr, nullptr), "nfGetInt");
        // Both directions are sampled and both arrays must be freed, though only the one along the
        // run is read.
        StParams zU, zV;
        Must(gm_SamplePointsOnSurface(t1, pzSurface, nUOrder, nVOrder, &zU.n, &zU.ad, &zV.n, &zV.ad),
             "gm_SamplePointsOnSurface");
        const StParams& zRun = N == 0 ? zU : zV;
        AX_CHECK(zRun.n >= 0 && (zRun.n == 0 || zRun.ad != nullptr));

        std::vector<std::array<double, 3>> vPoint;
        // Evaluates the point at run parameter t with the cross-section held at its middle. The
        // normal is requested but not used, and here any nonzero answer is raised, including the
        // 55 that st_AddOneSamplePoint tolerates.
        const auto Record = [&](double t) {
            double adUv[2] = {0, 0};
            adUv[F] = adMid[F];
            adUv[N] = t;
            std::array<double, 3> p{};
            double adNormal[3] = {0, 0, 0};
            Must(gm_GetVectorsOnSrf(adTol, pzSurface, adUv, p.data(), nullptr, nullptr, adNormal),
                 "gm_GetVectorsOnSrf");
            vPoint.push_back(p);
        };
        bool bStarted = false;
        // Relies on ascending samples, as the first one past the high end stops the walk. With
        // range 0 to 10, t1 = 0.01 and samples 0, 4, 8, 12, the points recorded are at 0, 4, 8 and
        // 10.
        for (int32_t i = 0; i < zRun.n; ++i) {
            const double t = zRun.ad[i];
            if (t < adLo[N] + t1)
                continue;
            // The exact low end is recorded in place of the samples at or below it, once a sample
            // beyond it shows that there is a run to measure.
            if (!bStarted) {
                Record(adLo[N]);
                bStarted = true;
            }
            if (t > adHi[N]) {
                Record(adHi[N]);
                break;
            }
            Record(t);
        }

        // No record (every sample lies at the low end): nothing to spread.
        double dCount = 0.0;
        if (!vPoint.empty())
            for (int eAxis : vAxis) {
                double dMin = vPoint[0][eAxis], dMax = dMin;
                for (const auto& p : vPoint) {
                    dMin = std::min(dMin, p[eAxis]);
                    dMax = std::max(dMax, p[eAxis]);
                }
                // Whole tolerances in the widest spread decide the count: spreads of 2.7 and 1.4
                // with a tolerance of 1.0 give 2. An empty vAxis leaves it at 0, so the face is
                // not divided.
                dCount = std::max(dCount, std::floor((dMax - dMin) / pzOpt->m_dTolDeviation));
            }
        if (!(dCount >= 1.0))
            return 0;
        // The cap is applied while the value is still a double, because converting one too large
        // for int is undefined.
        const int nCount = static_cast<int>(std::min(dCount, static_cast<double>(ST_MAX_FILLET_DIV_COUNT)));

        std::vector<double> vParam;
        // nCount cuts make nCount + 1 equal pieces, with the two ends left out: range 0 to 9 and
        // two cuts give 3 and 6.
        for (int k = 1; k <= nCount; ++k)
            vParam.push_back(adLo[N] + (adHi[N] - adLo[N]) * k / (nCount + 1));
        // Its result is not needed: unfitted parameters still divide.
        st_FitDividingParameters2Vertex(0.5, pzFace, N, &vParam, false);
        int32_t nId = 0;
        Must(ax_getidx(pzFace, &nId), "ax_getidx");
        ST_DIV_DATA zNew;
        zNew.m_nFaceId = nId;
        zNew.m_eNonFilletDir = N;
        zNew.m_adDivParam = std::move(vParam);
        // Appended without a search for the face's id. A later st_AddOneDivParam4Fillet on this
        // face extends the first record that carries the id.
        pvDivData->push_back(std::move(zNew));
        return 0;
    });
}

} // namespace vuq
