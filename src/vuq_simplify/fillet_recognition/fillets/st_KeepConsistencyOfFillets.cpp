/*
 * Tests whether a fillet face and a non-target fillet face lie opposite each other across a wall,
 * and if so changes the attributes of one of them. One cross-section plane of the fillet face is
 * chosen near the other face, probe segments are laid in it, and the non-target face is cut with
 * the same plane. The question in space thus becomes one of lines meeting curves in a plane. The
 * first meeting goes to st_ResolveFilletConflict and ends the search. Failing callees raise, and
 * the guard around both entries that return a code turns this into 99.
 */
#include "vuq_simplify/fillet_recognition/fillets/st_KeepConsistencyOfFillets.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_env/environment/ax_ProjectPointOnPlane.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateIntersectionCurveOfFaceAndPlane.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "ts_utility/ts_runtime.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The largest angle taken: the tangent at pi is parallel to the one at the
// start and would meet it nowhere.
const double ST_MAX_PROBE_ANGLE = M_PI * (1.0 - 1.0e-6);

// v turned by a about the unit axis k (Rodrigues).
std::array<double, 3> st_Rotate(const std::array<double, 3>& v, const std::array<double, 3>& k, double a)
{
    // The part of v along k is kept and the rest is turned, which holds only for k of length 1.
    // Example: k = (0,0,1), v = (1,0,0), a = pi/2 gives d = 0 and x = (0,1,0), so r = (0,1,0).
    const double c = std::cos(a), s = std::sin(a);
    const double d = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    const std::array<double, 3> x = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i)
        r[i] = v[i] * c + x[i] * s + k[i] * d * (1.0 - c);
    return r;
}

} // namespace

std::vector<st_ProbeSegment> st_ArcProbeSegments(const std::array<double, 3>& M, const std::array<double, 3>& X,
                                                 const std::array<double, 3>& Y, double R, double dTheta,
                                                 double dLargeArc)
{
    // The angle is clamped before it is compared and halved, so an arc of 2 pi is handled like one
    // just under pi and each half stays below pi/2.
    double dAngle = std::fmin(dTheta, ST_MAX_PROBE_ANGLE);
    const bool bHalved = dAngle > dLargeArc;
    if (bHalved)
        dAngle *= 0.5;
    st_ProbeSegment z1{};
    // Distance from the arc start to the point where the tangents at both ends of the angle meet.
    // Example: R = 2 and an angle of pi/2 give t = 2 * tan(pi/4) = 2. The clamp above keeps the
    // tangent finite.
    const double t = R * std::tan(0.5 * dAngle);
    for (int i = 0; i < 3; ++i) {
        z1.p[i] = M[i] + R * X[i];
        z1.q[i] = z1.p[i] + t * Y[i];
    }
    std::vector<st_ProbeSegment> v = {z1};
    if (bHalved) {
        // X and Y are perpendicular unit vectors, so their cross product already has the unit
        // length st_Rotate relies on.
        const std::array<double, 3> k = {X[1] * Y[2] - X[2] * Y[1], X[2] * Y[0] - X[0] * Y[2],
                                         X[0] * Y[1] - X[1] * Y[0]};
        // The axis passes through M and st_Rotate turns about the origin, so the point is taken
        // relative to M here and M is added back afterwards.
        const std::array<double, 3> d = {z1.q[0] - M[0], z1.q[1] - M[1], z1.q[2] - M[2]};
        const std::array<double, 3> r = st_Rotate(d, k, dAngle);
        st_ProbeSegment z2{z1.p, {M[0] + r[0], M[1] + r[1], M[2] + r[2]}};
        v.push_back(z2);
    }
    return v;
}

double st_WidenMaxRadius(double dMaxRadius, double r)
{
    // Only a negative limit means none. A limit of 0 is an ordinary value: 0 with r = 2 becomes 2,
    // and 5 with r = 2 stays 5.
    return dMaxRadius < 0.0 ? dMaxRadius : std::fmax(dMaxRadius, r);
}

