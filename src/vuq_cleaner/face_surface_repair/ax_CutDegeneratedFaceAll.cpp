/*
 * Cuts the tip off faces whose surface collapses to a point at an end of a parameter direction,
 * then extends surfaces that still have such a pole. In each body a first pass trims surfaces
 * whose face stays clear of the pole and counts the faces meeting at one point. The face walk then
 * uses that count to limit the cut length, searches for a cutting parameter, breaks the face there
 * and deletes the piece at the pole. Cutting runs over the loaded bodies before extension starts.
 * Failures travel as exceptions inside a function and as int codes between functions.
 */
#include "vuq_cleaner/face_surface_repair/ax_CutDegeneratedFaceAll.h"
#include "vuq_cleaner/face_surface_repair/st_CutDegeneratedFaceSearch.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_heal/primitives/extension_pole/st_RecomputeTSurFaceUvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_division_param/df_CreateLoopDataTable.h"
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_ClassifyPointsByCod.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace vuq_private_ax_CutDegeneratedFaceAll_cpp {

const char* const FILE_PATH = "src/vuq_cleaner/ax_CutDegeneratedFaceAll";

// The values are used in arithmetic: 1 - eUV is the other direction, and 2 * eUV is the offset of
// a direction's minimum in an array {umin, umax, vmin, vmax}.
enum { NF_U = 0, NF_V = 1 };
// These equal the pole codes 1 to 3 of the pole check, which st_IsDegenerated copies into the side
// unchanged. Renumbering them would break that copy.
enum { SIDE_START = 1, SIDE_END = 2, SIDE_BOTH = 3 };
// Type codes for which st_LimitRevSurfRotAngle tries to attach an analytic form. A face of another
// type goes on to the ordinary cut.
enum { SURF_CONE = 3, SURF_SPHERE = 4, SURF_REVOLUTION = 6 };

// The band a cutting curve's length must fall in: [L, BAND L].
constexpr double BAND = 1.1;
// Growing t: its distance from the pole end by this factor.
constexpr double GROWTH = 1.1;
// The length tests before the length search falls back to bisection.
constexpr int MAX_LENGTH_TESTS = 11;
// Bisection halvings: far more than a double's bracket can take.
constexpr int MAX_HALVINGS = 200;
// The loop counts from 0 up to and including this value, so there are 31 tests. With a growth of
// 1.1 a step, the last one lies at 1.1^30, about 17.4 times the starting distance from the pole.
constexpr int MAX_PATCH_ATTEMPTS = 30;
// Points of degenerate faces closer than this share one degenerate point.
constexpr double NEIGHBOUR_TOL = 0.2;
// Rotation faces are split into pieces of less than 100 degrees.
constexpr double MAX_ROTATION = 1.7453292519943295;

// A failed callee, by name; a failed condition, by its text.
[[noreturn]] void st_Throw(const char* acCallee, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, FILE_PATH, iLine);
}
// Evaluates the expression once and turns a nonzero code into an exception naming the callee. The
// do-while makes it one statement, so it can stand under an if or a for without braces.
#define ST_CALL(expr, callee)          \
    do {                               \
        if ((expr) != 0)               \
            st_Throw((callee), __LINE__); \
    } while (0)
// Unlike the standard assert, this check does not vanish when NDEBUG is defined; the text of the
// condition becomes the message.
#define ST_ASSERT(cond)                                                \
    do {                                                               \
        if (!(cond))                                                   \
            throw KxuRuntimeError(#cond, FILE_PATH, __LINE__);         \
    } while (0)

// Runs a function body that reports failure by throwing and gives its callers an int code. The
// body itself returns nothing, so a plain return inside it means success with code 0; a result
// such as "not degenerate" must go through an output argument.
template <class F>
int st_Guard(const char* acName, F&& fn)
{
    return KxuLogReturn(acName, static_cast<int>(AX_RC_INTERNAL), FILE_PATH, __LINE__, [&] {
        fn();
        return 0;
    });
}

bool st_AtStartSide(int iSide)
{
    // SIDE_BOTH counts as the start side. A surface with poles at both ends is therefore cut from
    // its low end, which matches the point st_GetDegeneratedCod picks for it.
    return iSide != SIDE_END;
}

// t moved away from the pole: its distance from the pole end times the factor.
double st_Grow(double t, double lo, double hi, int iSide)
{
    // With lo = 0 and hi = 1, a start-side t of 0.2 becomes 0.22 and an end-side t of 0.8 becomes
    // 0.78. A t lying exactly on the pole end does not move, so the loops using this test for t at
    // or beyond either end and stop.
    return st_AtStartSide(iSide) ? lo + GROWTH * (t - lo) : hi - GROWTH * (hi - t);
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A unit vector; false for one shorter than the tolerance.
bool st_Unit(const double* a, double dTol, double* e)
{
    const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    // Tested before the division, so a vanishing vector is not divided by its length. On false, e
    // is left unwritten.
    if (d <= dTol)
        return false;
    for (int k = 0; k < 3; ++k)
        e[k] = a[k] / d;
    return true;
}

int st_GetParamRange(const NF_SURFACE* pzNbf, int eUV, double* pdBgn, double* pdEnd)
{
    ST_ASSERT(pzNbf != 0);
    ST_ASSERT(pdBgn != 0);
    ST_ASSERT(pdEnd != 0);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // Both bounds are written even if the query fails, so the returned code has to be checked
    // before they are used. Any eUV other than NF_U selects the v range.
    const int iRc = gm_GetSurfParamRange(const_cast<NF_SURFACE*>(pzNbf), &u0, &u1, &v0, &v1);
    *pdBgn = eUV == NF_U ? u0 : v0;
    *pdEnd = eUV == NF_U ? u1 : v1;
    return iRc;
}

NF_SURFACE* st_FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        st_Throw("ax_GetFaceSurfGeometryPtr", __LINE__);
    return pz;
}

// The length of the cutting curve: the iso curve at t of the direction.
double st_CuttingCurveLength(const double adTol[3], const NF_SURFACE* pzNbf, int eUV, double t)
{
    na::CurveHolder zIso;
    ST_CALL(st_GetIsoCurve(pzNbf, eUV, t, zIso.Out()), "st_GetIsoCurve");
    // Starts negative so that a callee reporting success without setting a length is still caught.
    // A length of 0 is accepted, because the iso curve on the pole itself has no extent.
    double d = -1.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, zIso.Get(), &d) != 0 || d < 0.0)
        st_Throw("ax_CalculateCurveLengthByPassPoints", __LINE__);
    return d;
}

// The distinct knot values of a direction (tolerance 1).
std::vector<double> st_Knots(const double adTol[3], const NF_SURFACE* pzNbf, int eUV)
{
    int n = 0;
    KutAxBlock<double> z;
    ST_CALL(gm_GetNbfKnots(adTol[1], pzNbf, eUV, &n, z.Out()), "gm_GetNbfKnots");
    // Copied into a vector because the block lives only in this scope. The end knots are included,
    // so a list of m values describes m - 1 spans.
    return std::vector<double>(z.Get(), z.Get() + n);
}

int st_IsNearOnSurface(const double adTol[3], double dDist, const NF_SURFACE* pzNbf, int eUV, double t, double a,
                       double b, int* pbIsNear)
{
    return st_Guard("st_IsNearOnSurface", [&] {
        ST_ASSERT(pzNbf != 0);
        ST_ASSERT(pbIsNear != 0);
        double p[3], q[3];
        NF_SURFACE* pz = const_cast<NF_SURFACE*>(pzNbf);
        ST_CALL(ax_sfvect(adTol, 0, eUV == NF_U ? t : a, eUV == NF_U ? a : t, pz, p, nullptr, nullptr), "ax_sfvect");
        ST_CALL(ax_sfvect(adTol, 0, eUV == NF_U ? t : b, eUV == NF_U ? b : t, pz, q, nullptr, nullptr), "ax_sfvect");
        *pbIsNear = st_Dist(p, q) < dDist ? 1 : 0;
    });
}

