/*
 * Cuts a chain of edges into stretches at the places where reference curves end on it. Each curve
 * end near the chain becomes a terminal if the curve's other end lies on the boundary of the
 * target faces and the chain's heading there, into the faces or out of them, can be told. The
 * terminals are kept sorted along the chain, their pattern is checked, and only then is the chain
 * split and each inward-outward pair turned into an edge array and two curves that start on the
 * chain. Failures are raised inside guarded lambdas, while RC_NONE reports that there is nothing
 * to extract. Temporary curves and arrays stay with local owners until the results are complete.
 */
#include "vuq_simplify/extension_bridge/sp_TrimEdgeSeqByTermsOfRefCrv.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/face_extension/extending_face/ax_PrepareExtendingFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateIntersectionCurveOfFaceAndPlane.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double DEGREE_TO_RADIAN = 0.017453292519943295;
// Model tolerances by index: distance and angle (degrees).
const int MODEL_TOL_DISTANCE = 0;
const int MODEL_TOL_ANGLE = 3;
// Heading of the chain compared with the target faces where a terminal's curve meets their
// boundary. A terminal whose heading stays undetermined is dropped before the pairing.
const int DIR_OUTWARD = 1;
const int DIR_INWARD = -1;
const int DIR_UNDETERMINED = 0;
// The stretch codes of the file-local steps.
const int RC_NONE = -1;

