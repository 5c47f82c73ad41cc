/*
 * Walks the edges and trimmed surfaces of a body and repairs each element in place through a
 * visitor function. Problems with a single element end in the log, so one bad element does not
 * fail the body. The second half collapses surface boundaries that the pole flags name. There the
 * sign of a return code carries meaning through three levels: negative says that the boundary is
 * not one point, positive that something failed. Only the negative outcome makes the outermost
 * function reset the pole flags.
 */
#include "vuq_element/element_ops/brep_records/ax_ModifyBodyBrepEntitiesAfterReadingQox.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <string>

namespace {

// The code the guards return when their body throws. It must stay positive: the pole functions
// take a negative code for a boundary that is not one point, and the pole flags would then be
// reset after a mere failure.
const int RC_INTERNAL = 99;

// The model's wish for analytic forms on read: 0 none; 1 approximate and
// keep the stored type when that fails; 2 approximate and fall back to
// free form.
enum ApproximateFlag { APPROXIMATE_NONE = 0, APPROXIMATE_KEEP_TYPE = 1, APPROXIMATE_FREE_FORM = 2 };

// Asks the model again on each call, because the visitors receive nothing but their element. A
// failed query raises and is caught by the guard of the calling function.
int32_t st_ApproximateFlag()
{
    int32_t iFlag = APPROXIMATE_NONE;
    if (ax_GetFlagToApproximateAnalyticInReadQox(ax_GetModel(), &iFlag) != 0)
        AX_RAISE("ax_GetFlagToApproximateAnalyticInReadQox");
    return iFlag;
}

// Picks the type left on a curve or surface whose analytic form could not be built. A stored plane
// becomes NF_TYPE_GENERAL under flag 2 and stays a plane under flag 1.
int st_FallbackType(int32_t iFlag, int iStored)
{
    return iFlag == APPROXIMATE_FREE_FORM ? NF_TYPE_GENERAL : iStored;
}

// Visitor for one edge, changing its curve in place. A form that cannot be built is a normal
// outcome and gives 0; only a failed query gives 99.
int st_ModifyEdgeAnalyticExpression(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("st_ModifyEdgeAnalyticExpression", RC_INTERNAL, [&] {
        const int32_t iFlag = st_ApproximateFlag();
        if (iFlag == APPROXIMATE_NONE)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegenerate = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegenerate) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        // A curve flagged as degenerate keeps its stored type and gets no form. The same goes
        // below for a curve without NURBS geometry.
        if (iDegenerate == 1)
            return 0;
        NW_CURVE* pzNurbs = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0)
            AX_RAISE("ax_GetCurveGeometryPtr");
        if (pzNurbs == nullptr)
            return 0;
        // Read before the recognition below, which may decide the type. The fallback needs the
        // value the curve was stored with.
        int iType = 0;
        if (ac_GetNbcType(pzNurbs, &iType) != 0)
            AX_RAISE("ac_GetNbcType");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The attachment builds the form of a decided type only: an
        // undecided curve is recognised first.
        if ((iType == -1 && gm_CheckNbcType(adTol, pzNurbs, nullptr) != 0) ||
            gm_AttachAnalyticCurve(adTol, pzNurbs) != 0) {
            // The failure has been dealt with here, so its entries must not stay on the error
            // stack for a later caller to find. With flag 1, a curve stored as undecided (-1) goes
            // back to -1.
            erClear();
            ac_SetNbcType(pzNurbs, st_FallbackType(iFlag, iType));
        }
        return 0;
    });
}