// Owns the loop-data table of a face for one scope.
class KelAutoRestoreLoopData {
public:
    // The table is checked for null here, so the other methods can index it without testing. If
    // this throws, the destructor does not run.
    explicit KelAutoRestoreLoopData(AX_ELEMENT* pzFace)
    {
        df_CreateLoopDataTable(pzFace, &m_nLoop, &m_ppzLoopTable);
        if (m_ppzLoopTable == nullptr)
            throw KxuRuntimeError("m_ppzLoopTable != 0", FILE_PATH, __LINE__);
    }
    virtual ~KelAutoRestoreLoopData()
    {
        // The loops are released one by one before the array that holds their pointers; the other
        // order would lose them.
        for (int i = 0; i < m_nLoop; ++i)
            df_FreeLoopData(&m_ppzLoopTable[i]);
        void* pv = m_ppzLoopTable;
        ax_free(&pv);
    }
    // A copy would release the same table twice.
    KelAutoRestoreLoopData(const KelAutoRestoreLoopData&) = delete;
    KelAutoRestoreLoopData& operator=(const KelAutoRestoreLoopData&) = delete;
    int Count() const { return m_nLoop; }
    DF_LOOP_DATA* At(int i) const { return m_ppzLoopTable[i]; }

private:
    int m_nLoop = 0;
    DF_LOOP_DATA** m_ppzLoopTable = nullptr;
};

// Owns one intersection-point table for one scope.
class KelAutoRestoreIntPointData {
public:
    // The table is zeroed before df_InitIntPt sees it. If the initialisation throws, the object
    // was never complete and df_FreeIntPt is not called for it.
    KelAutoRestoreIntPointData() : m_zTable{}
    {
        if (df_InitIntPt(&m_zTable) != 0)
            st_Throw("df_InitIntPt", __LINE__);
    }
    virtual ~KelAutoRestoreIntPointData() { df_FreeIntPt(&m_zTable); }
    KelAutoRestoreIntPointData(const KelAutoRestoreIntPointData&) = delete;
    KelAutoRestoreIntPointData& operator=(const KelAutoRestoreIntPointData&) = delete;
    DF_INT_PT* Get() { return &m_zTable; }

private:
    DF_INT_PT m_zTable;
};

// Picks where the search for a cutting line begins: the face's own extent on the pole side, not
// the surface's. A face whose v box is 0.3 to 0.9 starts at 0.3 for a pole at the start or at both
// ends, and at 0.9 for one at the end.
int st_GetFirstParameter(const double adTol[3], AX_ELEMENT* pzFace, int eUV, int iSide, double* pdStartParam)
{
    return st_Guard("st_GetFirstParameter", [&] {
        ST_ASSERT(pzFace != 0);
        ST_ASSERT(pdStartParam != 0);
        ST_ASSERT((eUV == NF_U) || (eUV == NF_V));
        double ad[4] = {0, 0, 0, 0};
        ST_CALL(ax_CalculateUVMinMaxOfFace(adTol, pzFace, &ad[0], &ad[1], &ad[2], &ad[3]),
                "ax_CalculateUVMinMaxOfFace");
        // Points at the minimum and maximum of the chosen direction: entries 0 and 1 for u, 2 and
        // 3 for v.
        const double* pd = ad + 2 * eUV;
        *pdStartParam = iSide == SIDE_START || iSide == SIDE_BOTH ? pd[0] : iSide == SIDE_END ? pd[1] : 0.0;
    });
}

// The two pole-flag fields of a surface put back when the scope ends.
class StPoleFlagsKept {
public:
    // Both flags are read before the caller changes either. If a read throws, nothing has been
    // altered and there is nothing to put back.
    explicit StPoleFlagsKept(NF_SURFACE* pz) : m_pz(pz)
    {
        ST_CALL(ac_GetNbfPoleFlag(pz, NF_U, &m_iU), "ac_GetNbfPoleFlag");
        ST_CALL(ac_GetNbfPoleFlag(pz, NF_V, &m_iV), "ac_GetNbfPoleFlag");
    }
    ~StPoleFlagsKept()
    {
        // The return codes are dropped, as a destructor that throws while another exception is
        // under way would end the program.
        ac_SetNbfPoleFlag(m_pz, NF_U, m_iU);
        ac_SetNbfPoleFlag(m_pz, NF_V, m_iV);
    }
    StPoleFlagsKept(const StPoleFlagsKept&) = delete;
    StPoleFlagsKept& operator=(const StPoleFlagsKept&) = delete;

private:
    NF_SURFACE* m_pz;
    int m_iU = -1, m_iV = -1;
};

// The position of the pole point. On the collapsed side every value of the other parameter gives
// nearly the same point, so that parameter is simply taken at its start.
int st_GetDegeneratedCod(const double adTol[3], const NF_SURFACE* pzNbf, int eDir, int iSide, double* adCod)
{
    return st_Guard("st_GetDegeneratedCod", [&] {
        ST_ASSERT(pzNbf != 0);
        ST_ASSERT(adCod != 0);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        NF_SURFACE* pz = const_cast<NF_SURFACE*>(pzNbf);
        ST_CALL(gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1), "ax_sfvect");
        // SIDE_BOTH falls to the start point. A caller that needs both points has to ask for each
        // side separately, as st_CollectNeighboringDegeneratedFace does.
        const bool bEnd = iSide == SIDE_END;
        const double u = eDir == NF_U && bEnd ? u1 : u0;
        const double v = eDir == NF_V && bEnd ? v1 : v0;
        ST_CALL(ax_sfvect(adTol, 0, u, v, pz, adCod, nullptr, nullptr), "ax_sfvect");
    });
}

// The faces of a set found again by id in the current body.
using FaceIdSet = std::set<int32_t>;

// Returns null when there is no current body or the id is gone. Going through ids lets
// st_CutDegeneratedFace skip a piece that has disappeared instead of following a stale pointer.
AX_ELEMENT* st_FaceById(int32_t iId)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        return nullptr;
    // A missed lookup is a normal answer here, so the error stack is cut back to the depth it had
    // before the search.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    AX_ELEMENT* pz = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
    erClearTo(nKeep);
    return pz;
}

int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    ST_CALL(ax_getidx(pz, &iId), "ax_getidx");
    return iId;
}

