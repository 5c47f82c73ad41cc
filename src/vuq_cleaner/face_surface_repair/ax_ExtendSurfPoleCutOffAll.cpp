/*
 * Closes the gap where a surface ends just short of a pole. One call walks the loaded bodies, and
 * inside a body the trimmed surfaces go one by one through a chain of early exits: forbidden,
 * unsuitable type, no short side, pole already there, better fitted to edges. What survives is
 * extended on a working surface that replaces the geometry at the end. Each extension adds the
 * vertices it wants moved to one map shared by the whole walk, so the vertex move has to wait
 * until the walk is over. Removal of sliver faces comes last.
 */
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/st_PoleCutOffExtension.h"
#include "vuq_cleaner/face_surface_repair/st_PoleCutOffSliver.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/check/routine_entry/gm_CrvIsCircle.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_simplify/extension_bridge/ax_ModifySurface4Extension.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <set>

namespace {

const char* const NAME_BODY = "ax_ExtendSurfPoleCutOffInBody";
const char* const NAME_STEP = "st_ExtendSurfPoleCutOff";
const char* const NAME_ROTATION = "st_IsRotationSurface";
const char* const NAME_FIT = "st_IsBetterToFitBndEdge";
const char* const NAME_MOVE = "st_MoveVertexCodToPole";

// Planes, cylinders, tabulated cylinders and infinite planes have no pole
// to reach.
bool IsNeverExtended(int iType)
{
    // Asked twice for a surface: on its stored type before any work, and again on the type of the
    // working surface, which the preparation for extension can have changed.
    return iType == NF_TYPE_PLANE || iType == NF_TYPE_CYLINDER || iType == NF_TYPE_TABCYL ||
           iType == NF_TYPE_INFINITE_PLANE;
}

}  // namespace

