/*
 * Reads one surface record, code 401 to 408, from record text and adds it to the current model as
 * a trimmed surface. ap_Read1Surface puts a line reader on the file and calls
 * vuq::st_Read1Surface, which scans the head line, picks a body reader by code and hands the
 * result to ap_addsrf. The body readers share one StSurfaceBody: 401 and 402 build the surface
 * from its numbers, while 403 to 408 revolve or sweep a profile curve and attach the analytic
 * form. In skip mode they only step over the lines. A body that fails while the line reader is
 * still intact gives a warning, a null surface and return code 0.
 */
#include "vuq_file/record_file/ap_Read1Surface.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/st_RecordCurveRead.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"
#include "vuq_file/log/processing/st_RecordElementWrite.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using vuq::KelRecordLineReader;
using vuq::StReadCurve;
using vuq::StReadSurface;

namespace {

const char* const ST_NAME = "ap_Read1Surface";
const char* const ST_FGETS = "fgets";
// Radians in one degree: the file holds the sweep angle in degrees, the geometry calls and form
// records take radians.
const double ST_RADIAN = 0.017453292519943295;

// The field counts are for lines of eight-column integers, so a full head line is 80 columns wide.
// ST_RC_BODY is what st_Read1Surface returns when a body left the line reader broken.
enum : int {
    ST_HEAD_FIELDS = 10,
    ST_NURBS_TYPE_FIELDS = 8,
    ST_RC_BODY = 11,
};

// What a body gives the trimmed surface.
struct StSurfaceBody {
    int32_t iTypeCode = AX_SURFACE_TYPE_NURBS;
    int32_t iRationalU = 0;
    int32_t iRationalV = 0;
    int32_t iRotation = -1;
    int32_t nDimension = 3;
    int32_t iOrderU = 0;
    int32_t iOrderV = 0;
    int32_t nCountU = 0;
    int32_t nCountV = 0;
    StReadSurface zSurface;
};

ZB_TOL st_Tol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Takes orders and counts from the built surface, for the records whose text does not give them.
// It must run after any transpose, or u and v would be exchanged.
void st_TakeCounts(StSurfaceBody* pz)
{
    const NF_SURFACE* p = pz->zSurface.p;
    if (p == nullptr)
        return;
    pz->iOrderU = p->uord;
    pz->iOrderV = p->vord;
    pz->nCountU = p->ucpnt;
    pz->nCountV = p->vcpnt;
}

// Snaps the rows or columns that a pole flag names onto their first point;
// false at the first point that lies farther than the tolerance.
bool st_CheckPoleSide(std::vector<double>* pvd, int32_t nU, int32_t nV, bool bRow, int32_t iFixed, double dTol)
{
    const int32_t n = bRow ? nU : nV;
    // The net is still in file order, u fastest, four values a point. With nU = 3 and the row
    // iFixed = 1 the points are numbers 3, 4 and 5; with the column iFixed = 1 they are 1, 4, 7
    // and so on.
    auto at = [&](int32_t k) -> double* {
        const int32_t i = bRow ? k : iFixed;
        const int32_t j = bRow ? iFixed : k;
        return pvd->data() + (static_cast<size_t>(i) + static_cast<size_t>(j) * nU) * 4;
    };
    const double* p0 = at(0);
    // Written as a negated comparison so that a NaN weight fails too, not only zero and negative
    // ones. The weight is a divisor in the next step.
    if (!(p0[3] > 0.0))
        return false;
    // Coordinates are stored multiplied by the weight, so distances are taken after the division.
    // (2, 0, 0, 2) and (1, 0, 0, 1) are the same point.
    const double ad0[3] = {p0[0] / p0[3], p0[1] / p0[3], p0[2] / p0[3]};
    for (int32_t k = 1; k < n; ++k) {
        const double* p = at(k);
        if (!(p[3] > 0.0))
            return false;
        const double dx = p[0] / p[3] - ad0[0];
        const double dy = p[1] / p[3] - ad0[1];
        const double dz = p[2] / p[3] - ad0[2];
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > dTol)
            return false;
    }
    // A second pass, run only when every point has passed, so a side that fails is left as it was
    // read. Each point keeps its own weight and only its position becomes that of the first point.
    for (int32_t k = 1; k < n; ++k) {
        double* p = at(k);
        for (int c = 0; c < 3; ++c)
            p[c] = p[3] * ad0[c];
    }
    return true;
}

// The pole flags of a read net; both -1 when a side does not close up.
void st_CheckPoles(int32_t iId, std::vector<double>* pvd, int32_t nU, int32_t nV, double dTol, int32_t* piPoleV,
                   int32_t* piPoleU)
{
    // With this environment variable at 1 the flags and the net are both left as read, without
    // check and without snapping.
    const char* acKeep = std::getenv("JQ_KEEP_BAD_DEGEN_FLAG");
    if (acKeep != nullptr && mog_atoi(acKeep) == 1)
        return;
    bool bGood = true;
    // Flag 1 names the first side, 2 the last, 3 both. The v flag is about rows of constant v, the
    // u flag about columns of constant u. For example a v flag of 3 checks rows 0 and nV - 1.
    // Flags 0 and -1 check nothing.
    if (*piPoleV == 1 || *piPoleV == 3)
        bGood = bGood && st_CheckPoleSide(pvd, nU, nV, true, 0, dTol);
    if (bGood && (*piPoleV == 2 || *piPoleV == 3))
        bGood = st_CheckPoleSide(pvd, nU, nV, true, nV - 1, dTol);
    if (bGood && (*piPoleU == 1 || *piPoleU == 3))
        bGood = st_CheckPoleSide(pvd, nU, nV, false, 0, dTol);
    if (bGood && (*piPoleU == 2 || *piPoleU == 3))
        bGood = st_CheckPoleSide(pvd, nU, nV, false, nU - 1, dTol);
    // One bad side voids both directions: the flags become -1 even if the other sides did close
    // up. Sides already snapped keep their snapped points.
    if (bGood)
        return;
    if (ax_GetDebugLevel() > 2) {
        char acText[80];
        std::snprintf(acText, sizeof(acText), "Surface[%" PRId32 "] : Degenerate flag is wrong!!", iId);
        ax_ShowMessageString(AX_MESSAGE_WARNING, 3, acText);
    }
    *piPoleV = -1;
    *piPoleU = -1;
}