// Owner of a single curve, which it frees on destruction. Copying is disabled because two holders
// of one pointer would free it twice.
class CurveHolder {
public:
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder()
    {
        if (m_p != nullptr)
            nwFreNbs(&m_p);
    }
    // The address is for a call that creates a curve. A curve already held would be overwritten
    // without being freed, so this is for an empty holder.
    NW_CURVE** Out() { return &m_p; }
    NW_CURVE* Get() const { return m_p; }
    // Leaves the holder empty, so its destructor no longer touches the curve and the receiver has
    // to free it.
    NW_CURVE* Release() { return std::exchange(m_p, nullptr); }

private:
    NW_CURVE* m_p = nullptr;
};

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Length(const double a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

double st_Distance(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return st_Length(d);
}

// The vector that points away from the face across its boundary: the
// loop's tangent crossed with the surface normal.
int st_GetOutwardVectorOnUvc(const double adTol[3], AX_ELEMENT* pzUvc, double dParam, double adVecOutward[3])
{
    return KXU_GUARD_RC("st_GetOutwardVectorOnUvc", 99, [&] {
        AX_CHECK(adVecOutward);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double p[3] = {0, 0, 0}, t[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 1, dParam, pzCurve, p, t, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        int iDir = AX_DIR_UNKNOWN;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        // The derivative follows the curve's own parameter. Turning it where the loop runs against
        // the curve gives the loop's direction, without which the cross product below would point
        // into the face.
        if (iDir == AX_DIR_AGAINST)
            for (double& d : t)
                d = -d;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adFoot[3], adUv[2] = {0, 0}, dDist = 0;
        int iStatus = 0;
        // The boundary point is projected to find the surface parameters at which the normal is
        // taken. A positive code is a failure; a negative one is tolerated, its error entry
        // cleared and the result used.
        const int iProject = nfSfPrp0(pzSurface, p, adFoot, &adUv[0], &adUv[1], &dDist, &iStatus);
        if (iProject > 0)
            AX_RAISE("nfSfPrp0");
        if (iProject < 0)
            erClear();
        double adPnt[3], adSu[3], adSv[3], n[3] = {0, 0, 0};
        const int iVectors = gm_GetVectorsOnSrf2(adTol, pzSurface, adUv, 0, adPnt, adSu, adSv, n);
        if (iVectors > 0)
            AX_RAISE("gm_GetVectorsOnSrf2");
        if (iVectors < 0)
            erClear();
        double x[3];
        // For a loop running along (1, 0, 0) on a surface with normal (0, 0, 1) this gives (0, -1,
        // 0), the side to the right of the loop, with the face on its left.
        st_Cross(t, n, x);
        // Too short to be a direction: handed back as it is.
        if (hxVecNrm(adTol[1], x, adVecOutward) == 0.0) {
            erClear();
            std::copy(x, x + 3, adVecOutward);
        }
        return 0;
    });
}

// How the face bends away from P in the direction N: the start of its
// section by the plane through P spanned by N and T.
int st_Get2ndDerivativeByCuttingFaceWithPlane(const double adTol[3], double dDist, AX_ELEMENT* pzFace,
                                              const double adPoint[3], const double adN[3], const double adT[3],
                                              double adVec2nd[3])
{
    static const char* const acName = "st_Get2ndDerivativeByCuttingFaceWithPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adVec2nd);
        // A zero vector means that the bending is unknown or absent. The early returns with code 0
        // rely on this fill, and the caller tests the length before it uses the direction.
        std::fill(adVec2nd, adVec2nd + 3, 0.0);
        double m[3], adNormal[3];
        st_Cross(adN, adT, m);
        // N and T that are parallel, or an N too short to be a direction, span no plane, so there
        // is no section to look at.
        if (hxVecNrm(adTol[1], m, adNormal) == 0.0) {
            erClear();
            return 0;
        }
        int nCurve = 0;
        NW_CURVE** apzCurve = nullptr;
        // The code is kept and judged further down, after the curves have found an owner, so that
        // they are freed even when the call reports a failure.
        const int iRc = ax_CreateIntersectionCurveOfFaceAndPlane(adTol, pzFace, adPoint, adNormal, &nCurve, &apzCurve);
        std::vector<NW_CURVE*> vCurve;
        if (apzCurve != nullptr && nCurve > 0)
            vCurve.assign(apzCurve, apzCurve + nCurve);
        // Only the array of pointers goes here. The curves themselves are now listed in vCurve and
        // are freed by zFree on every way out of the lambda.
        void* pv = apzCurve;
        ax_free(&pv);
        struct Curves {
            std::vector<NW_CURVE*>& v;
            ~Curves()
            {
                for (NW_CURVE*& p : v)
                    if (p != nullptr)
                        nwFreNbs(&p);
            }
        } zFree{vCurve};
        if (iRc > 0)
            AX_RAISE("ax_CreateIntersectionCurveOfFaceAndPlane");
        // A negative code is logged and leaves the answer at zero; it does not fail the whole
        // trimming.
        if (iRc < 0) {
            ax_Warn(acName, iRc, "ax_CreateIntersectionCurveOfFaceAndPlane");
            return 0;
        }
        CurveHolder zSection;
        // The plane can cut the face in several pieces. The first piece with an end within dDist
        // of P is taken and reversed if P is at its far end, so that the derivative at the start
        // of the parameter range belongs to P.
        for (NW_CURVE* pz : vCurve) {
            double s[3], e[3];
            if (gm_GetNbcTerminals(adTol, pz, 0, s, e, nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            int iRcCopy = 0;
            if (st_Distance(s, adPoint) < dDist)
                iRcCopy = nwCpyNbs(pz, zSection.Out());
            else if (st_Distance(e, adPoint) < dDist)
                iRcCopy = nwRevNbs(pz, zSection.Out());
            else
                continue;
            if (iRcCopy != 0 || zSection.Get() == nullptr)
                AX_RAISE("nwCpyNbs/nwRevNbs");
            break;
        }
        if (zSection.Get() == nullptr)
            return 0;
        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(zSection.Get(), &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double p[3], d1[3], d2[3] = {0, 0, 0};
        if (nwCvDiff(&zTol, 2, t0, zSection.Get(), p, d1, d2) != 0)
            AX_RAISE("nwCvDiff");
        // A section that starts straight has no second derivative to speak of, and the result goes
        // back to the zero vector.
        if (hxVecNrm(adTol[1], d2, adVec2nd) == 0.0) {
            erClear();
            std::fill(adVec2nd, adVec2nd + 3, 0.0);
        }
        return 0;
    });
}

// dDist decides whether two points count as the same place. dAngle is the margin around a right
// angle within which a direction is not taken as decided. adTol goes to the geometry calls, and
// its second entry is also the length below which a vector has no direction.
struct Tolerances {
    double adTol[3];
    double dDist;
    double dAngle;  // radians
};

// One terminal of a reference curve on the chain.
class st_RefCrvTermOnExtEdgeSeq {
public:
    // Index into the caller's array of reference curves. Together with bCurveStart, which is 1
    // when the curve's start lies on the chain, it tells the extraction whether to copy or to
    // reverse that curve.
    int iCurve = 0;
    int bCurveStart = 0;
    // Edge index and curve parameter refer to the chain before any splitting. The extraction
    // therefore goes by adChainPnt, which stays valid after edges have been broken.
    int iEdge = 0;
    double dEdgeParam = 0.0;
    // The edge parameter with its sign turned on a reversed edge, so that it grows along the
    // chain. It can be compared only between terminals on the same edge.
    double dChainPos = 0.0;
    double adChainPnt[3] = {0, 0, 0};
    // The other end of the reference curve, the one that has to lie on the target faces' boundary.
    double adTargetPnt[3] = {0, 0, 0};
    // Also serves as the mark of a usable terminal: it is set together with a decided iDir, and
    // null means that the terminal is to be skipped.
    AX_ELEMENT* pzBndUvc = nullptr;
    double dBndParam = -1.0;
    double adBndPnt[3] = {0, 0, 0};
    int iDir = DIR_UNDETERMINED;

    int CheckAndSetIfTargetPntIsOnEdgeOfTargetFace(const double adTol[3], double dDist, double dAngle, int nFace,
                                                   AX_ELEMENT* const* apzFace, const vuq::KtpEdgeSequence& zSeq);
    static int CheckAndSetIfDirEdgeSeqIsOutwardTargetFace(const double adTol[3], double dDist, double dAngle,
                                                          const vuq::KtpEdgeSequence& zSeq, int iEdge,
                                                          double dEdgeParam, AX_ELEMENT* pzUvc, double dBndParam,
                                                          int* pfDir);
};

int st_RefCrvTermOnExtEdgeSeq::CheckAndSetIfDirEdgeSeqIsOutwardTargetFace(const double adTol[3], double dDist,
                                                                         double dAngle,
                                                                         const vuq::KtpEdgeSequence& zSeq, int iEdge,
                                                                         double dEdgeParam, AX_ELEMENT* pzUvc,
                                                                         double dBndParam, int* pfDir)
{
    // Compares the chain's tangent at the terminal with the vector leading out of the face at the
    // boundary point. If the two are about perpendicular or the outward vector is too short, the
    // bending of the face is asked instead. An undetermined result still returns 0.
    return KXU_GUARD_RC("st_RefCrvTermOnExtEdgeSeq::CheckAndSetIfDirEdgeSeqIsOutwardTargetFace", 99, [&] {
        AX_CHECK(pfDir);
        *pfDir = DIR_UNDETERMINED;
        const double dTol2 = adTol[1];
        const vuq::KtpDirectedEdge zEdge = zSeq.GetDirectedEdge(iEdge);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdge.GetEdge(), &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double p[3], d[3] = {0, 0, 0}, t[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 1, dEdgeParam, pzCurve, p, d, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        // The tangent has to follow the chain, not the edge's curve; unturned, a reversed edge
        // would swap inward and outward.
        if (zEdge.IsReversed())
            for (double& x : d)
                x = -x;
        // Without a usable tangent the heading cannot be told, and the terminal stays
        // undetermined.
        if (hxVecNrm(dTol2, d, t) < dTol2)
            return 0;
        double n[3] = {0, 0, 0};
        if (st_GetOutwardVectorOnUvc(adTol, pzUvc, dBndParam, n) != 0)
            AX_RAISE("st_GetOutwardVectorOnUvc");
        const double dRight = 0.5 * M_PI;
        if (st_Length(n) > dTol2) {
            const double dAlpha = hxVecAng(dTol2, t, n);
            // With an angle tolerance of 1 degree, an angle below 89 degrees is outward and one
            // above 91 degrees is inward. Whatever lies between goes on to the bending test.
            if (dAlpha < dRight - dAngle) {
                *pfDir = DIR_OUTWARD;
                return 0;
            }
            if (dAlpha > dRight + dAngle) {
                *pfDir = DIR_INWARD;
                return 0;
            }
        }
        // At right angles to the boundary: the face's bending decides.
        NW_CURVE* pzBnd = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzBnd) != 0 || pzBnd == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double q[3];
        if (ax_gtptvc(adTol, 0, dBndParam, pzBnd, q, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        double b[3] = {0, 0, 0};
        if (st_Get2ndDerivativeByCuttingFaceWithPlane(adTol, dDist, pzFace, q, n, t, b) != 0)
            AX_RAISE("st_Get2ndDerivativeByCuttingFaceWithPlane");
        if (st_Length(b) > dTol2) {
            // The section's second derivative points to the side towards which the face curls.
            // With t = (0, 0, 1), a bend of (0, 0, 1) gives angle 0 and the chain heads inward; a
            // bend of (0, 0, -1) gives 180 degrees and it heads outward. Near 90 degrees nothing
            // is decided.
            const double dBeta = hxVecAng(dTol2, t, b);
            if (dBeta < dRight - dAngle)
                *pfDir = DIR_INWARD;
            else if (dBeta > dRight + dAngle)
                *pfDir = DIR_OUTWARD;
        }
        return 0;
    });
}

int st_RefCrvTermOnExtEdgeSeq::CheckAndSetIfTargetPntIsOnEdgeOfTargetFace(const double adTol[3], double dDist,
                                                                         double dAngle, int nFace,
                                                                         AX_ELEMENT* const* apzFace,
                                                                         const vuq::KtpEdgeSequence& zSeq)
{
    // Goes through the outer boundary edges of the target faces taken together and asks each one
    // close to the target point for the chain's heading. Finding no such edge is no error:
    // pzBndUvc stays null and the caller skips the terminal.
    return KXU_GUARD_RC("st_RefCrvTermOnExtEdgeSeq::CheckAndSetIfTargetPntIsOnEdgeOfTargetFace", 99, [&] {
        std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + std::max(nFace, 0));
        const std::vector<AX_ELEMENT*> vBoundary =
            st_Collect("ax_GetBoundaryEdgesOfConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
            });
        int nOutward = 0, nInward = 0;
        for (AX_ELEMENT* pzEdge : vBoundary) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double t = 0, adFoot[3] = {0, 0, 0}, d = 0;
            if (ax_cvprp0(adTol, adTol[2], pzCurve, adTargetPnt, &t, adFoot, &d) != 0)
                AX_RAISE("ax_cvprp0");
            // Only edges passing within dDist of the target point count. Near a corner this can be
            // more than one, which is why the votes are counted below.
            if (d > dDist)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            // The heading test needs the edge's use in a face, for the loop direction and the
            // surface. The first target face that has one is taken; a negative code just moves on
            // to the next face.
            for (AX_ELEMENT* pzFace : vFace) {
                AX_ELEMENT* pz = nullptr;
                const int iRc = ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pz);
                if (iRc > 0)
                    AX_RAISE("ax_GetUvcFromFaceAndEdge");
                if (iRc == 0 && pz != nullptr) {
                    pzUvc = pz;
                    break;
                }
            }
            if (pzUvc == nullptr)
                AX_RAISE("internal error");
            int iFound = DIR_UNDETERMINED;
            if (CheckAndSetIfDirEdgeSeqIsOutwardTargetFace(adTol, dDist, dAngle, zSeq, iEdge, dEdgeParam, pzUvc, t,
                                                           &iFound) != 0)
                AX_RAISE("CheckAndSetIfDirEdgeSeqIsOutwardTargetFace");
            // An edge that cannot decide has no vote and does not disturb what another edge has
            // found.
            if (iFound == DIR_UNDETERMINED)
                continue;
            // When several edges agree, the last one examined supplies the boundary data.
            pzBndUvc = pzUvc;
            dBndParam = t;
            std::copy(adFoot, adFoot + 3, adBndPnt);
            iDir = iFound;
            (iFound == DIR_OUTWARD ? nOutward : nInward)++;
        }
        // Edges that disagree leave the terminal unused.
        if (nOutward > 0 && nInward > 0) {
            // The direction and the pointer are reset together, since the caller looks only at the
            // pointer to reject a terminal.
            iDir = DIR_UNDETERMINED;
            pzBndUvc = nullptr;
        }
        return 0;
    });
}

// One stretch between a terminal where the chain heads in and one where
// it heads out: the chain is split at both, and the reference curves are
// turned to start on it.
int st_ExtractOneEdgeSequence(const Tolerances& z, vuq::KtpEdgeSequence* pzSeq, const st_RefCrvTermOnExtEdgeSeq* pzTerm0,
                              const st_RefCrvTermOnExtEdgeSeq* pzTerm1, NW_CURVE* const* apzRefCurve, int* pnEdgeMod,
                              AX_ELEMENT*** papzEdgeMod, NW_CURVE** ppzNbcRefStt, NW_CURVE** ppzNbcRefEnd)
{
    // Returns RC_NONE when the pair gives no stretch, which the caller treats as a pair to skip.
    // The outputs are written only after both curves have been made, and the edge array and the
    // curves then belong to the caller.
    return KXU_GUARD_RC("st_ExtractOneEdgeSequence", 99, [&] {
        AX_CHECK(pnEdgeMod && papzEdgeMod && ppzNbcRefStt && ppzNbcRefEnd);
        AX_CHECK(pzTerm0 || pzTerm1);
        if (pzTerm0 == nullptr || pzTerm1 == nullptr)
            return RC_NONE;
        // Terminals this close mark the same place on the chain, and nothing would be left between
        // them. The test comes before the breaks so that no edge is split for nothing.
        if (st_Distance(pzTerm0->adChainPnt, pzTerm1->adChainPnt) < z.dDist)
            return RC_NONE;
        AX_ELEMENT *pzV0 = nullptr, *pzV1 = nullptr;
        bool b0 = false, b1 = false;
        // Both breaks are done before any vertex id is read, because a break can add a vertex and
        // shift the ids behind it. The vertex pointers carry the two places across that change.
        pzSeq->BreakEdgeAtProjectedPoint(pzTerm0->adChainPnt, z.dDist, z.dDist, &pzV0, &b0);
        pzSeq->BreakEdgeAtProjectedPoint(pzTerm1->adChainPnt, z.dDist, z.dDist, &pzV1, &b1);
        int i0 = pzV0 != nullptr ? pzSeq->GetVertexId(pzV0) : -1;
        int i1 = pzV1 != nullptr ? pzSeq->GetVertexId(pzV1) : -1;
        // A place that gave no vertex, or two places that ended at the same vertex, leave no range
        // to trim.
        if (i0 < 0 || i1 < 0 || i0 == i1)
            return RC_NONE;
        if (i0 > i1)
            std::swap(i0, i1);
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        pzSeq->Trim(i0, i1).GetEdges(&nEdge, &apzEdge);
        CurveHolder zStart, zEnd;
        // Makes a new curve whose start is the end lying on the chain: a copy if that is already
        // so, a reversed curve otherwise. The caller's reference curves are not changed.
        auto fnTurn = [&](const st_RefCrvTermOnExtEdgeSeq* pzTerm, CurveHolder* pzOut) {
            NW_CURVE* pzCurve = apzRefCurve[pzTerm->iCurve];
            const int iRc = pzTerm->bCurveStart ? nwCpyNbs(pzCurve, pzOut->Out()) : nwRevNbs(pzCurve, pzOut->Out());
            return iRc == 0 && pzOut->Get() != nullptr;
        };
        if (!fnTurn(pzTerm0, &zStart) || !fnTurn(pzTerm1, &zEnd)) {
            // No holder owns the edge array yet, so it has to be freed by hand before the raise.
            // The two curves are covered by their holders.
            void* pv = apzEdge;
            ax_free(&pv);
            AX_RAISE("nwCpyNbs/nwRevNbs");
        }
        *pnEdgeMod = nEdge;
        *papzEdgeMod = apzEdge;
        *ppzNbcRefStt = zStart.Release();
        *ppzNbcRefEnd = zEnd.Release();
        return 0;
    });
}

// The stretches found so far, freed unless handed over.
struct Stretches {
    // The four vectors run in parallel, entry i of each describing stretch i. Emptying the three
    // pointer vectors is how ownership is given up, because the destructor frees whatever they
    // still list.
    std::vector<int> vnEdge;
    std::vector<AX_ELEMENT**> vapzEdge;
    std::vector<NW_CURVE*> vpzStart, vpzEnd;
    ~Stretches()
    {
        for (AX_ELEMENT**& apz : vapzEdge) {
            void* pv = apz;
            ax_free(&pv);
        }
        for (NW_CURVE*& pz : vpzStart)
            nwFreNbs(&pz);
        for (NW_CURVE*& pz : vpzEnd)
            nwFreNbs(&pz);
    }
};

template <class T>
T* st_NewArray(size_t n)
{
    // Asks for at least one element, so that a count of zero also gives a real array. Failure is
    // raised, not returned.
    void* pv = nullptr;
    if (ax_calloc(std::max<size_t>(n, 1), sizeof(T), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    return static_cast<T*>(pv);
}

} // namespace

// Returns 0 with the stretches, or RC_NONE when the terminals give none; the output arguments are
// written only on 0. Entry i of the four arrays holds stretch i: its edge count, its edges, and
// the curves at its inward and outward terminals. The arrays and curves are then the caller's to
// free.
int sp_TrimEdgeSeqByTermsOfRefCrv(int nEdge, AX_ELEMENT* const* apzEdge, int nRefCurve, NW_CURVE* const* apzRefCurve,
                                  int nTargetFace, AX_ELEMENT* const* apzTargetFace, int* pnEdgeSeqMod,
                                  int** panEdgeMod, AX_ELEMENT**** paapzEdgeMod, NW_CURVE*** papzNbcRefStt,
                                  NW_CURVE*** papzNbcRefEnd)
{
    return KXU_GUARD_RC("sp_TrimEdgeSeqByTermsOfRefCrv", 99, [&] {
        AX_CHECK(pnEdgeSeqMod && panEdgeMod && paapzEdgeMod && papzNbcRefStt && papzNbcRefEnd);
        Tolerances z{{0, 0, 0}, 0, 0};
        if (ax_GetTol(z.adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dAngleDeg = 0;
        if (ax_GetTolByIndex(MODEL_TOL_DISTANCE, &z.dDist) != 0 || ax_GetTolByIndex(MODEL_TOL_ANGLE, &dAngleDeg) != 0)
            AX_RAISE("ax_GetTolByIndex");
        z.dAngle = dAngleDeg * DEGREE_TO_RADIAN;
        std::vector<vuq::KtpDirectedEdge> vDirected;
        std::vector<AX_ELEMENT*> vChainFace;
        bool bOpen = false;
        if (ax_RefineEdgeSequenceToExtend(nEdge, apzEdge, nullptr, &vDirected, &vChainFace, &bOpen) != 0)
            AX_RAISE("ax_RefineEdgeSequenceToExtend");
        vuq::KtpEdgeSequence zSeq(vDirected);
        // The terminals in chain order; a second one at the same place is
        // not used.
        std::vector<st_RefCrvTermOnExtEdgeSeq> vTerm;
        for (int iCurve = 0; iCurve < nRefCurve; ++iCurve) {
            double adEnd[2][3];
            if (gm_GetNbcTerminals(z.adTol, apzRefCurve[iCurve], 0, adEnd[0], adEnd[1], nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            // Either end of a curve can be the one on the chain. For k = 0 the start is tested
            // against the chain and the end becomes the target point; for k = 1 it is the other
            // way round.
            for (int k = 0; k < 2; ++k) {
                st_RefCrvTermOnExtEdgeSeq zTerm;
                double d = 0;
                int iEnd = 0;
                zSeq.CalcNearestPointOnNbf(adEnd[k], 0.0, false, &zTerm.iEdge, &zTerm.dEdgeParam, zTerm.adChainPnt, &d,
                                           &iEnd);
                if (d > z.dDist)
                    continue;
                zTerm.iCurve = iCurve;
                zTerm.bCurveStart = k == 0 ? 1 : 0;
                // On a reversed edge, parameters 0.2 and 0.7 become -0.2 and -0.7, so the terminal
                // at 0.7, which the chain reaches first, also sorts first.
                zTerm.dChainPos = zTerm.dEdgeParam * (zSeq.GetDirectedEdge(zTerm.iEdge).IsReversed() ? -1.0 : 1.0);
                std::copy(adEnd[1 - k], adEnd[1 - k] + 3, zTerm.adTargetPnt);
                if (zTerm.CheckAndSetIfTargetPntIsOnEdgeOfTargetFace(z.adTol, z.dDist, z.dAngle, nTargetFace,
                                                                     apzTargetFace, zSeq) != 0)
                    AX_RAISE("CheckAndSetIfTargetPntIsOnEdgeOfTargetFace");
                if (zTerm.pzBndUvc == nullptr)
                    continue;
                auto fnBefore = [](const st_RefCrvTermOnExtEdgeSeq& a, const st_RefCrvTermOnExtEdgeSeq& b) {
                    return a.iEdge != b.iEdge ? a.iEdge < b.iEdge : a.dChainPos < b.dChainPos;
                };
                // Inserting at the lower bound keeps the vector sorted by edge and then by place
                // on the edge, whatever order the reference curves come in. The pairing below
                // depends on that order.
                const auto it = std::lower_bound(vTerm.begin(), vTerm.end(), zTerm, fnBefore);
                // Only an exactly equal position counts as the same place, and the terminal found
                // first is kept. Nearly equal ones both stay, and a pair of them is refused later
                // by the distance test in the extraction.
                if (it != vTerm.end() && it->iEdge == zTerm.iEdge && it->dChainPos == zTerm.dChainPos)
                    continue;
                vTerm.insert(it, zTerm);
            }
        }
        if (vTerm.empty())
            return RC_NONE;
        Stretches zOut;
        // A pair that yields no stretch is left out without ending the run; a positive code is a
        // real failure and is raised.
        auto fnExtract = [&](const st_RefCrvTermOnExtEdgeSeq* pzStart, const st_RefCrvTermOnExtEdgeSeq* pzEnd) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            NW_CURVE *pzS = nullptr, *pzE = nullptr;
            const int iRc =
                st_ExtractOneEdgeSequence(z, &zSeq, pzStart, pzEnd, apzRefCurve, &n, &apz, &pzS, &pzE);
            if (iRc > 0)
                AX_RAISE("st_ExtractOneEdgeSequence");
            if (iRc != 0)
                return;
            zOut.vnEdge.push_back(n);
            zOut.vapzEdge.push_back(apz);
            zOut.vpzStart.push_back(pzS);
            zOut.vpzEnd.push_back(pzE);
        };
        // The first walk only checks that the set begins heading in and
        // ends heading out; the second extracts.
        for (const bool bExtract : {false, true}) {
            const st_RefCrvTermOnExtEdgeSeq *pzStart = nullptr, *pzEnd = nullptr;
            for (const st_RefCrvTermOnExtEdgeSeq& zTerm : vTerm) {
                // Only terminals with a decided heading are in the vector, so whatever is not
                // outward here is inward.
                if (zTerm.iDir == DIR_OUTWARD) {
                    pzEnd = &zTerm;
                    continue;
                }
                if (pzEnd == nullptr) {
                    if (pzStart == nullptr)
                        pzStart = &zTerm;
                    continue;
                }
                // An end without a start means that the chain's first terminal heads outward, and
                // the whole set is refused.
                if (!bExtract && pzStart == nullptr)
                    return RC_NONE;
                if (bExtract)
                    fnExtract(pzStart, pzEnd);
                pzStart = &zTerm;
                pzEnd = nullptr;
            }
            // The end is missing if the last terminal heads inward, the start if no terminal does.
            if (!bExtract && (pzStart == nullptr || pzEnd == nullptr))
                return RC_NONE;
            // The last pair has no inward terminal after it to close it, so it is extracted after
            // the loop.
            if (bExtract)
                fnExtract(pzStart, pzEnd);
        }
        if (zOut.vnEdge.empty())
            return RC_NONE;
        // Each stretch uses up two terminals, so the number of terminals is always room enough.
        const size_t nRoom = vTerm.size();
        int* anEdge = st_NewArray<int>(nRoom);
        AX_ELEMENT*** aapzEdge = nullptr;
        NW_CURVE **apzStart = nullptr, **apzEnd = nullptr;
        try {
            aapzEdge = st_NewArray<AX_ELEMENT**>(nRoom);
            apzStart = st_NewArray<NW_CURVE*>(nRoom);
            apzEnd = st_NewArray<NW_CURVE*>(nRoom);
        } catch (...) {
            // The last array needs no mention, since nothing after its allocation in this block
            // can throw. The stretches themselves are still owned by zOut, which frees them as the
            // exception passes.
            for (void* pv : {static_cast<void*>(anEdge), static_cast<void*>(aapzEdge), static_cast<void*>(apzStart)})
                ax_free(&pv);
            throw;
        }
        const size_t n = zOut.vnEdge.size();
        std::copy(zOut.vnEdge.begin(), zOut.vnEdge.end(), anEdge);
        std::copy(zOut.vapzEdge.begin(), zOut.vapzEdge.end(), aapzEdge);
        std::copy(zOut.vpzStart.begin(), zOut.vpzStart.end(), apzStart);
        std::copy(zOut.vpzEnd.begin(), zOut.vpzEnd.end(), apzEnd);
        // From here the copied pointers belong to the output arrays. Without the clearing, the
        // destructor of zOut would free what the caller is about to receive; the edge counts are
        // plain numbers and can stay.
        zOut.vapzEdge.clear();
        zOut.vpzStart.clear();
        zOut.vpzEnd.clear();
        *pnEdgeSeqMod = static_cast<int>(n);
        *panEdgeMod = anEdge;
        *paapzEdgeMod = aapzEdge;
        *papzNbcRefStt = apzStart;
        *papzNbcRefEnd = apzEnd;
        return 0;
    });
}