// Breaks the face along the iso line at dParam and deletes the pieces that touch the degenerate
// point. *pbSucceeded stays 0 when the line is too long or no piece lies clear of the point;
// psetFaceNew is added to, not cleared.
int st_CutFace(AX_ELEMENT* pzFace, const double adTol[3], double dMaxLen, int eDir, double dParam,
               const double* adDegenPointOrg, int* pbSucceeded, FaceIdSet* psetFaceNew)
{
    return st_Guard("st_CutFace", [&] {
        ST_ASSERT(pzFace != 0);
        ST_ASSERT(psetFaceNew != 0);
        ST_ASSERT(adDegenPointOrg != 0);
        ST_ASSERT(pbSucceeded != 0);
        ST_ASSERT((eDir == NF_U) || (eDir == NF_V));
        *pbSucceeded = 0;
        // The last gate for the length limit. The caller may arrive with the middle of the range
        // as its fallback, and that line can still be too long; the face then stays whole.
        if (st_CuttingCurveLength(adTol, st_FaceSurface(pzFace), eDir, dParam) > dMaxLen)
            return;
        int nPiece = 0;
        KutAxBlock<AX_ELEMENT*> zPiece;
        {
            // The break works at a tenth of the model's tolerance.
            vuq::KevAutoRestoreTolerance zKeep(true);
            _AX_MODEL* pzModel = ax_GetModel();
            double dTol0 = 0.0;
            ST_CALL(ax_GetModelTolerance(pzModel, 0, &dTol0), "ax_GetModelTolerance");
            // With a model tolerance of 0.01 the break sees 0.001 in entries 0, 5 and 6, and
            // 0.0005 in entry 2. The enclosing scope ends right after the break, so the pieces are
            // sorted under the usual tolerances.
            const double t = 0.1 * dTol0;
            for (int i : {0, 5, 6})
                ST_CALL(ax_SetModelTolerance(pzModel, i, t), "ax_SetModelTolerance");
            ST_CALL(ax_SetModelTolerance(pzModel, 2, 0.5 * t), "ax_SetModelTolerance");
            ST_CALL(ax_SetModelTolerance(pzModel, 7, 0.0), "ax_SetModelTolerance");
            // One array serves both directions; the count of 1 or 0 beside it decides which
            // direction is broken.
            const double ad[1] = {dParam};
            ST_CALL(ax_BreakFace3(pzFace, eDir == NF_U ? 1 : 0, ad, eDir == NF_V ? 1 : 0, ad, 0, &nPiece,
                                  zPiece.Out()),
                    "ax_BreakFace3");
        }
        // The pieces are sorted first and deleted afterwards, so that nothing has been removed yet
        // if every piece turns out to touch the pole.
        std::vector<AX_ELEMENT*> vPole;
        FaceIdSet sKept;
        for (int i = 0; i < nPiece; ++i) {
            AX_ELEMENT* pzPiece = zPiece[static_cast<size_t>(i)];
            NF_SURFACE* pz = st_FaceSurface(pzPiece);
            double adFoot[3], u = 0, v = 0, dExtra = 0;
            ST_CALL(ax_scstpt(adTol, adDegenPointOrg, pz, adFoot, &u, &v, &dExtra), "ax_scstpt");
            // The test projects the pole onto the piece's surface. A foot farther away than the
            // tolerance means that the surface no longer reaches the pole, and the piece is kept.
            if (st_Dist(adFoot, adDegenPointOrg) > adTol[0])
                sKept.insert(st_IdOf(pzPiece));
            else
                vPole.push_back(pzPiece);
        }
        // Deleting now would remove the whole face, so the pieces are left in the body and the cut
        // counts as not done.
        if (sKept.empty())
            return;
        psetFaceNew->insert(sKept.begin(), sKept.end());
        for (AX_ELEMENT* pz : vPole)
            ST_CALL(ax_dlfcal(0, pz), "ax_dlfcal");
        *pbSucceeded = 1;
    });
}

// The rotation faces are split below 100 degrees and never cut.
int st_LimitRevSurfRotAngle(const double adTol[3], AX_ELEMENT* pzFace, int* pbRevSurf)
{
    return st_Guard("st_LimitRevSurfRotAngle", [&] {
        ST_ASSERT(pbRevSurf != 0);
        *pbRevSurf = 0;
        NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        int iType = -1;
        ST_CALL(ac_GetNbfType(pzNbf, &iType), "ac_GetNbfType");
        if (iType != SURF_CONE && iType != SURF_SPHERE && iType != SURF_REVOLUTION)
            return;
        // A negative code means that the form could not be attached: the face is not treated as a
        // rotation face and the ordinary cut may take it. A positive code is an error.
        const int iAttach = gm_AttachAnalyticSurface(adTol, pzNbf);
        if (iAttach < 0)
            return;
        if (iAttach > 0)
            st_Throw("gm_AttachAnalyticSurface", __LINE__);
        *pbRevSurf = 1;
        // The rotation flag is already set at this point, so a rotation face with a small angle,
        // which is not split below, is also kept from the ordinary cut.
        int iRot = 0;
        ST_CALL(ac_GetNbfRotationParam(pzNbf, &iRot), "ac_GetNbfRotationParam");
        double dStart = 0.0, dEnd = 0.0;
        if (iType == SURF_CONE) {
            NF_CONE* pz = nullptr;
            ST_CALL(ac_GetNbfCone(pzNbf, &pz), "ac_GetNbfCone");
            ST_CALL(ac_GetConeRotationAngle(pz, &dStart, &dEnd), "ac_GetConeRotationAngle");
        } else if (iType == SURF_SPHERE) {
            NF_SPHERE* pz = nullptr;
            ST_CALL(ac_GetNbfSphere(pzNbf, &pz), "ac_GetNbfSphere");
            ST_CALL(ac_GetSphereRotationAngle(pz, &dStart, &dEnd), "ac_GetSphereRotationAngle");
        } else {
            NF_REVOLUTION* pz = nullptr;
            ST_CALL(ac_GetNbfRevolution(pzNbf, &pz), "ac_GetNbfRevolution");
            ST_CALL(ac_GetRevolutionRotationAngle(pz, &dStart, &dEnd), "ac_GetRevolutionRotationAngle");
        }
        // n is the number of break lines and gives n + 1 pieces. A full turn has 360 / 100 = 3.6,
        // so n = 3 and four pieces of 90 degrees; an angle below 100 degrees gives 0 and no split.
        const int n = static_cast<int>(std::floor((dEnd - dStart) / MAX_ROTATION));
        if (n <= 0)
            return;
        if (iRot != NF_U && iRot != NF_V)
            throw KxuRuntimeError("!\"no such rotation dir\"", FILE_PATH, __LINE__);
        double a = 0.0, b = 0.0;
        ST_CALL(st_GetParamRange(pzNbf, iRot, &a, &b), "gm_GetSurfParamRange");
        std::vector<double> v;
        // The lines are spaced evenly in the parameter: for a range of 0 to 1 and n = 3 they lie
        // at 0.25, 0.5 and 0.75. The ends themselves are left out.
        for (int i = 0; i < n; ++i)
            v.push_back(a + (b - a) * (i + 1) / (n + 1));
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        // The same values go to both directions, and the zero count switches off the one that does
        // not rotate.
        const int nU = iRot == NF_U ? n : 0, nV = iRot == NF_V ? n : 0;
        ST_CALL(ax_BreakFace2(pzFace, nU, v.data(), nV, v.data(), &nFace, zFace.Out()), "ax_BreakFace2");
    });
}

