/*
 * Turns the axis of cones round so that the end farther from height zero lies on the side asked
 * for, without moving the surface in space. For each trimmed surface a reversed cone is built from
 * a fresh copy of the stored net, and the 2D curves of its faces are mapped to the new parameters
 * while the old net is still in place. Only then is the surface replaced and the mapped curves
 * attached. If the map fails on one curve, or an attach fails, the uv-curves concerned are
 * computed again on the new net.
 */
#include "vuq_cleaner/repair_steps/ax_ChangeConeAxisDir.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_scale.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The direction is passed on as a pointer, so missing data is caught by the null test in
// st_ChangeConeAxisDirInTSur.
int st_TSurWithDirection(AX_ELEMENT* pzTSur, int64_t lData)
{
    return st_ChangeConeAxisDirInTSur(pzTSur, st_UnpackStepData(lData));
}

// Copies the list into a vector and frees the list array at once, so callers can return from the
// middle of nested loops with nothing to release. A list that cannot be read comes back empty.
std::vector<AX_ELEMENT*> st_Children(AX_ELEMENT* pzParent, int iList)
{
    std::vector<AX_ELEMENT*> v;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllElement(pzParent, iList, &n, &ap) != 0)
        return v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// nwFreNbs wants the address of the pointer, so it gets that of the local parameter; unique_ptr
// does not call the deleter for null.
struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;

// A uv-curve's 2D curve in the new parameters, with the status it had.
struct StCarried {
    // The uv-curve still belongs to the model; only the curve in pzCurve is owned here. The status
    // is kept so that the carried curve goes back with the one it had.
    AX_ELEMENT* pzUvc;
    int iStatus;
    StCurvePtr pzCurve;
};

// The reversed cone names the same points in space by angle 2 pi - a and
// height -h; over the knot ranges of the two nets that is an affine map of
// each parameter, forwards or backwards by how each net runs. The sense of
// each is found on a grid of the surface, and each 2D curve's map is checked
// on samples of it, since it holds only while the two nets are built alike.
class StUvCarrier {
public:
    // Leaves m_bValid false when a range cannot be read, when an old range has no length (Map and
    // Carry divide by it), or when no sense fits. Carry then returns 1 for every curve, which
    // sends the caller to the recalculation.
    StUvCarrier(const double adTol[3], const NF_SURFACE* pzOld, const NF_SURFACE* pzNew)
        : m_zTol{adTol[0], adTol[1], adTol[2]}, m_pzOld(pzOld), m_pzNew(pzNew)
    {
        for (int k = 0; k < 2; ++k) {
            if (ac_GetNbfStartParam(pzOld, k, &m_adOld0[k]) != 0 || ac_GetNbfEndParam(pzOld, k, &m_adOld1[k]) != 0 ||
                ac_GetNbfStartParam(pzNew, k, &m_adNew0[k]) != 0 || ac_GetNbfEndParam(pzNew, k, &m_adNew1[k]) != 0 ||
                !(std::fabs(m_adOld1[k] - m_adOld0[k]) > 0.0))
                return;
        }
        // Tries the four senses in turn: 0 flips both parameters, 1 only the second, 2 only the
        // first, 3 neither. The search stops at the first that fits, so m_abFlip keeps the
        // matching pair for Map and Carry.
        for (int iSense = 0; iSense < 4 && !m_bValid; ++iSense) {
            m_abFlip[0] = (iSense & 1) == 0;
            m_abFlip[1] = (iSense & 2) == 0;
            m_bValid = GridMatches();
        }
    }