// Samples iso curves along u first, then along v, and takes the first circle found in a direction
// as reference for centre and axis. Later circles must agree with it. A direction that fails is
// given up and the other one is tried; failing both leaves the outputs at 0 and -1 with return
// code 0.
int st_IsRotationSurface(const double adRec[3], double T, const NF_SURFACE* pzSurface, int* pbRotation,
                         int* piRotation)
{
    *pbRotation = 0;
    *piRotation = -1;
    // Circle normals may differ by up to one degree, a cosine of about 0.99985.
    const double dCos1 = std::cos(M_PI / 180.0);
    for (int d = 0; d < 2; ++d) {
        int iOrder = 0, bRational = 0;
        double dStart = 0.0, dEnd = 0.0;
        int iRc = ac_GetNbfOrder(pzSurface, d, &iOrder);
        if (iRc != 0)
            return st_StepFail(NAME_ROTATION, 11, iRc, "ac_GetNbfOrder");
        if ((iRc = ac_GetNbfRational(pzSurface, d, &bRational)) != 0)
            return st_StepFail(NAME_ROTATION, 12, iRc, "ac_GetNbfRational");
        if ((iRc = ac_GetNbfStartParam(pzSurface, d, &dStart)) != 0)
            return st_StepFail(NAME_ROTATION, 13, iRc, "ac_GetNbfStartParam");
        if ((iRc = ac_GetNbfEndParam(pzSurface, d, &dEnd)) != 0)
            return st_StepFail(NAME_ROTATION, 14, iRc, "ac_GetNbfEndParam");
        // A rational direction gets twice the samples. With order 3 and rational, n is 6 and the
        // samples lie at fractions 0, 1/6, 2/6, 3/6, 4/6 and 1 of the range: the last one is set
        // to the end parameter itself, so the end boundary is always looked at.
        const int n = bRational ? 2 * iOrder : iOrder;
        bool bFirst = true, bFailed = false;
        int nCompared = 0;
        double adOrigin[3] = {0, 0, 0}, adAxis[3] = {0, 0, 0};
        for (int j = 0; j < n && !bFailed; ++j) {
            const double t = j == n - 1 ? dEnd : dStart + (dEnd - dStart) * j / n;
            grh::CurveHolder zIso;
            if ((iRc = d == 0 ? nfVisoCv(pzSurface, t, &zIso.p) : nfUisoCv(pzSurface, t, &zIso.p)) != 0 ||
                zIso.p == nullptr)
                return st_StepFail(NAME_ROTATION, 15, iRc, d == 0 ? "nfVisoCv" : "nfUisoCv");
            double dLength = 0.0;
            if ((iRc = ax_CalculateCurveLengthByPassPoints(adRec, zIso.p, &dLength)) != 0)
                return st_StepFail(NAME_ROTATION, 16, iRc, "ax_CalculateCurveLengthByPassPoints");
            // An iso curve shorter than T has practically shrunk to a point, as at a pole, and
            // says nothing about a circle. It is skipped without counting for or against the
            // direction.
            if (dLength < T)
                continue;
            int32_t bCircle = 0;
            double adCentre[3], adU[3], adV[3], dRadius = 0.0, dAngle = 0.0;
            const StErrorMark zMark;
            iRc = gm_CrvIsCircle(adRec, zIso.p, &bCircle, adCentre, adU, adV, &dRadius, &dAngle);
            // A positive code ends the whole test. A negative one only means that this curve is no
            // usable circle, so it is treated below like a curve that is not circular.
            if (iRc > 0)
                return iRc;
            if (iRc < 0)
                zMark.Drop();
            if (iRc != 0 || !bCircle) {
                bFailed = true;
                break;
            }
            // The two in-plane vectors of the circle give its plane normal by their cross product.
            // Its length is checked before it is scaled to a unit vector.
            double adCross[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                                 adU[0] * adV[1] - adU[1] * adV[0]};
            double adNormal[3] = {0, 0, 0};
            if (std::sqrt(adCross[0] * adCross[0] + adCross[1] * adCross[1] + adCross[2] * adCross[2]) < adRec[1] ||
                hxVecUnt(adRec[1], adCross, adNormal) != 0)
                return 0;  // a circle without a plane: no axis
            // The reference circle does not raise nCompared, since it has nothing to be compared
            // with yet.
            if (bFirst) {
                std::copy(adCentre, adCentre + 3, adOrigin);
                std::copy(adNormal, adNormal + 3, adAxis);
                bFirst = false;
                continue;
            }
            const double dDot = adNormal[0] * adAxis[0] + adNormal[1] * adAxis[1] + adNormal[2] * adAxis[2];
            // The absolute value lets circles run in opposite senses. On a full sphere the
            // meridians share their centre, but their planes turn about the axis, so sampling
            // across them fails here; the circles of latitude then pass in the other direction.
            if (std::fabs(dDot) < dCos1) {
                bFailed = true;
                break;
            }
            double adFoot[3], dDist = 0.0;
            if ((iRc = hxVecPtL(adRec[1], adCentre, adOrigin, adAxis, adFoot, &dDist)) != 0)
                return st_StepFail(NAME_ROTATION, 18, iRc, "hxVecPtL");
            // Parallel normals are not enough: the centre must also lie on the reference axis
            // within adRec[2], or a row of equal circles shifted sideways would pass as a
            // rotation.
            if (dDist > adRec[2]) {
                bFailed = true;
                break;
            }
            ++nCompared;
        }
        // At least two circles must have agreed. With order 2 and no weights just the two ends are
        // sampled, so if one of them has shrunk to a point, the single circle left proves no
        // common axis.
        if (!bFailed && nCompared > 0) {
            *pbRotation = 1;
            *piRotation = d == 0 ? 1 : 0;
            return 0;
        }
    }
    return 0;
}