// 401 body.
int st_rednbssrf(int bSkip, KelRecordLineReader& zIn, int32_t iId, int32_t* piPoleV, int32_t* piPoleU,
                 StSurfaceBody* pz)
{
    static const char* const acName = "st_rednbssrf";
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol = 0.0;
    double dCoinc = 0.0;
    if (ax_GetModelTolerance(pzModel, 0, &dTol) != 0)
        return ax_Fail(acName, 1, "ax_GetModelTolerance");
    if (ax_GetModelTolCoincOrg(pzModel, &dCoinc) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolCoincOrg");
    // The larger of the two tolerances decides whether a pole side closes up.
    dTol = std::max(dTol, dCoinc);
    if (zIn.Next() != AX_RECORD_OK)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_MISSING);
    // Type code, u and v rational, u and v order, u and v count, rotation.
    int32_t ai[ST_NURBS_TYPE_FIELDS] = {};
    if (vuq::st_ScanInts(zIn.Text(), 8, ST_NURBS_TYPE_FIELDS, ai) != ST_NURBS_TYPE_FIELDS)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_NUMBERS);
    pz->iTypeCode = ai[0];
    pz->iRationalU = ai[1];
    pz->iRationalV = ai[2];
    pz->iOrderU = ai[3];
    pz->iOrderV = ai[4];
    pz->nCountU = ai[5];
    pz->nCountV = ai[6];
    // The rotation field counts only for type codes 3 to 8; for the others it is replaced by -1,
    // whatever the line holds.
    pz->iRotation = ai[0] >= 3 && ai[0] <= 8 ? ai[7] : -1;
    const bool bRational = ai[1] == 1 || ai[2] == 1;
    // One rational direction is enough to give every point a weight in the file, so both flags
    // lead to the same layout of four values a point.
    pz->nDimension = bRational ? 4 : 3;
    if (ai[3] < 1 || ai[4] < 1 || ai[5] < 1 || ai[6] < 1)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_COUNT);
    // A direction has order plus count knots: order 4 with 5 points gives 9. The sums are made in
    // 64 bits, as two large 32-bit fields could overflow.
    const int64_t nKnotU = static_cast<int64_t>(ai[3]) + ai[5];
    const int64_t nKnotV = static_cast<int64_t>(ai[4]) + ai[6];
    const int64_t nPoint = static_cast<int64_t>(ai[5]) * ai[6];
    const int64_t nValue = nPoint * (bRational ? 4 : 3);
    // Asked before any block is read or skipped, so counts that do not fit the input are refused
    // before memory is set aside for them.
    if (!zIn.CanHold(nKnotU + nKnotV + nValue))
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_COUNT);
    if (bSkip != 0) {
        // The lines are counted block by block, just as the three blocks are read one by one
        // below. Counting all values as one block could give fewer lines and leave the reader
        // inside the record.
        const int iRc = vuq::st_SkipLines(zIn, vuq::st_RealBlockLines(nKnotU) + vuq::st_RealBlockLines(nKnotV) +
                                                   vuq::st_RealBlockLines(nValue));
        return iRc == vuq::ST_LIST_OK ? 0 : vuq::st_FailBody(acName, zIn, iRc);
    }
    std::vector<double> vdKnotU, vdKnotV, vdValue;
    int iRc = vuq::st_ReadRealBlock(zIn, nKnotU, &vdKnotU);
    if (iRc == vuq::ST_LIST_OK)
        iRc = vuq::st_ReadRealBlock(zIn, nKnotV, &vdKnotV);
    if (iRc == vuq::ST_LIST_OK)
        iRc = vuq::st_ReadRealBlock(zIn, nValue, &vdValue);
    if (iRc != vuq::ST_LIST_OK)
        return vuq::st_FailBody(acName, zIn, iRc);
    // The net in file order (u fastest) as (x, y, z, w).
    std::vector<double> vdNet;
    try {
        vdNet.resize(static_cast<size_t>(nPoint) * 4);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 5001, "memory allocation");
    }
    const int nEach = bRational ? 4 : 3;
    for (int64_t k = 0; k < nPoint; ++k) {
        const double* pd = vdValue.data() + k * nEach;
        double* pzPoint = vdNet.data() + k * 4;
        pzPoint[0] = pd[0];
        pzPoint[1] = pd[1];
        pzPoint[2] = pd[2];
        // Without weights in the file the point gets weight 1, so pole check and builder see one
        // layout for both cases.
        pzPoint[3] = bRational ? pd[3] : 1.0;
    }
    // Must come before the reordering below, because st_CheckPoleSide indexes the net with u
    // fastest and moves points in place.
    st_CheckPoles(iId, &vdNet, ai[5], ai[6], dTol, piPoleV, piPoleU);
    // The builder takes the net v fastest.
    std::vector<double> vdBuilder(vdNet.size());
    // Point (i, j) goes from place j * nU + i to place i * nV + j. With 3 by 2 points, (1, 0)
    // moves from place 1 to place 2.
    for (int32_t j = 0; j < ai[6]; ++j)
        for (int32_t i = 0; i < ai[5]; ++i)
            std::memcpy(&vdBuilder[(static_cast<size_t>(i) * ai[6] + j) * 4],
                        &vdNet[(static_cast<size_t>(j) * ai[5] + i) * 4], 4 * sizeof(double));
    if ((iRc = nfStNURB(ai[3], ai[4], ai[5], ai[6], vdBuilder.data(), vdKnotU.data(), vdKnotV.data(),
                        &pz->zSurface.p)) != 0)
        return ax_Fail(acName, iRc, "nfStNURB");
    return 0;
}