// Surface counterpart of the edge visitor, called from st_ModifyTSur. A form that cannot be
// attached still gives 0; a nonzero code means that the type or a tolerance could not be read.
int st_ApproximateAnalyticSurface(NF_SURFACE* pzSurface, int32_t iFlag)
{
    static const char* const acName = "st_ApproximateAnalyticSurface";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dCoincOrg = 0;
        if (ax_GetModelTolCoincOrg(ax_GetModel(), &dCoincOrg) != 0)
            AX_RAISE("ax_GetModelTolCoincOrg");
        // The coincidence of the original system, when it is coarser than
        // the underflow, bounds the tolerances the form is recognised with.
        if (dCoincOrg > adTol[1]) {
            // Only the local copy of the tolerances changes. Starting from {0.01, 1e-9, 0.05}, an
            // original coincidence of 0.001 gives {0.001, 1e-9, 0.001}, one of 0.02 lowers just
            // the last entry to 0.02, and one of 0.1 changes nothing.
            if (dCoincOrg < adTol[0])
                adTol[0] = adTol[2] = dCoincOrg;
            else if (dCoincOrg < adTol[2])
                adTol[2] = dCoincOrg;
        }
        const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface);
        if (iRc == 0)
            return 0;
        // A negative code is dropped without a log entry, while a positive one is logged as a
        // warning. Either way the type is settled by the fallback and the surface counts as
        // handled.
        if (iRc < 0)
            erClear();
        else
            ax_Warn(acName, iRc, "gm_AttachAnalyticSurface");
        ac_SetNbfType(pzSurface, st_FallbackType(iFlag, iType));
        return 0;
    });
}

int st_ModifyTSur(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC("st_ModifyTSur", RC_INTERNAL, [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0)
            AX_RAISE("ax_GetTSurGeometryPtr");
        if (pzSurface == nullptr)
            return 0;
        // Runs before the approximation, so that incomplete analytic data is gone when a new form
        // is sought, and runs even when no approximation is wanted. A failure here is only logged
        // and does not stop the approximation.
        if (ax_DeleteNbfAnalyticWithInvalidDirectionFlag(pzSurface, nullptr) != 0)
            ax_Warn("st_ModifyTSur", 0, "ax_DeleteNbfAnalyticWithInvalidDirectionFlag");
        const int32_t iFlag = st_ApproximateFlag();
        if (iFlag != APPROXIMATE_NONE && st_ApproximateAnalyticSurface(pzSurface, iFlag) != 0)
            AX_RAISE("st_ApproximateAnalyticSurface");
        return 0;
    });
}

int st_ModifyEdgeNameProperty(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("st_ModifyEdgeNameProperty", RC_INTERNAL, [&] {
        int bHasName = 0;
        // Size 0 and a null buffer ask only whether a name exists. An edge that has its own name
        // keeps it, whatever its curve is called.
        if (ax_GetEdgeNameProperty(pzEdge, 0, nullptr, nullptr, &bHasName) != 0)
            AX_RAISE("ax_GetEdgeNameProperty");
        if (bHasName != 0)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        const mox::KxmSmartPtr<mox::KxmBrepCurve> pzKxmCurve = st_brep::ObjectOf<mox::KxmBrepCurve>(pzCurve);
        int iLength = 0, bCurveName = 0;
        // The first call fetches just the length, the second below fills the buffer. For "curve-a"
        // the length is 7 and the buffer gets 8 characters, one for the terminator.
        st_brep::GetName(pzKxmCurve, 0, &iLength, nullptr, &bCurveName);
        if (bCurveName == 0)
            return 0;
        std::string strName(static_cast<size_t>(iLength) + 1, '\0');
        st_brep::GetName(pzKxmCurve, static_cast<int>(strName.size()), &iLength, &strName[0], &bCurveName);
        // Cuts the string at the first terminator, so the result is right whether or not the
        // reported length counts it.
        strName.resize(std::char_traits<char>::length(strName.c_str()));
        if (ax_SetEdgeNameProperty(pzEdge, strName.c_str()) != 0)
            AX_RAISE("ax_SetEdgeNameProperty");
        return 0;
    });
}