// Works on the caller's short flags in place. Flags cleared here stay cleared even when the result
// is 0, and the caller then extends just the sides that are left.
int st_IsBetterToFitBndEdge(double T, AX_ELEMENT* pzFace, const std::array<int, 4>& abTiny,
                            std::array<int, 4>* pabShort, int* pbBetter)
{
    *pbBetter = 0;
    AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
    int iRc = ax_GetFaceFullBndUvc(pzFace, apzUvc);
    if (iRc != 0)
        return st_StepFail(NAME_FIT, 11, iRc, "ax_GetFaceFullBndUvc");
    for (int k = 0; k < 4; ++k) {
        // The full-side UV curves are numbered two places away from the short flags: flag 0
        // belongs to curve 2, 1 to 3, 2 to 0 and 3 to 1.
        AX_ELEMENT* pzUvc = apzUvc[(k + 2) % 4];
        // A side without one UV curve along its full length keeps its short flag, as does a tiny
        // one.
        if (!(*pabShort)[k] || abTiny[k] || pzUvc == nullptr)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        if ((iRc = ax_GetUvcEdge(pzUvc, &pzEdge)) != 0 || pzEdge == nullptr)
            return st_StepFail(NAME_FIT, 12, iRc, "ax_GetUvcEdge");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if ((iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out())) != 0)
            return st_StepFail(NAME_FIT, 13, iRc, "ax_GetEdgeAllUvc");
        // The question needs exactly one face across the edge. Free edges and edges with more than
        // two UV curves leave the flag set.
        if (nUvc != 2)
            continue;
        for (int j = 0; j < 2; ++j) {
            AX_ELEMENT* pzOther = nullptr;
            if ((iRc = ax_GetUvcFace(zUvc[j], &pzOther)) != 0 || pzOther == nullptr)
                return st_StepFail(NAME_FIT, 14, iRc, "ax_GetUvcFace");
            // On a seam both UV curves lie in this same face, so both turns are skipped and the
            // flag stays set.
            if (pzOther == pzFace)
                continue;
            int bSliver = 0;
            if ((iRc = ax_IsSliverFace2(0, T, pzOther, &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr)) != 0)
                return st_StepFail(NAME_FIT, 15, iRc, "ax_IsSliverFace2");
            if (!bSliver)
                (*pabShort)[k] = 0;
        }
    }
    const std::array<int, 4>& ab = *pabShort;
    *pbBetter = !(ab[0] || ab[1] || ab[2] || ab[3]);
    return 0;
}

// Must run after the extension walk, when the map holds what the surfaces around a vertex had to
// say. Errors leave as exceptions, which the guard in ax_ExtendSurfPoleCutOffInBody turns into
// AX_RC_INTERNAL.
void st_MoveVertexCodToPole(const StPoleVertexMap& zCollection, int bFitVertex)
{
    KxuLogRethrow(NAME_MOVE, __FILE__, __LINE__, [&] {
        try {
            double adRec[3] = {0, 0, 0};
            if (ax_GetTol(adRec) != 0)
                AX_RAISE("ax_GetTol");
            for (auto it = zCollection.begin(); it != zCollection.end();) {
                const int32_t iId = it->first;
                const auto zRange = zCollection.equal_range(iId);
                // Step past all entries of this vertex now; the continue further down would
                // otherwise come back to the same vertex forever.
                it = zRange.second;
                AX_ELEMENT* pzVertex = nullptr;
                if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr)
                    AX_RAISE("ax_ckvxid");
                int nFace = 0;
                KutAxBlock<AX_ELEMENT*> zFace;
                if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
                    AX_RAISE("ax_GetVertexAllFace");
                // One face extended at two sides near the vertex counts once.
                std::set<AX_ELEMENT*> sFace;
                double adMean[3] = {0, 0, 0};
                int nEntry = 0;
                // The mean is taken over entries, not faces. Three faces with one entry each at
                // (0.1, 0, 0), (0, 0.2, 0) and (0, 0, 0.3) give about (0.033, 0.067, 0.1); a face
                // that recorded twice weighs double.
                for (auto e = zRange.first; e != zRange.second; ++e) {
                    sFace.insert(e->second.pzFace);
                    for (int k = 0; k < 3; ++k)
                        adMean[k] += e->second.adPole[static_cast<size_t>(k)];
                    ++nEntry;
                }
                // If a face around the vertex recorded no pole, its surface was not extended
                // there, and moving the vertex would pull it away from that face.
                if (static_cast<int>(sFace.size()) != nFace)
                    continue;
                for (double& d : adMean)
                    d /= nEntry;
                if (ax_ReplaceVertexGeometry(pzVertex, adMean) != 0)
                    AX_RAISE("ax_ReplaceVertexGeometry");
                if (bFitVertex &&
                    hl_FitEdgeTermsToVertex3(adRec, pzVertex, 0, st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING), 0, 0,
                                             0, 0, 0, 1) != 0)
                    AX_RAISE("hl_FitEdgeTermsToVertex3");
            }
        } catch (KxuRuntimeErrorWithMsg& e) {
            throw KxuRuntimeError(e.GetMessage(), __FILE__, __LINE__);
        }
    });
}