// 402 body: the unbounded plane as a patch of ten units along its axes.
int st_readplane(int bSkip, KelRecordLineReader& zIn, StSurfaceBody* pz)
{
    static const char* const acName = "st_readplane";
    double aad[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        const int iRc = bSkip != 0 ? vuq::st_SkipLines(zIn, 1) : vuq::st_ReadReals(zIn, 3, aad[i]);
        if (iRc != vuq::ST_LIST_OK)
            return vuq::st_FailBody(acName, zIn, iRc);
    }
    pz->iTypeCode = AX_SURFACE_TYPE_INFINITE_PLANE;
    pz->iRotation = -1;
    pz->nDimension = 3;
    if (bSkip != 0)
        return 0;
    const double* o = aad[0];
    const double* u = aad[1];
    const double* v = aad[2];
    // v fastest: (0, 0), (0, 1), (1, 0), (1, 1).
    double adNet[16];
    // A bilinear net from the origin: with i = 1 and j = 0 the point is origin + 10 u, at place 2.
    // The axes are used at the length they have in the file, so the patch is ten units wide only
    // for unit axes.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int c = 0; c < 4; ++c)
                adNet[(i * 2 + j) * 4 + c] = c == 3 ? 1.0 : o[c] + 10.0 * i * u[c] + 10.0 * j * v[c];
    // Order 2 with 2 points needs 4 knots in each direction, and the same array serves u and v.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    int iRc = nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &pz->zSurface.p);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "nfStNURB");
    // Marks the patch as an unbounded plane; the net alone would be just a square.
    if ((iRc = ac_SetNbfType(pz->zSurface.p, NF_TYPE_INFINITE_PLANE)) != 0)
        return ax_Fail(acName, iRc, "ac_SetNbfType");
    st_TakeCounts(pz);
    return 0;
}


// ---- The analytic forms of the records of revolution and of sweeps ----
//
// The record tells the form whole (axis, profile, angle): it is attached to
// the built surface here, as the writer will read it back.

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The output must not be one of the inputs, as c[0] is written before a[0] is read for the other
// components.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Returns false for a zero, NaN or infinite length and leaves u untouched. The length is taken
// before anything is written, so a and u may be the same array, as in the 407 case of
// st_RevolutionForm.
bool st_Unit(const double a[3], double u[3])
{
    const double d = std::sqrt(st_Dot(a, a));
    if (!(d > 0.0) || !std::isfinite(d))
        return false;
    for (int k = 0; k < 3; ++k)
        u[k] = a[k] / d;
    return true;
}

void st_Copy3(double out[3], const double in[3])
{
    for (int k = 0; k < 3; ++k)
        out[k] = in[k];
}

// The part of P - A across the axis n (unit), and the height along it.
double st_Across(const double adP[3], const double adA[3], const double adN[3], double adW[3])
{
    double r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = adP[k] - adA[k];
    const double h = st_Dot(r, adN);
    for (int k = 0; k < 3; ++k)
        adW[k] = r[k] - h * adN[k];
    return h;
}

// What a record of revolution gives its form besides the profile curve.
struct StRevolutionRecord {
    int32_t iCode = 0;
    double aadLine[2][3] = {};
    double adCentre[3] = {};
    double adAxis1[3] = {};
    double adAxis2[3] = {};
    double dRadius = 0.0;
    double dStart = 0.0;  // radians
    double dEnd = 0.0;
    double adAxisPoint[3] = {};
    double adAxisDir[3] = {};
    double dSweep = 0.0;  // radians
};

// Attaches the form record to the surface of its type; the record is freed
// when that fails.
int st_AttachForm(NF_SURFACE* p, int32_t iType, void* pForm)
{
    if (pForm == nullptr)
        return 1;
    ac_SetNbfType(p, iType);
    int iRc = 0;
    switch (iType) {
    case NF_TYPE_CYLINDER:
        iRc = ac_SetNbfCylinder(p, static_cast<NF_CYLINDER*>(pForm));
        break;
    case NF_TYPE_CONE:
        iRc = ac_SetNbfCone(p, static_cast<NF_CONE*>(pForm));
        break;
    case NF_TYPE_SPHERE:
        iRc = ac_SetNbfSphere(p, static_cast<NF_SPHERE*>(pForm));
        break;
    case NF_TYPE_TORUS:
        iRc = ac_SetNbfTorus(p, static_cast<NF_TORUS*>(pForm));
        break;
    case NF_TYPE_REVOLUTION:
        iRc = ac_SetNbfRevolution(p, static_cast<NF_REVOLUTION*>(pForm));
        break;
    case NF_TYPE_TABCYL:
        iRc = ac_SetNbfTabCyl(p, static_cast<NF_TABCYL*>(pForm));
        break;
    default:
        iRc = 1;
    }
    // Frees through the local pointer, so the caller's own pointer is not reset and must not be
    // used again.
    if (iRc != 0)
        nfFreGeo(&pForm);
    return iRc;
}