// One round on one face: test it, split it if it is a rotation face, otherwise find a cutting
// parameter and cut. The parameter comes from the full set of searches if possible, then from the
// curve length alone, and finally from the middle of the range.
int st_CutDegeneratedFaceOnce(const double adTol[3], AX_ELEMENT* pzFace, double dPatchBnd, double dMaxLen,
                              int* pbSucceeded, FaceIdSet* psetFaceNew)
{
    static const char* const acName = "st_CutDegeneratedFaceOnce";
    return st_Guard(acName, [&] {
        ST_ASSERT(pzFace != 0);
        ST_ASSERT(psetFaceNew != 0);
        *pbSucceeded = 0;
        int bDegen = 0, eDir = 0, iSide = 0;
        // Asked again although st_CutDegeneratedFace has already tested the face, because the
        // second round passes in pieces, and the direction and side are needed here.
        ST_CALL(st_IsDegenerated(adTol, dPatchBnd, pzFace, &bDegen, &eDir, &iSide), "st_IsDegenerated");
        if (!bDegen)
            return;
        int bRev = 0;
        // A rotation face ends the round with *pbSucceeded at 0, whether it was split or not, so
        // its pieces get no second round.
        ST_CALL(st_LimitRevSurfRotAngle(adTol, pzFace, &bRev), "st_LimitRevSurfRotAngle");
        if (bRev)
            return;
        NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        double adPoint[3] = {0, 0, 0};
        ST_CALL(st_GetDegeneratedCod(adTol, pzNbf, eDir, iSide, adPoint), "st_GetDegeneratedCod");
        double lo = 0.0, hi = 0.0;
        ST_CALL(st_GetParamRange(pzNbf, eDir, &lo, &hi), "st_GetParamRange");
        const double dMiddle = 0.5 * (lo + hi);

        double t = 0.0;
        int bFound = 0;
        // Asks for widths 10 percent above the small-patch limit, so that the new boundary does
        // not itself fall under that limit.
        ST_CALL(st_GetCuttingParam(adTol, BAND * dPatchBnd, pzFace, eDir, iSide, adPoint, &t, &bFound),
                "st_GetCuttingParam");
        if (!bFound) {
            t = 0.0;
            // A failing first search is reported (the stack emptied) and counts as no success.
            if (st_GetParamBasedOnCuttingCurveLength(adTol, pzNbf, 0.8 * dMaxLen, eDir, iSide, &t, &bFound) != 0) {
                ax_ErrorClear(acName, 1, "st_GetParamBasedOnCuttingCurveLength", FILE_PATH, __LINE__);
                bFound = 0;
            }
            if (!bFound) {
                // The second try aims lower, at 0.64 to 0.704 of the limit, and starts from
                // wherever the first left t. A t outside the range is replaced by a knot inside
                // the search.
                ST_CALL(st_GetParamBasedOnCuttingCurveLength(adTol, pzNbf, 0.64 * dMaxLen, eDir, iSide, &t, &bFound),
                        "st_GetCuttingParamBasedOnCuttingCurveLength");
                if (!bFound)
                    t = dMiddle;
            }
        }
        // Needed also after a successful st_GetCuttingParam: its later steps only push t away from
        // the pole and have no upper limit on the length.
        if (st_CuttingCurveLength(adTol, pzNbf, eDir, t) > dMaxLen) {
            ST_CALL(st_GetParamBasedOnCuttingCurveLength(adTol, pzNbf, 0.8 * dMaxLen, eDir, iSide, &t, &bFound),
                    "st_GetParamBasedOnCuttingCurveLength");
            if (!bFound) {
                ST_CALL(st_GetParamBasedOnCuttingCurveLength(adTol, pzNbf, 0.64 * dMaxLen, eDir, iSide, &t, &bFound),
                        "st_GetParamBasedOnCuttingCurveLength");
                if (!bFound)
                    t = dMiddle;
            }
        }
        ST_CALL(st_CutFace(pzFace, adTol, dMaxLen, eDir, t, adPoint, pbSucceeded, psetFaceNew), "st_CutFace");
    });
}

using NeighbourCount = std::map<int32_t, int>;

// The walk's callback for one face. It returns 0 also when there was nothing to cut; the
// forbid-change code is carried in iRc, since a plain return from the guarded body yields 0.
int st_CutDegeneratedFace(AX_ELEMENT* pzFace, int64_t lMap)
{
    static const char* const acName = "st_CutDegeneratedFace";
    int iRc = 0;
    const int iGuard = st_Guard(acName, [&] {
        const double dPatchBnd = ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
        ST_ASSERT(pzFace != 0);
        double adTol[3] = {0, 0, 0};
        ST_CALL(ax_GetTol(adTol), "ax_GetTol");
        int bForbid = 0;
        ST_CALL(ax_FaceIsForbidChange(pzFace, &bForbid), "ax_FaceIsForbidChange");
        if (bForbid == 1) {
            iRc = AX_RC_FORBID_CHANGE;
            return;
        }
        int bDegen = 0;
        ST_CALL(st_IsDegenerated(adTol, dPatchBnd, pzFace, &bDegen, nullptr, nullptr), "st_IsDegenerated");
        if (!bDegen)
            return;
        ST_CALL(ax_trmsrf(pzFace), "ax_trmsrf");
        // The walk can pass only an integer, so the neighbour map travels as its address. It must
        // outlive the walk; a zero stands for no map.
        const NeighbourCount* pzMap = reinterpret_cast<const NeighbourCount*>(lMap);
        int n = 1;
        if (pzMap != nullptr) {
            // A face missing from the map shares its pole with no other face and keeps n at 1.
            const auto it = pzMap->find(st_IdOf(pzFace));
            if (it != pzMap->end())
                n = it->second;
        }
        // Faces meeting at one point share the permitted length. With a limit of 8 and four faces
        // around the point, each may be cut along a line of at most 2.
        const double dMaxLen = ax_GetMaxLengthInDegenFaceCut(ax_GetModel()) / n;
        FaceIdSet sNew;
        int bCut = 0;
        ST_CALL(st_CutDegeneratedFaceOnce(adTol, pzFace, dPatchBnd, dMaxLen, &bCut, &sNew),
                "st_CutDegeneratedFaceOnce");
        if (!bCut)
            return;
        // The pieces are cut once more; what that makes is left as it is.
        for (const int32_t iId : sNew) {
            // An earlier cut in this loop may have changed the body, so each piece is looked up
            // afresh and skipped if it is gone.
            AX_ELEMENT* pzPiece = st_FaceById(iId);
            if (pzPiece == nullptr)
                continue;
            FaceIdSet sTemp;
            int bAgain = 0;
            ST_CALL(st_CutDegeneratedFaceOnce(adTol, pzPiece, dPatchBnd, dMaxLen, &bAgain, &sTemp),
                    "st_CutDegeneratedFaceOnce");
        }
    });
    return iGuard != 0 ? iGuard : iRc;
}

// One pole of one face. A face with poles at both ends contributes two records with the same id,
// and nCount is the number of records in the point's group, itself included.
struct DegenPoint {
    int32_t iFace;
    double adCod[3];
    int nCount;
};