// Reads the short sides, prepares a working surface, clears the flags of sides that need no
// extension, settles whether the shape is one of rotation, then extends and replaces. The order
// matters, as each step narrows abShort or the type for the next.
int st_ExtendSurfPoleCutOff(AX_ELEMENT* pzTSur, StPoleVertexMap* pzCollection)
{
    return KXU_GUARD_RC(NAME_STEP, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        int bForbid = 0;
        int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid);
        if (iRc != 0)
            return st_StepFail(NAME_STEP, 1, iRc, "ax_TSurIsForbidChange");
        // Handed back directly, without a failure record: a marked surface is an expected case,
        // and the walk over the body carries on after it.
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        AX_ELEMENT* pzFace = nullptr;
        if ((iRc = ax_GetTSurFirstFace(pzTSur, &pzFace)) != 0)
            return st_StepFail(NAME_STEP, 2, iRc, "ax_GetTSurFirstFace");
        if (pzFace == nullptr)
            return 0;
        double adRec[3] = {0, 0, 0};
        if ((iRc = ax_GetTol(adRec)) != 0)
            return st_StepFail(NAME_STEP, 3, iRc, "ax_GetTol");
        double dTol0 = 0.0, dTol6 = 0.0, dTol5 = 0.0;
        if ((iRc = ax_GetTolByIndex(0, &dTol0)) != 0)
            return st_StepFail(NAME_STEP, 4, iRc, "ax_GetTolByIndex");
        if ((iRc = ax_GetTolByIndex(6, &dTol6)) != 0)
            return st_StepFail(NAME_STEP, 5, iRc, "ax_GetTolByIndex");
        if ((iRc = ax_GetTolByIndex(5, &dTol5)) != 0)
            return st_StepFail(NAME_STEP, 6, iRc, "ax_GetTolByIndex");
        double adPole[3];
        // Two measures come from the model tolerances: adPole is used for the pole check and the
        // extension itself, T for lengths, distances and slivers.
        st_PoleRecord(adRec, dTol0, adPole);
        const double T = st_PoleTolerance(dTol0, dTol6);
        AX_ELEMENT* pzSurf = nullptr;
        if ((iRc = ax_GetTSurSurface(pzTSur, &pzSurf)) != 0 || pzSurf == nullptr)
            return st_StepFail(NAME_STEP, 11, iRc, "ax_GetTSurSurface");
        NF_SURFACE* pzGeom = nullptr;
        if ((iRc = ax_GetSurfGeometryPtr(pzSurf, &pzGeom)) != 0 || pzGeom == nullptr)
            return st_StepFail(NAME_STEP, 12, iRc, "ax_GetSurfGeometryPtr");
        int iType = -1;
        if ((iRc = ac_GetNbfType(pzGeom, &iType)) != 0)
            return st_StepFail(NAME_STEP, 13, iRc, "ac_GetNbfType");
        if (IsNeverExtended(iType))
            return 0;

        StPoleBoundaries zBnd;
        int iFailed = -1;
        if ((iRc = st_ReadPoleBoundaries(adRec, T, dTol5, pzGeom, &zBnd, &iFailed)) != 0)
            return ax_Fail(NAME_STEP, iRc == ST_POLE_BND_CURVE ? 14 : 15,
                           iRc == ST_POLE_BND_CURVE ? "ac_GetNbfBndCrv" : "ax_CalculateCurveLengthByPassPoints");
        // With T = 0.01 the tests put the limit at 4 pi T, about 0.1257. A quarter circle of
        // radius 0.005 has length 0.0079 and is short; one of radius 0.2 has length 0.314 and the
        // surface is left alone.
        if (!zBnd.AnyShort())
            return 0;
        bool bRotation = false;
        int iRotation = -1;
        // Axial types carry their rotation direction with them. For other types it is searched for
        // from the iso curves further down, once cheaper exits have been tried.
        if (st_IsAxialType(iType)) {
            if ((iRc = ac_GetNbfRotationParam(pzGeom, &iRotation)) != 0)
                return st_StepFail(NAME_STEP, 20, iRc, "ac_GetNbfRotationParam");
            bRotation = true;
        }

        grh::SurfaceHolder zWork;
        int bModified = 0;
        if ((iRc = ax_ModifySurface4Extension(adRec, pzSurf, 1, 0, &bModified, &zWork.p)) != 0)
            return st_StepFail(NAME_STEP, 21, iRc, "ax_ModifySurface4Extension");
        if (bModified && zWork.p != nullptr) {
            // The type is read again because the modified surface can be of another kind. The
            // boundary curves in zBnd still describe the original surface.
            if ((iRc = ac_GetNbfType(zWork.p, &iType)) != 0)
                return st_StepFail(NAME_STEP, 23, iRc, "ac_GetNbfType");
            if (iType == NF_TYPE_PLANE) {
                // A surface that is a plane with a tiny circular hole: the plane
                // itself closes it.
                for (int k = 0; k < 4; ++k) {
                    // The length limit is the circumference of a circle of radius dTol5. An arc
                    // can be that short and still have a large radius, so the radius is tested as
                    // well: for dTol5 = 0.01 a quarter arc of radius 0.03 has length 0.047, below
                    // 0.063, but its radius is not below 0.02.
                    if (!zBnd.abShort[k] || zBnd.adLength[k] >= 2.0 * M_PI * dTol5)
                        continue;
                    int32_t bCircle = 0;
                    double adC[3], adU[3], adV[3], dRadius = 0.0, dAngle = 0.0;
                    const int iCircle =
                        gm_CrvIsCircle(adRec, zBnd.apzCurve[k], &bCircle, adC, adU, adV, &dRadius, &dAngle);
                    // A failed circle test costs just this side: it is logged as a warning and the
                    // next side is tried.
                    if (iCircle != 0) {
                        ax_Warn(NAME_STEP, iCircle, "gm_CrvIsCircle");
                        continue;
                    }
                    if (!bCircle || dRadius >= 2.0 * dTol5)
                        continue;
                    if ((iRc = ax_ReplaceSurfaceGeometry(pzSurf, zWork.p)) != 0)
                        return st_StepFail(NAME_STEP, 24, iRc, "ax_ReplaceSurfaceGeometry");
                    return 0;
                }
            }
        } else {
            // The call can hand back a surface without reporting a change. It is freed before the
            // holder's pointer is overwritten, and the extension then works on a copy so that the
            // stored geometry stays as it is until the replacement.
            if (zWork.p != nullptr)
                nfFreNbf(&zWork.p);
            if ((iRc = nfCpyNbf(pzGeom, &zWork.p)) != 0 || zWork.p == nullptr)
                return st_StepFail(NAME_STEP, 22, iRc, "nfCpyNbf");
        }
        // A modified surface that became a plane but had no tiny hole to close leaves here.
        if (IsNeverExtended(iType))
            return 0;

        bool bAxial = st_IsAxialType(iType);
        if (bAxial) {
            // Can clear short flags through its last argument, which is why they are tested again
            // below.
            iRc = st_IsBoundaryNearAxis(adRec, T, zWork.p, iType, zBnd.apzCurve, &zBnd.abShort);
            if (iRc > 0)
                return st_StepFail(NAME_STEP, 25, iRc, "st_IsBoundaryNearAxis");
            if (iRc < 0) {
                // No analytic form to read the axis from (logged): a general
                // surface.
                iType = 0;
                bAxial = false;
                // Dropping the flag sends the surface through the same pole check and iso curve
                // search as one that was never axial.
                bRotation = false;
            }
        }
        if (!bAxial) {
            int iU = 0, iV = 0;
            if ((iRc = gm_CheckNbfPole(adPole, zWork.p, &iU, &iV)) != 0)
                return st_StepFail(NAME_STEP, 26, iRc, "gm_CheckNbfPole");
            // A pole found in one direction rules out both sides of that pair, and the other pair
            // can still go on: flags {1, 0, 0, 1} with iV = 1 and iU = 0 become {0, 0, 0, 1}.
            if (iV > 0)
                zBnd.abShort[0] = zBnd.abShort[1] = 0;
            if (iU > 0)
                zBnd.abShort[2] = zBnd.abShort[3] = 0;
        }
        if (!zBnd.AnyShort())
            return 0;

        if (!bRotation && !bAxial) {
            int bIs = 0;
            // Looks at the stored geometry, not at the working surface, and sets iRotation to -1
            // when no rotation is found.
            if ((iRc = st_IsRotationSurface(adRec, T, pzGeom, &bIs, &iRotation)) != 0)
                return st_StepFail(NAME_STEP, 27, iRc, "st_IsRotationSurface");
            bRotation = bIs != 0;
            // Fitting to the edges is considered just for surfaces not of rotation, and needs both
            // switches: the first above 1, the second with its lowest bit set, so 3 qualifies and
            // 2 does not.
            if (!bRotation && st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) > 1 &&
                (st_RepairSwitch(AX_SW_FIT_SRF_TO_BND_EDGE) & 1) != 0) {
                int bBetter = 0;
                if ((iRc = st_IsBetterToFitBndEdge(T, pzFace, zBnd.abTiny, &zBnd.abShort, &bBetter)) != 0)
                    return st_StepFail(NAME_STEP, 29, iRc, "st_IsBetterToFitBndEdge");
                if (bBetter)
                    return 0;
            }
        }

        // The vertices this extension would move to the pole join the body's
        // collection only once the extended surface is in place.
        int nCount = 0;
        grh::SurfaceHolder zExtended;
        StPoleVertexMap zMine;
        if ((iRc = st_ExtendSurfaceToPole(adRec, adPole, T, pzFace, zWork.p, bRotation ? 1 : 0, bAxial ? 1 : 0,
                                          iRotation, zBnd.abShort, &nCount, &zExtended.p, &zMine)) != 0)
            return st_StepFail(NAME_STEP, 31, iRc, "st_ExtendSurfaceToPole");
        // No side was extended, so the surface and the shared map stay as they were.
        if (nCount < 1 || zExtended.p == nullptr)
            return 0;
        if ((iRc = ax_NormalizeSurface(zExtended.p)) != 0)
            return st_StepFail(NAME_STEP, 32, iRc, "ax_NormalizeSurface");
        if ((iRc = ax_ReplaceSurfaceGeometry3(pzSurf, zExtended.p, AX_UV_MODE_RESET,
                                              st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY))) != 0)
            return st_StepFail(NAME_STEP, 33, iRc, "ax_ReplaceSurfaceGeometry3");
        // The map keeps several entries under one vertex id, so those of neighbouring surfaces add
        // up instead of replacing each other. The vertex move relies on this to count the faces.
        if (pzCollection != nullptr)
            pzCollection->insert(zMine.begin(), zMine.end());
        return 0;
    });
}