// The form of a 403 to 407 record. The profile (407) is copied into it.
int st_RevolutionForm(const StRevolutionRecord& z, const NW_CURVE* pzProfile, NF_SURFACE* p)
{
    static const char* const acName = "st_RevolutionForm";
    double adN[3];
    if (!st_Unit(z.adAxisDir, adN))
        return ax_Fail(acName, 1, "axis direction");
    const double* adA = z.adAxisPoint;
    double adU[3] = {0, 0, 0};
    double adV[3];
    switch (z.iCode) {
    case AX_RECORD_CYLINDER:
    case AX_RECORD_CONE: {
        double aadW[2][3];
        const double h0 = st_Across(z.aadLine[0], adA, adN, aadW[0]);
        const double h1 = st_Across(z.aadLine[1], adA, adN, aadW[1]);
        const double r0 = std::sqrt(st_Dot(aadW[0], aadW[0]));
        const double r1 = std::sqrt(st_Dot(aadW[1], aadW[1]));
        // The start axis through the rim point farther out.
        const int iFar = r1 > r0 ? 1 : 0;
        const double hFar = iFar == 1 ? h1 : h0;
        if (!st_Unit(aadW[iFar], adU))
            return ax_Fail(acName, 2, "profile on the axis");
        st_Cross(adN, adU, adV);
        if (z.iCode == AX_RECORD_CYLINDER) {
            auto* pz = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
            if (pz == nullptr)
                return ax_Fail(acName, 5001, "memory allocation");
            st_Copy3(pz->origin, adA);
            st_Copy3(pz->u_vec, adU);
            st_Copy3(pz->v_vec, adV);
            st_Copy3(pz->n_vec, adN);
            pz->rad = iFar == 1 ? r1 : r0;
            pz->bgnang = 0.0;
            pz->endang = z.dSweep;
            // The axis point is the bottom centre.
            pz->botheight = 0.0;
            // The height is the extent of the line along the axis, whichever way it runs: heights
            // 5 and 2 give 3.
            pz->topheight = std::max(h0, h1) - std::min(h0, h1);
            return st_AttachForm(p, NF_TYPE_CYLINDER, pz) == 0 ? 0 : ax_Fail(acName, 3, "ac_SetNbfCylinder");
        }
        // The apex angle divides by this height, so zero is refused; the negated test catches NaN
        // as well.
        if (!(std::fabs(hFar) > 0.0))
            return ax_Fail(acName, 2, "profile through the apex across the axis");
        auto* pz = static_cast<NF_CONE*>(nfNewGeo(NF_TYPE_CONE));
        if (pz == nullptr)
            return ax_Fail(acName, 5001, "memory allocation");
        st_Copy3(pz->origin, adA);
        st_Copy3(pz->u_vec, adU);
        st_Copy3(pz->v_vec, adV);
        st_Copy3(pz->n_vec, adN);
        // The half angle at the axis point, which is taken as the apex. Radius 1 at height 2 gives
        // atan(0.5), about 26.6 degrees. The heights below are counted from that same point.
        pz->apxang = std::atan((iFar == 1 ? r1 : r0) / std::fabs(hFar));
        pz->bgnang = 0.0;
        pz->endang = z.dSweep;
        pz->botheight = std::min(h0, h1);
        pz->topheight = std::max(h0, h1);
        return st_AttachForm(p, NF_TYPE_CONE, pz) == 0 ? 0 : ax_Fail(acName, 3, "ac_SetNbfCone");
    }
    case AX_RECORD_SPHERE: {
        // The start axis comes from the circle's second axis, because the first one runs along the
        // revolution axis and gives no direction across it.
        if (!st_Unit(z.adAxis2, adU))
            return ax_Fail(acName, 2, "circle axis");
        st_Cross(adN, adU, adV);
        auto* pz = static_cast<NF_SPHERE*>(nfNewGeo(NF_TYPE_SPHERE));
        if (pz == nullptr)
            return ax_Fail(acName, 5001, "memory allocation");
        st_Copy3(pz->origin, z.adCentre);
        st_Copy3(pz->u_vec, adU);
        st_Copy3(pz->v_vec, adV);
        st_Copy3(pz->n_vec, adN);
        pz->rad = z.dRadius;
        pz->bgnang = 0.0;
        pz->endang = z.dSweep;
        // Polar angles from the axis; a circle from the other pole counts
        // them from there.
        const bool bFromAxis = st_Dot(z.adAxis1, adN) >= 0.0;
        // For a circle whose first axis points against n the range is mirrored, so start and end
        // change places: 30 to 90 degrees become topang 90 and botang 150. The sum is done in
        // degrees and turned back into radians.
        pz->topang = bFromAxis ? z.dStart : (180.0 - z.dEnd / ST_RADIAN) * ST_RADIAN;
        pz->botang = bFromAxis ? z.dEnd : (180.0 - z.dStart / ST_RADIAN) * ST_RADIAN;
        return st_AttachForm(p, NF_TYPE_SPHERE, pz) == 0 ? 0 : ax_Fail(acName, 3, "ac_SetNbfSphere");
    }
    case AX_RECORD_TORUS: {
        double adW[3];
        st_Across(z.adCentre, adA, adN, adW);
        if (!st_Unit(z.adAxis1, adU))
            return ax_Fail(acName, 2, "circle axis");
        st_Cross(adN, adU, adV);
        auto* pz = static_cast<NF_TORUS*>(nfNewGeo(NF_TYPE_TORUS));
        if (pz == nullptr)
            return ax_Fail(acName, 5001, "memory allocation");
        st_Copy3(pz->origin, adA);
        st_Copy3(pz->u_vec, adU);
        st_Copy3(pz->v_vec, adV);
        st_Copy3(pz->n_vec, adN);
        // The major radius is the distance of the circle's centre from the axis: a centre at (3,
        // 0, 0) with the axis along z gives 3.
        pz->majrad = std::sqrt(st_Dot(adW, adW));
        pz->minrad = z.dRadius;
        pz->bgnang = 0.0;
        pz->endang = z.dSweep;
        // The tube range from botang up to topang, from the start axis
        // towards the axis; a circle turned the other way counts backwards.
        const bool bTowardsAxis = st_Dot(z.adAxis2, adN) >= 0.0;
        // Mirrored as for the sphere but about 360 degrees: a range of 0 to 90 becomes botang 270
        // and topang 360, so botang stays the smaller one.
        pz->botang = bTowardsAxis ? z.dStart : (360.0 - z.dEnd / ST_RADIAN) * ST_RADIAN;
        pz->topang = bTowardsAxis ? z.dEnd : (360.0 - z.dStart / ST_RADIAN) * ST_RADIAN;
        return st_AttachForm(p, NF_TYPE_TORUS, pz) == 0 ? 0 : ax_Fail(acName, 3, "ac_SetNbfTorus");
    }
    default: {
        if (pzProfile == nullptr || pzProfile->ncpnt < 1)
            return ax_Fail(acName, 2, "no profile");
        // Any axis across the axis direction serves as the first axis.
        const double adX[3] = {1, 0, 0};
        const double adY[3] = {0, 1, 0};
        double adC[3];
        // The x axis with its part along n removed, or the y axis when n lies close to x and the
        // cross product would be nearly zero. For n = (0, 0, 1), adC is (0, 1, 0) and adU is (1,
        // 0, 0).
        st_Cross(adN, std::fabs(adN[0]) < 0.9 ? adX : adY, adC);
        st_Cross(adC, adN, adU);
        if (!st_Unit(adU, adU))
            return ax_Fail(acName, 2, "axis direction");
        st_Cross(adN, adU, adV);
        auto* pz = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
        if (pz == nullptr)
            return ax_Fail(acName, 5001, "memory allocation");
        st_Copy3(pz->origin, adA);
        st_Copy3(pz->u_vec, adU);
        st_Copy3(pz->v_vec, adV);
        st_Copy3(pz->n_vec, adN);
        // The parameter range of the profile runs from knot[order - 1] to knot[count]. With order
        // 4, 4 points and knots 0 0 0 0 1 1 1 1 these are knot[3] = 0 and knot[4] = 1.
        pz->botprm = pzProfile->knot[pzProfile->mord - 1];
        pz->topprm = pzProfile->knot[pzProfile->ncpnt];
        pz->bgnang = 0.0;
        pz->endang = z.dSweep;
        // The form gets a copy because the caller's holder still owns the profile. Until
        // st_AttachForm is reached the record belongs to this function, so a failed copy frees it
        // here.
        if (nwCpyNbs(pzProfile, &pz->prfcrv) != 0) {
            void* pForm = pz;
            nfFreGeo(&pForm);
            return ax_Fail(acName, 4, "nwCpyNbs");
        }
        return st_AttachForm(p, NF_TYPE_REVOLUTION, pz) == 0 ? 0 : ax_Fail(acName, 3, "ac_SetNbfRevolution");
    }
    }
}