// Every control point of one boundary row or column onto the first one.
// The first loop only checks, so a boundary that is not one point is left
// untouched.
int st_DegenerateNurbsSurface1DirPrecisely(const double adTol[2], NF_SURFACE* pzSurface, int iMovingDir, int nCount,
                                           int iFixed)
{
    static const char* const acName = "st_DegenerateNurbsSurface1DirPrecisely";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        if (iMovingDir != 0 && iMovingDir != 1)
            return ax_Fail(acName, 1, "invalid eMovingDir");
        // Reads point i along the moving direction: with 0, u runs and iFixed is the v index; with
        // 1, v runs and iFixed is the u index. The write in the second loop must use the same
        // mapping.
        auto at = [&](int i, double adPoint[4]) {
            return iMovingDir == 0 ? ac_GetNbfCntrolPoint(pzSurface, i, iFixed, adPoint)
                                   : ac_GetNbfCntrolPoint(pzSurface, iFixed, i, adPoint);
        };
        double adFirstPoint[4];
        if (at(0, adFirstPoint) != 0)
            return ax_Fail(acName, 2, "ac_GetNbfCntrolPoint");
        // The first point's weight must be positive, whereas the later ones need only enough
        // magnitude. A throw becomes the positive code of the guard, which the caller turns into
        // the code of the boundary.
        if (!(adFirstPoint[3] > adTol[1]))
            throw KxuRuntimeError("adFirstPoint[3] > adTol[1]", __FILE__, __LINE__);
        // Control points are stored multiplied by their weight, so {0, 6, 0, 3} means the point
        // (0, 2, 0) with weight 3. Distances make sense only after the division.
        const double adP0[3] = {adFirstPoint[0] / adFirstPoint[3], adFirstPoint[1] / adFirstPoint[3],
                                adFirstPoint[2] / adFirstPoint[3]};
        for (int i = 1; i < nCount; ++i) {
            double adPoint[4];
            if (at(i, adPoint) != 0)
                return ax_Fail(acName, 2, "ac_GetNbfCntrolPoint");
            if (!(std::fabs(adPoint[3]) > adTol[1]))
                throw KxuRuntimeError("hxFAbs( adPoint[3] ) > adTol[1]", __FILE__, __LINE__);
            const double dx = adPoint[0] / adPoint[3] - adP0[0];
            const double dy = adPoint[1] / adPoint[3] - adP0[1];
            const double dz = adPoint[2] / adPoint[3] - adP0[2];
            // Each distance is taken from the first point, not from the neighbour, so small steps
            // cannot add up to a long row. A distance equal to the tolerance still passes.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > adTol[0])
                return -1;
        }
        for (int i = 1; i < nCount; ++i) {
            double adPoint[4];
            if (at(i, adPoint) != 0)
                return ax_Fail(acName, 3, "ac_GetNbfCntrolPoint");
            // Keeps the weight and moves only the position: for a first point (0, 2, 0), a point
            // of weight 3 becomes {0, 6, 0, 3}. The first point itself is not rewritten.
            for (int c = 0; c < 3; ++c)
                adPoint[c] = adPoint[3] * adP0[c];
            const int iRc = iMovingDir == 0 ? ac_SetNbfCntrolPoint(pzSurface, i, iFixed, adPoint)
                                            : ac_SetNbfCntrolPoint(pzSurface, iFixed, i, adPoint);
            if (iRc != 0)
                return ax_Fail(acName, 4, "ac_SetNbfCntrolPoint");
        }
        return 0;
    });
}

int st_DegenerateNurbsSurfacePrecisely(const double adTol[2], NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_DegenerateNurbsSurfacePrecisely";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        if (adTol == nullptr)
            throw KxuRuntimeError("adTol != 0", __FILE__, __LINE__);
        int nU = 0, nV = 0, iPoleU = 0, iPoleV = 0;
        if (ac_GetNbfNumCpt(pzSurface, 0, &nU) != 0)
            return ax_Fail(acName, 1, "ac_GetNbfNumCpt");
        if (ac_GetNbfNumCpt(pzSurface, 1, &nV) != 0)
            return ax_Fail(acName, 2, "ac_GetNbfNumCpt");
        if (ac_GetNbfPoleFlags(pzSurface, &iPoleU, &iPoleV) != 0)
            return ax_Fail(acName, 3, "ac_GetNbfPoleFlags");
        struct Boundary {
            bool bNamed;
            int iMovingDir, nCount, iFixed, iCode;
        };
        // A pole flag of 1 names the start, 2 the end and 3 both. The v flag concerns rows along
        // which u runs: on a 3 x 3 net, iPoleV 3 checks the points (i, 0) and (i, 2).
        const Boundary azBoundary[] = {
            {iPoleV == 1 || iPoleV == 3, 0, nU, 0, 10},
            {iPoleV == 2 || iPoleV == 3, 0, nU, nV - 1, 11},
            {iPoleU == 1 || iPoleU == 3, 1, nV, 0, 12},
            {iPoleU == 2 || iPoleU == 3, 1, nV, nU - 1, 13},
        };
        for (const Boundary& z : azBoundary) {
            if (!z.bNamed)
                continue;
            const int iRc = st_DegenerateNurbsSurface1DirPrecisely(adTol, pzSurface, z.iMovingDir, z.nCount, z.iFixed);
            // Ends at the first boundary that is not one point and passes -1 on unchanged.
            // Boundaries snapped before it are not restored. A positive code is replaced by the
            // one that tells which boundary failed.
            if (iRc < 0)
                return iRc;
            if (iRc > 0)
                return ax_Fail(acName, z.iCode, "st_DegenerateNurbsSurface1DirPrecisely");
        }
        return 0;
    });
}

} // namespace