    // 0 and the curve carried; 1 the map does not hold on it (nothing
    // carried); the callee's code otherwise.
    int Carry(const NW_CURVE* pzCurve, StCurvePtr* ppzOut) const
    {
        if (!m_bValid)
            return 1;
        NW_CURVE* pzCopy = nullptr;
        if (const int iRc = nwCpyNbs(pzCurve, &pzCopy))
            return iRc;
        // Owns the copy from here, so each failure below frees it. The source curve is not
        // touched, and *ppzOut is set only after the final check.
        StCurvePtr pzHeld(pzCopy);
        const double adCentre[3] = {m_adOld0[0], m_adOld0[1], 0.0};
        double adScale[3] = {1.0, 1.0, 1.0};
        double adMove[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < 2; ++k) {
            // Scaling about the old start and then moving gives the same result as Map. With an
            // old range of 0 to 4 and a new one of 0 to 2, flipped, the ratio is 0.5, the scale
            // -0.5 and the move 2, so 1 goes to -0.5 and then to 1.5.
            const double dRatio = (m_adNew1[k] - m_adNew0[k]) / (m_adOld1[k] - m_adOld0[k]);
            adScale[k] = m_abFlip[k] ? -dRatio : dRatio;
            adMove[k] = (m_abFlip[k] ? m_adNew1[k] : m_adNew0[k]) - m_adOld0[k];
        }
        // The scaling has to come before the move, because its centre is given in old parameters.
        if (const int iRc = nwSclNbs(&m_zTol, pzCopy, adCentre, adScale))
            return iRc;
        if (const int iRc = nwMovNbs(&m_zTol, pzCopy, adMove))
            return iRc;
        if (!SamePoints(pzCurve, pzCopy))
            return 1;
        *ppzOut = std::move(pzHeld);
        return 0;
    }

private:
    // Takes the fraction of the old range and measures it from the new start, or back from the new
    // end when flipped. It has to stay in step with the scale and move in Carry, since the grid
    // test approves the map in this form.
    double Map(int k, double p) const
    {
        const double s = (p - m_adOld0[k]) / (m_adOld1[k] - m_adOld0[k]);
        return m_abFlip[k] ? m_adNew1[k] - s * (m_adNew1[k] - m_adNew0[k])
                           : m_adNew0[k] + s * (m_adNew1[k] - m_adNew0[k]);
    }

    // Compares places in space, not parameters: the old net at (u, v) and the new net at the
    // mapped pair must agree within pnttol. A failed evaluation counts as no match.
    bool SameAt(double u, double v, double uNew, double vNew) const
    {
        double adP[3], adQ[3];
        if (nfGtPtVc(&m_zTol, 0, u, v, m_pzOld, adP, nullptr, nullptr) != 0 ||
            nfGtPtVc(&m_zTol, 0, uNew, vNew, m_pzNew, adQ, nullptr, nullptr) != 0)
            return false;
        return std::hypot(adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]) <= m_zTol.pnttol;
    }

    bool GridMatches() const
    {
        // Quarter steps with both ends included, 25 points in all; an old range of 0 to 8 is
        // tested at 0, 2, 4, 6 and 8.
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                const double u = m_adOld0[0] + (m_adOld1[0] - m_adOld0[0]) * i / 4;
                const double v = m_adOld0[1] + (m_adOld1[1] - m_adOld0[1]) * j / 4;
                if (!SameAt(u, v, Map(0, u), Map(1, v)))
                    return false;
            }
        return true;
    }

    bool SamePoints(const NW_CURVE* pzOldUv, const NW_CURVE* pzNewUv) const
    {
        // The sample count grows with the curve: two control points of order 2 give 16 steps, so
        // 17 samples. They run over the curve's valid range, from knot[mord - 1] to knot[ncpnt],
        // and both curves take the same t because Carry changes only control points.
        const int nSample = 4 * (pzOldUv->ncpnt + pzOldUv->mord);
        const double t0 = pzOldUv->knot[pzOldUv->mord - 1], t1 = pzOldUv->knot[pzOldUv->ncpnt];
        for (int i = 0; i <= nSample; ++i) {
            const double t = t0 + (t1 - t0) * i / nSample;
            double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
            if (nwGtPtVc(&m_zTol, 0, t, pzOldUv, adA, nullptr, nullptr) != 0 ||
                nwGtPtVc(&m_zTol, 0, t, pzNewUv, adB, nullptr, nullptr) != 0 || !SameAt(adA[0], adA[1], adB[0], adB[1]))
                return false;
        }
        return true;
    }

    ZB_TOL m_zTol;
    // Both nets are borrowed, so the carrier can be used only while the old surface geometry is
    // still in place.
    const NF_SURFACE* m_pzOld;
    const NF_SURFACE* m_pzNew;
    double m_adOld0[2] = {0, 0}, m_adOld1[2] = {0, 0}, m_adNew0[2] = {0, 0}, m_adNew1[2] = {0, 0};
    bool m_abFlip[2] = {true, true};
    bool m_bValid = false;
};

