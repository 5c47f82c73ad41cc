/*
 * Cuts faces that turn about x, y or z at the positions 45 degrees between the other two axes. The
 * body-level entry point records the largest edge and face ids, collects the faces for each axis
 * and keeps them as ids. Each id then leads to a face, a parallel circle of its surface, the
 * crossings of that circle with two diagonal planes, and a break of the face at those parameters.
 * Sliver removal and attribute handling come last and receive the recorded ids, which separate new
 * entities from old. Calls that must succeed raise and end as 99 at the guard; some narrower
 * failures are only logged as warnings.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideRevolutionSurfAtFixedAngleAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/analytic/ax_GetCircleParams.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace {

using vuq::ST_AXIS_DIR;
using vuq::ST_DIAG1;
using vuq::ST_DIAG2;

const double ST_PI = 3.14159265358979323846;

const char* const ST_NAME = "st_DivideRevolutionSurfAtFixedAngleAllInBody";
// Element type codes handed to the id lookup and to the largest-index queries.
enum : int { ST_TYPE_EDGE = 2, ST_TYPE_FACE = 6 };

// Turns a non-zero return code into a raised error that names the callee. Use it only inside a
// guarded body, where the raise ends the function with the guard's code, 99 in this code.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// A plain cast with no check, so the caller must pass an element that really is a body.
_AX_BODY* Body(AX_ELEMENT* pzBody)
{
    return reinterpret_cast<_AX_BODY*>(pzBody);
}

// Sole owner of a curve, freed on leaving the scope. Copying is deleted because two owners would
// free the same curve twice; ownership moves by swapping the raw pointers.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&p); }
};

struct StPlane {
    NF_PLANE* p = nullptr;
    StPlane() = default;
    StPlane(const StPlane&) = delete;
    StPlane& operator=(const StPlane&) = delete;
    ~StPlane()
    {
        // The free routine takes the address of a void pointer, so a local copy is passed. The
        // member keeps its old value, which does not matter because the object is ending.
        void* pv = p;
        nfFreGeo(&pv);
    }
};

// Owns the array of crossings that the intersection allocates; it is released with free, so it
// must not be replaced by a holder that uses delete.
struct StPoints {
    IT_PLANE_CURVE_POINT* p = nullptr;
    StPoints() = default;
    StPoints(const StPoints&) = delete;
    StPoints& operator=(const StPoints&) = delete;
    ~StPoints() { std::free(p); }
};

} // namespace

int st_GetDivParamFromIsoparaNbc(const double adTol[3], NW_CURVE* pzCircle, int eAxis, std::vector<double>* pvParam)
{
    static const char* const acName = "st_GetDivParamFromIsoparaNbc";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != nullptr && pzCircle != nullptr && pvParam != nullptr);
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        double adCentre[3], adU[3], adN[3];
        Must(ax_GetCircleParams(pzCircle, adCentre, adU, adN, nullptr, nullptr), "ax_GetCircleParams");
        double L = 0.0;
        Must(ax_CalculateCurveLengthByPassPoints(adTol, pzCircle, &L), "ax_CalculateCurveLengthByPassPoints");
        const double* const E = ST_AXIS_DIR[eAxis];
        const double* const D1 = ST_DIAG1[eAxis];
        const double* const D2 = ST_DIAG2[eAxis];
        // The first plane holds E and D2 (normal D1), the second D1 and E
        // (normal D2).
        const double* const aapzSpan[2][3] = {{E, D2, D1}, {D1, E, D2}};
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // Crossings are gathered apart from the caller's vector, so that entries already there are
        // neither sorted nor changed, and an error raised on the way adds nothing.
        std::vector<double> vNew;
        // Each pass yields the crossings with one plane. For axis z the first plane has normal
        // (0.707, 0.707, 0) and meets a full circle in the xy plane where x = -y, at 135 and 315
        // degrees; the second has normal (0.707, -0.707, 0) and meets it where x = y, at 45 and
        // 225 degrees.
        for (const auto& aSpan : aapzSpan) {
            StPlane zPlane;
            Must(ac_CreatePlane(adCentre, aSpan[0], aSpan[1], aSpan[2], -L, L, -L, L, &zPlane.p), "ac_CreatePlane");
            int32_t nPoint = 0, bInPlane = 0;
            StPoints zPoint;
            // A failed intersection costs only this plane's crossings; those of the other plane
            // are still used.
            if (const int iRc = itPlnCrv(&zTol, zPlane.p, pzCircle, &nPoint, &zPoint.p, &bInPlane)) {
                ax_Warn(acName, iRc, "itPlnCrv");
                continue;
            }
            // A circle lying in the plane has no separate crossing points to cut at, and a null
            // array means that none were delivered.
            if (bInPlane != 0 || zPoint.p == nullptr)
                continue;
            for (int32_t i = 0; i < nPoint; ++i)
                vNew.push_back(zPoint.p[i].t);
        }
        // The planes deliver their crossings one after the other, for example 135, 315, 45, 225
        // degrees, so sorting is needed to interleave them.
        std::sort(vNew.begin(), vNew.end());
        pvParam->insert(pvParam->end(), vNew.begin(), vNew.end());
        return 0;
    });
}

int st_GetDivParam4RotDir(NF_SURFACE* pzSurface, int eAxis, int* peDivParam, std::vector<double>* pvParam)
{
    return KXU_GUARD_RC("st_GetDivParam4RotDir", 99, [&] {
        // Checked on its own, ahead of the other arguments, so that the logged error names exactly
        // this pointer.
        AX_CHECK(peDivParam);
        AX_CHECK(pzSurface != nullptr && pvParam != nullptr);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int R = 0;
        Must(ac_GetNbfRotationParam(pzSurface, &R), "ac_GetNbfRotationParam");
        AX_CHECK(R == 0 || R == 1);
        *peDivParam = R;
        // The other direction runs from one parallel circle to the next, so its range gives the
        // positions to sample.
        const int iOther = 1 - R;
        double dStart = 0.0, dEnd = 0.0;
        Must(ac_GetNbfStartParam(pzSurface, iOther, &dStart), "ac_GetNbfStartParam");
        Must(ac_GetNbfEndParam(pzSurface, iOther, &dEnd), "ac_GetNbfEndParam");
        // The parallel circles: constant v when u turns, constant u otherwise.
        const int iKind = R == 0 ? 2 : 1;
        StCurve zLongest;
        // Starting below zero makes even a circle of length zero count as the longest so far, so
        // the first sample is taken.
        double dLongest = -1.0;
        // Both ends and the middle are tried because a circle can shrink towards a point, as at
        // the apex of a cone. With radius 1 at the start and 0.5 at the end of an evenly tapering
        // cone, the lengths are about 6.28, 4.71 and 3.14, and the start is used.
        for (const double w : {dStart, 0.5 * (dStart + dEnd), dEnd}) {
            StCurve zIso;
            Must(nfNbsUvv(&zTol, iKind, R == 0 ? 0.0 : w, R == 0 ? w : 0.0, pzSurface, &zIso.p), "nfNbsUvv");
            double dLen = 0.0;
            Must(ax_CalculateCurveLengthByPassPoints(adTol, zIso.p, &dLen), "ax_CalculateCurveLengthByPassPoints");
            // The strict comparison keeps the earlier circle when lengths are equal.
            if (dLen > dLongest) {
                dLongest = dLen;
                // The swap hands the new circle to the outer holder, and the previous longest is
                // freed when the inner holder ends with this pass.
                std::swap(zLongest.p, zIso.p);
            }
        }
        // The curve's parameters serve directly as surface parameters in the turning direction,
        // because an isoparametric curve keeps the parameter of the direction along which it runs.
        Must(st_GetDivParamFromIsoparaNbc(adTol, zLongest.p, eAxis, pvParam), "st_GetDivParamFromIsoparaNbc");
        return 0;
    });
}

int st_DivideRevFaceAlongPrimaryAxis(AX_ELEMENT* pzBody, int iFaceId, int eAxis)
{
    return KXU_GUARD_RC("st_DivideRevFaceAlongPrimaryAxis", 99, [&] {
        AX_CHECK(pzBody != nullptr && eAxis >= 0 && eAxis <= 2);
        AX_ELEMENT* pzFace = nullptr;
        // A negative answer is passed on as -1 without raising, while a positive one, or success
        // with a null face, raises and ends as 99.
        const int iFound = ax_SearchElementByIdInBody(Body(pzBody), ST_TYPE_FACE, iFaceId, &pzFace);
        if (iFound < 0)
            return -1;
        if (iFound != 0 || pzFace == nullptr)
            AX_RAISE("ax_SearchElementByIdInBody");
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        int eDir = 0;
        std::vector<double> vParam;
        Must(st_GetDivParam4RotDir(pzSurface, eAxis, &eDir, &vParam), "st_GetDivParam4RotDir");
        if (vParam.empty())
            return 0;
        const int n = static_cast<int>(vParam.size());
        qfarr::ElementList zPiece;
        // The same parameters are passed for both directions, and the zero count switches off the
        // one that does not turn. Four cuts on a full wall whose seam lies at 0 degrees give five
        // pieces, since the seam remains a boundary.
        Must(ax_BreakFace2(pzFace, eDir == 0 ? n : 0, vParam.data(), eDir == 1 ? n : 0, vParam.data(), &zPiece.n,
                           zPiece.a.Out()),
             "ax_BreakFace2");
        return 0;
    });
}

int st_CollectTargetFacesOfFixedAngleDivisionAllInBody(AX_ELEMENT* pzBody, double dFixedAngle,
                                                       std::vector<AX_ELEMENT*> avpzRevFace[3])
{
    static const char* const acName = "st_CollectTargetFacesOfFixedAngleDivisionAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(avpzRevFace);
        AX_CHECK(pzBody != nullptr);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        qfarr::ElementList zFace;
        Must(ax_GetAllFaceInBody(pzBody, &zFace.n, zFace.a.Out()), "ax_GetAllFaceInBody");
        for (int i = 0; i < zFace.Count(); ++i) {
            AX_ELEMENT* const pzFace = zFace.a[i];
            if (IsFilletRelatedFace(pzFace))
                continue;
            NF_SURFACE* pzSurface = nullptr;
            Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
            double adAxis[3] = {0, 0, 0};
            // A negative answer skips the face silently, whereas a positive one is an error and is
            // logged before the face is skipped.
            const int iAxis = st_GetRotationAxisOfNbf(pzSurface, adAxis, nullptr);
            if (iAxis < 0)
                continue;
            if (iAxis > 0) {
                ax_Warn(acName, iAxis, "st_GetRotationAxisOfNbf");
                continue;
            }
            // A cone too flat for walls becomes treads, which face its axis
            // whatever way round it they lie; its cone division cuts it
            // where the axis planes cross it instead.
            if (st_IsConeOfTreads(pzSurface))
                continue;
            for (int a = 0; a < 3; ++a) {
                double c = 0.0;
                if (const int iRc = hxVecRad(adTol[1], adAxis, ST_AXIS_DIR[a], &c)) {
                    ax_Warn(acName, iRc, "hxVecRad");
                    continue;
                }
                // The axis may point either way along the coordinate direction, so the angle is
                // also measured from its opposite: at 170 degrees from z, 180 - 170 = 10 lies
                // within a limit of 20 degrees.
                if (c < dFixedAngle || ST_PI - c < dFixedAngle) {
                    avpzRevFace[a].push_back(pzFace);
                    // A face must enter one list only. With a limit of 50 degrees, an axis midway
                    // between x and y fits both and goes to x; a second entry would look up an id
                    // that the first cut had already replaced.
                    break;
                }
            }
        }
        return 0;
    });
}

int st_DivideRevolutionSurfAtFixedAngleAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        int32_t nMaxEdge = 0, nMaxFace = 0;
        // Both largest ids must be read before the first cut, since afterwards new entities could
        // no longer be told from old ones.
        Must(ax_GetBodyMaxElementIndex(Body(pzBody), ST_TYPE_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(Body(pzBody), ST_TYPE_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");
        std::vector<AX_ELEMENT*> avFace[3];
        Must(st_CollectTargetFacesOfFixedAngleDivisionAllInBody(pzBody, pzOpt->m_dFilletParam3 * vuq::ST_DEG2RAD,
                                                                avFace),
             "st_CollectTargetFacesOfFixedAngleDivisionAllInBody");
        // Ids, because the cuts replace faces.
        std::vector<int32_t> avId[3];
        for (int a = 0; a < 3; ++a)
            for (AX_ELEMENT* const pzFace : avFace[a]) {
                int32_t iId = 0;
                Must(ax_getidx(pzFace, &iId), "ax_getidx");
                avId[a].push_back(iId);
            }
        // A face that cannot be divided is logged and the remaining ones are still cut.
        for (int a = 0; a < 3; ++a)
            for (const int32_t iId : avId[a])
                if (const int iRc = st_DivideRevFaceAlongPrimaryAxis(pzBody, iId, a))
                    ax_Warn(ST_NAME, iRc, "st_DivideRevFaceAlongPrimaryAxis");
        // This and the next step only warn on failure, so the function still returns 0 and keeps
        // the cuts already made.
        if (const int iRc = st_RemoveNewlyCreatedSliverFaceAllInBody(pzBody, pzOpt, nMaxFace))
            ax_Warn(ST_NAME, iRc, "st_RemoveNewlyCreatedSliverFaceAllInBody");
        // Runs after the sliver removal, so it works on the entities that the removal leaves in
        // the body.
        if (const int iRc = st_HandleAttributesOfAllNewEntitiesInBody(Body(pzBody), pzOpt, nMaxEdge, nMaxFace, false))
            ax_Warn(ST_NAME, iRc, "st_HandleAttributesOfAllNewEntitiesInBody");
        return 0;
    });
}