// The form of a 408 record: the profile at the start, the sweep direction
// and its length.
int st_TabCylForm(const NW_CURVE* pzProfile, const double adVector[3], NF_SURFACE* p)
{
    static const char* const acName = "st_TabCylForm";
    double adUnit[3];
    if (!st_Unit(adVector, adUnit))
        return ax_Fail(acName, 1, "sweep vector");
    auto* pz = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
    if (pz == nullptr)
        return ax_Fail(acName, 5001, "memory allocation");
    st_Copy3(pz->swpvec, adUnit);
    pz->botprm = pzProfile->knot[pzProfile->mord - 1];
    pz->topprm = pzProfile->knot[pzProfile->ncpnt];
    pz->bgnheight = 0.0;
    pz->endheight = std::sqrt(st_Dot(adVector, adVector));
    // As for the revolution, the form holds its own copy of the profile, and a failed copy frees
    // the record here because it is not attached yet.
    if (nwCpyNbs(pzProfile, &pz->prfcrv) != 0) {
        void* pForm = pz;
        nfFreGeo(&pForm);
        return ax_Fail(acName, 4, "nwCpyNbs");
    }
    return st_AttachForm(p, NF_TYPE_TABCYL, pz) == 0 ? 0 : ax_Fail(acName, 3, "ac_SetNbfTabCyl");
}

// The profile of a surface of revolution by record code.
int st_redcrv(int bSkip, KelRecordLineReader& zIn, const double adTol[3], int32_t iCode, int32_t* piRational,
              NW_CURVE** ppzCurve, StRevolutionRecord* pzRecord)
{
    static const char* const acName = "st_redcrv";
    int iRc = 0;
    switch (iCode) {
    case AX_RECORD_SPHERE:
    case AX_RECORD_TORUS: {
        int iClosed = -1;
        double dStart = 0.0, dEnd = 0.0;
        iRc = vuq::st_ReadCircleBody("ax_redcir", bSkip, zIn, adTol, &iClosed, pzRecord->adCentre,
                                     pzRecord->adAxis1, pzRecord->adAxis2, &pzRecord->dRadius, &dStart, &dEnd,
                                     ppzCurve);
        pzRecord->dStart = dStart;
        pzRecord->dEnd = dEnd;
        *piRational = 1;
        break;
    }
    case AX_RECORD_CYLINDER:
    case AX_RECORD_CONE:
        iRc = vuq::st_ReadLineBody("ax_redlin", bSkip, zIn, adTol, ppzCurve);
        // The line's ends: those of its two-point net.
        if (iRc == 0 && *ppzCurve != nullptr && (*ppzCurve)->ncpnt >= 2) {
            const NW_CURVE* pc = *ppzCurve;
            int32_t nEach = 3;
            // The number of values a point takes depends on dimension and rational flag, so it is
            // asked for rather than assumed. The last point then starts at (ncpnt - 1) * nEach.
            nwCalCmpCtp(pc->dim, pc->ratflg, &nEach);
            for (int i = 0; i < 2; ++i) {
                const double* pd = pc->cpnt + (i == 0 ? 0 : (pc->ncpnt - 1)) * nEach;
                // A fourth value is the weight and is divided out, so aadLine holds plain
                // coordinates.
                const double w = nEach == 4 && pd[3] != 0.0 ? pd[3] : 1.0;
                for (int k = 0; k < 3; ++k)
                    pzRecord->aadLine[i][k] = pd[k] / w;
            }
        }
        *piRational = 0;
        break;
    case AX_RECORD_REVOLUTION: {
        int iType = 0, iOrder = 0, nCount = 0;
        iRc = vuq::st_ReadNurbsBody("ax_rednbs", bSkip, zIn, adTol, &iType, piRational, &iOrder, &nCount, ppzCurve);
        break;
    }
    default:
        return ax_Fail(acName, 1, "switch");
    }
    if (iRc != 0)
        return ax_Fail(acName, iRc, "the profile curve");
    return 0;
}

// The built surface turned to run around the axis (or along the sweep) in u.
int st_Transpose(const char* acName, StSurfaceBody* pz)
{
    StReadSurface zTransposed;
    const int iRc = nfTrpNbf(pz->zSurface.p, &zTransposed.p);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "nfTrpNbf");
    nfFreNbf(&pz->zSurface.p);
    pz->zSurface.p = zTransposed.Release();
    return 0;
}