int st_ResolveFilletConflict(int eConsistencyMode, double dAngleTol, AX_ELEMENT* pzNonTargetAttr,
                             AX_ELEMENT* pzFilletFaceAttr)
{
    return KXU_GUARD_RC("st_ResolveFilletConflict", 99, [&] {
        if (eConsistencyMode == 1) {
            // The face has to be read from the attribute before the removal, since afterwards the
            // attribute can no longer be asked for it, and the marking below needs the face.
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr2(pzFilletFaceAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("sp_GetInfoFilletFaceAttr2");
            // The removal takes the address of the handle, so it gets a local copy.
            AX_ELEMENT* pzAttr = pzFilletFaceAttr;
            if (sp_RemoveFilletFaceAttr(dAngleTol, &pzAttr) != 0)
                AX_RAISE("sp_RemoveFilletFaceAttr");
            if (sp_MarkInvalidFilletFace(pzFace) != 0)
                AX_RAISE("sp_MarkInvalidFilletFace");
            return 0;
        }
        // Any mode other than 1 ends here. The attribute is kept and only its type changes, so its
        // face stays the one to be marked below.
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletFaceAttr2(pzNonTargetAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr2");
        if (ax_SetAttrType(pzNonTargetAttr, SP_ATTR_TYPE_FILLET_FACE) != 0)
            AX_RAISE("ax_SetAttrType");
        // A fillet face made by its creator carries this mark; one made by
        // a change of type must carry it too, or the S-brep misses it.
        if (sp_MarkFilletRelatedFaceType(pzFace, 1) != 0)
            AX_RAISE("sp_MarkFilletRelatedFaceType");
        return 0;
    });
}

namespace {

struct st_CurveFree {
    // nwFreNbs wants the address of a pointer, and the by-value parameter supplies one. unique_ptr
    // does not call this for a null curve.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

// The vertices of a face, sorted.
std::vector<AX_ELEMENT*> st_Vertices(AX_ELEMENT* pzFace)
{
    int nEdge = 0, nVertex = 0;
    AX_ELEMENT** apzEdge = nullptr;
    AX_ELEMENT** apzVertex = nullptr;
    // The result is held in a flag instead of raising at once, so that both arrays are freed below
    // on failure too.
    const bool bOk = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge) == 0 &&
                     ax_CollectVerticesFromEdges(nEdge, apzEdge, &nVertex, &apzVertex) == 0;
    std::vector<AX_ELEMENT*> v;
    if (bOk && apzVertex != nullptr)
        v.assign(apzVertex, apzVertex + nVertex);
    void* pv = apzEdge;
    ax_free(&pv);
    pv = apzVertex;
    ax_free(&pv);
    if (!bOk)
        AX_RAISE("ax_CollectVerticesFromEdges");
    // Sorted by handle because the caller runs std::set_intersection on two such lists, which
    // needs both in the same order.
    std::sort(v.begin(), v.end());
    return v;
}

std::array<double, 3> st_Cross(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Norm(const std::array<double, 3>& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

} // namespace

int st_KeepConsistencyOfFillets(double dAngleTol, int eWidthMode, double dWidth, AX_ELEMENT* pzNonTargetFace,
                                AX_ELEMENT* pzFilletFace)
{
    return KXU_GUARD_RC("st_KeepConsistencyOfFillets", 99, [&] {
        AX_ELEMENT* pzFilletAttr = nullptr;
        AX_ELEMENT* pzNonTargetAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFilletFace, &pzFilletAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        if (sp_GetRelatedNonTargetFilletFaceAttr(pzNonTargetFace, &pzNonTargetAttr) != 0)
            AX_RAISE("sp_GetRelatedNonTargetFilletFaceAttr");
        if (pzFilletAttr == nullptr || pzNonTargetAttr == nullptr)
            return 0;
        // Radius of the non-target fillet, used in width mode 1 to sort out section curves that
        // are much larger.
        double rN = 0.0;
        if (sp_GetInfoNonTargetFilletFaceAttr(pzNonTargetAttr, nullptr, nullptr, nullptr, &rN, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoNonTargetFilletFaceAttr");
        const std::vector<AX_ELEMENT*> vA = st_Vertices(pzFilletFace), vB = st_Vertices(pzNonTargetFace);
        // A shared vertex means that the faces touch each other, so they are not two sides of a
        // wall.
        std::vector<AX_ELEMENT*> vCommon;
        std::set_intersection(vA.begin(), vA.end(), vB.begin(), vB.end(), std::back_inserter(vCommon));
        if (!vCommon.empty())
            return 0;

        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // One parameter per direction, taken from the parameter box of the non-target face, gives
        // a representative point of that face. It is projected onto the fillet surface to find the
        // cross-section to probe.
        double adUv[2] = {0, 0};
        for (int d = 0; d < 2; ++d)
            if (sp_GetDivParamFromMinMaxBox(adTol, pzNonTargetFace, d, &adUv[d], nullptr, nullptr) != 0)
                AX_RAISE("sp_GetDivParamFromMinMaxBox");
        NF_SURFACE* pzNonTargetSurface = nullptr;
        NF_SURFACE* pzFilletSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzNonTargetFace, &pzNonTargetSurface) != 0 || pzNonTargetSurface == nullptr ||
            ax_GetFaceSurfGeometryPtr(pzFilletFace, &pzFilletSurface) != 0 || pzFilletSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adPoint[3] = {0, 0, 0};
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzNonTargetSurface, adPoint, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        double adFoot[3] = {0, 0, 0}, adProjected[2] = {0, 0}, dDist = 0.0;
        int iStatus = 0;
        if (nfSfPrp0(pzFilletSurface, adPoint, adFoot, &adProjected[0], &adProjected[1], &dDist, &iStatus) != 0)
            AX_RAISE("nfSfPrp0");
        int iCircular = 0;
        if (sp_GetInfoFilletFaceAttr2(pzFilletAttr, nullptr, &iCircular, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoFilletFaceAttr2");
        // D is the index of the circular direction, 1 for v and 0 for u, and 1 - D is the
        // direction along the fillet. Arrays and calls below are indexed with both, so they must
        // stay complementary.
        const int D = iCircular == 1 ? 1 : 0;
        double dLo = 0.0, dHi = 0.0;
        if (sp_GetDivParamFromMinMaxBox(adTol, pzFilletFace, 1 - D, nullptr, &dLo, &dHi) != 0)
            AX_RAISE("sp_GetDivParamFromMinMaxBox");
        // The projection works on the whole surface and may land beyond the face, so the parameter
        // is clamped to the face's range. Example: a foot at 12.5 with a range of 0 to 10 gives F
        // = 10.
        const double F = std::min(std::max(adProjected[1 - D], dLo), dHi);

        std::vector<st_ProbeSegment> vSegment;
        std::array<double, 3> aPlanePoint{}, aPlaneNormal{};
        if (eWidthMode == 1) {
            // The direction flag of the face's first TFace tells whether the surface normal has to
            // be reversed, which decides where the probes point.
            AX_ELEMENT* pzTFace = nullptr;
            int iUseDir = 0;
            if (ax_GetFaceFirstTFace(pzFilletFace, &pzTFace) != 0 || ax_GetTFaceDirection(pzTFace, &iUseDir) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            double s0 = 0.0, s1 = 0.0;
            if (sp_GetDivParamFromMinMaxBox(adTol, pzFilletFace, D, nullptr, &s0, &s1) != 0)
                AX_RAISE("sp_GetDivParamFromMinMaxBox");
            std::vector<std::array<double, 3>> vS, vN;
            // Five stations across the section: a range of 0 to 2 gives 0, 0.5, 1, 1.5 and 2. The
            // last one takes s1 itself, so rounding cannot push it past the end.
            for (int j = 0; j <= 4; ++j) {
                double adAt[2] = {0, 0};
                adAt[D] = j == 4 ? s1 : s0 + j * (s1 - s0) / 4.0;
                adAt[1 - D] = F;
                std::array<double, 3> S{}, n{};
                double adSu[3], adSv[3];
                if (gm_GetVectorsOnSrf(adTol, pzFilletSurface, adAt, S.data(), adSu, adSv, n.data()) != 0) {
                    // A station without a usable normal is no reason to give up. The error is
                    // cleared and the zero normal makes the segment a point, which the length test
                    // further down skips.
                    ax_ErrorClear("st_KeepConsistencyOfFillets", 0, "gm_GetVectorsOnSrf", __FILE__, __LINE__);
                    n = {0, 0, 0};
                }
                if (iUseDir == 1)
                    n = {-n[0], -n[1], -n[2]};
                vS.push_back(S);
                vN.push_back(n);
                st_ProbeSegment z{};
                for (int k = 0; k < 3; ++k) {
                    z.q[k] = S[k] + dWidth * n[k];
                    // With iUseDir 0 the segment reaches dWidth to both sides of S, otherwise it
                    // starts at S and follows n. With dWidth = 3 the lengths are 6 and 3 for a
                    // unit normal.
                    z.p[k] = iUseDir == 0 ? S[k] - dWidth * n[k] : S[k];
                }
                vSegment.push_back(z);
            }
            // Index of the first nonzero normal. If there is none it stays at the size, the next
            // loop does not run, and the pair is left alone.
            size_t iFirst = vN.size();
            for (size_t j = 0; j < vN.size() && iFirst == vN.size(); ++j)
                if (st_Norm(vN[j]) > 0.0)
                    iFirst = j;
            bool bPlane = false;
            // The normals along a circular section lie in its plane, so two that are not parallel
            // give the plane's normal by their cross product. For unit normals its length is the
            // sine of the angle between them, so the tolerance turns down nearly parallel pairs.
            // Example: (1,0,0) and (0,1,0) give (0,0,1).
            for (size_t j = iFirst + 1; j < vN.size() && !bPlane; ++j) {
                const std::array<double, 3> c = st_Cross(vN[iFirst], vN[j]);
                if (st_Norm(c) > adTol[1]) {
                    const double l = st_Norm(c);
                    aPlaneNormal = {c[0] / l, c[1] / l, c[2] / l};
                    aPlanePoint = vS[iFirst];
                    bPlane = true;
                }
            }
            // Normals that are all parallel or zero define no section plane, so there is nothing
            // to test.
            if (!bPlane)
                return 0;
            // Lines and section curves can only meet reliably if they share a plane, so the
            // segments are pressed into it in place. Segment 0 needs no projection: if its normal
            // is nonzero, the plane was built through its point and contains that normal; if it is
            // zero, the segment has no length and is skipped later.
            for (size_t j = 1; j < vSegment.size(); ++j) {
                double dHeight = 0.0;
                if (ax_ProjectPointOnPlane(vSegment[j].p.data(), aPlanePoint.data(), aPlaneNormal.data(),
                                           vSegment[j].p.data(), &dHeight) != 0 ||
                    ax_ProjectPointOnPlane(vSegment[j].q.data(), aPlanePoint.data(), aPlaneNormal.data(),
                                           vSegment[j].q.data(), &dHeight) != 0)
                    AX_RAISE("ax_ProjectPointOnPlane");
            }
        } else if (eWidthMode == 0) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetFaceFirstLoop(pzFilletFace, &pzLoop) != 0)
                AX_RAISE("ax_GetFaceFirstLoop");
            NW_CURVE* pzIsoRaw = nullptr;
            // The curve of constant parameter F, cut to the area of the face's first loop, is the
            // cross-section arc of the fillet.
            const int iRc = ax_ExtractIsoCrvInLoopArea(pzFilletSurface, 1 - D, F, pzLoop, 0, &pzIsoRaw, nullptr,
                                                       nullptr, nullptr);
            // Ownership is taken before the return code is looked at, so the curve is freed on
            // each of the exits that follow.
            st_Curve pzIso(pzIsoRaw);
            // A negative code leaves the pair alone as a normal outcome, while a positive one or a
            // missing curve is an error.
            if (iRc < 0)
                return 0;
            if (iRc > 0 || pzIso == nullptr)
                AX_RAISE("ax_ExtractIsoCrvInLoopArea");
            const double adPair[2] = {adTol[0], adTol[1]};
            std::array<double, 3> M{}, X{}, Y{};
            double R = 0.0, dTheta = 0.0;
            if (nwClNbCr(adPair, pzIso.get(), M.data(), X.data(), Y.data(), &R, &dTheta) != 0)
                AX_RAISE("nwClNbCr");
            // The arc's circle supplies centre, axes, radius and sweep, and the large-angle
            // setting decides between one probe segment and two.
            vSegment = st_ArcProbeSegments(M, X, Y, R, dTheta, sp_GetFilletLargeAngle());
            const std::array<double, 3> k = st_Cross(X, Y);
            const double l = st_Norm(k);
            // Written as a negated comparison so that a length that is not a number is turned away
            // as well as 0.
            if (!(l > 0.0))
                return 0;
            // The arc and its tangents lie in the plane through the centre M, so these segments
            // need no projection, unlike those of mode 1.
            aPlanePoint = M;
            aPlaneNormal = {k[0] / l, k[1] / l, k[2] / l};
        } else {
            // Other width modes have no probe segments, so no conflict is reported for them.
            return 0;
        }

        int nCurve = 0;
        NW_CURVE** apzCurve = nullptr;
        // Cutting the non-target face with the plane of the segments reduces the test to curves in
        // that one plane.
        if (ax_CreateIntersectionCurveOfFaceAndPlane(adTol, pzNonTargetFace, aPlanePoint.data(), aPlaneNormal.data(),
                                                     &nCurve, &apzCurve) != 0)
            AX_RAISE("ax_CreateIntersectionCurveOfFaceAndPlane");
        std::vector<st_Curve> vCurve;
        // Each curve gets its own owner, while the array that carried them is freed separately
        // below.
        for (int i = 0; apzCurve != nullptr && i < nCurve; ++i)
            vCurve.emplace_back(apzCurve[i]);
        void* pv = apzCurve;
        ax_free(&pv);
        double dModelTol = 0.0;
        ax_GetTolByIndex(0, &dModelTol);
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        for (const st_Curve& pzCurve : vCurve) {
            if (pzCurve == nullptr)
                continue;
            if (eWidthMode == 1) {
                const double adPair[2] = {adTol[0], adTol[1]};
                double adC[3], adU[3], adV[3], r = 0.0;
                // In mode 1 a curve counts only if it is a circle of at most 1.5 times the
                // non-target radius. With rN = 4 a radius of 6 is still taken and 6.5 is not.
                // Failing to find a circle skips the curve instead of raising, and an rN that is
                // not positive skips them all.
                if (nwClNbCr(adPair, pzCurve.get(), adC, adU, adV, &r, nullptr) != 0 || !(rN > 0.0) ||
                    r / rN > 1.5)
                    continue;
            }
            for (const st_ProbeSegment& z : vSegment) {
                // Segments shorter than the tolerance, such as those from a zero normal, give no
                // usable line.
                if (std::hypot(z.q[0] - z.p[0], z.q[1] - z.p[1], z.q[2] - z.p[2]) < adTol[1])
                    continue;
                NW_CURVE* pzLineRaw = nullptr;
                if (nwCvLnNb(&zTol, 0, z.p.data(), z.q.data(), &pzLineRaw) != 0)
                    AX_RAISE("nwCvLnNb");
                st_Curve pzLine(pzLineRaw);
                const ConnectionFlags zFlags = {{0, 0, 0, 0}};
                int32_t nPair = 0;
                double* adPairs = nullptr;
                const int iRc = gm_CheckIntersectionOf2Curves(dModelTol, pzLine.get(), pzCurve.get(), zFlags, &nPair,
                                                              &adPairs);
                // Only the number of meetings matters, so the pairs are freed at once, before the
                // return code can raise.
                void* pvPairs = adPairs;
                ts_free(&pvPairs);
                if (iRc != 0)
                    AX_RAISE("gm_CheckIntersectionOf2Curves");
                // One meeting is enough. Going on after it could resolve the same pair again with
                // attributes that have just been removed or retyped.
                if (nPair > 0) {
                    if (st_ResolveFilletConflict(sp_GetFilletCheckMode(), dAngleTol, pzNonTargetAttr, pzFilletAttr) !=
                        0)
                        AX_RAISE("st_ResolveFilletConflict");
                    return 0;
                }
            }
        }
        return 0;
    });
}