// Every uv-curve with 2D geometry of the faces on the trimmed surface,
// carried. 0 and *pbAll 1 when each could be carried; *pbAll 0 when the
// map fails on one; the callee's code when a curve cannot be read or copied.
int st_CarryUvCurves(AX_ELEMENT* pzTSur, const StUvCarrier& zCarrier, std::vector<StCarried>* pvOut, int* pbAll)
{
    *pbAll = 1;
    // Only reads the model, so giving up part way leaves nothing to undo.
    for (AX_ELEMENT* pzFace : st_Children(pzTSur, AX_LIST_TSUR_FACE))
        for (AX_ELEMENT* pzLoop : st_Children(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : st_Children(pzLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
                    return iRc;
                // A uv-curve without 2D geometry has nothing to carry and does not count as a
                // failure.
                if (iStatus == 0 || pz2D == nullptr)
                    continue;
                StCarried z{pzUvc, iStatus, nullptr};
                const int iRc = zCarrier.Carry(pz2D, &z.pzCurve);
                // One misfit settles it for the whole trimmed surface. The curves already in pvOut
                // are then of no use, and the caller drops them.
                if (iRc == 1) {
                    *pbAll = 0;
                    return 0;
                }
                if (iRc != 0)
                    return iRc;
                pvOut->push_back(std::move(z));
            }
    return 0;
}

}  // namespace

int ax_ChangeConeAxisDirAll(int iDirection)
{
    return st_ForEachLoadedBodyWith<ax_ChangeConeAxisDirInBody>(iDirection);
}

int ax_ChangeConeAxisDirInBody(AX_ELEMENT* pzBody, int iDirection)
{
    static const char* const acName = "ax_ChangeConeAxisDirInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        const int32_t aiData[1] = {iDirection};
        return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_TSurWithDirection, AX_WALK_GO_ON,
                                     st_PackStepData(aiData), 0, 100);
    });
}