// 403 to 407 bodies.
int st_redrevsrf(int bSkip, KelRecordLineReader& zIn, const double adTol[3], int32_t iCode, StSurfaceBody* pz)
{
    static const char* const acName = "st_redrevsrf";
    if (zIn.Next() != AX_RECORD_OK)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_MISSING);
    int32_t iRotation = 0;
    if (vuq::st_ScanInts(zIn.Text(), 8, 1, &iRotation) != 1)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_NUMBERS);
    pz->iRotation = iRotation;
    StReadCurve zProfile;
    int32_t iProfileRational = 0;
    StRevolutionRecord zRecord;
    zRecord.iCode = iCode;
    int iProfileRc = st_redcrv(bSkip, zIn, adTol, iCode, &iProfileRational, &zProfile.p, &zRecord);
    if (iProfileRc != 0) {
        // With a broken reader there is nothing more to read. Otherwise the axis lines are still
        // read below, which keeps the reader in step for the next record, and the record then ends
        // at the test for a missing profile.
        if (zIn.IsBroken())
            return ax_Fail(acName, iProfileRc, "st_redcrv");
        if (ax_GetDebugLevel() > 5) {
            char acText[96];
            std::snprintf(acText, sizeof(acText),
                          "Error!! in reading curve data to be revolved!!  , type = (%" PRId32 ")\n", iCode);
            ax_ShowMessageString(AX_MESSAGE_ERROR, 6, acText);
        }
        ax_Warn(acName, iProfileRc, "st_redcrv");
        // Drops a half-read curve; the null test after the axis lines relies on the pointer being
        // cleared here.
        nwFreNbs(&zProfile.p);
    }
    int32_t iType = 0;
    st_GetSurfaceType(iCode, &iType);
    pz->iTypeCode = iType;
    double adAxisPoint[3];
    double adAxisDir[3];
    double dAngle = 0.0;
    int iRc = vuq::ST_LIST_OK;
    if (bSkip != 0) {
        // The axis point, the direction and the angle take one line each.
        iRc = vuq::st_SkipLines(zIn, 3);
    } else {
        iRc = vuq::st_ReadReals(zIn, 3, adAxisPoint);
        if (iRc == vuq::ST_LIST_OK)
            iRc = vuq::st_ReadReals(zIn, 3, adAxisDir);
        if (iRc == vuq::ST_LIST_OK)
            iRc = vuq::st_ReadReals(zIn, 1, &dAngle);
    }
    if (iRc != vuq::ST_LIST_OK)
        return vuq::st_FailBody(acName, zIn, iRc);
    if (bSkip != 0)
        return 0;
    if (zProfile.p == nullptr)
        return ax_Fail(acName, 2, "no profile curve to revolve");
    // Larger angles are cut to one full turn: 400 becomes 360. The same value goes into the form
    // below, so surface and form agree.
    if (dAngle > 360.0)
        dAngle = 360.0;
    const ZB_TOL zTol = st_Tol(adTol);
    if ((iRc = nfRvlNbs(&zTol, adAxisPoint, adAxisDir, dAngle * ST_RADIAN, zProfile.p, &pz->zSurface.p)) != 0)
        return ax_Fail(acName, iRc, "nfRvlNbs");
    // Built along the profile in u and around the axis in v.
    if (iRotation == 1) {
        if ((iRc = st_Transpose(acName, pz)) != 0)
            return iRc;
        pz->iRationalU = 1;
        pz->iRationalV = iProfileRational;
    } else {
        pz->iRationalU = iProfileRational;
        pz->iRationalV = 1;
    }
    // The circular direction makes the surface rational, so its points carry a weight even when
    // the profile has none.
    pz->nDimension = 4;
    st_Copy3(zRecord.adAxisPoint, adAxisPoint);
    st_Copy3(zRecord.adAxisDir, adAxisDir);
    zRecord.dSweep = dAngle * ST_RADIAN;
    // Must follow the transpose, which frees the first surface and anything attached to it.
    if ((iRc = st_RevolutionForm(zRecord, zProfile.p, pz->zSurface.p)) != 0)
        return ax_Fail(acName, iRc, "st_RevolutionForm");
    st_TakeCounts(pz);
    return 0;
}

// 408 body.
int st_redswpsrf(int bSkip, KelRecordLineReader& zIn, const double adTol[3], StSurfaceBody* pz)
{
    static const char* const acName = "st_redswpsrf";
    if (zIn.Next() != AX_RECORD_OK)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_MISSING);
    int32_t iRotation = 0;
    if (vuq::st_ScanInts(zIn.Text(), 8, 1, &iRotation) != 1)
        return vuq::st_FailBody(acName, zIn, vuq::ST_LIST_NUMBERS);
    pz->iRotation = iRotation;
    pz->iTypeCode = AX_SURFACE_TYPE_TABCYL;
    StReadCurve zProfile;
    int iType = 0, iRational = 0, iOrder = 0, nCount = 0;
    int iRc = vuq::st_ReadNurbsBody("ax_rednbs", bSkip, zIn, adTol, &iType, &iRational, &iOrder, &nCount,
                                    &zProfile.p);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_rednbs");
    double adVector[3];
    iRc = bSkip != 0 ? vuq::st_SkipLines(zIn, 1) : vuq::st_ReadReals(zIn, 3, adVector);
    if (iRc != vuq::ST_LIST_OK)
        return vuq::st_FailBody(acName, zIn, iRc);
    if (bSkip != 0)
        return 0;
    const ZB_TOL zTol = st_Tol(adTol);
    if ((iRc = nfSweepf(&zTol, zProfile.p, adVector, &pz->zSurface.p)) != 0)
        return ax_Fail(acName, iRc, "nfSweepf");
    // nfSweepf takes the part here that nfRvlNbs has for revolutions: rotation 1 puts the sweep in
    // u by a transpose. The sweep direction is straight and never marked rational.
    if (iRotation == 1) {
        if ((iRc = st_Transpose(acName, pz)) != 0)
            return iRc;
        pz->iRationalU = 0;
        pz->iRationalV = iRational;
    } else {
        pz->iRationalU = iRational;
        pz->iRationalV = 0;
    }
    // The sweep adds no weights of its own, so the dimension follows the profile alone.
    pz->nDimension = iRational != 0 ? 4 : 3;
    if ((iRc = st_TabCylForm(zProfile.p, adVector, pz->zSurface.p)) != 0)
        return ax_Fail(acName, iRc, "st_TabCylForm");
    st_TakeCounts(pz);
    return 0;
}