// Fills the map from face id to the largest number of poles found together at one of the face's
// points. Faces that stand alone get no entry. It must run before the cutting walk, which removes
// the tips measured here.
int st_CollectNeighboringDegeneratedFace(AX_ELEMENT* pzBody, NeighbourCount* pzMap)
{
    return st_Guard("st_CollectNeighboringDegeneratedFace", [&] {
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        ST_CALL(ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, zFace.Out()), "ax_GetAllElement");
        double adTol[3] = {0, 0, 0};
        ST_CALL(ax_GetTol(adTol), "ax_GetTol");
        std::vector<DegenPoint> v;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzFace = zFace[static_cast<size_t>(i)];
            int bDegen = 0, eDir = 0, iSide = 0;
            // This is more than a query: it may trim the surface of a face that stays clear of its
            // pole. Such a face drops out here unless another pole remains.
            ST_CALL(st_TryTrimToAvoidPole(adTol, pzFace, &bDegen, &eDir, &iSide), "st_TryTrimToAvoidPole");
            if (!bDegen)
                continue;
            NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
            for (int iPointSide : {SIDE_START, SIDE_END}) {
                if (iSide != iPointSide && iSide != SIDE_BOTH)
                    continue;
                DegenPoint z{st_IdOf(pzFace), {0, 0, 0}, 1};
                ST_CALL(st_GetDegeneratedCod(adTol, pzNbf, eDir, iPointSide, z.adCod), "st_GetDegeneratedCod");
                v.push_back(z);
            }
        }
        if (v.empty())
            return;
        const int n = static_cast<int>(v.size());
        std::vector<double> vCod;
        for (const DegenPoint& z : v)
            vCod.insert(vCod.end(), z.adCod, z.adCod + 3);
        std::vector<int> vGroup(v.size(), 0), vOrder(v.size(), 0);
        // vGroup holds a group number for each point, and vOrder lists the point indices so that
        // members of one group can be read as a run.
        ST_CALL(ax_ClassifyPointsByCod(NEIGHBOUR_TOL, n, vCod.data(), vGroup.data(), nullptr, vOrder.data()),
                "ax_ClassifyPointsByCod");
        for (int i = 0; i < n;) {
            const int g = vGroup[static_cast<size_t>(vOrder[static_cast<size_t>(i)])];
            // Finds the end of the run. Three faces meeting at one apex give j - i = 3, and each
            // of their records gets the count 3.
            int j = i + 1;
            while (j < n && vGroup[static_cast<size_t>(vOrder[static_cast<size_t>(j)])] == g)
                ++j;
            // Points with group number 0 keep their count of 1, however many of them follow one
            // another.
            if (g != 0)
                for (int k = i; k < j; ++k) {
                    DegenPoint& z = v[static_cast<size_t>(vOrder[static_cast<size_t>(k)])];
                    z.nCount = std::max(z.nCount, j - i);
                }
            i = j;
        }
        for (const DegenPoint& z : v) {
            if (z.nCount <= 1)
                continue;
            // A new key starts at 0, so the maximum works for the first record too. A face with a
            // shared pole at each end keeps the larger count, which gives the stricter length
            // limit.
            int& n2 = (*pzMap)[z.iFace];
            n2 = std::max(n2, z.nCount);
        }
    });
}

// Replaces the geometry of a surface that has a pole by one extended there. It handles one
// direction: a pole in u hides one in v, and a surface with neither is left untouched.
int st_ExtendDegenSurfCompulsoryOnce(AX_ELEMENT* pzTSur)
{
    return st_Guard("st_ExtendDegenSurfCompulsoryOnce", [&] {
        double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
        ST_CALL(ax_GetTol(adA), "ax_GetTol");
        std::copy(adA, adA + 3, adB);
        // adB differs from adA only in its last entry, which decides what counts as a pole and
        // also sets the extension length; the extension itself works with adA.
        ST_CALL(ax_GetTolByIndex(0, &adB[2]), "ax_GetTolByIndex");
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzNbf) != 0 || pzNbf == nullptr)
            st_Throw("ax_GetTSurGeometryPtr", __LINE__);
        int pu = 0, pv = 0;
        ST_CALL(gm_CheckNbfPole(adB, pzNbf, &pu, &pv), "gm_CheckNbfPole");
        // Pole codes 1 to 3 become profile values 0 to 2. The direction without a pole keeps mode
        // 0 and profile 2.
        int aiMode[2] = {0, 0}, aiProfile[2] = {2, 2};
        if (pu >= 1 && pu <= 3) {
            aiMode[1] = 3;
            aiProfile[1] = pu - 1;
        } else if (pv >= 1 && pv <= 3) {
            aiMode[0] = 3;
            aiProfile[0] = pv - 1;
        } else {
            return;
        }
        const double d = 2.0 * adB[2];
        const ZB_TOL zTol{adA[0], adA[1], adA[2]};
        na::SurfaceHolder zNew;
        double dUMax = 0.0, dVMax = 0.0;
        ST_CALL(ftExtSrfAtPole(&zTol, adA[2], pzNbf, aiMode[0], aiMode[1], d, d, aiProfile[0], aiProfile[1], 0.5,
                               0.5, zNew.Out(), &dUMax, &dVMax),
                "ftExtSrfAtPole");
        ST_CALL(ax_NormalizeSurface(zNew.Get()), "ax_NormalizeSurface");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            st_Throw("ax_GetTSurSurface", __LINE__);
        ST_CALL(ax_ReplaceSurfaceGeometry(pzSurface, zNew.Get()), "ax_ReplaceSurfaceGeometry");
        // The replacement dropped the faces' uv geometry: made again on the
        // extended surface, which still covers them.
        ST_CALL(st_RecomputeTSurFaceUvc(pzTSur), "ax_stfcpu");
    });
}

int st_ExtendDegenSurfCompulsory(AX_ELEMENT* pzTSur)
{
    // Carries the forbid-change answer out of the guarded body, so that it is returned as a plain
    // code and not raised as an exception.
    int iRc = 0;
    const int iGuard = st_Guard("st_ExtendDegenSurfCompulsory", [&] {
        // A surface under a face marked forbid-change keeps its geometry.
        int bForbid = 0;
        ST_CALL(ax_TSurIsForbidChange(pzTSur, &bForbid), "ax_TSurIsForbidChange");
        if (bForbid == 1) {
            iRc = AX_RC_FORBID_CHANGE;
            return;
        }
        // Each pass treats one direction and tests the current geometry anew, so the second can
        // take up a v pole once the first has dealt with u.
        for (int i = 0; i < 2; ++i)
            ST_CALL(st_ExtendDegenSurfCompulsoryOnce(pzTSur), "st_ExtendDegenSurfCompulsoryOnce");
    });
    return iGuard != 0 ? iGuard : iRc;
}

}  // namespace vuq_private_ax_CutDegeneratedFaceAll_cpp

using namespace vuq_private_ax_CutDegeneratedFaceAll_cpp;

// The checked, code-returning form of st_CuttingCurveLength, for callers that do not work with
// exceptions.
int st_GetCuttingCurveLengthAtParameter(const double adTol[3], const NF_SURFACE* pzNbfOrg, int eUV, double t,
                                        double* pdWidth)
{
    return st_Guard("st_GetCuttingCurveLengthAtParameter", [&] {
        ST_ASSERT(pzNbfOrg != 0);
        ST_ASSERT(pdWidth != 0);
        *pdWidth = st_CuttingCurveLength(adTol, pzNbfOrg, eUV, t);
    });
}

// Narrows the bracket a < b until the curve at its midpoint has a length from L to 1.1 L. A return
// of 0 does not say that the band was met, so the caller has to measure the curve at *pdParam
// again.
int st_GetParamBasedOnCuttingCurveLengthByBinarySearch(const double adTol[3], const NF_SURFACE* pzNbfOrg, double L,
                                                       int eUV, int iSide, double a, double b, double* pdParam)
{
    return st_Guard("st_GetParamBasedOnCuttingCurveLengthByBinarySearch", [&] {
        ST_ASSERT(pzNbfOrg != 0);
        ST_ASSERT(pdParam != 0);
        // g starts at 0, below any positive L, so the loop is entered without measuring the
        // incoming t.
        double t = *pdParam, g = 0.0;
        // Bounded also when the band is narrower than the bracket can get.
        for (int i = 0; (g < L || g > BAND * L) && i < MAX_HALVINGS; ++i) {
            int bNear = 0;
            ST_CALL(st_IsNearOnSurface(adTol, adTol[0], pzNbfOrg, eUV, t, a, b, &bNear), "st_IsNearOnSurface");
            if (bNear)
                break;
            // Example for the start side with a length of 4t, L = 1 and the bracket 0 to 1: t =
            // 0.5 gives 2 and moves b, then t = 0.25 gives 1, which lies in the band.
            t = 0.5 * (a + b);
            ST_CALL(st_GetCuttingCurveLengthAtParameter(adTol, pzNbfOrg, eUV, t, &g),
                    "st_GetCuttingCurveLengthAtParameter");
            // The length grows with t on the start side and shrinks with it on the end side. The
            // two flags therefore really say which end of the bracket moves: for a pole at the
            // end, a curve that is too long raises a.
            const bool bShort = st_AtStartSide(iSide) ? g < L : g > L;
            const bool bLong = st_AtStartSide(iSide) ? g > L : g < L;
            if (bShort)
                a = t;
            else if (bLong)
                b = t;
        }
        *pdParam = t;
    });
}