int st_ChangeConeAxisDirInTSur(AX_ELEMENT* pzTSur, const int32_t* piDirection)
{
    static const char* const acName = "st_ChangeConeAxisDirInTSur";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (piDirection == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // The sign test in st_ChangeConeAxisDir would take any positive or negative number; here
        // only 1 and -1 pass.
        if (*piDirection != 1 && *piDirection != -1)
            return ax_Fail(acName, 2, "Invalid direction flag");
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
            return st_StepFail(acName, 11, iRc, "ax_GetTSurSurface");
        if (pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurSurface");
        NF_SURFACE* pzGeom = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pzGeom))
            return st_StepFail(acName, 12, iRc, "ax_GetSurfGeometryPtr");
        if (pzGeom == nullptr)
            return ax_Fail(acName, 12, "ax_GetSurfGeometryPtr");
        int bChanged = 0;
        NfCachedDataGuard zNew;
        // Works out the new cone before the forbid-change mark is read, so a marked surface that
        // needs no change returns 0. Nothing in the model has been altered up to that check.
        if (const int iRc = st_ChangeConeAxisDir(*piDirection, pzGeom, &bChanged, zNew.Out()))
            return st_StepFail(acName, 21, iRc, "st_ChangeConeAxisDir");
        if (!bChanged || zNew.Get() == nullptr)
            return 0;
        if (const int iRc = ax_StepTSurForbidden(acName, 13, pzTSur))
            return iRc;
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 22, iRc, "ax_GetTol");
        const StUvCarrier zCarrier(adTol, pzGeom, zNew.Get());
        std::vector<StCarried> vCarried;
        int bAll = 0;
        // Every curve has to be carried before the surface is updated, because the carrier
        // evaluates the old net through pzGeom.
        if (const int iRc = st_CarryUvCurves(pzTSur, zCarrier, &vCarried, &bAll))
            return st_StepFail(acName, 22, iRc, "st_CarryUvCurves");
        if (!bAll) {
            // The uv-curves go, to be computed again, rather than trace
            // the wrong place on the new net.
            ax_Warn(acName, 0, "uv curves not carried to the reversed cone");
            // The surface goes first, so that the recalculation finds the new net.
            if (const int iRc = ax_UpdateSurfGeometry(pzSurface, zNew.Get()))
                return st_StepFail(acName, 31, iRc, "ax_UpdateSurfGeometry");
            if (const int iRc = st_RecalcUvcOfTSurFaces(pzTSur))
                return st_StepFail(acName, 33, iRc, "st_RecalcUvcOfTSurFaces");
            return 0;
        }
        // The 2D curves stay on their uv-curves through this update and hold old parameters until
        // the loop below has replaced each of them.
        if (const int iRc = ax_UpdateSurfGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_KEEP))
            return st_StepFail(acName, 31, iRc, "ax_UpdateSurfGeometry2");
        for (size_t k = 0; k < vCarried.size(); ++k) {
            const StCarried& z = vCarried[k];
            const int iAttach = ax_AttachUvcGeometry(z.pzUvc, z.pzCurve.get(), z.iStatus);
            if (iAttach == 0)
                continue;
            // The curves not yet carried still hold the old parameters: they
            // go, and the faces compute them on the new net.
            ax_ErrorClear(acName, iAttach, "ax_AttachUvcGeometry", __FILE__, __LINE__);
            // Starts at the curve that failed. With four curves and a failure at k = 2, curves 2
            // and 3 are removed, while 0 and 1 are already right for the new net and stay.
            for (size_t r = k; r < vCarried.size(); ++r)
                if (const int iRc = ax_RemoveUvc2DGeometry(vCarried[r].pzUvc))
                    return st_StepFail(acName, 32, iRc, "ax_RemoveUvc2DGeometry");
            if (const int iRc = st_RecalcUvcOfTSurFaces(pzTSur))
                return st_StepFail(acName, 33, iRc, "st_RecalcUvcOfTSurFaces");
            return 0;
        }
        return 0;
    });
}