// Called once the body has been read and before ap_addsrf, so a surface that cannot be added is
// still counted, while skipped and failed bodies are not. The counter may be null.
void st_Count(int32_t iCode, int32_t iTypeCode, AX_SURFACE_READ_COUNT* pzCount)
{
    if (pzCount == nullptr)
        return;
    if (iCode == AX_RECORD_NURBS_SURFACE) {
        ++pzCount->n401;
        // The type code comes straight from the file and serves as an index, so a value outside 1
        // to 9 raises only the total.
        if (iTypeCode >= 1 && iTypeCode <= 9)
            ++pzCount->an401Type[iTypeCode];
    } else if (iCode == AX_RECORD_PLANE) {
        ++pzCount->n402;
    } else if (iCode >= AX_RECORD_SPHERE && iCode <= AX_RECORD_REVOLUTION) {
        // Index 0 is the sphere. This needs the revolution codes to be consecutive with the sphere
        // first, as st_GetSurfaceType does.
        ++pzCount->anRevolution[iCode - AX_RECORD_SPHERE];
    } else if (iCode == AX_RECORD_TABCYL) {
        ++pzCount->n408;
    }
}

} // namespace

namespace vuq {

// The record on a shared line source (the surface group reader's).
int st_Read1Surface(int bSkip, KelRecordLineReader& zIn, const double adTol[3], AX_ELEMENT** ppzTSur,
                    AX_SURFACE_READ_COUNT* pzCount)
{
    *ppzTSur = nullptr;
    // Return code 0 does not mean that there is a surface: a skipped record or one dropped with a
    // warning leaves the output null, so callers have to test the pointer. Codes other than 0 mean
    // the record could not be handled.
    if (zIn.Next() != AX_RECORD_OK)
        return ax_Fail(ST_NAME, 1, ST_FGETS);
    // Id, code, layer, display, pick, line type, colour, closure, pole,
    // transparency (not in version-1 heads nor in 402 and 408 heads).
    int32_t ai[ST_HEAD_FIELDS] = {};
    const int nScanned = st_ScanInts(zIn.Text(), 8, ST_HEAD_FIELDS, ai);
    const int32_t iId = ai[0];
    const int32_t iCode = ai[1];
    int32_t iLayer = ai[2];
    int32_t iColor = ai[6];
    // A short head has no transparency field and counts as 0. A value outside 0 to 100 is also
    // taken as 0 and does not refuse the record.
    int32_t iTransparency = nScanned < ST_HEAD_FIELDS ? 0 : ai[9];
    if (iTransparency < 0 || iTransparency > 100)
        iTransparency = 0;
    bool bHideLayer = false;
    if (st_InputHidesLayer(&bHideLayer) != 0)
        return ax_Fail(ST_NAME, 2, "ax_GetModelInputNutFileVer");
    if (bHideLayer)
        iLayer = -1;
    if (st_ReadRecordColor(&iColor) != 0)
        return ax_Fail(ST_NAME, 3, "ax_GetModifiedColorId");
    int32_t iCloseU = -1, iCloseV = -1, iPoleV = 0, iPoleU = 0;
    int iRc = 0;
    // A plane head has no closure or pole field to decode, and a 408 head no pole field. The flags
    // of these records are set after their body is read.
    if (iCode != AX_RECORD_PLANE && (iRc = st_opncls(ai[7], &iCloseU, &iCloseV)) != 0)
        return ax_Fail(ST_NAME, iRc, "st_opncls");
    if (iCode != AX_RECORD_PLANE && iCode != AX_RECORD_TABCYL && (iRc = st_setdfg(ai[8], &iPoleV, &iPoleU)) != 0)
        return ax_Fail(ST_NAME, iRc, "st_setdfg");
    StSurfaceBody zBody;
    const char* acBody = nullptr;
    switch (iCode) {
    case AX_RECORD_NURBS_SURFACE:
        acBody = "st_rednbssrf";
        iRc = st_rednbssrf(bSkip, zIn, iId, &iPoleV, &iPoleU, &zBody);
        break;
    case AX_RECORD_PLANE:
        acBody = "st_readplane";
        iRc = st_readplane(bSkip, zIn, &zBody);
        iCloseU = iCloseV = 0;
        iPoleV = iPoleU = 0;
        break;
    case AX_RECORD_SPHERE:
    case AX_RECORD_CYLINDER:
    case AX_RECORD_CONE:
    case AX_RECORD_TORUS:
    case AX_RECORD_REVOLUTION:
        acBody = "st_redrevsrf";
        iRc = st_redrevsrf(bSkip, zIn, adTol, iCode, &zBody);
        // Rotation 1 means u runs around the axis, so a side of constant u is a copy of the
        // profile and not a pole. A non-zero u flag therefore becomes -1, while 0 stays. Rotation
        // 2 treats the v flag the same way.
        if (zBody.iRotation == 1 && iPoleU != 0)
            iPoleU = -1;
        if (zBody.iRotation == 2 && iPoleV != 0)
            iPoleV = -1;
        break;
    case AX_RECORD_TABCYL:
        acBody = "st_redswpsrf";
        iRc = st_redswpsrf(bSkip, zIn, adTol, &zBody);
        iPoleV = iPoleU = 0;
        break;
    default:
        return ax_Fail(ST_NAME, 1, "switch");
    }
    if (iRc != 0) {
        // Lines that could not be read leave the group out of step.
        if (zIn.IsBroken())
            return ax_Fail(ST_NAME, ST_RC_BODY, acBody);
        // The reader is still intact, so the record is dropped with a warning and the return code
        // 0 lets the caller go on with the next one.
        ax_Warn(ST_NAME, iRc, acBody);
        return 0;
    }
    if (bSkip != 0)
        return 0;
    st_Count(iCode, zBody.iTypeCode, pzCount);
    AX_ELEMENT* pzTSur = nullptr;
    // Knots and points are passed as null because the built surface holds them. The holder in
    // zBody keeps that surface and is not released here.
    if ((iRc = ap_addsrf(iId, iLayer, ai[3], ai[4], iColor, ai[5], zBody.iTypeCode, iCloseU, iCloseV, iPoleV, iPoleU,
                         zBody.iRationalU, zBody.iRationalV, zBody.iRotation, zBody.nDimension, zBody.iOrderU,
                         zBody.iOrderV, zBody.nCountU, zBody.nCountV, nullptr, nullptr, nullptr, zBody.zSurface.p,
                         &pzTSur)) != 0) {
        ax_Warn(ST_NAME, iRc, "ap_addsrf");
        return 0;
    }
    // Transparency belongs to the surface beneath the trimmed surface, so that one is looked up
    // first. 0 needs no call.
    if (iTransparency != 0) {
        const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_RecordObject<mox::KxmBrepTSurface>(pzTSur);
        AX_ELEMENT* pzSurface = pzT.IsNull() ? nullptr : st_RecordHandle(pzT->GetSurface());
        if ((iRc = st_SetRecordTransparency(pzSurface, iTransparency)) != 0) {
            ax_Warn(ST_NAME, iRc, "ax_SetSurfDispAttr");
            return 0;
        }
    }
    *ppzTSur = pzTSur;
    return 0;
}

} // namespace vuq