// Looks for a parameter whose iso curve is L to 1.1 L long, first by proportional steps and then
// by bisection. *pdParam is the starting guess and is overwritten even without success, possibly
// with a value at or past the range's end, so *pbSucceeded must be checked.
int st_GetParamBasedOnCuttingCurveLength(const double adTol[3], const NF_SURFACE* pzNbfOrg, double L, int eUV,
                                         int iSide, double* pdParam, int* pbSucceeded)
{
    return st_Guard("st_GetParamBasedOnCuttingCurveLength", [&] {
        ST_ASSERT(pzNbfOrg != 0);
        ST_ASSERT(pdParam != 0);
        ST_ASSERT(pbSucceeded != 0);
        *pbSucceeded = 0;
        double lo = 0.0, hi = 0.0;
        ST_CALL(st_GetParamRange(pzNbfOrg, eUV, &lo, &hi), "st_GetParamRange");
        double t = *pdParam;
        // At an end of the range the curve may have shrunk to a point, which gives the
        // proportional step nothing to scale. The search then starts from the nearest inner knot,
        // or from the middle if there is none.
        if (t <= lo || t >= hi) {
            const std::vector<double> v = st_Knots(adTol, pzNbfOrg, eUV);
            if (v.size() <= 2)
                t = 0.5 * (lo + hi);
            else
                t = t <= lo ? v[1] : v[v.size() - 2];
        }
        // tMin and tMax enclose the parameters tried so far and become the bracket of the
        // bisection.
        double tMax = t, tMin = t, g = 0.0;
        int nFailed = 0;
        const bool bStart = st_AtStartSide(iSide);
        for (;;) {
            if (L <= g && g <= BAND * L) {
                *pbSucceeded = 1;
                break;
            }
            // The first test sees the initial g of 0, so ten lengths have been measured when the
            // eleventh failure switches to bisection.
            if (++nFailed == MAX_LENGTH_TESTS) {
                // If t never moved there is no interval to halve, and the search ends without
                // success.
                if (!(tMin < tMax))
                    break;
                ST_CALL(st_GetParamBasedOnCuttingCurveLengthByBinarySearch(adTol, pzNbfOrg, L, eUV, iSide, tMin,
                                                                           tMax, &t),
                        "st_GetParamBasedOnCuttingCurveLengthByBinarySearch");
                // A bisection that ended without meeting the band found nothing.
                ST_CALL(st_GetCuttingCurveLengthAtParameter(adTol, pzNbfOrg, eUV, t, &g),
                        "st_GetCuttingCurveLengthAtParameter");
                *pbSucceeded = L <= g && g <= BAND * L ? 1 : 0;
                break;
            }
            if (g > 0.0) {
                // The length grows about linearly with the distance from the pole.
                const double tNew = bStart ? lo + (t - lo) * L / g : hi - (hi - t) * L / g;
                // So only the far end needs checking. A step that would leave the range is
                // replaced by a 10 percent growth, and if that leaves it too, the search gives up.
                if (bStart ? tNew < hi : tNew > lo) {
                    t = tNew;
                } else {
                    t = st_Grow(t, lo, hi, iSide);
                    if (bStart ? t >= hi : t <= lo)
                        break;
                }
            }
            if (t > tMax)
                tMax = t;
            else if (t < tMin)
                tMin = t;
            ST_CALL(st_GetCuttingCurveLengthAtParameter(adTol, pzNbfOrg, eUV, t, &g),
                    "st_GetCuttingCurveLengthAtParameter");
        }
        *pdParam = t;
    });
}

// Moves the iso line away from the pole until its distance from the degenerate point exceeds w.
// This bounds the size of the tip along the cutting direction, where the curve-length search
// bounds it across.
int st_GetParamBasedOnParallelEdgeLength(const double adTol[3], double w, const NF_SURFACE* pzNbfOrg, int eUV,
                                         int iSide, const double adDegenPnt[3], double* pdParam, int* pbSucceeded)
{
    return st_Guard("st_GetParamBasedOnParallelEdgeLength", [&] {
        ST_ASSERT(pzNbfOrg != 0);
        ST_ASSERT(adDegenPnt != 0);
        ST_ASSERT(pdParam != 0);
        ST_ASSERT(pbSucceeded != 0);
        *pbSucceeded = 0;
        double lo = 0.0, hi = 0.0;
        ST_CALL(st_GetParamRange(pzNbfOrg, eUV, &lo, &hi), "gm_GetSurfParamRange");
        double t = *pdParam;
        for (;;) {
            na::CurveHolder zIso;
            ST_CALL(st_GetIsoCurve(pzNbfOrg, eUV, t, zIso.Out()), "st_GetIsoCurve");
            double dParam = 0.0, adFoot[3], d = 0.0;
            // A distance of 0 is treated as a failure too: the line would still pass through the
            // degenerate point.
            if (ax_cvprp0(adTol, w, zIso.Get(), adDegenPnt, &dParam, adFoot, &d) != 0 || d <= 0.0)
                st_Throw("ax_cvprp0", __LINE__);
            if (d > w) {
                *pbSucceeded = 1;
                break;
            }
            t = st_Grow(t, lo, hi, iSide);
            // Leaving the range ends the search with success 0, and the t written back then lies
            // on or outside the range.
            if (t >= hi || t <= lo)
                break;
        }
        *pdParam = t;
    });
}