int ax_ExtendSurfPoleCutOffInBody(AX_ELEMENT* pzBody, int bExtend, int bCap, int bFitVertex)
{
    return KXU_GUARD_RC(NAME_BODY, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(NAME_BODY, 1, "NULL pointer");
        // New faces, loops and UV curves take their ids from the current body.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(NAME_BODY, AX_RC_INTERNAL, "ax_SetCurrentBody");
        int iRc = 0;
        // Capping does not depend on bExtend and comes first, so the later passes already see the
        // new plane faces.
        if (bCap &&
            (iRc = ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_InsertPlaneOnHoleOfTruncatedCone, AX_WALK_GO_ON)) != 0)
            return st_StepFail(NAME_BODY, 11, iRc, "ax_DoForAll");
        // Without extension there are no vertices to move, and the sliver pass is skipped too.
        if (!bExtend)
            return 0;
        StPoleVertexMap zCollection;
        // The walk passes plain integer data, so the address of the local map travels as an
        // int64_t. The map outlives the walk, which ends before this function goes on.
        iRc = ax_DoForAllWithDataByTableCheck(
            pzBody, AX_LIST_BODY_TSUR,
            [](AX_ELEMENT* pzTSur, int64_t lData) {
                return st_ExtendSurfPoleCutOff(pzTSur, reinterpret_cast<StPoleVertexMap*>(lData));
            },
            AX_WALK_GO_ON, reinterpret_cast<int64_t>(&zCollection));
        if (iRc != 0)
            return st_StepFail(NAME_BODY, 21, iRc, "ax_DoForAllWithDataByTableCheck");
        // Has to come before slivers are removed: the map holds face pointers and is checked
        // against the number of faces around a vertex, and deleting faces would upset both.
        st_MoveVertexCodToPole(zCollection, bFitVertex);
        if ((iRc = ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_RemoveSliverFaceAroundPoleBRDG,
                                           AX_WALK_GO_ON)) != 0)
            return st_StepFail(NAME_BODY, 22, iRc, "ax_DoForAllByTableCheck");
        return 0;
    });
}

int ax_ExtendSurfPoleCutOffAll(int bExtend, int bCap, int bFitVertex)
{
    return st_ForEachLoadedBodyWith<ax_ExtendSurfPoleCutOffInBody>(bExtend, bCap, bFitVertex);
}