int st_opncls(int32_t iCode, int32_t* piCloseU, int32_t* piCloseV)
{
    // In the units digit 1 stands for u and 2 for v with closure value 1; in the tens digit the
    // same marks mean value 2. So 12 gives u = 2 and v = 1, and 21 gives u = 1 and v = 2.
    // Combinations that name a direction twice, such as 11, are not in the table and fail. -1 is
    // accepted and gives -1 for both.
    static const struct {
        int32_t iCode, iU, iV;
    } azCode[] = {{0, 0, 0},  {1, 1, 0},  {2, 0, 1},  {3, 1, 1},   {10, 2, 0},
                  {12, 2, 1}, {20, 0, 2}, {21, 1, 2}, {30, 2, 2}, {-1, -1, -1}};
    for (const auto& z : azCode) {
        if (z.iCode == iCode) {
            *piCloseU = z.iU;
            *piCloseV = z.iV;
            return 0;
        }
    }
    *piCloseU = -1;
    *piCloseV = -1;
    return ax_Fail("st_opncls", 1, "invalid closure code");
}

int st_setdfg(int32_t iCode, int32_t* piPoleV, int32_t* piPoleU)
{
    // Codes 0 to 3 are the v flag as it stands, 4 to 6 the u flag plus 3, so 5 gives v = 0 and u =
    // 2. One code can never name poles in both directions.
    if (iCode >= 0 && iCode <= 3) {
        *piPoleV = iCode;
        *piPoleU = 0;
        return 0;
    }
    if (iCode >= 4 && iCode <= 6) {
        *piPoleV = 0;
        *piPoleU = iCode - 3;
        return 0;
    }
    *piPoleV = -1;
    *piPoleU = -1;
    // -1 is a valid code and passes; any other code gives the same -1 flags but also an error.
    if (iCode == -1)
        return 0;
    return ax_Fail("st_setdfg", 1, "invalid pole code");
}

int st_GetSurfaceType(int32_t iCode, int32_t* piType)
{
    // Maps by offset, which needs record codes and surface types to run in the same order from the
    // sphere on. For other codes piType is left as it was.
    if (iCode >= AX_RECORD_SPHERE && iCode <= AX_RECORD_REVOLUTION) {
        *piType = iCode - AX_RECORD_SPHERE + AX_SURFACE_TYPE_SPHERE;
        return 0;
    }
    return ax_Fail("st_GetSurfaceType", 1, "switch");
}

// The shape comes either as knot and point arrays or as a ready NF_SURFACE; the record reader uses
// the second way. Take care with the argument order: closure and rational flags go u before v, the
// pole flags v before u.
int ap_addsrf(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iTypeCode,
              int iCloseU, int iCloseV, int iPoleV, int iPoleU, int iRationalU, int iRationalV, int iRotation,
              int nDimension, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
              const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ap_addsrf";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iType = 0, iU = 0, iV = 0, iDegen1 = 0, iDegen2 = 0, iRu = 0, iRv = 0, iRot = 0;
        // The flags are converted from record values to those ax_CreateSrfOpt takes, and a failure
        // ends the call before anything is added to the model.
        int iRc = ap_CnvFlags(iTypeCode, iCloseU, iCloseV, iPoleV, iPoleU, iRationalU, iRationalV, iRotation, &iType,
                              &iU, &iV, &iDegen1, &iDegen2, &iRu, &iRv, &iRot);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_CnvFlagsForAddSrf");
        int32_t iAnalytic = 0;
        ax_GetFlagToApproximateAnalyticInReadQox(ax_GetModel(), &iAnalytic);
        // Degeneracy flag 1 is the pole flag in v, flag 2 the one in u.
        iRc = ax_CreateSrfOpt(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iType, iU, iV, iDegen2, iDegen1, iRu,
                              iRv, iRot, nDimension, iOrderU, iOrderV, nCountU, nCountV, adKnotU, adKnotV, adPoint,
                              pzSurface, 1, iAnalytic, ppzTSur);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_CreateSrfOpt");
        return 0;
    });
}

// Entry for a single record. It makes a line reader of its own for this call and fetches the
// tolerances that the profile curves and the revolved or swept surfaces are built with.
int ap_Read1Surface(int bSkip, FILE* pzFile, AX_ELEMENT** ppzTSur, AX_SURFACE_READ_COUNT* pzCount)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        if (ppzTSur == nullptr)
            return ax_Fail(ST_NAME, 1, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        vuq::st_ReadTolerances(adTol);
        KelRecordLineReader zIn(pzFile);
        return vuq::st_Read1Surface(bSkip, zIn, adTol, ppzTSur, pzCount);
    });
}