// Returns 0 with *pbChanged 0 and *ppzNew untouched when the surface is no cone or already points
// the right way. Both outputs are set together at the very end, and the new surface then belongs
// to the caller.
int st_ChangeConeAxisDir(int iDirection, NF_SURFACE* pzSurface, int* pbChanged, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_ChangeConeAxisDir";
    if (pbChanged == nullptr || ppzNew == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbChanged = 0;
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 2, iRc, "ax_GetTol");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, 11, iRc, "ac_GetNbfType");
    if (iType != NF_TYPE_CONE)
        return 0;
    // The new net is built from the form, so the form is taken afresh from
    // the net (a stale one would move the face), on a copy: the stored
    // surface stays as it is unless the cone changes.
    NfCachedDataGuard zFresh;
    if (const int iRc = nfCpyNbf(pzSurface, zFresh.Out()))
        return st_StepFail(acName, 12, iRc, "nfCpyNbf");
    ac_UpdateNbfAnalytic(zFresh.Get(), nullptr);
    if (const int iRc = gm_AttachAnalyticSurface(adTol, zFresh.Get()))
        return st_StepFail(acName, 12, iRc, "gm_AttachAnalyticSurface");
    NF_CONE* pzCone = nullptr;
    // The form worked out afresh need not be a cone although the stored type says so; that ends
    // with 13.
    if (ac_GetNbfCone(zFresh.Get(), &pzCone) != 0 || pzCone == nullptr)
        return ax_Fail(acName, 13, "ac_GetNbfCone");
    double adO[3], adU[3], adV[3], adN[3], dApx = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (const int iRc = ac_GetConeAll(pzCone, adO, adU, adV, adN, &dApx, &dBgn, &dEnd, &dBot, &dTop))
        return st_StepFail(acName, 14, iRc, "ac_GetConeAll");
    if (iDirection == 0)
        return ax_Fail(acName, 29, "Invalid flag");
    // g is the height farther from zero, and its sign tells which way the cone points. With bottom
    // -5 and top -2, g is -5, so direction 1 reverses the cone and direction -1 leaves it. A g
    // closer to zero than adTol[1] is left alone in both cases.
    const double g = std::fabs(dTop) > std::fabs(dBot) ? dTop : dBot;
    const bool bChange = iDirection > 0 ? g <= -adTol[1] : g >= adTol[1];
    if (!bChange)
        return 0;
    const double adNegV[3] = {-adV[0], -adV[1], -adV[2]}, adNegN[3] = {-adN[0], -adN[1], -adN[2]};
    NF_CONE* pzNewCone = nullptr;
    // Turning V and N together keeps the frame's handedness. The angles and heights swap ends as
    // they change sign, so start stays below end: angles 0 to pi/2 become 3 pi/2 to 2 pi, and
    // heights -5 to -2 become 2 to 5.
    if (const int iRc = nfSetCon(adO, adU, adNegV, adNegN, dApx, 2 * M_PI - dEnd, 2 * M_PI - dBgn, -dTop, -dBot,
                                 &pzNewCone))
        return st_StepFail(acName, 21, iRc, "nfSetCon");
    // Frees the new cone form on every way out from here, also after the net has been built from
    // it.
    struct FormFree {
        NF_CONE* p;
        ~FormFree()
        {
            void* pv = p;
            nfFreGeo(&pv);
        }
    } zForm{pzNewCone};
    int iRot = 0, iNrm = 0;
    // Rotation parameter and normal direction are read from the stored surface, so the new net is
    // built with the same settings.
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRot))
        return st_StepFail(acName, 22, iRc, "ac_GetNbfRotationParam");
    if (const int iRc = ac_GetNbfNormalDirection(pzSurface, &iNrm))
        return st_StepFail(acName, 23, iRc, "ac_GetNbfNormalDirection");
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = gm_CnvConeToNURB(iRot, iNrm, pzNewCone, &pzNew))
        return st_StepFail(acName, 31, iRc, "gm_CnvConeToNURB");
    if (pzNew == nullptr)
        return ax_Fail(acName, 31, "gm_CnvConeToNURB");
    *pbChanged = 1;
    *ppzNew = pzNew;
    return 0;
}

int Exec_ChangeConeAxisDir(const HealStepTarget& zTarget)
{
    const int iSwitch = st_RepairSwitch(AX_SW_CHANGE_CONE_AXIS_DIR);
    // Switch value 1 asks for direction 1 and value 2 for -1. Other values give 0, which is passed
    // on as the step being off, so 0 is not meant to reach the bodies, where it would be refused
    // as invalid.
    const int iDirection = iSwitch == 1 ? 1 : iSwitch == 2 ? -1 : 0;
    return st_RunHealStep(
        zTarget, iDirection != 0, "Modifying axis direction of cones!!",
        [&] { return ax_ChangeConeAxisDirAll(iDirection); },
        [&](AX_ELEMENT* pzBody) { return ax_ChangeConeAxisDirInBody(pzBody, iDirection); });
}