// Moves the line until neighbouring knot lines of the other direction are at least w apart where
// they cross it, so that no patch ends in a sliver on the new boundary.
int st_GetParamBasedOnPatchDistance(const double adTol[3], double w, const NF_SURFACE* pzNbf, int eUV, int iSide,
                                    double* pdParam, int* pbSucceeded)
{
    return st_Guard("st_GetParamBasedOnPatchDistance", [&] {
        ST_ASSERT(pzNbf != 0);
        ST_ASSERT(pdParam != 0);
        ST_ASSERT(pbSucceeded != 0);
        *pbSucceeded = 0;
        double lo = 0.0, hi = 0.0;
        ST_CALL(st_GetParamRange(pzNbf, eUV, &lo, &hi), "st_GetParamRange");
        // These knots belong to the other direction: their lines run towards the pole and crowd
        // together there.
        const std::vector<double> k = st_Knots(adTol, pzNbf, 1 - eUV);
        NF_SURFACE* pz = const_cast<NF_SURFACE*>(pzNbf);
        double t = *pdParam;
        for (int iAttempt = 0; iAttempt <= MAX_PATCH_ATTEMPTS; ++iAttempt) {
            // Evaluates the surface on the current line at s. It reads t by reference, so it
            // follows the line as t grows. Derivatives are requested only when du is given.
            const auto Eval = [&](double s, double* p, double* du, double* dv) {
                const double u = eUV == NF_U ? t : s, v = eUV == NF_U ? s : t;
                ST_CALL(ax_sfvect(adTol, du != nullptr ? 1 : 0, u, v, pz, p, du, dv), "nfGtPtVc");
            };
            double adPrev[3] = {0, 0, 0};
            bool bWide = true;
            if (!k.empty())
                Eval(k[0], adPrev, nullptr, nullptr);
            for (size_t j = 1; j < k.size(); ++j) {
                double p[3], du[3], dv[3], c[3], e[3], s[3];
                Eval(k[j], p, du, dv);
                for (int i = 0; i < 3; ++i)
                    c[i] = p[i] - adPrev[i];
                const double dChord = st_Dist(p, adPrev);
                double f = 0.0;
                if (st_Unit(c, adTol[1], e) && st_Unit(eUV == NF_U ? du : dv, adTol[1], s)) {
                    // se is the cosine between the chord and the knot line's tangent, and f the
                    // sine. A chord of 1 at 30 degrees gives f = 0.5 and a width of 0.5, less than
                    // the chord alone suggests.
                    const double se = s[0] * e[0] + s[1] * e[1] + s[2] * e[2];
                    // Rounding can push the square slightly above 1, where the root would be NaN;
                    // chord and tangent are then taken as parallel. A chord or tangent too short
                    // to give a direction also leaves f at 0, so the gap counts as too narrow.
                    f = se * se <= 1.0 ? std::sqrt(1.0 - se * se) : 0.0;
                }
                if (dChord * f < w) {
                    bWide = false;
                    break;
                }
                std::copy(p, p + 3, adPrev);
            }
            if (bWide) {
                *pbSucceeded = 1;
                break;
            }
            if (iSide == SIDE_START || iSide == SIDE_BOTH || iSide == SIDE_END)
                t = st_Grow(t, lo, hi, iSide);
            if (t >= hi || t <= lo)
                break;
        }
        *pdParam = t;
    });
}

// Moves the line until the stretches between its crossings with the face's loops are long enough.
// Unlike the other searches it looks at the trimmed face, not just at the surface.
int st_GetParamBasedOnCuttingEdgeLength(const double*, double w, AX_ELEMENT* pzFace, int eUV, int iSide,
                                        double* pdParam, int* pbSucceeded)
{
    return st_Guard("st_GetParamBasedOnCuttingEdgeLength", [&] {
        ST_ASSERT(pzFace != 0);
        ST_ASSERT(pdParam != 0);
        ST_ASSERT(pbSucceeded != 0);
        ST_CALL(ax_stfcpu(pzFace), "ax_stfcpu");
        NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        double lo = 0.0, hi = 0.0;
        ST_CALL(st_GetParamRange(pzNbf, eUV, &lo, &hi), "st_GetParamRange");
        // Built once for the whole search: growing t moves the line, while the loops stay the
        // same.
        KelAutoRestoreLoopData zLoops(pzFace);
        KelAutoRestoreIntPointData zInt;
        double t = *pdParam;
        int bSucceeded = 0;
        for (;;) {
            na::CurveHolder zLine, zIso;
            int bClosed = 0;
            ST_CALL(df_SetIsoCrv(pzNbf, eUV == NF_U ? 1 : 2, t, zLine.Out(), &bClosed, zIso.Out()), "df_SetIsoCrv");
            DF_INT_PT* pzTable = zInt.Get();
            // The table is reused for every t and gathers the crossings of all loops, so it is
            // emptied here, before the loop over them and not inside it.
            pzTable->numpnt = 0;
            for (int i = 0; i < zLoops.Count(); ++i) {
                const DF_LOOP_DATA* pzLoop = zLoops.At(i);
                if (pzLoop == nullptr)
                    continue;
                int nInt = 0;
                ST_CALL(df_CalUvIntersection2(zLine.Get(), pzLoop->numuvc, pzLoop->uv_table, i, 0, nullptr, &nInt,
                                              pzTable),
                        "CalUvIntersection");
            }
            if (pzTable->numpnt == 0)
                return;  // the line misses the face: the caller's t and flag stand
            // The crossings were added loop by loop. They must be in order along the line before
            // consecutive points can be compared.
            ST_CALL(df_SortIntPnt(pzTable), "CalUvIntersection");
            double adPrev[3] = {0, 0, 0}, h = 0.0;
            bool bShort = false;
            for (int i = 0; i < pzTable->numpnt; ++i) {
                double dParam = 0.0, p[3], q[3];
                if (ax_MapUVToCurve(pzTable->para[i], zLine.Get(), pzNbf, zIso.Get(), &dParam, p, q) > 0)
                    st_Throw("ax_MapUVToCurve", __LINE__);
                // Each gap between consecutive crossings is tested, including one that spans a
                // hole, so a hole lying close to the boundary also pushes the line onwards.
                if (i > 0) {
                    h = st_Dist(p, adPrev);
                    if (h < w) {
                        bShort = true;
                        break;
                    }
                }
                std::copy(p, p + 3, adPrev);
            }
            // h is the last gap and must exceed w strictly, while earlier gaps may equal it. A
            // single crossing leaves h at 0 and does not count as a cut.
            if (!bShort && pzTable->numpnt > 1 && h > w) {
                bSucceeded = 1;
                break;
            }
            t = st_Grow(t, lo, hi, iSide);
            if (t >= hi || t <= lo)
                break;
        }
        *pdParam = t;
        *pbSucceeded = bSucceeded;
    });
}

// Runs four searches in turn, each starting from the t of the one before, and stops at the first
// that finds nothing. In that case *pdCuttingParam keeps the caller's value.
int st_GetCuttingParam(const double adTol[3], double w, AX_ELEMENT* pzFace, int eUV, int iSide,
                       const double adDegenPnt[3], double* pdCuttingParam, int* pbSucceeded)
{
    return st_Guard("st_GetCuttingParam", [&] {
        ST_ASSERT(pzFace != 0);
        ST_ASSERT(adDegenPnt != 0);
        ST_ASSERT(pdCuttingParam != 0);
        ST_ASSERT(pbSucceeded != 0);
        *pbSucceeded = 0;
        NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        double t = 0.0;
        ST_CALL(st_GetFirstParameter(adTol, pzFace, eUV, iSide, &t), "st_GetFirstParameter");
        const int m = static_cast<int>(st_Knots(adTol, pzNbf, 1 - eUV).size());
        // m knots make m - 1 spans, and each should get at least w of the curve. With m = 5 and w
        // = 0.11, L is 0.44; the maximum keeps L at w when there are fewer than two knots.
        const double L = std::max(w, (m - 1) * w);
        int bOk = 0;
        ST_CALL(st_GetParamBasedOnCuttingCurveLength(adTol, pzNbf, L, eUV, iSide, &t, &bOk),
                "st_GetCuttingParamBasedOnCuttingCurveLength");
        if (!bOk)
            return;
        // From here on t moves only away from the pole, so it does not fall back towards the tip
        // that the length search has left behind.
        ST_CALL(st_GetParamBasedOnParallelEdgeLength(adTol, w, pzNbf, eUV, iSide, adDegenPnt, &t, &bOk),
                "st_GetParamBasedOnParallelEdgeLength");
        if (!bOk)
            return;
        ST_CALL(st_GetParamBasedOnPatchDistance(adTol, w, pzNbf, eUV, iSide, &t, &bOk),
                "st_GetParamBasedOnPatchDistance");
        if (!bOk)
            return;
        // bOk is 1 on entry. If the line misses the face, this call leaves both t and bOk alone,
        // and the result of the earlier searches stands.
        ST_CALL(st_GetParamBasedOnCuttingEdgeLength(adTol, w, pzFace, eUV, iSide, &t, &bOk),
                "st_GetParamBasedOnCuttingEdgeLength");
        *pdCuttingParam = t;
        *pbSucceeded = bOk;
    });
}

