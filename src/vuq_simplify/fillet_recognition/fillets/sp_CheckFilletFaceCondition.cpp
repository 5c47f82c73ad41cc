/*
 * Decides whether a face is a fillet along one or both parameter directions of its surface, and
 * measures its radii, arc angles, displacement and side edges. For each direction st_OneDirection
 * samples the cross-sections for circularity and then applies a chain of filters; the neighbour
 * check, when wanted, comes after them and sets the status. A filter that rejects returns 0 with
 * the status still 0, so a rejection is not an error. Results gather in an StDirection, which owns
 * the side arrays until st_Give moves them to the caller. The neighbour angle is one file-level
 * value shared by all checks.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceCondition.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CalcBoundaryCurveLengthOfCircularDirection.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Handed to sp_CheckNeighborOfFilletFace as a double. It is -1 until sp_SetFilletNeighborAngle is
// called, and a value once set holds for all later checks until it is set again.
int g_iNeighborAngle = -1;

using V3 = std::array<double, 3>;

V3 Sub(const double* a, const double* b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const V3& a) { return std::sqrt(Dot(a, a)); }
V3 Scale(const V3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
V3 Add(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// nfFreNbf takes the address of a pointer, so it gets that of the deleter's own by-value copy.
struct StSurfaceDeleter {
    void operator()(NF_SURFACE* pz) const { nfFreNbf(&pz); }
};
using StSurface = std::unique_ptr<NF_SURFACE, StSurfaceDeleter>;
struct StCurveDeleter {
    void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
};
using StCurve = std::unique_ptr<NW_CURVE, StCurveDeleter>;

// ax_free wants the address of a void pointer, so the typed pointer goes through a local one. The
// caller's pointer is nulled afterwards, so a later Clear or destructor does not see the freed
// block again.
template <class T>
void st_Free(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

// The per-sample arrays of the circular-iso check.
struct StSamples {
    int n = 0;
    // Three doubles per sample: the centre of sample i starts at pdCentres + 3 * i.
    double* pdCentres = nullptr;
    // The sample's coordinate in the direction across the arcs, that is, which cross-section it
    // is, not a position along the arc.
    double* pdParams = nullptr;
    double* pdRadii = nullptr;
    // Radians swept by the whole cross-section of the checked surface. The part that lies inside
    // the face is worked out later, in st_CheckDisplacementFromOriginalFace.
    double* pdAngles = nullptr;
    StSamples() = default;
    // The destructor frees the four arrays, so a copied object would free them a second time.
    StSamples(const StSamples&) = delete;
    StSamples& operator=(const StSamples&) = delete;
    ~StSamples() { Clear(); }
    void Clear()
    {
        st_Free(&pdCentres);
        st_Free(&pdParams);
        st_Free(&pdRadii);
        st_Free(&pdAngles);
        n = 0;
    }
    // The arrays are read side by side with one index, so a single missing array counts as no
    // samples at all. st_OneDirection then skips the convexity and displacement tests instead of
    // rejecting the face.
    bool Present() const
    {
        return n > 0 && pdCentres != nullptr && pdParams != nullptr && pdRadii != nullptr && pdAngles != nullptr;
    }
};

// What the circular-iso check says of one surface in one direction.
struct StCircular {
    int bCircular = 0;
    // Together with bCircular 0 this tells that the cross-sections were taken for points, which
    // makes st_CircularIsoDownToOwnScale try again at a finer scale.
    int bDegenerate = 0;
    double dMinRadius = 0, dMaxRadius = 0;
    double adMinPoint[3] = {0, 0, 0}, adMaxPoint[3] = {0, 0, 0};
    double dMinAngle = 0, dMaxAngle = 0;
    int iNormalSide = 0;
    StSamples zSamples;
};

int st_CircularIso(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, int nDensity, StCircular* pz)
{
    // The check writes new array pointers into the samples, so those of an earlier try on the same
    // object must be freed first or they would leak.
    pz->zSamples.Clear();
    return gm_CheckNbfCircularIsoWithDirCheck(adTol, pzSurface, iDirection, nDensity, nullptr, &pz->bCircular,
                                              &pz->bDegenerate, &pz->dMinRadius, &pz->dMaxRadius, pz->adMinPoint,
                                              pz->adMaxPoint, &pz->dMinAngle, &pz->dMaxAngle, &pz->iNormalSide,
                                              &pz->zSamples.n, &pz->zSamples.pdCentres, &pz->zSamples.pdParams,
                                              &pz->zSamples.pdRadii, &pz->zSamples.pdAngles);
}

// The circularity of a face narrower across its arcs than the fitting
// tolerance, as a fraction of its arcs' length: every cross-section is
// shorter than fitting, so the check at the model's scale takes each for a
// point and none for a circle. At the face's own scale a true arc still
// passes to rounding, and a curve that is no arc does not.
const double kOwnScaleCircularity = 1e-4;

// The smallest point tolerance the NURBS library takes with the record's
// zero threshold (it wants the threshold below its square).
double st_SmallestPointTolerance(const double adTol[3])
{
    // With a zero threshold of 1e-12 the root is 1e-6 and wins; with 1e-16 the root is 1e-8 and
    // the floor of 1e-7 holds.
    return std::max(1e-7, std::sqrt(adTol[1]));
}

// The longest cross-section of the surface along iDirection, of those at
// the start, middle and end of the other coordinate; 0 when none can be
// measured.
double st_LongestCrossSection(const double adTol[3], NF_SURFACE* pzSurface, int iDirection)
{
    double adRange[4];
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return 0.0;
    // The range is laid out as u start, u end, v start, v end. For arcs along u (iDirection 0) the
    // other coordinate is v, at indices 2 and 3; for arcs along v it is u, at 0 and 1.
    const double s0 = adRange[2 * (1 - iDirection)], s1 = adRange[2 * (1 - iDirection) + 1];
    double dLongest = 0.0;
    for (double s : {s0, 0.5 * (s0 + s1), s1}) {
        NW_CURVE* pzIso = nullptr;
        // Arcs along u lie on curves of constant v, which is selector 2; arcs along v lie on
        // curves of constant u, selector 1. One curve that cannot be made or measured gives up the
        // whole answer, so that no scale is derived from a partial maximum.
        if (ax_nbsuvv(adTol, iDirection == 0 ? 2 : 1, s, pzSurface, &pzIso) != 0 || pzIso == nullptr)
            return 0.0;
        const StCurve zIso(pzIso);
        double dLength = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, zIso.get(), &dLength) != 0)
            return 0.0;
        dLongest = std::max(dLongest, dLength);
    }
    return dLongest;
}

// The circular-iso check with the copied record; when every cross-section
// was too short for it, again with the caller's record, and when they are
// still too short, at the face's own scale: the record's distances shrunk
// so that fitting is kOwnScaleCircularity of the longest cross-section.
// adFace: the record the face's further tests measure with, the caller's
// or, for circles found at the face's own scale, the shrunk one held at
// the smallest distances the NURBS library works with. A face that those
// cannot resolve to a tenth of its arcs is not taken down to its scale.
int st_CircularIsoDownToOwnScale(const double adTol[3], const double adEff[3], NF_SURFACE* pzSurface,
                                 int iDirection, int nDensity, StCircular* pz, double adFace[3],
                                 const char** pacFailed)
{
    // Set before the first check, so that every early return leaves the caller's record for the
    // later tests.
    std::copy(adTol, adTol + 3, adFace);
    *pacFailed = "gm_CheckNbfCircularIsoWithDirCheck";
    if (st_CircularIso(adEff, pzSurface, iDirection, nDensity, pz) != 0)
        return 21;
    // A circle found and a firm no are both final. Only no circle together with degenerate
    // sections means that the scale may have been too coarse.
    if (pz->bCircular || !pz->bDegenerate)
        return 0;
    *pacFailed = "gm_CheckNbfCircularIso";
    if (st_CircularIso(adTol, pzSurface, iDirection, nDensity, pz) != 0)
        return 23;
    if (pz->bCircular || !pz->bDegenerate)
        return 0;
    const double dLongest = st_LongestCrossSection(adTol, pzSurface, iDirection);
    const double dSmallest = st_SmallestPointTolerance(adTol);
    // The negated comparison also sends a length that is not a number out here. With fitting 0.01
    // and a smallest distance of 1e-6, lengths from 1e-5 up to just below 0.01 are taken down to
    // their own scale; for others the degenerate answer stands.
    if (!(dLongest >= 10.0 * dSmallest) || dLongest >= adTol[2])
        return 0;
    // With fitting 0.01 and a longest section of 0.002 the scale is 1e-4 * 0.002 / 0.01 = 2e-5, so
    // the shrunk fitting is 2e-7, which is 1e-4 of the section. The zero threshold is not scaled.
    const double dScale = kOwnScaleCircularity * dLongest / adTol[2];
    const double adOwn[3] = {adTol[0] * dScale, adTol[1], adTol[2] * dScale};
    StCircular zOwn;
    {
        // Parts of the check measure with the thread's tolerances: at the
        // model's the whole face is one point.
        const double adThread[3] = {std::max(adOwn[0], dSmallest), adTol[1], std::max(adOwn[2], dSmallest)};
        // The thread's record is held at the smallest distance, while the check itself is handed
        // the unclamped adOwn. The braces end the object's life right after this one check, before
        // the answer is handed on.
        gmThreadTolerances zThread;
        if (!zThread.Set(adThread))
            return 23;
        if (st_CircularIso(adOwn, pzSurface, iDirection, nDensity, &zOwn) != 0)
            return 23;
    }
    // No circle at the face's own scale either: pz keeps the answer of the check with the caller's
    // record, and adFace stays the caller's.
    if (!zOwn.bCircular)
        return 0;
    // Handed on as the check's answer (the arrays move with it).
    pz->zSamples.Clear();
    pz->bCircular = zOwn.bCircular;
    pz->bDegenerate = zOwn.bDegenerate;
    pz->dMinRadius = zOwn.dMinRadius;
    pz->dMaxRadius = zOwn.dMaxRadius;
    std::copy(zOwn.adMinPoint, zOwn.adMinPoint + 3, pz->adMinPoint);
    std::copy(zOwn.adMaxPoint, zOwn.adMaxPoint + 3, pz->adMaxPoint);
    pz->dMinAngle = zOwn.dMinAngle;
    pz->dMaxAngle = zOwn.dMaxAngle;
    pz->iNormalSide = zOwn.iNormalSide;
    // After the Clear above, the swap leaves the arrays with pz and nulls with zOwn, whose
    // destructor therefore frees nothing that pz now holds.
    std::swap(pz->zSamples.n, zOwn.zSamples.n);
    std::swap(pz->zSamples.pdCentres, zOwn.zSamples.pdCentres);
    std::swap(pz->zSamples.pdParams, zOwn.zSamples.pdParams);
    std::swap(pz->zSamples.pdRadii, zOwn.zSamples.pdRadii);
    std::swap(pz->zSamples.pdAngles, zOwn.zSamples.pdAngles);
    // The zero threshold stays the caller's. Fitting is kept no smaller than the point tolerance:
    // with a smallest distance of 1e-6, a shrunk fitting of 2e-7 is raised to at least 1e-6.
    adFace[0] = std::max(adOwn[0], dSmallest);
    adFace[2] = std::max(adOwn[2], adFace[0]);
    return 0;
}

// The surface parameter (u, v) of a point whose coordinate along the arcs
// is t and whose other coordinate is s.
void st_Uv(int iDirection, double t, double s, double adUv[2])
{
    // Direction 0 means that the arcs run along u: t = 2 and s = 5 give (2, 5) there, and (5, 2)
    // for direction 1.
    adUv[0] = iDirection == 0 ? t : s;
    adUv[1] = iDirection == 0 ? s : t;
}

// One direction's results, owning its side arrays until they are handed on.
struct StDirection {
    // Set once the circularity, trimming and plane tests have passed. The radii and angles below
    // are filled before that, so they can hold values while this is 0.
    int bCircular = 0;
    double dMinRadius = 0, dMaxRadius = 0;
    double adMinPoint[3] = {0, 0, 0}, adMaxPoint[3] = {0, 0, 0};
    double dMinAngle = 0, dMaxAngle = 0;
    // Stay 0 when nothing was measured. The two can differ only when some arc exceeds the
    // large-arc angle.
    double dDisplacement1 = 0, dDisplacement2 = 0;
    int nSide1 = 0, nSide2 = 0;
    AX_ELEMENT** apzSide1 = nullptr;
    AX_ELEMENT** apzSide2 = nullptr;
    int bSide1AllG1 = 0, bSide2AllG1 = 0;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    // 0 is no fillet, 1 and 3 count as a fillet, and 4 marks a face whose convexity is not the
    // wanted kind. Without the neighbour check a face that passes gets 1.
    int iStatus = 0;
    // 1 convex, -1 concave, 0 not determined.
    int iConvexity = 0;
    StDirection() = default;
    StDirection(const StDirection&) = delete;
    StDirection& operator=(const StDirection&) = delete;
    // Frees what st_Give did not move out, such as the arrays of the direction that was not
    // chosen.
    ~StDirection()
    {
        st_Free(&apzSide1);
        st_Free(&apzSide2);
    }
    bool IsFillet() const { return iStatus == 1 || iStatus == 3; }
};

// The common direction value of the face's face uses, 0 when they differ.
int st_GetFaceTFaceDirection(AX_ELEMENT* pzFace, int* piDirection)
{
    static const char* const acName = "st_GetFaceTFaceDirection";
    *piDirection = 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstTFace");
    if (pzTFace == nullptr)
        return ax_Fail(acName, 12, "no tface");
    int iFirst = 0;
    if (ax_GetTFaceDirection(pzTFace, &iFirst) != 0)
        return ax_Fail(acName, 13, "ax_GetTFaceDirection");
    // A face has at most two uses in a manifold body; the bound keeps a
    // broken ring from looping.
    for (int k = 0; k < 1024; ++k) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetTFaceNextInFace(pzTFace, &pzNext) != 0)
            return ax_Fail(acName, 14, "ax_GetTFaceNextInFace");
        if (pzNext == nullptr)
            break;
        int i = 0;
        if (ax_GetTFaceDirection(pzNext, &i) != 0)
            return ax_Fail(acName, 13, "ax_GetTFaceDirection");
        // *piDirection is still 0 here, which tells the caller that the uses disagree; the return
        // value stays 0 because this is an answer and not a failure.
        if (i != iFirst)
            return 0;
        pzTFace = pzNext;
    }
    *piDirection = iFirst;
    return 0;
}

// Whether the surface normal points away from the sample's centre, taken
// at the middle of the surface's range along the arcs.
bool st_IsOutgoingNormalVectorOfFilletSurface(const double adTol[3], NF_SURFACE* pzSurface, int iDirection,
                                              double dIso, const double* adCentre)
{
    double t0 = 0, t1 = 0;
    // A raise leaves the function at once. It surfaces in the guards around the convexity test in
    // st_OneDirection, which turn it into a warning and let the face pass that test.
    if (ac_GetNbfStartParam(pzSurface, iDirection, &t0) != 0 || ac_GetNbfEndParam(pzSurface, iDirection, &t1) != 0)
        AX_RAISE("ac_GetNbfStartParam");
    double adUv[2];
    st_Uv(iDirection, 0.5 * (t0 + t1), dIso, adUv);
    double adP[3], adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adP, nullptr, nullptr, adN) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    const V3 n = {adN[0], adN[1], adN[2]};
    // Only the sign is used, so neither vector has to be of unit length.
    return Dot(Sub(adP, adCentre), n) > 0.0;
}

// Convexity of the fillet against the wanted kind (0 any, 1 convex, 2
// concave). 0; 1 "NULL pointer"; 11 the face-use direction.
int st_IsFilletOfDesirableConvexity(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int iDirection,
                                    const StSamples& zSamples, int iWanted, int* pbOk, int* piSign)
{
    static const char* const acName = "st_IsFilletOfDesirableConvexity";
    if (pbOk == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbOk = 0;
    int iTFaceDirection = 0;
    if (st_GetFaceTFaceDirection(pzFace, &iTFaceDirection) != 0)
        return ax_Fail(acName, 11, "st_GetFaceTFaceDirection");
    // Without a common direction or without samples the kind cannot be told: *pbOk stays 0,
    // *piSign is not written, and the return value is still 0.
    if (iTFaceDirection == 0 || !zSamples.Present())
        return 0;
    // Judges by the sample with the longest arc, radius times angle: radius 2 sweeping 1.5 (length
    // 3.0) beats radius 5 sweeping 0.5 (length 2.5). Of equal lengths the first one stays.
    int iBest = 0;
    for (int i = 1; i < zSamples.n; ++i)
        if (zSamples.pdRadii[i] * zSamples.pdAngles[i] > zSamples.pdRadii[iBest] * zSamples.pdAngles[iBest])
            iBest = i;
    const bool bOutgoing = st_IsOutgoingNormalVectorOfFilletSurface(adTol, pzSurface, iDirection,
                                                                    zSamples.pdParams[iBest],
                                                                    zSamples.pdCentres + 3 * iBest);
    // Direction 1 takes the surface normal as it is, the other value reverses it. The face is
    // convex when the normal so oriented points away from the arc's centre. *pbOk is refused only
    // when one kind is wanted and the other is found.
    const bool bConvex = (bOutgoing && iTFaceDirection == 1) || (!bOutgoing && iTFaceDirection != 1);
    *pbOk = !(bConvex && iWanted == 2) && !(!bConvex && iWanted == 1) ? 1 : 0;
    if (piSign != nullptr)
        *piSign = bConvex ? 1 : -1;
    return 0;
}

// Whether the surface, trimmed to the face's own range along the arcs, is
// still circular; its arc angles replace those of the whole surface.
void st_IsCircularSurfaceWithinTrimmedRegion(const double adTol[3], const double adEff[3], AX_ELEMENT* pzFace,
                                             NF_SURFACE* pzSurface, int iDirection, int nDensity, double t0,
                                             double t1, double* pdMinAngle, double* pdMaxAngle, int* pbIsCirc,
                                             double* pdParamMinFace, double* pdParamMaxFace)
{
    if (pdParamMinFace == nullptr || pdParamMaxFace == nullptr)
        AX_RAISE("pdParamMinFace && pdParamMaxFace");
    if (pbIsCirc == nullptr)
        AX_RAISE("pbIsCirc");
    *pbIsCirc = 1;
    // Writes the face's own range along the arcs into the caller's variables, which
    // st_OneDirection then passes to the plane test.
    if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, iDirection, nullptr, pdParamMinFace, pdParamMaxFace) != 0)
        AX_RAISE("sp_GetDivParamFromMinMaxBox");
    if (t1 - t0 < adTol[1])
        AX_RAISE("Zero parameter range of surface");
    double adRange[4];
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        AX_RAISE("gm_GetSurfParamRange");
    // Only the pair of the arc direction is narrowed; the other coordinate keeps the surface's
    // full range.
    adRange[2 * iDirection] = *pdParamMinFace;
    adRange[2 * iDirection + 1] = *pdParamMaxFace;
    NF_SURFACE* pzTrimmed = nullptr;
    const int iTrim = gm_TrimSurface(adTol, pzSurface, adRange[0], adRange[1], adRange[2], adRange[3], &pzTrimmed);
    // A negative code is not taken as a failure: the whole surface is copied instead. Either way
    // zTrimmed owns an object of its own, and the face's surface is not freed with it.
    if (iTrim < 0) {
        if (nfCpyNbf(pzSurface, &pzTrimmed) != 0)
            AX_RAISE("nfCpyNbf");
    } else if (iTrim != 0) {
        AX_RAISE("nfTrmNbf");
    }
    const StSurface zTrimmed(pzTrimmed);
    StCircular z;
    const char* acFailed = nullptr;
    double adFace[3];
    // The record returned in adFace is dropped here. The later tests go on with the one found for
    // the whole surface.
    if (st_CircularIsoDownToOwnScale(adTol, adEff, zTrimmed.get(), iDirection, nDensity, &z, adFace, &acFailed) != 0)
        AX_RAISE(acFailed);
    // The angles are written only after this point, so a negative answer leaves those of the whole
    // surface in place.
    if (!z.bCircular) {
        *pbIsCirc = 0;
        return;
    }
    if (pdMinAngle != nullptr)
        *pdMinAngle = z.dMinAngle;
    if (pdMaxAngle != nullptr)
        *pdMaxAngle = z.dMaxAngle;
}

// Whether the circles lie in planes across the face: at some sample, the
// radius vector is along the normal and its cross product with the arc
// tangent is along the other derivative.
void st_IsCircleSweptWithinPlane(const double adTol[3], double x, NF_SURFACE* pzSurface, int iDirection,
                                 const StSamples& zSamples, double p0, double p1, int* pbIsInvalid4Fillet)
{
    if (pbIsInvalid4Fillet == nullptr)
        AX_RAISE("pbIsInvalid4Fillet");
    *pbIsInvalid4Fillet = 1;
    // Parallel or opposite within x radians: with x = pi/3, angles below 60 or above 120 degrees
    // pass. A pair whose angle cannot be computed counts as not aligned.
    const auto Aligned = [&](const V3& a, const V3& b) {
        double dAngle = 0;
        if (hxVecRad(adTol[1], a.data(), b.data(), &dAngle) != 0)
            return false;
        return dAngle < x || dAngle > M_PI - x;
    };
    // The answer starts as invalid, and a single point that passes both alignments clears it. Each
    // cross-section is tried at the two ends and the middle of the face's range.
    for (int i = 0; i < zSamples.n; ++i) {
        for (double t : {p0, 0.5 * (p0 + p1), p1}) {
            double adUv[2];
            st_Uv(iDirection, t, zSamples.pdParams[i], adUv);
            double adS[3], adSu[3], adSv[3], adN[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adS, adSu, adSv, adN) != 0)
                continue;
            const V3 r = Sub(adS, zSamples.pdCentres + 3 * i);
            // A surface point on the centre itself gives no radius direction to compare.
            if (Norm(r) < adTol[1])
                continue;
            const V3 n = {adN[0], adN[1], adN[2]};
            const V3 su = {adSu[0], adSu[1], adSu[2]}, sv = {adSv[0], adSv[1], adSv[2]};
            if (!Aligned(n, r))
                continue;
            // The radius vector crossed with the arc tangent is the axis of the circle's plane. On
            // a cylinder about z, a radius along x and a tangent along y give k along z, which is
            // the direction of the other derivative.
            const V3 k = Cross(r, iDirection == 0 ? su : sv);
            if (Aligned(k, iDirection == 0 ? sv : su)) {
                *pbIsInvalid4Fillet = 0;
                return;
            }
        }
    }
}

// The sweep and radius of an arc measured from its end tangents (for arcs
// that the sampling may misjudge). 0 also for a rejection (valid 0).
int st_CheckIsoparaCrvByTangentVector(const double adTol[3], double dTolerance, NF_SURFACE* pzSurface, int iFixed,
                                      double dIso, double dRecordedAngle, int* pbValid, double* pdAngle,
                                      double* pdRadius)
{
    static const char* const acName = "st_CheckIsoparaCrvByTangentVector";
    *pbValid = 0;
    // iFixed names the coordinate held at dIso; the arc runs along the other one.
    const int iArc = 1 - iFixed;
    double adRange[4];
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(acName, iFixed == 0 ? 11 : 12, "gm_GetSurfParamRange");
    const double e0 = adRange[2 * iArc], e1 = adRange[2 * iArc + 1];
    const auto Eval = [&](double t, V3* pP, V3* pT) {
        double adUv[2];
        st_Uv(iArc, t, dIso, adUv);
        double adP[3], adSu[3], adSv[3];
        if (ax_sfvect(adTol, 1, adUv[0], adUv[1], pzSurface, adP, adSu, adSv) != 0)
            return false;
        *pP = {adP[0], adP[1], adP[2]};
        const double* adT = iArc == 0 ? adSu : adSv;
        if (pT != nullptr)
            *pT = {adT[0], adT[1], adT[2]};
        return true;
    };
    V3 P0, T0, P1, T1;
    if (!Eval(e0, &P0, &T0) || !Eval(e1, &P1, &T1))
        return ax_Fail(acName, 13, "ax_sfvect");
    const double dAlpha = hxVecAng(adTol[1], T0.data(), T1.data());
    const V3 c = Sub(P1.data(), P0.data());
    // The angle between the end tangents is the sweep up to a half turn;
    // beyond it the chord turns against the start tangent.
    const double h = Dot(c, T0) < 0.0 ? 2.0 * M_PI - dAlpha : dAlpha;
    // An accepted sweep never exceeds the one recorded by the sampling. End tangents less than
    // about one degree apart are too close to parallel to fix a centre.
    if (h > dRecordedAngle || dAlpha < 0.017453292519943295)
        return 0;
    if (Norm(c) > adTol[0] && Dot(Cross(c, T0), Cross(T1, T0)) < 0.0)
        return 0;
    // This sine is the divisor of the radius below; it vanishes when the sweep nears a full turn.
    if (std::sin(0.5 * h) < adTol[1])
        return 0;
    // Half the chord over the sine of half the sweep: a quarter turn of radius 2 has a chord of
    // 2.828, and 1.414 / 0.7071 gives back 2.
    const double L = 0.5 * Norm(c) / std::sin(0.5 * h);
    const V3 U0 = T0, U1 = Scale(T1, -1.0);
    // k is normal to the arc's plane, so D0 and D1 lie in that plane, square to the end tangents,
    // and point along the line to the centre.
    const V3 k = Cross(U0, U1);
    V3 D0 = Cross(k, U0), D1 = Cross(k, U1);
    // Parallel or opposite end tangents span no plane. Both directions are then zero, and the arc
    // is left unmeasured.
    if (Norm(D0) < adTol[1] || Norm(D1) < adTol[1])
        return 0;
    D0 = Scale(D0, 1.0 / Norm(D0));
    D1 = Scale(D1, 1.0 / Norm(D1));
    // Each end gives its own centre, one radius away on the side where the chord lies. The chord
    // runs from P0 to P1, which is why the sign test is reversed at the far end. M is the mean of
    // the two.
    const V3 C0 = Dot(c, D0) > 0.0 ? Add(P0, Scale(D0, L)) : Add(P0, Scale(D0, -L));
    const V3 C1 = Dot(c, D1) < 0.0 ? Add(P1, Scale(D1, L)) : Add(P1, Scale(D1, -L));
    const V3 M = Scale(Add(C0, C1), 0.5);

    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzIso = nullptr;
    const double u = iFixed == 0 ? dIso : 0.0, v = iFixed == 0 ? 0.0 : dIso;
    if (nfNbsUvv(&zTol, iFixed == 0 ? 1 : 2, u, v, pzSurface, &pzIso) != 0 || pzIso == nullptr)
        return ax_Fail(acName, 22, "nfNbsUvv");
    const StCurve zIso(pzIso);
    int bShort = 0;
    if (gm_IsShortCurve(adTol, dTolerance, zIso.get(), 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "gm_IsShortCurve");
    // A curve that counts as short within dTolerance is accepted without the circle test.
    bool bOnArc = bShort != 0;
    if (!bOnArc) {
        // The iso curve lies on the circle of centre M and radius L.
        bOnArc = true;
        const int nStep = 16;
        // Tests 17 points including both ends, and stops at the first one off the circle.
        for (int i = 0; i <= nStep && bOnArc; ++i) {
            V3 P;
            if (!Eval(e0 + (e1 - e0) * i / nStep, &P, nullptr))
                return ax_Fail(acName, 23, "ax_sfvect");
            bOnArc = std::fabs(Norm(Sub(P.data(), M.data())) - L) <= dTolerance;
        }
    }
    // The outputs are written for an accepted arc alone, so the caller must look at *pbValid
    // before it uses them.
    if (bOnArc) {
        *pbValid = 1;
        *pdAngle = h;
        *pdRadius = L;
    }
    return 0;
}

// The angle at the centre swept by the surface's iso line between t0 and
// t1 of the arc coordinate, in six steps.
int st_CalculateAngleFromCenterAndPointsOnNbf(const double adTol[3], NF_SURFACE* pzSurface, int iDirection,
                                              double dIso, const double* adCentre, double t0, double t1,
                                              double* pdAngle)
{
    *pdAngle = 0.0;
    V3 rPrev{};
    // The angle between two vectors never exceeds a half turn, so the sweep is summed from six
    // parts: an arc of 270 degrees gives six times 45, where its two ends alone would give 90.
    for (int i = 0; i <= 6; ++i) {
        double adUv[2], adP[3];
        st_Uv(iDirection, t0 + (t1 - t0) * i / 6.0, dIso, adUv);
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0)
            return 11;
        const V3 r = Sub(adP, adCentre);
        if (i > 0) {
            double d = 0;
            if (hxVecRad(adTol[1], rPrev.data(), r.data(), &d) != 0)
                return 12;
            *pdAngle += d;
        }
        rPrev = r;
    }
    return 0;
}

// How far the face lies from the sharp edge it rounds off, per sample,
// with the arc angles of the part of each cross-section inside the face.
int st_CheckDisplacementFromOriginalFace(const double adTol[3], double a, double dLimit, double dFactor,
                                         AX_ELEMENT* pzFace, int iDirection, double t0, double t1,
                                         const StSamples& zSamples, int* pbDisplaced, double* pdMinAngle,
                                         double* pdMaxAngle, double* pdDisplacement1, double* pdDisplacement2)
{
    static const char* const acName = "st_CheckDisplacementFromOriginalFace";
    *pbDisplaced = 0;
    *pdMinAngle = *pdMaxAngle = *pdDisplacement1 = *pdDisplacement2 = -1.0;
    if (t1 - t0 < adTol[1])
        return ax_Fail(acName, 1, "Parameter range is zero");
    if (ax_stfcpu(pzFace) != 0)
        ax_Warn(acName, 2, "ax_stfcpu");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceFirstLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 13, "no outer loop");
    const double dLarge = sp_GetFilletLargeArcAngle();
    // Arcs along u are cut out at constant v, arcs along v at constant u.
    const int iIsoDirection = iDirection == 0 ? AX_ISO_AT_V : AX_ISO_AT_U;
    for (int i = 0; i < zSamples.n; ++i) {
        const double s = zSamples.pdParams[i];
        const double* adCentre = zSamples.pdCentres + 3 * i;
        double r = zSamples.pdRadii[i], dTheta = zSamples.pdAngles[i];
        double u0 = 0, u1 = 0;
        // u0 and u1 bound, in the arc coordinate, the piece of this cross-section that lies inside
        // the face's loop.
        const int iIso = ax_ExtractIsoCrvInLoopArea(pzSurface, iIsoDirection, s, pzLoop, 0, nullptr, &u0, &u1, nullptr);
        // A negative code skips this sample and goes on with the next; a positive one ends the
        // whole measurement with an error.
        if (iIso < 0)
            continue;
        if (iIso > 0)
            return ax_Fail(acName, 21, "ax_ExtractIsoCrvInLoopArea");
        // An arc recorded as large is measured once more from its end tangents. Angle and radius
        // are replaced together, and only by a valid result; a failure is logged and keeps the
        // sampled values.
        if (dTheta > dLarge) {
            int bValid = 0;
            double dAngle = 0, dRadius = 0;
            if (st_CheckIsoparaCrvByTangentVector(adTol, a, pzSurface, 1 - iDirection, s, dTheta, &bValid, &dAngle,
                                                  &dRadius) != 0)
                ax_Warn(acName, 3, "st_CheckIsoparaCrvByTangentVector");
            else if (bValid) {
                dTheta = dAngle;
                r = dRadius;
            }
        }
        double h = 0;
        if (const int iRc =
                st_CalculateAngleFromCenterAndPointsOnNbf(adTol, pzSurface, iDirection, s, adCentre, u0, u1, &h)) {
            ax_Warn(acName, iRc, "st_CalculateAngleFromCenterAndPointsOnNbf");
            // Falls back on the share of the parameter range: a piece of 0.5 out of a range of 1
            // and a sweep of 1.6 give 0.8.
            h = (u1 - u0) * dTheta / (t1 - t0);
        }
        // With a positive factor, small radii are left out of the angles: a tolerance of 0.01 and
        // a factor of 5 skip radii up to 0.05. Such samples still count for the displacement
        // below.
        if (dFactor <= 0.0 || r > a * dFactor) {
            *pdMaxAngle = std::max(*pdMaxAngle, h);
            *pdMinAngle = *pdMinAngle < 0.0 ? h : std::min(*pdMinAngle, h);
        }
        bool bDisplaced = false;
        double f = 0, g = 0;
        if (h > dLarge) {
            // A large arc is treated as two halves, hence the quarter angle for g, while f still
            // uses one edge for the whole arc. At 120 degrees, if that is above the large-arc
            // angle, g is 0.155 of the radius and f is the full radius. From a half turn on, f has
            // no finite value and is set to -1.
            const double q = std::cos(0.25 * h);
            if (q < adTol[1]) {
                bDisplaced = true;
            } else {
                g = (1.0 / q - 1.0) * r;
                const double q2 = std::cos(0.5 * h);
                f = q2 > adTol[1] ? (1.0 / q2 - 1.0) * r : -1.0;
            }
        } else {
            // The planes tangent at the arc's ends meet at r / cos(h / 2) from the centre, so the
            // sharp edge lies that much less r away from the arc. Radius 1 and a quarter turn give
            // 1 / 0.7071 - 1 = 0.414.
            const double q = std::cos(0.5 * h);
            if (q < adTol[1])
                bDisplaced = true;
            else
                f = g = (1.0 / q - 1.0) * r;
        }
        // A limit of zero or below switches the rejection off. The first sample beyond the limit
        // ends the loop, so the maxima then cover just the samples seen so far.
        if (dLimit > 0.0 && (bDisplaced || g > dLimit)) {
            *pbDisplaced = 1;
            return 0;
        }
        // Without a limit, a sample with no finite distance is left out of the displacement
        // maxima; its arc angle has already been counted.
        if (bDisplaced)
            continue;
        *pdDisplacement1 = std::max(*pdDisplacement1, g);
        *pdDisplacement2 = std::max(*pdDisplacement2, f);
    }
    return 0;
}

// -1 without a limit; 1 when the angle exceeds the maximum fillet angle
// by more than the model's tolerances allow.
int st_IsTooLargeAngle(double dAngle, double dRadius)
{
    const double dMax = sp_GetFilletMaxAngle();
    if (dMax < 0.0)
        return -1;
    double d0 = 0, dAngleTol = 0;
    if (ax_GetTolByIndex(0, &d0) != 0 || ax_GetTolByIndex(3, &dAngleTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    // The slack is the smaller of the angle that the tolerance subtends at this radius and the
    // model's angle tolerance: 0.01 at radius 0.5 is 0.02 radians, well below 20 degrees (0.349).
    // dRadius must not be zero; the caller tests that first.
    return dAngle > dMax + std::min(d0 / dRadius, dAngleTol * M_PI / 180.0) ? 1 : 0;
}

struct StOptions {
    double dSideFactor;
    // Radians; zero or a negative value selects the default of pi/3.
    double dSweepTol;
    int bG2, bFreeEdges, bNoG1Test, bPartialSides, bCheckNeighbors;
    // Has the convexity worked out for the caller even when no particular kind is required.
    bool bWantConvexity;
};

// Values already written to pzOut stay there on a rejection, so a caller can still read the radii
// of a face that is no fillet.
int st_OneDirection(const double adTol[3], double dTol, double dMaxRadius, double dAngleTol, AX_ELEMENT* pzFace,
                    int iDirection, const StOptions& zOpt, StDirection* pzOut)
{
    static const char* const acName = "st_CheckFilletFaceConditionAboutOneDirection";
    double d0 = 0;
    if (ax_GetTolByIndex(0, &d0) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    // dTol replaces the fitting entry alone, and only when it is positive.
    const double adEff[3] = {adTol[0], adTol[1], dTol > 0.0 ? dTol : adTol[2]};
    vuq::KevAutoRestoreTolerance zKeepTolerances(true);

    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    int32_t iUOrder = 0, iVOrder = 0;
    if (nfGetInt(pzSurface, &iUOrder, &iVOrder, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "nfGetInt");
    // The larger of the two orders sets the sampling density of the circularity checks: orders 4
    // and 3 give 4.
    const int nDensity = std::max(iUOrder, iVOrder);

    StCircular zCirc;
    const char* acFailed = nullptr;
    double adFace[3];
    if (const int iRc =
            st_CircularIsoDownToOwnScale(adTol, adEff, pzSurface, iDirection, nDensity, &zCirc, adFace, &acFailed))
        return ax_Fail(acName, iRc, acFailed);
    // Values of the whole surface. The trimming test and the displacement test below may replace
    // the angles by those of the face itself; the radii stay.
    pzOut->dMinRadius = zCirc.dMinRadius;
    pzOut->dMaxRadius = zCirc.dMaxRadius;
    std::copy(zCirc.adMinPoint, zCirc.adMinPoint + 3, pzOut->adMinPoint);
    std::copy(zCirc.adMaxPoint, zCirc.adMaxPoint + 3, pzOut->adMaxPoint);
    pzOut->dMinAngle = zCirc.dMinAngle;
    pzOut->dMaxAngle = zCirc.dMaxAngle;

    double adRange[4];
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(acName, 32, "gm_GetSurfParamRange");
    const double t0 = adRange[2 * iDirection], t1 = adRange[2 * iDirection + 1];

    if (!zCirc.bCircular)
        return 0;
    int bWithin = 0;
    // The surface's whole range, until the trimming test narrows it to that of the face.
    double p0 = t0, p1 = t1;
    // A raise inside the trimming test counts as not circular within the face and so rejects it.
    if (!KXU_GUARD_CLEAR("st_IsCircularSurfaceWithinTrimmedRegion", "not within", [&] {
            st_IsCircularSurfaceWithinTrimmedRegion(adTol, adEff, pzFace, pzSurface, iDirection, nDensity, t0, t1,
                                                    &pzOut->dMinAngle, &pzOut->dMaxAngle, &bWithin, &p0, &p1);
        }))
        bWithin = 0;
    if (!bWithin)
        return 0;
    int bInvalid = 0;
    const double dSweep = zOpt.dSweepTol > 0.0 ? zOpt.dSweepTol : M_PI / 3.0;
    KXU_GUARD_CLEAR("st_IsCircleSweptWithinPlane", "taken as valid", [&] {
        st_IsCircleSweptWithinPlane(adFace, dSweep, pzSurface, iDirection, zCirc.zSamples, p0, p1, &bInvalid);
    });
    if (bInvalid)
        return 0;
    // Later rejections touch only the status, so a caller may see a circular face with status 0,
    // for example one whose radius is too large.
    pzOut->bCircular = 1;

    // A negative maximum means no upper limit. With a limit of 3 and a tolerance of 0.01, a radius
    // of 3.005 passes and 3.02 does not.
    if (dMaxRadius >= 0.0 && pzOut->dMaxRadius > d0 + dMaxRadius)
        return 0;
    // The same slack at the lower end: with a minimum of 1 and a tolerance of 0.01, a radius of
    // 0.995 passes and 0.98 does not.
    if (sp_GetFilletMinRadius() - d0 > pzOut->dMinRadius)
        return 0;

    const int iWanted = sp_GetDesirableFilletConvexity();
    if (zCirc.zSamples.Present()) {
        if (iWanted != 0 || zOpt.bWantConvexity) {
            int bOk = 1;
            int iSign = pzOut->iConvexity;
            if (KXU_GUARD_RC("st_IsFilletOfDesirableConvexity", 99, [&] {
                    return st_IsFilletOfDesirableConvexity(adFace, pzFace, pzSurface, iDirection, zCirc.zSamples,
                                                           iWanted, &bOk, &iSign);
                }) != 0) {
                ax_Warn(acName, 0, "st_IsFilletOfDesirableConvexity");
                // A convexity test that fails is not held against the face. bOk has to be set
                // again because the test clears it before it can fail.
                bOk = 1;
            } else {
                pzOut->iConvexity = iSign;
            }
            if (!bOk)
                return 0;
        }
        // The switch decides only whether a displacement rejects the face. The measurement runs in
        // either case, with a limit of -1 when off, because the arc angles inside the face come
        // from it.
        const bool bCheckDisplacement = sp_GetSwitchToCheckFilletDisplacement() == 1;
        int bDisplaced = 0;
        // In order: smallest angle, largest angle and the two displacements. -1 stands for not
        // measured, so just the positive values below replace what pzOut already holds.
        double adResult[4] = {-1, -1, -1, -1};
        if (KXU_GUARD_RC("st_CheckDisplacementFromOriginalFace", 99, [&] {
                return st_CheckDisplacementFromOriginalFace(
                    adFace, adEff[2], bCheckDisplacement ? sp_GetFilletDisplacementLimit() : -1.0,
                    sp_GetFilletAngleSampleRadiusFactor(), pzFace, iDirection, t0, t1, zCirc.zSamples, &bDisplaced,
                    &adResult[0], &adResult[1], &adResult[2], &adResult[3]);
            }) != 0) {
            ax_Warn(acName, 0, "st_CheckDisplacementFromOriginalFace");
        } else {
            if (bCheckDisplacement && bDisplaced)
                return 0;
            if (adResult[1] > 0.0)
                pzOut->dMaxAngle = adResult[1];
            if (adResult[0] > 0.0)
                pzOut->dMinAngle = adResult[0];
            if (adResult[2] > 0.0)
                pzOut->dDisplacement1 = adResult[2];
            if (adResult[3] > 0.0)
                pzOut->dDisplacement2 = adResult[3];
        }
    }

    // At most a half turn plus the angle tolerance: a tolerance of 20 degrees lets arcs of up to
    // 200 degrees pass.
    if (pzOut->dMaxAngle > dAngleTol * M_PI / 180.0 + M_PI)
        return 0;
    // The radius is tested first because st_IsTooLargeAngle divides by it.
    if (sp_GetFilletMaxAngle() > 0.0 && pzOut->dMaxRadius > adTol[1] &&
        st_IsTooLargeAngle(pzOut->dMaxAngle, pzOut->dMaxRadius) == 1)
        return 0;
    const double dAspectLimit = sp_GetFilletFaceAspectLimit();
    if (dAspectLimit > adTol[1]) {
        double dAspect = 0;
        // A limit of 0.5 rejects aspects above 2. An aspect that cannot be measured is logged and
        // does not reject the face.
        if (sp_CalcBoundaryCurveLengthOfCircularDirection(pzFace, iDirection, nullptr, &dAspect, nullptr) != 0)
            ax_Warn(acName, 0, "sp_CalcBoundaryCurveLengthOfCircularDirection");
        else if (dAspectLimit * dAspect > 1.0)
            return 0;
    }
    // A caller that asks for a width limit wants rounds wider than it kept
    // as shape, not removed as fillets; the width is the one measured across
    // the arcs (the surface's circular boundaries).
    if (sp_GetUseMaxFilletWidth() == 1) {
        double dWidth = 0;
        if (sp_CalcWidthOfNbf(adFace, pzFace, iDirection, &dWidth) != 0)
            ax_Warn(acName, 0, "sp_CalcWidthOfNbf");
        else if (dWidth > sp_GetMaxFilletWidth() * sp_GetFilletWidthFactor())
            return 0;
    }

    {
        vuq::KevAutoRestoreTolerance zKeepForCrease(true);
        // ax_CheckSurfaceCrease is given no angle, so the caller's tolerance goes in through the
        // model, capped at 30 degrees: 20 stays 20, 45 becomes 30. zKeepForCrease is set up before
        // the change and limited to this block.
        if (ax_SetModelTolerance(ax_GetModel(), 3, std::min(dAngleTol, 30.0)) != 0)
            return ax_Fail(acName, 42, "ax_SetModelTolerance");
        int nU = 0, nV = 0;
        if (ax_CheckSurfaceCrease(adFace, pzSurface, &nU, nullptr, nullptr, &nV, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 43, "ax_CheckSurfaceCrease");
        // Only the count that belongs to the arc direction rejects: with arcs along u, a positive
        // nV is accepted.
        if ((iDirection == 0 && nU > 0) || (iDirection == 1 && nV > 0))
            return 0;
    }

    if (!zOpt.bCheckNeighbors) {
        // The shape alone decides here; the side and end results stay empty.
        pzOut->iStatus = 1;
        return 0;
    }
    // Gets the largest arc angle as refined above, not that of the whole surface. The side arrays
    // go straight into pzOut, whose destructor frees them if nobody takes them over.
    if (sp_CheckNeighborOfFilletFace(adFace, dAngleTol, static_cast<double>(g_iNeighborAngle), pzFace, iDirection,
                                     pzOut->dMaxAngle, zOpt.dSideFactor, zOpt.bG2, zOpt.bFreeEdges,
                                     zOpt.bNoG1Test != 0 ? 1 : 0, zOpt.bPartialSides, &pzOut->nSide1,
                                     &pzOut->apzSide1, &pzOut->bSide1AllG1, &pzOut->nSide2, &pzOut->apzSide2,
                                     &pzOut->bSide2AllG1, pzOut->apzEnd, nullptr, &pzOut->iStatus) != 0) {
        // The call may have set a status before it failed; cleared, it cannot be read as a fillet.
        pzOut->iStatus = 0;
        return ax_Fail(acName, 44, "sp_CheckNeighborOfFilletFace");
    }
    if (pzOut->iStatus != 0 && iWanted != 0 && zCirc.zSamples.Present()) {
        int bOk = 1;
        int iSign = pzOut->iConvexity;
        if (KXU_GUARD_RC("st_IsFilletOfDesirableConvexity", 99, [&] {
                return st_IsFilletOfDesirableConvexity(adFace, pzFace, pzSurface, iDirection, zCirc.zSamples, iWanted,
                                                       &bOk, &iSign);
            }) != 0)
            ax_Warn(acName, 0, "st_IsFilletOfDesirableConvexity");
        else if (!bOk)
            pzOut->iStatus = 4;
    }
    return 0;
}

// Nulls every optional output of a direction before the work.
void st_ClearSideOutputs(int* pnSide1Part, AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part,
                         AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2])
{
    // Covers the sides and end edges alone. Radii, angles and displacements are not reset here and
    // keep the caller's values until st_Give writes them.
    for (int* pn : {pnSide1Part, pbSide1AllG1, pnSide2Part, pbSide2AllG1})
        if (pn != nullptr)
            *pn = 0;
    for (AX_ELEMENT*** papz : {papzSide1Part, papzSide2Part})
        if (papz != nullptr)
            *papz = nullptr;
    if (apzEndEdge != nullptr)
        apzEndEdge[0] = apzEndEdge[1] = nullptr;
}

// Makes an output optional. T is deduced from both arguments, so pointer and value must have the
// same type, and a double meant for an int output does not compile.
template <class T>
void st_Put(T* p, const T& v)
{
    if (p != nullptr)
        *p = v;
}

// Hands a direction's results to the caller; the side arrays move.
void st_Give(StDirection* pz, double* pdMinRadius, double* pdMaxRadius, double adMinRadiusPoint[3],
             double adMaxRadiusPoint[3], double* pdMinArcAngle, double* pdMaxArcAngle, double* pdDisplacement1,
             double* pdDisplacement2, int* pnSide1Part, AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1,
             int* pnSide2Part, AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
             int* piStatus, int* piConvexity)
{
    st_Put(pdMinRadius, pz->dMinRadius);
    st_Put(pdMaxRadius, pz->dMaxRadius);
    if (adMinRadiusPoint != nullptr)
        std::copy(pz->adMinPoint, pz->adMinPoint + 3, adMinRadiusPoint);
    if (adMaxRadiusPoint != nullptr)
        std::copy(pz->adMaxPoint, pz->adMaxPoint + 3, adMaxRadiusPoint);
    st_Put(pdMinArcAngle, pz->dMinAngle);
    st_Put(pdMaxArcAngle, pz->dMaxAngle);
    st_Put(pdDisplacement1, pz->dDisplacement1);
    st_Put(pdDisplacement2, pz->dDisplacement2);
    st_Put(pbSide1AllG1, pz->bSide1AllG1);
    st_Put(pbSide2AllG1, pz->bSide2AllG1);
    // Array and count go together, and the array becomes the caller's to free. When the array is
    // not asked for, its count is not reported either, and the array stays with pz and is freed by
    // its destructor.
    if (papzSide1Part != nullptr) {
        *papzSide1Part = pz->apzSide1;
        pz->apzSide1 = nullptr;
        st_Put(pnSide1Part, pz->nSide1);
    }
    if (papzSide2Part != nullptr) {
        *papzSide2Part = pz->apzSide2;
        pz->apzSide2 = nullptr;
        st_Put(pnSide2Part, pz->nSide2);
    }
    if (apzEndEdge != nullptr) {
        apzEndEdge[0] = pz->apzEnd[0];
        apzEndEdge[1] = pz->apzEnd[1];
    }
    st_Put(piStatus, pz->iStatus);
    st_Put(piConvexity, pz->iConvexity);
}

}  // namespace

int sp_GetFilletNeighborAngle() { return g_iNeighborAngle; }

void sp_SetFilletNeighborAngle(int iAngle) { g_iNeighborAngle = iAngle; }

int st_CheckFilletFaceConditionAboutOneDirection(
    const double adTol[3], double dTol, double dMaxRadius, double dAngleTol, double dSideFactor, double dSweepTol,
    AX_ELEMENT* pzFace, int iDirection, int bOptionG2, int bOptionFreeEdges, int bOptionNoG1Test,
    int bOptionPartialSides, int bCheckNeighbors, int* pbCircular, double* pdMinRadius, double* pdMaxRadius,
    double adMinRadiusPoint[3], double adMaxRadiusPoint[3], double* pdMinArcAngle, double* pdMaxArcAngle,
    double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
    int* pbSide1AllG1, int* pnSide2Part, AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
    int* piStatus, int* piConvexity)
{
    static const char* const acName = "st_CheckFilletFaceConditionAboutOneDirection";
    // These outputs are required here, while sp_CheckFilletFaceCondition6 takes null for any
    // output. Missing tolerances are an error here, but mean no fillet there.
    if (pbCircular == nullptr || piStatus == nullptr || pdMinRadius == nullptr || pdMaxRadius == nullptr ||
        pdMaxArcAngle == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    if (iDirection != 0 && iDirection != 1)
        return ax_Fail(acName, 2, "invalid input");
    *pbCircular = 0;
    *piStatus = 0;
    st_ClearSideOutputs(pnSide1Part, papzSide1Part, pbSide1AllG1, pnSide2Part, papzSide2Part, pbSide2AllG1,
                        apzEndEdge);
    // A raise that no inner guard caught ends as return code 99, with *pbCircular and *piStatus
    // still 0 from above.
    return KXU_GUARD_RC(acName, 99, [&] {
        StDirection z;
        const StOptions zOpt{dSideFactor,      dSweepTol,           bOptionG2,       bOptionFreeEdges,
                             bOptionNoG1Test,  bOptionPartialSides, bCheckNeighbors, piConvexity != nullptr};
        const int iRc = st_OneDirection(adTol, dTol, dMaxRadius, dAngleTol, pzFace, iDirection, zOpt, &z);
        *pbCircular = z.bCircular;
        // Runs for a failed check too, so what was measured before the failure still reaches the
        // caller along with the nonzero code.
        st_Give(&z, pdMinRadius, pdMaxRadius, adMinRadiusPoint, adMaxRadiusPoint, pdMinArcAngle, pdMaxArcAngle,
                pdDisplacement1, pdDisplacement2, pnSide1Part, papzSide1Part, pbSide1AllG1, pnSide2Part,
                papzSide2Part, pbSide2AllG1, apzEndEdge, piStatus, piConvexity);
        return iRc;
    });
}

int sp_CheckFilletFaceCondition6(const double adTol[3], double dTol, double dMaxRadius, double dAngleTol,
                                 double dSideFactor, double dSweepTol, AX_ELEMENT* pzFace, int iDirSelector,
                                 int bOptionG2, int bOptionFreeEdges, int bOptionNoG1Test, int bOptionPartialSides,
                                 int* piChosenDir, double* pdMinRadius, double* pdMaxRadius,
                                 double adMinRadiusPoint[3], double adMaxRadiusPoint[3], double* pdMinArcAngle,
                                 double* pdMaxArcAngle, double* pdDisplacement1, double* pdDisplacement2,
                                 int* pnSide1Part, AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part,
                                 AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
                                 int* piStatus, int* piConvexity)
{
    static const char* const acName = "sp_CheckFilletFaceCondition6";
    st_Put(piStatus, 0);
    st_ClearSideOutputs(pnSide1Part, papzSide1Part, pbSide1AllG1, pnSide2Part, papzSide2Part, pbSide2AllG1,
                        apzEndEdge);
    // Missing tolerances are answered as no fillet, with status 0 and return code 0.
    if (adTol == nullptr)
        return 0;
    const StOptions zOpt{dSideFactor,     dSweepTol,           bOptionG2, bOptionFreeEdges,
                         bOptionNoG1Test, bOptionPartialSides, 1,         piConvexity != nullptr};
    StDirection az[2];
    for (int i = 0; i < 2; ++i) {
        // Selector 0 tests u alone, 1 tests v alone, and any other value tests both. A skipped
        // direction keeps status 0 and so cannot be chosen.
        if ((i == 0 && iDirSelector == 1) || (i == 1 && iDirSelector == 0))
            continue;
        const int iRc = KXU_GUARD_RC(acName, 99, [&] {
            return st_OneDirection(adTol, dTol, dMaxRadius, dAngleTol, pzFace, i, zOpt, &az[i]);
        });
        // A failure in one direction is logged and counts as no fillet there; the other direction
        // is still tested, and the function itself returns 0.
        if (iRc != 0) {
            ax_Warn(acName, iRc, "st_CheckFilletFaceConditionAboutOneDirection");
            az[i].iStatus = 0;
        }
    }
    if (az[0].IsFillet() && az[1].IsFillet()) {
        // The direction whose radii agree within the tolerance in use.
        const double a = dTol > 0.0 ? dTol : adTol[2];
        // The smaller spread between largest and smallest radius wins: with a tolerance of 0.01
        // and spreads of 0.002 in u and 0.03 in v, u is kept. Equal spreads keep v.
        const double su = az[0].dMaxRadius - az[0].dMinRadius, sv = az[1].dMaxRadius - az[1].dMinRadius;
        bool bKeepU;
        if (su < a && a < sv)
            bKeepU = true;
        else if (sv < a && a < su)
            bKeepU = false;
        else
            bKeepU = sv > su;
        // Only the status is cleared; the side arrays of the dropped direction are freed with az
        // at the end.
        az[bKeepU ? 1 : 0].iStatus = 0;
    }
    // Runs only for a direction found to be a fillet. In the other cases *piChosenDir, the radii
    // and the angles keep what the caller had in them, so the status must be read first.
    const auto Give = [&](int i) {
        st_Put(piChosenDir, i);
        st_Give(&az[i], pdMinRadius, pdMaxRadius, adMinRadiusPoint, adMaxRadiusPoint, pdMinArcAngle, pdMaxArcAngle,
                pdDisplacement1, pdDisplacement2, pnSide1Part, papzSide1Part, pbSide1AllG1, pnSide2Part,
                papzSide2Part, pbSide2AllG1, apzEndEdge, piStatus, piConvexity);
    };
    if (az[0].IsFillet()) {
        Give(0);
    } else if (az[1].IsFillet()) {
        // Reached when u is no fillet or lost the choice above.
        Give(1);
    } else if (az[0].iStatus == 2 || az[1].iStatus == 2) {
        // Status 2 in either direction goes before 4 and is reported without any edges or
        // measures.
        st_Put(piStatus, 2);
    } else if (az[0].iStatus == 4 || az[1].iStatus == 4) {
        st_Put(piStatus, 4);
        // The first direction is taken when both have status 4. Its end edges are passed on, while
        // the side lists stay empty.
        const StDirection& z = az[az[0].iStatus == 4 ? 0 : 1];
        if (apzEndEdge != nullptr) {
            apzEndEdge[0] = z.apzEnd[0];
            apzEndEdge[1] = z.apzEnd[1];
        }
    }
    return 0;
}

int sp_CheckFilletFaceConditionWithDefaults(const double adTol[3], double dTol, double dMaxRadius, double dAngleTol,
                                            AX_ELEMENT* pzFace, int iDirSelector, int bOptionFreeEdges,
                                            int bOptionPartialSides, int* piChosenDir, double* pdMinRadius,
                                            double* pdMaxRadius, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                                            int* pbSide1AllG1, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                                            int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2], int* piStatus,
                                            int* piConvexity)
{
    // Fixes the side factor at 2 and the sweep tolerance at its default, with the G2 option off
    // and the G1 test on. The null arguments are the radius points, arc angles and displacements,
    // which this caller does not receive.
    return sp_CheckFilletFaceCondition6(adTol, dTol, dMaxRadius, dAngleTol, 2.0, -1.0, pzFace, iDirSelector, 0,
                                        bOptionFreeEdges, 0, bOptionPartialSides, piChosenDir, pdMinRadius,
                                        pdMaxRadius, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pnSide1Part,
                                        papzSide1Part, pbSide1AllG1, pnSide2Part, papzSide2Part, pbSide2AllG1,
                                        apzEndEdge, piStatus, piConvexity);
}

int sp_CheckFilletFaceConditionOfOneDirection(const double adTol[3], double dTol, double dMaxRadius,
                                              double dAngleTol, AX_ELEMENT* pzFace, int iDirection, int* pbCircular,
                                              double* pdMinRadius, double* pdMaxRadius, double* pdMaxArcAngle,
                                              int* piStatus, int* piConvexity)
{
    // Tests the shape alone: with the neighbour check off the status can be 0 or 1, and the side
    // factor of -1 is not read. The outputs must not be null, except piConvexity, whose presence
    // asks for the convexity.
    return st_CheckFilletFaceConditionAboutOneDirection(
        adTol, dTol, dMaxRadius, dAngleTol, -1.0, -1.0, pzFace, iDirection, 0, 0, 0, 0, 0, pbCircular, pdMinRadius,
        pdMaxRadius, nullptr, nullptr, nullptr, pdMaxArcAngle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, piStatus, piConvexity);
}
