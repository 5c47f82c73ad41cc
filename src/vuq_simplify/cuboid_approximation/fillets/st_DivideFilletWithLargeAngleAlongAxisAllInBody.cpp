/*
 * Finds where a fillet's axis passes from one coordinate axis to another and cuts the fillet faces
 * there. The check samples the tangent along the middle of a face, sets a break between
 * neighbouring samples whose main axes differ, and drops breaks that would leave too short a
 * piece. The remaining parameters go into one entry per face. The body-wide function collects the
 * entries of all accepted fillets first and then has them cut in a single call, so the measuring
 * is done on uncut faces. A failed call wrapped in Must ends the running function with its
 * fallback value, false or 99.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletWithLargeAngleAlongAxisAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceAll.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// A tangent within 30 degrees of an axis is taken to run along it.
const double ST_NEAR_AXIS_ANGLE = 0.5235987755982988;
// Samples asked per order of the surface.
constexpr int ST_SAMPLES_PER_ORDER = 8;
// No piece shorter than this share of the axis length.
const double ST_MIN_PIECE_SHARE = 0.1;
// nfNbsUvv: a curve along v (u fixed), or along u (v fixed).
enum : int { ST_ISO_ALONG_V = 1, ST_ISO_ALONG_U = 2 };

// Turns a non-zero return code into a raise that names the callee, so the lines after a call can
// rely on its outputs.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// Owns a parameter array filled by the sampler and frees it on every way out, a raise included.
// Copying is disabled because two owners would free the same array.
struct StParams {
    int32_t n = 0;
    double* ad = nullptr;
    StParams() = default;
    StParams(const StParams&) = delete;
    StParams& operator=(const StParams&) = delete;
    ~StParams()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

// Owns the curve in the same way, so that a raise during the length measurements does not leak it.
struct StCurve {
    NW_CURVE* pz = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&pz); }
};

// A parameter along the fillet's axis with the surface derivative there. The derivative is not
// normalised; just its direction is used.
struct StAxisSample {
    double t;
    double adTangent[3];
};

} // namespace

bool st_IsFilletFaceWithLargeAngleAlongAxis(AX_ELEMENT* pzAttr, vuq::ST_DIV_DATA* pzEntry)
{
    return KxuLogReturn("st_IsFilletFaceWithLargeAngleAlongAxis", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzAttr != nullptr && pzEntry != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        int d = 0;
        Must(sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, &d, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr),
             "sp_GetInfoFilletFaceAttr");
        AX_CHECK(d == 0 || d == 1);
        // d is the surface parameter that runs round the fillet, 0 for u and 1 for v, so the other
        // one runs along its axis.
        const int a = 1 - d;
        // The face id, the direction and an empty cut list are set before the early returns, so a
        // fillet without turns still leaves a valid entry with no old cuts in it.
        pzEntry->m_bFlag = 0;
        pzEntry->m_eNonFilletDir = a;
        Must(ax_getidx(pzFace, &pzEntry->m_nFaceId), "ax_getidx");
        pzEntry->m_adDivParam.clear();

        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const double tol2 = adTol[1], tol3 = adTol[2];
        // The first call gives the middle of the face across the fillet, the second its range
        // along the axis. Failure of either means no cut and does not raise.
        double dMid = 0, dLo = 0, dHi = 0, dUnused = 0;
        if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, d, &dMid, &dUnused, &dUnused) != 0 ||
            sp_GetDivParamFromMinMaxBox(adTol, pzFace, a, &dUnused, &dLo, &dHi) != 0)
            return false;
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        AX_CHECK(pzSurface != nullptr);
        int32_t anOrder[2] = {0, 0};
        Must(nfGetInt(pzSurface, &anOrder[0], &anOrder[1], nullptr, nullptr, nullptr, nullptr), "nfGetInt");
        StParams zU, zV;
        // The request grows with the order of the surface: order 4 in one direction asks for 32
        // samples there. The counts that come back are the ones used.
        if (gm_SamplePointsOnSurface(tol2, pzSurface, anOrder[0] * ST_SAMPLES_PER_ORDER,
                                     anOrder[1] * ST_SAMPLES_PER_ORDER, &zU.n, &zU.ad, &zV.n, &zV.ad) != 0)
            return false;
        const StParams& zRun = a == 0 ? zU : zV;
        AX_CHECK(zRun.n >= 0 && (zRun.n == 0 || zRun.ad != nullptr));

        std::vector<StAxisSample> vSample;
        // Evaluates the surface on the middle line of the fillet and keeps the derivative that
        // belongs to the axis direction.
        const auto Add = [&](double t) {
            double adUv[2] = {0, 0};
            adUv[d] = dMid;
            adUv[a] = t;
            double adDu[3] = {0, 0, 0}, adDv[3] = {0, 0, 0};
            Must(gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, adDu, adDv, nullptr), "gm_GetVectorsOnSrf");
            const double* adAlong = a == 0 ? adDu : adDv;
            vSample.push_back({t, {adAlong[0], adAlong[1], adAlong[2]}});
        };
        bool bStarted = false;
        // Trims the samples to the range of the face and puts its start, and its end when a sample
        // lies beyond it, in their place. For a range of 0.2 to 0.8, samples at 0, 0.25, 0.5, 0.75
        // and 1 become 0.2, 0.25, 0.5, 0.75 and 0.8.
        for (int32_t i = 0; i < zRun.n; ++i) {
            const double t = zRun.ad[i];
            if (t < dLo + tol2)
                continue;
            if (!bStarted) {
                Add(dLo);
                bStarted = true;
            }
            if (t > dHi) {
                Add(dHi);
                break;
            }
            Add(t);
        }
        if (vSample.empty())
            return false;

        static const double aadAxis[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        const auto AngleTo = [&](const double adV[3], int eAxis) { return hxVecAng(tol2, adV, aadAxis[eAxis]); };
        // Both senses of an axis count: a tangent at 170 degrees to an axis is 10 degrees off its
        // line.
        const auto NearAxis = [&](double dTheta) {
            return dTheta <= ST_NEAR_AXIS_ANGLE || M_PI - dTheta <= ST_NEAR_AXIS_ANGLE;
        };
        // Holds the two ends of the range with the turns between them, in ascending order.
        std::vector<double> vBreak{dLo};
        int F = st_GetPrimaryDirectionOfVector(vSample[0].adTangent);
        // If the fillet starts more than 30 degrees off its main axis, no break is set until a
        // sample comes near an axis. That axis then becomes the starting direction.
        bool bUndecided = !NearAxis(AngleTo(vSample[0].adTangent, F));
        for (size_t i = 1; i < vSample.size(); ++i) {
            const StAxisSample& s = vSample[i];
            const int A = st_GetPrimaryDirectionOfVector(s.adTangent);
            const double dTheta = AngleTo(s.adTangent, A);
            if (bUndecided) {
                if (NearAxis(dTheta)) {
                    F = A;
                    bUndecided = false;
                }
                continue;
            }
            if (A == F)
                continue;
            const StAxisSample& p = vSample[i - 1];
            const double K = AngleTo(p.adTangent, F);
            const double L = std::fabs(M_PI / 4 - dTheta);
            const double M = std::fabs(M_PI / 4 - K);
            // Both tangents lie at 45 degrees, so the weights below would divide by almost zero. F
            // is kept, and the change of axis is looked at again at the next sample.
            if (M + L < tol2)
                continue;
            // Interpolates to the point where the tangent is at 45 degrees. With 40 degrees off x
            // at 0.4 and 30 degrees off y at 0.5, M is 5 and L is 15 degrees, giving (0.4 * 15 +
            // 0.5 * 5) / 20 = 0.425, nearer the sample closer to 45.
            vBreak.push_back((p.t * L + s.t * M) / (M + L));
            F = A;
        }
        vBreak.push_back(dHi);
        if (vBreak.size() < 3)
            return false;

        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        StCurve zIso;
        // Piece sizes are measured on the middle line as a curve, because equal steps in the
        // parameter need not be equal lengths.
        Must(nfNbsUvv(&zTol, a == 1 ? ST_ISO_ALONG_V : ST_ISO_ALONG_U, d == 0 ? dMid : 0.0, d == 1 ? dMid : 0.0,
                      pzSurface, &zIso.pz),
             "nfNbsUvv");
        const auto Length = [&](double t0, double t1) {
            double dLen = 0.0;
            Must(nwLenNbs(&zTol, t0, t1, zIso.pz, &dLen), "nwLenNbs");
            return dLen;
        };
        const double T = Length(dLo, dHi);
        double dLast = dLo;
        // Pieces are measured from the last accepted cut, so a dropped break lengthens the next
        // piece. On an axis of length 10 with breaks at lengths 0.5, 4 and 9.5, the first is too
        // near the start, 4 is kept, and 9.5 is dropped because it would leave 0.5 at the end.
        for (size_t i = 1; i + 1 < vBreak.size(); ++i) {
            const double dCand = vBreak[i];
            const double Q = Length(dLast, dCand);
            if (Q < tol3 || Q < ST_MIN_PIECE_SHARE * T)
                continue;
            if (i + 2 == vBreak.size() && Length(dCand, dHi) < ST_MIN_PIECE_SHARE * T)
                continue;
            pzEntry->m_adDivParam.push_back(dCand);
            dLast = dCand;
        }
        return !pzEntry->m_adDivParam.empty();
    });
}

int st_DivideFilletWithLargeAngleAlongAxisAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_DivideFilletWithLargeAngleAlongAxisAllInBody", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        qfarr::ElementList zAttr;
        Must(sp_GetAllFilletFaceAttrInBody(pzBody, &zAttr.n, zAttr.a.Out()), "sp_GetAllFilletFaceAttrInBody");
        std::vector<vuq::ST_DIV_DATA> vEntry;
        for (int i = 0; i < zAttr.Count(); ++i) {
            vuq::ST_DIV_DATA zEntry;
            // A fillet whose check failed also gives false, so it stays uncut while the others go
            // on.
            if (st_IsFilletFaceWithLargeAngleAlongAxis(zAttr.a[i], &zEntry) && !zEntry.m_adDivParam.empty())
                vEntry.push_back(std::move(zEntry));
        }
        Must(st_DivideFilletFaceAll(pzOpt, pzBody, &vEntry, pzOpt->m_dFilletParam1), "st_DivideFilletFaceAll");
        return 0;
    });
}