int ax_ModifyBodyBrepEntitiesAfterReadingQox3_3(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_ModifyBodyBrepEntitiesAfterReadingQox3_3";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        AX_ELEMENT* pzParent = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // Logs a failed walk and returns normally, so the passes after it still run.
        auto pass = [&](int iListType, AX_LIST_VISITOR pfVisitor) {
            const int iRc = ax_DoForAll(pzParent, iListType, pfVisitor, 0);
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_DoForAll");
        };
        // Spares the walk over the edges when no forms are wanted. The surface pass below has no
        // such condition, because it also removes incomplete analytic data.
        if (st_ApproximateFlag() != APPROXIMATE_NONE)
            pass(AX_LIST_BODY_EDGE, st_ModifyEdgeAnalyticExpression);
        pass(AX_LIST_BODY_TSUR, st_ModifyTSur);
        pass(AX_LIST_BODY_EDGE, st_ModifyEdgeNameProperty);
        return 0;
    });
}

int ax_DeleteNbfAnalyticWithInvalidDirectionFlag(NF_SURFACE* pzSurface, int* pbDeleted)
{
    return KXU_GUARD_RC("ax_DeleteNbfAnalyticWithInvalidDirectionFlag", RC_INTERNAL, [&] {
        // Written before the first query, so the caller reads 0 when the function fails or finds
        // nothing to do.
        if (pbDeleted != nullptr)
            *pbDeleted = 0;
        int bHas = 0;
        if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
            AX_RAISE("ac_CheckNbfAnalytic");
        if (bHas == 0)
            return 0;
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // Relies on the order of the type codes: the forms with a rotation direction must lie
        // together between these two. A new code placed inside the range would be treated as one
        // of them.
        if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_REVOLUTION)
            return 0;
        int iRotation = -1, iNormal = -1;
        if (ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
            AX_RAISE("ac_GetNbfRotationParam");
        if (ac_GetNbfNormalDirection(pzSurface, &iNormal) != 0)
            AX_RAISE("ac_GetNbfNormalDirection");
        // Both values must be set for the data to stay. Rotation 0 with normal -1 leads to
        // removal, while 1 and 0 keep it, since 0 is a valid setting.
        if (iRotation != -1 && iNormal != -1)
            return 0;
        if (ac_UpdateNbfAnalytic(pzSurface, nullptr) != 0)
            AX_RAISE("ac_UpdateNbfAnalytic");
        if (pbDeleted != nullptr)
            *pbDeleted = 1;
        return 0;
    });
}

int ax_VerifyAndDegenerateNurbsSurfacePrecisely(const double adTol[2], NF_SURFACE* pzSurface)
{
    static const char* const acName = "ax_VerifyAndDegenerateNurbsSurfacePrecisely";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&] {
        const int iRc = st_DegenerateNurbsSurfacePrecisely(adTol, pzSurface);
        // A positive code leaves the pole flags alone, since a failure says nothing about the
        // shape of the boundary. Only -1 goes on to reset both, even when just one of them named
        // the bad boundary.
        if (iRc >= 0)
            return iRc;
        // The flags claim collapsed boundaries the net does not have.
        for (int iUV : {0, 1})
            if (ac_SetNbfPoleFlag(pzSurface, iUV, -1) != 0)
                ax_Warn(acName, iUV + 1, "ac_SetNbfPoleFlag");
        // Still -1 when resetting a flag failed; that is only logged.
        return iRc;
    });
}