// Tells whether the face's surface has a pole, and in which direction and on which side. The last
// two outputs may be null and are written only when a pole is found. The surface's stored pole
// flags are the same afterwards as before.
int st_IsDegenerated(const double adTol[3], double dPatchBnd, AX_ELEMENT* pzFace, int* pbIsDegen, int* peDir,
                     int* piSide)
{
    return st_Guard("st_IsDegenerated", [&] {
        ST_ASSERT(pzFace != 0);
        ST_ASSERT(pbIsDegen != 0);
        *pbIsDegen = 0;
        NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        // Must come before the flags are set to -1; its destructor restores them on every way out,
        // including an exception.
        const StPoleFlagsKept zKeep(pzNbf);
        ST_CALL(ac_SetNbfPoleFlag(pzNbf, NF_U, -1), "ac_SetNbfPoleFlag");
        ST_CALL(ac_SetNbfPoleFlag(pzNbf, NF_V, -1), "ac_SetNbfPoleFlag");
        // The larger tolerance wins: with a patch limit of 0.1 and an adTol[2] of 0.001 the check
        // uses 0.1, so an end that is merely very narrow can count as a pole.
        const double adPole[3] = {adTol[0], adTol[1], std::max(dPatchBnd, adTol[2])};
        int pu = 0, pv = 0;
        ST_CALL(gm_CheckNbfPole2(adPole, pzNbf, 1, &pu, &pv), "gm_CheckNbfPole");
        int eDir = -1, iSide = -1;
        // u is looked at first, so a surface with poles in both directions is reported as
        // degenerate in u. A code of 2 in pu, for example, gives NF_U and SIDE_END.
        if (pu >= 1 && pu <= 3) {
            eDir = NF_U;
            iSide = pu;
        } else if (pv >= 1 && pv <= 3) {
            eDir = NF_V;
            iSide = pv;
        } else {
            return;
        }
        *pbIsDegen = 1;
        if (peDir != nullptr)
            *peDir = eDir;
        if (piSide != nullptr)
            *piSide = iSide;
    });
}

// Trims the surface back to the face where the face does not reach the pole, and reports as
// degenerate only what still has a pole afterwards. The face itself may be changed by this call.
int st_TryTrimToAvoidPole(const double adTol[3], AX_ELEMENT* pzFace, int* pbIsDegen, int* peDir, int* piSide)
{
    return st_Guard("st_TryTrimToAvoidPole", [&] {
        ST_ASSERT(pbIsDegen != 0);
        const double dPatchBnd = ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
        int bDegen = 0, eDir = 0, iSide = 0;
        ST_CALL(st_IsDegenerated(adTol, dPatchBnd, pzFace, &bDegen, &eDir, &iSide), "st_IsDegenerated");
        *pbIsDegen = 0;
        if (!bDegen)
            return;
        double ad[4] = {0, 0, 0, 0};
        ST_CALL(ax_CalculateUVMinMaxOfFace3(adTol, -1.0, pzFace, 0, &ad[0], &ad[1], &ad[2], &ad[3]),
                "ax_CalculateUVMinMaxOfFace3");
        NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        double lo = 0.0, hi = 0.0;
        ST_CALL(st_GetParamRange(pzNbf, eDir, &lo, &hi), "gm_GetSurfParamRange");
        // The array holds umin, umax, vmin, vmax, so the direction picks its own pair.
        const double dMin = ad[2 * eDir], dMax = ad[2 * eDir + 1];
        std::vector<double> v;
        // For a range of 0 to 1, poles at both ends and a face from 0.2 to 1, only 0.2 is
        // collected: the start pole can be trimmed away while the end pole is in use.
        if ((iSide == SIDE_START || iSide == SIDE_BOTH) && dMin > lo + adTol[1])
            v.push_back(dMin);
        if ((iSide == SIDE_END || iSide == SIDE_BOTH) && dMax < hi - adTol[1])
            v.push_back(dMax);
        // The face reaches each pole that was found, so trimming cannot help and the first answer
        // is passed on.
        if (v.empty()) {
            *pbIsDegen = 1;
            if (peDir != nullptr)
                *peDir = eDir;
            if (piSide != nullptr)
                *piSide = iSide;
            return;
        }
        const int n = static_cast<int>(v.size());
        int nFaceBroken = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        ST_CALL(ax_BreakFace4(pzFace, 1, eDir == NF_U ? n : 0, v.data(), eDir == NF_V ? n : 0, v.data(), 1, 0,
                              &nFaceBroken, zFace.Out()),
                "ax_BreakFace4");
        if (nFaceBroken == 0)
            return;
        ST_ASSERT(nFaceBroken == 1);
        AX_ELEMENT** apzFace = zFace.Get();
        // The caller goes on using its pointer, so the break has to leave the same face element in
        // place.
        ST_ASSERT(apzFace[0] == pzFace);
        // Tested again because trimming one end can leave a pole at the other, and the direction
        // and side reported must fit the new surface.
        ST_CALL(st_IsDegenerated(adTol, dPatchBnd, pzFace, pbIsDegen, peDir, piSide), "st_IsDegenerated");
    });
}

int st_ExtendDegenSurfCompulsoryInBody(AX_ELEMENT* pzBody)
{
    return st_Guard("st_ExtendDegenSurfCompulsoryInBody", [&] {
        const StBodyCurrent zCurrent(pzBody);
        ST_CALL(ax_DoForAllByTable(pzBody, AX_LIST_BODY_TSUR, st_ExtendDegenSurfCompulsory, AX_WALK_GO_ON),
                "ax_DoForAllByTable");
    });
}

// The neighbour count is finished before the first face is cut, so each limit reflects how many
// faces met at a point in the uncut body. zMap lives until the walk that holds its address has
// ended.
int ax_CutDegeneratedFaceInBody(AX_ELEMENT* pzBody)
{
    return st_Guard("ax_CutDegeneratedFaceInBody", [&] {
        ST_ASSERT(pzBody != 0);
        // Pieces take their ids from the current body, and the deletions
        // find edges and vertices there.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            st_Throw("ax_SetCurrentBody", __LINE__);
        NeighbourCount zMap;
        ST_CALL(st_CollectNeighboringDegeneratedFace(pzBody, &zMap), "st_CollectNeighboringDegeneratedFace");
        // Failing faces are logged by the walk; a walk that cannot run is a
        // failure of the body.
        ST_CALL(ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_FACE, st_CutDegeneratedFace, AX_WALK_GO_ON,
                                           reinterpret_cast<int64_t>(&zMap)),
                "ax_DoForAllWithDataByTable");
    });
}

// Cuts in the loaded bodies first and extends surfaces second. The extension thus meets the poles
// that cutting left behind, such as those of rotation faces, which are split but not cut.
int ax_CutDegeneratedFaceAll()
{
    return st_Guard("ax_CutDegeneratedFaceAll", [&] {
        ST_CALL(ax_cluval(2), "ax_cluval");
        _AX_MODEL* pzModel = ax_GetModel();
        ST_CALL(ax_DoForAllLoadedBodyInModelByTable(pzModel, ax_CutDegeneratedFaceInBody, AX_WALK_GO_ON),
                "ax_DoForAllLoadedBodyInModelByTable");
        ST_CALL(ax_DoForAllLoadedBodyInModel(pzModel, st_ExtendDegenSurfCompulsoryInBody, AX_WALK_GO_ON),
                "ax_DoForAllLoadedBodyInModel");
    });
}
