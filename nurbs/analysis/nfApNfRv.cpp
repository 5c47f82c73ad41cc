/*
 * Types the iso curves of a NURBS surface in both directions as lines, circles or neither, then
 * looks for one axis about which the circles turn. nfApNfRv2 drives the steps: ap_CheckIsoLine
 * fills one table per direction, ap_IsRevolution picks the circle table and its axis,
 * ap_JudgeRevType derives the kind from circles and profiles, and ap_CalcRevData builds the form
 * record. The order is fixed, since each later step reads the curve types, analytic records and
 * degenerate flags left in the tables by the first. A surface that is no revolution is a normal
 * result, 0 with *pbYes 0, while failures push an entry and return a nonzero code.
 */
#include "nurbs/analysis/nfApNfRv.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_revolved_range.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/analysis/nfClNfCn.h"
#include "nurbs/analysis/nfClNfCy.h"
#include "nurbs/analysis/nfClNfRv.h"
#include "nurbs/analysis/nfClNfSp.h"
#include "nurbs/analysis/nfClNfTr.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

using namespace na;

namespace {

const char* const kName = "nfApNfRv";

// Table types: what the iso curves of one direction are.
enum {
    // Remains when even the interior curves all collapse to points. The uniform flag is then 0 as
    // well, so nfApNfRv2 stops before this value reaches the axis test.
    kTableUndecided = -1,
    kTableGeneral = 0,
    kTableLines = NW_TYPE_LINE,
    kTableCircles = NW_TYPE_CIRCLE,
};

// The iso curves of one direction, one per control-point row: direction 0
// holds curves of constant v (one per v control point), direction 1 curves
// of constant u. The table owns its curves.
class IsoTable {
public:
    IsoTable() = default;
    // A copied table would hold the same curve pointers, and both destructors would free them.
    IsoTable(const IsoTable&) = delete;
    IsoTable& operator=(const IsoTable&) = delete;
    ~IsoTable() { Free(); }

    int Count() const { return static_cast<int>(m_vpzCurve.size()); }
    NW_CURVE* Curve(int i) const { return m_vpzCurve[i]; }
    // Gives the slot itself, so that a curve can be freed and replaced in place. The address holds
    // only until the next Allocate or Free.
    NW_CURVE** CurveAddress(int i) { return &m_vpzCurve[i]; }
    bool Degenerate(int i) const { return m_vbDegen[i] != 0; }
    void SetDegenerate(int i, bool b) { m_vbDegen[i] = b ? 1 : 0; }

    // false when out of memory.
    bool Allocate(int n)
    {
        // The old curves must go before the vectors change size, or their pointers would be lost.
        // The new slots must hold no stray values, because IsoCurve passes each one to nwFreNbs
        // before filling it.
        Free();
        return zb::Resize(m_vpzCurve, static_cast<size_t>(n)) && zb::Resize(m_vbDegen, static_cast<size_t>(n));
    }
    void Free()
    {
        for (NW_CURVE*& p : m_vpzCurve)
            nwFreNbs(&p);
        m_vpzCurve.clear();
        m_vbDegen.clear();
    }

private:
    std::vector<NW_CURVE*> m_vpzCurve;
    std::vector<char> m_vbDegen;
};

// Null covers two cases, another curve type and a circle without a record. Callers that report
// them apart test the type first. The record still belongs to the curve.
const NW_CIRCLE* CircleOf(const NW_CURVE* pz)
{
    return pz != nullptr && pz->type == NW_TYPE_CIRCLE ? static_cast<const NW_CIRCLE*>(pz->cvgeom) : nullptr;
}

// Types the curve and hands it the form record, which it then owns.
void AttachForm(NW_CURVE* pz, int iType, void* pForm)
{
    ac_SetNbcType(pz, iType);
    ac_UpdateNbcAnalytic(pz, pForm);
}

// First Cartesian control point; false for a weight below undflw.
bool FirstPoint(double undflw, const NW_CURVE* pz, double* adP)
{
    return ac_GetNbcCptOrd(undflw, pz, 0, adP) == 0;
}

// With ucpnt 9 and vcpnt 4, direction 0 gets 4 entries and direction 1 gets 9.
int AllocateIsoTable(const NF_SURFACE* pzSrf, int iDir, IsoTable* pzTable)
{
    const char* const acName = "ap_AllocateIsoTable";
    // This step's entries carry code 0; its result tells the site.
    if (pzTable == nullptr)
        return erPush(acName, 0, "illegal inputs ( pz_tbl )"), 1;
    if (!pzTable->Allocate(iDir == 0 ? pzSrf->vcpnt : pzSrf->ucpnt))
        return erPush(acName, 0, "Allocation"), 2;
    return 0;
}

// Parameter range of the rows of a direction: direction 0 steps through v.
void RowRange(const NF_SURFACE* pzSrf, int iDir, double* pdStart, double* pdEnd)
{
    const rev::Ranges z = rev::GetRanges(pzSrf);
    *pdStart = iDir == 0 ? z.vs : z.us;
    *pdEnd = iDir == 0 ? z.ve : z.ue;
}

// The iso curve at parameter t of the rows of direction iDir.
int IsoCurve(const ZB_TOL& zTol, NF_SURFACE* pzSrf, int iDir, double t, NW_CURVE** ppzCurve)
{
    // Freeing the slot first lets RefillInterior overwrite the curves of the first filling without
    // leaking them.
    nwFreNbs(ppzCurve);
    return nfcNbsUvv(&zTol, iDir == 0 ? 2 : 1, t, t, pzSrf, ppzCurve);
}

// Entry i of count at even steps over the rows' parameter range (for clamped
// knots the first to the last knot).
int MakeIso(const ZB_TOL& zTol, NF_SURFACE* pzSrf, int iDir, IsoTable* pzTable, int i)
{
    const char* const acName = "ap_MakeIso";
    const int n = pzTable->Count();
    // Fewer than two entries would make the step below divide by zero. The checks on order and
    // control-point count in nfApNfRv2 keep n at 2 or more.
    if (i < 0 || i >= n || n < 2)
        return zb::Fail(acName, 1, "illegal inputs ( icnt )");
    double s = 0, e = 0;
    RowRange(pzSrf, iDir, &s, &e);
    // With a range of 0 to 1 and n 5 the entries lie at 0, 0.25, 0.5, 0.75 and 1. The last one
    // takes e itself, so rounding cannot carry it past the end of the knots.
    const double t = i == n - 1 ? e : s + (e - s) * i / (n - 1);
    if (IsoCurve(zTol, pzSrf, iDir, t, pzTable->CurveAddress(i)) != 0)
        return zb::Fail(acName, 2, "nfNbsUvv");
    return 0;
}

// Degenerate when the control polygon is at most 3 pnttol long.
int CheckDegen(const ZB_TOL& zTol, const NW_CURVE* pz, bool* pbDeg)
{
    const char* const acName = "ap_CheckDegen";
    if (pbDeg == nullptr || pz == nullptr)
        return erPush(acName, 0, "illegal inputs ( bdeg_p )"), 1;
    // The length is summed step by step instead of taken from end to end, so a closed circle is
    // not mistaken for a point. With pnttol 0.001, steps of 0.001 and 0.0015 sum to 0.0025 and
    // count as degenerate, while 0.002 and 0.0015 exceed the limit of 0.003.
    double dLength = 0.0, adPrev[3] = {0, 0, 0};
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double P[3];
        if (ac_GetNbcCptOrd(zTol.undflw, pz, i, P) != 0)
            return erPush(acName, 0, "Weight is zero"), 2;
        if (i > 0)
            dLength += Dist(P, adPrev);
        Copy3(adPrev, P);
    }
    *pbDeg = dLength <= 3.0 * zTol.pnttol;
    return 0;
}

// Degeneracy, polynomial segments and the analytic kind of one iso curve.
int Classify(const ZB_TOL& zTol, double dTol, NW_CURVE* pz, bool* pbDeg, int* piType)
{
    // CreateIsoData and RefillInterior switch on these results to name the step that failed: 4 is
    // the degeneracy check, and 6 lands in their default branch.
    if (CheckDegen(zTol, pz, pbDeg) != 0)
        return 4;
    rev::PreparePolynomial(pz);
    // A collapsed curve has no useful shape to recognize, so it gets the general type and no
    // record. Later code must therefore ask the table's degenerate flag before it reads the type.
    if (*pbDeg) {
        AttachForm(pz, NW_TYPE_GENERAL, nullptr);
        *piType = NW_TYPE_GENERAL;
        return 0;
    }
    int iId = 0;
    void* pForm = nullptr;
    if (nwApNbAn(&zTol, dTol, pz, &iId, &pForm) != 0)
        return 6;
    if (pForm == nullptr)
        iId = NW_TYPE_GENERAL;  // a kind without its record counts as none
    AttachForm(pz, iId, pForm);
    *piType = iId;
    return 0;
}

int CreateIsoData(const ZB_TOL& zTol, double dTol, NF_SURFACE* pzSrf, int iDir, IsoTable* pzTable, int i,
                  int* piType)
{
    const char* const acName = "ap_CreateIsoData";
    if (MakeIso(zTol, pzSrf, iDir, pzTable, i) != 0)
        return zb::Fail(acName, 3, "ap_MakeIso");
    // The switch turns the codes of Classify into entries of this function. The flag reaches the
    // table only after both curve and type are in place.
    bool bDeg = false;
    switch (Classify(zTol, dTol, pzTable->Curve(i), &bDeg, piType)) {
    case 0:
        break;
    case 4:
        return zb::Fail(acName, 4, "ap_CheckDegen");
    default:
        return zb::Fail(acName, 6, "nwApNbAn");
    }
    pzTable->SetDegenerate(i, bDeg);
    return 0;
}

// Counts of one filling of the table.
struct Census {
    // nRegular counts the curves that are not degenerate, so 0 means that the whole row set
    // collapsed.
    int nLine = 0, nCircle = 0, nRegular = 0;
    bool bOther = false;
    void Add(bool bDeg, int iType)
    {
        // Points fit any kind, so they are left out of the counts. The two pole rows of a sphere
        // thus do not spoil a table whose other curves are circles.
        if (bDeg)
            return;
        ++nRegular;
        if (iType == NW_TYPE_LINE)
            ++nLine;
        else if (iType == NW_TYPE_CIRCLE)
            ++nCircle;
        else
            bOther = true;
    }
};

// Every row curve degenerate: refill the table at interior parameters.
int RefillInterior(const ZB_TOL& zTol, double dTol, NF_SURFACE* pzSrf, int iDir, IsoTable* pzTable, Census* pzCensus)
{
    // Entries go under the caller's name because ap_CheckIsoLine returns this result unchanged.
    // The codes from 21 up stay clear of its own 1 to 5.
    const char* const acName = "ap_CheckIsoLine";
    if (iDir != 0 && iDir != 1)
        return zb::Fail(acName, 21, "unknwon uv-dir");
    double s = 0, e = 0;
    RowRange(pzSrf, iDir, &s, &e);
    const int n = pzTable->Count();
    *pzCensus = Census();
    for (int i = 0; i < n; ++i) {
        // Both ends are left out. With a range of 0 to 1 and n 3 the parameters are 0.25, 0.5 and
        // 0.75, where MakeIso used 0, 0.5 and 1.
        const double t = s + (i + 1) * (e - s) / (n + 1);
        if (IsoCurve(zTol, pzSrf, iDir, t, pzTable->CurveAddress(i)) != 0)
            return zb::Fail(acName, 22, "nfNbsUvv");
        bool bDeg = false;
        int iType = NW_TYPE_GENERAL;
        switch (Classify(zTol, dTol, pzTable->Curve(i), &bDeg, &iType)) {
        case 0:
            break;
        case 4:
            return zb::Fail(acName, 23, "ap_CheckDegen");
        default:
            return zb::Fail(acName, 25, "nwApNbAn");
        }
        pzTable->SetDegenerate(i, bDeg);
        pzCensus->Add(bDeg, iType);
        // One curve of another kind already makes the table general and not uniform, so the
        // remaining slots can keep their first curves.
        if (pzCensus->bOther)
            break;
    }
    return 0;
}

// Fills the table of direction iDir and tells what its curves are.
// *pbUniform 1 when they are all of one kind (or all of no analytic kind).
int ap_CheckIsoLine(const ZB_TOL& zTol, double dTol, NF_SURFACE* pzSrf, int iDir, int* piType, IsoTable* pzTable,
                 int* pbUniform)
{
    const char* const acName = "ap_CheckIsoLine";
    if (piType == nullptr)
        return zb::Fail(acName, 1, "illegal inputs ( pe_type )");
    if (pzTable == nullptr)
        return zb::Fail(acName, 2, "illegal inputs ( pz_tbl )");
    if (pbUniform == nullptr)
        return zb::Fail(acName, 3, "illegal inputs ( piSameType )");
    *pbUniform = 0;
    *piType = kTableUndecided;
    if (AllocateIsoTable(pzSrf, iDir, pzTable) != 0)
        return zb::Fail(acName, 4, "ap_AllocateIsoTable");
    Census zCensus;
    for (int i = 0; i < pzTable->Count(); ++i) {
        int iType = NW_TYPE_GENERAL;
        if (CreateIsoData(zTol, dTol, pzSrf, iDir, pzTable, i, &iType) != 0)
            return zb::Fail(acName, 5, "ap_CreateIsoData");
        zCensus.Add(pzTable->Degenerate(i), iType);
    }
    // Profiles of no analytic kind still count as uniform when they are alone, because they can
    // describe a general revolution. Four such curves and one line give 0, and nfApNfRv2 then
    // stops.
    if (zCensus.bOther) {
        *piType = kTableGeneral;
        *pbUniform = zCensus.nLine == 0 && zCensus.nCircle == 0 ? 1 : 0;
        return 0;
    }
    if (zCensus.nRegular == 0) {
        if (const int iRc = RefillInterior(zTol, dTol, pzSrf, iDir, pzTable, &zCensus))
            return iRc;
        // General curves found at interior parameters leave *pbUniform at 0 even when they are
        // alone, unlike in the first filling. If these curves are degenerate too, neither branch
        // runs and the type stays undecided.
        if (zCensus.bOther || (zCensus.nLine > 0 && zCensus.nCircle > 0)) {
            *piType = kTableGeneral;
        } else if (zCensus.nRegular > 0) {
            *piType = zCensus.nCircle > 0 ? kTableCircles : kTableLines;
            *pbUniform = 1;
        }
        return 0;
    }
    if (zCensus.nCircle > 0) {
        // The circles again, by the stricter circle test, which also gives
        // every arc a record starting at its start point.
        for (int i = 0; i < pzTable->Count(); ++i) {
            if (pzTable->Degenerate(i))
                continue;
            int bCircle = 0;
            NW_CIRCLE* pzCircle = nullptr;
            // A refusal by the circle test is a finding and no failure, so the entries it pushed
            // are dropped back to this mark.
            const int32_t nMark = zb::ErrorMark();
            if (nwApNbCr(&zTol, dTol, pzTable->Curve(i), &bCircle, &pzCircle) != 0 || !bCircle) {
                // Not accepted as a circle, whatever the reason.
                zb::DropErrorsTo(nMark);
                // nwFreGeo takes the address of a void pointer, hence the copy. It disposes of a
                // record that the test handed out along with its refusal.
                void* pv = pzCircle;
                nwFreGeo(&pv);
                *piType = kTableGeneral;
                return 0;
            }
            // CheckCircleOnAxis compares u vectors and end angles between circles, which makes
            // sense only when each record begins at its own arc's start.
            AttachForm(pzTable->Curve(i), NW_TYPE_CIRCLE, pzCircle);
        }
    }
    // The counts come from the first classification, so a mix of lines and circles stays general
    // even if each curve passed the circle test.
    if (zCensus.nLine > 0 && zCensus.nCircle > 0) {
        *piType = kTableGeneral;
        return 0;
    }
    *piType = zCensus.nCircle > 0 ? kTableCircles : kTableLines;
    *pbUniform = 1;
    return 0;
}

// Centre of entry i: its circle's origin, or the point a degenerate entry
// collapses to. 0, or 2 not a circle, 3 no record, 6 weight zero.
int EntryCentre(const ZB_TOL& zTol, const IsoTable& zTable, int i, double* adCentre)
{
    const NW_CURVE* pz = zTable.Curve(i);
    // The first control point can stand for the whole curve, because CheckDegen has limited the
    // polygon to 3 pnttol and no other control point lies farther away than that.
    if (zTable.Degenerate(i))
        return FirstPoint(zTol.undflw, pz, adCentre) ? 0 : 6;
    if (pz->type != NW_TYPE_CIRCLE)
        return 2;
    const NW_CIRCLE* pzCircle = CircleOf(pz);
    if (pzCircle == nullptr)
        return 3;
    Copy3(adCentre, pzCircle->origin);
    return 0;
}

// Axis through the centres of entries i and j: point, unit direction and the
// centres' distance (the direction is left as it was below undflw).
int CreateReferenceAxis(const ZB_TOL& zTol, const IsoTable& zTable, int i, int j, double* adPoint, double* adDir,
                        double* pdLength)
{
    const char* const acName = "ap_CreateReferenceAxis";
    static const char* const acNotCircle = "All curves must have circle type";
    static const char* const acNoRecord = "All curves must have analytic expression";
    double adOther[3];
    const int aiRc[2] = {EntryCentre(zTol, zTable, i, adPoint), EntryCentre(zTol, zTable, j, adOther)};
    // The first failing entry decides the result. Code 2 is shared by both, while 3 or 6 points to
    // entry i and 4 or 7 to entry j.
    for (int k = 0; k < 2; ++k) {
        switch (aiRc[k]) {
        case 0:
            break;
        case 2:
            erPush(acName, 0, acNotCircle);
            return 2;
        case 3:
            erPush(acName, 0, acNoRecord);
            return 3 + k;
        default:
            erPush(acName, 0, "Weight is zero");
            return 6 + k;
        }
    }
    double d[3];
    Sub(adOther, adPoint, d);
    *pdLength = Norm(d);
    hxVecNrm(zTol.undflw, d, adDir);
    return 0;
}

// The u vector and end angle of the first regular circle.
int GetReferencData(const IsoTable& zTable, double* adU, double* pdEndAng)
{
    const char* const acName = "ap_GetReferencData";
    if (adU == nullptr || pdEndAng == nullptr)
        return erPush(acName, 0, "NULL pointer"), 1;
    // Degenerate entries carry no circle record, so on a surface that starts at a pole the
    // reference comes from the first circle after it.
    for (int i = 0; i < zTable.Count(); ++i) {
        if (zTable.Degenerate(i))
            continue;
        const NW_CIRCLE* pzCircle = CircleOf(zTable.Curve(i));
        if (pzCircle == nullptr)
            continue;
        Copy3(adU, pzCircle->u_vec);
        *pdEndAng = pzCircle->endang;
        return 0;
    }
    erPush(acName, 0, "All curves are degenerated");
    return 2;
}

// One circle against the axis: centred on it and square to it, and whether
// it starts where the reference does and sweeps as far.
int CheckCircleOnAxis(const ZB_TOL& zTol, double dTol, const NW_CURVE* pz, bool bDeg, const double* adPoint,
                      const double* adDir, const double* adRefU, double dRefEndAng, bool* pbOnAxis, bool* pbSameSweep)
{
    const char* const acName = "ap_CheckCommonAxis";
    if (pbOnAxis == nullptr || pbSameSweep == nullptr)
        return zb::Fail(acName, 1, "illegal inputs");
    *pbOnAxis = false;
    *pbSameSweep = false;
    double adCentre[3];
    const NW_CIRCLE* pzCircle = nullptr;
    // A collapsed circle has no normal, start or sweep. Its point only has to lie on the axis, and
    // then both flags are set.
    if (bDeg) {
        if (!FirstPoint(zTol.undflw, pz, adCentre))
            return zb::Fail(acName, 6, "Weight is zero");
    } else {
        if (pz->type != NW_TYPE_CIRCLE)
            return zb::Fail(acName, 2, "All curves must have circle type");
        pzCircle = CircleOf(pz);
        if (pzCircle == nullptr)
            return zb::Fail(acName, 3, "All curves must have analytic expression");
        Copy3(adCentre, pzCircle->origin);
    }
    double dDist = 0.0;
    if (hxVecPtL(zTol.undflw, adCentre, adPoint, adDir, nullptr, &dDist) != 0)
        return zb::Fail(acName, 5, "hxVecPtL");
    // Written as a negated comparison so that a NaN distance is refused instead of slipping
    // through. The radius test further down does the same.
    if (!(dDist <= dTol))
        return 0;
    if (bDeg) {
        *pbOnAxis = *pbSameSweep = true;
        return 0;
    }
    double adUxV[3], N[3], NxA[3];
    Cross(pzCircle->u_vec, pzCircle->v_vec, adUxV);
    if (hxVecNrm(zTol.undflw, adUxV, N) == 0.0)
        return zb::Fail(acName, 4, "Cannot calculate normal vector");
    // N and the axis are unit vectors, so the length of their cross product is the sine of the
    // tilt, and times the radius it is the rim's deviation. A tilt of 0.001 moves the rim of
    // radius 100 by 0.1 but that of radius 5 by only 0.005, so with dTol 0.01 the first is refused
    // and the second passes.
    Cross(N, adDir, NxA);
    const double r = pzCircle->rad;
    if (!(Norm(NxA) * r <= dTol))
        return 0;
    *pbOnAxis = true;
    // A start on the opposite side of the axis counts as the same start, as happens past the apex
    // when a straight profile crosses the axis. For a reference u of (1,0,0) and a circle's u of
    // (-1,0,0), s is -1 and the difference below becomes 0.
    const double s = Dot(pzCircle->u_vec, adRefU) > 0.0 ? 1.0 : -1.0;
    double d[3];
    // Directions and angles are scaled by this circle's radius, so that dTol compares lengths.
    // With r 50, end angles of 3.141 and 3.142 lie 0.05 apart along the rim, which dTol 0.1
    // accepts and 0.01 refuses.
    for (int k = 0; k < 3; ++k)
        d[k] = (adRefU[k] - s * pzCircle->u_vec[k]) * r;
    *pbSameSweep = Norm(d) <= dTol && std::fabs(pzCircle->endang * r - dRefEndAng * r) <= dTol;
    return 0;
}

// Whether the circles of the table turn about one axis.
int CheckCommonAxis(const ZB_TOL& zTol, double dTol, const IsoTable* pzTable, int bUniform, bool* pbCommon,
                    double* adPoint, double* adDir)
{
    const char* const acName = "ap_CheckCommonAxis";
    if (pzTable == nullptr)
        return zb::Fail(acName, 1, "illegal inputs ( pz_tbl )");
    if (pbCommon == nullptr)
        return zb::Fail(acName, 2, "illegal inputs ( bcommon_p )");
    *pbCommon = false;
    const int n = pzTable->Count();
    if (n == 0)
        return 0;
    double P[3] = {0, 0, 0}, D[3] = {0, 0, 0}, dLength = 0.0;
    // The end entries are tried first. Entry 0 gives the axis point here and in the fallback
    // below, so only the direction depends on the second entry.
    if (CreateReferenceAxis(zTol, *pzTable, 0, n - 1, P, D, &dLength) != 0)
        return zb::Fail(acName, 3, "Error in ap_CreateReferenceAxis(). ");
    // A full torus is such a case: its first and last parallels are the same circle, while the
    // inner ones have centres up and down the axis.
    if (dLength < dTol) {
        // The end circles nearly share their centre: the farthest inner one
        // gives the axis.
        for (int i = 1; i + 1 < n; ++i) {
            // Di needs a start value because CreateReferenceAxis does not set the direction when
            // the two centres coincide.
            double Pi[3], Di[3] = {0, 0, 0}, dLi = 0.0;
            if (CreateReferenceAxis(zTol, *pzTable, 0, i, Pi, Di, &dLi) != 0)
                return zb::Fail(acName, 22, "Error in ap_CreateReferenceAxis(). ");
            if (dLi > dLength) {
                dLength = dLi;
                Copy3(P, Pi);
                Copy3(D, Di);
            }
        }
        // All centres fall on one point, as for the meridians of a sphere, so they define no
        // direction. That is reported as no common axis and not as a failure.
        if (dLength < zTol.undflw)
            return 0;
    }
    double adRefU[3], dRefEnd = 0.0;
    if (GetReferencData(*pzTable, adRefU, &dRefEnd) != 0)
        return zb::Fail(acName, 21, "Error in ap_GetReferencData(). ");
    for (int i = 0; i < n; ++i) {
        bool bOnAxis = false, bSame = false;
        if (CheckCircleOnAxis(zTol, dTol, pzTable->Curve(i), pzTable->Degenerate(i), P, D, adRefU, dRefEnd, &bOnAxis,
                              &bSame) != 0)
            return zb::Fail(acName, 4, "All curves must have analytic expression");
        // With bUniform 0 the arcs may start and end differently, and only the position and tilt
        // of the circles count.
        if (!bOnAxis || (bUniform && !bSame))
            return 0;
    }
    *pbCommon = true;
    // The caller's axis is written only after each entry has passed, so a refusal leaves it as it
    // was.
    Copy3(adPoint, P);
    Copy3(adDir, D);
    return 0;
}

// iRotDir is the index of the table that holds the circles, and iOtherType is the table type of
// the other direction. Both are -1 unless bYes is set, and the axis has a meaning only then.
struct Revolution {
    bool bYes = false;
    int iRotDir = -1;
    int iOtherType = -1;
    double adPoint[3] = {0, 0, 0};
    double adDir[3] = {0, 0, 0};
};

// Direction 0 is tried first and wins if it has an axis. Direction 1 is examined only when its
// curves are circles and direction 0 gave none.
int ap_IsRevolution(const ZB_TOL& zTol, double dTol, const IsoTable& zTable0, const IsoTable& zTable1, int iType0,
                 int iType1, int bUniform, Revolution* pz)
{
    const char* const acName = "ap_IsRevolution";
    *pz = Revolution();
    bool bCommon = false;
    if (iType0 == kTableCircles) {
        // The codes tell the cases apart: 4 and 5 are directions 0 and 1 when both tables hold
        // circles, and 6 and 7 are the same directions when only one does.
        if (CheckCommonAxis(zTol, dTol, &zTable0, bUniform, &bCommon, pz->adPoint, pz->adDir) != 0)
            return zb::Fail(acName, iType1 == kTableCircles ? 4 : 6, "ap_CheckCommonAxis");
        if (bCommon) {
            pz->iRotDir = 0;
            pz->iOtherType = iType1;
        } else if (iType1 == kTableCircles) {
            // On a sphere whose direction 0 holds the meridians, their shared centre yields no
            // axis, and the parallels of direction 1 supply it.
            if (CheckCommonAxis(zTol, dTol, &zTable1, bUniform, &bCommon, pz->adPoint, pz->adDir) != 0)
                return zb::Fail(acName, 5, "ap_CheckCommonAxis");
            if (bCommon) {
                pz->iRotDir = 1;
                pz->iOtherType = iType0;
            }
        }
    } else if (iType1 == kTableCircles) {
        if (CheckCommonAxis(zTol, dTol, &zTable1, bUniform, &bCommon, pz->adPoint, pz->adDir) != 0)
            return zb::Fail(acName, 7, "ap_CheckCommonAxis");
        if (bCommon) {
            pz->iRotDir = 1;
            pz->iOtherType = iType0;
        }
    } else {
        return zb::Fail(acName, 8, "Either type must be NW_TYPE_CIRCLE");
    }
    pz->bYes = bCommon;
    if (!bCommon) {
        pz->iRotDir = -1;
        pz->iOtherType = -1;
    }
    return 0;
}

// Straight profiles: a cylinder when the end circles have one radius, a cone
// otherwise or when one end collapses to the apex.
int ap_JudgeConeOrCyl(double dTol, const IsoTable& zCircles, int* piType)
{
    const char* const acName = "ap_JudgeConeOrCyl";
    const int n = zCircles.Count();
    if (n == 0 || zCircles.Curve(0) == nullptr || zCircles.Curve(n - 1) == nullptr)
        return erPush(acName, 0, "curve is null"), 4;
    // This must come before the records are read, because a degenerate end has none and would be
    // reported as an error instead of an apex.
    if (zCircles.Degenerate(0) || zCircles.Degenerate(n - 1)) {
        *piType = NF_TYPE_CONE;
        return 0;
    }
    // Only the two end radii are compared. Radii of 5 and 5.02 make a cylinder with dTol 0.05 and
    // a cone with dTol 0.01.
    const NW_CIRCLE* pzFirst = CircleOf(zCircles.Curve(0));
    const NW_CIRCLE* pzLast = CircleOf(zCircles.Curve(n - 1));
    if (pzFirst == nullptr)
        return erPush(acName, 0, "Curve must have analytic expression"), 2;
    if (pzLast == nullptr)
        return erPush(acName, 0, "Curve must have analytic expression"), 3;
    *piType = std::fabs(pzFirst->rad - pzLast->rad) < dTol ? NF_TYPE_CYLINDER : NF_TYPE_CONE;
    return 0;
}

// Foot of the circle's centre on the axis, the centre's distance from the
// axis and its offset from the foot along the circle's normal.
int CheckEachCircle(const ZB_TOL& zTol, const NW_CIRCLE* pzCircle, const double* adPoint, const double* adDir,
                    double* adFoot, double* pdDist, double* pdOffset)
{
    const char* const acName = "st_CheckEachCircle";
    if (pzCircle == nullptr) {
        zb::Fail("st_GetCircleData", 1, "NULL pointer ( circle geom )");
        return zb::Fail(acName, 1, "st_GetCircleData");
    }
    double adUxV[3], N[3], d[3];
    Cross(pzCircle->u_vec, pzCircle->v_vec, adUxV);
    hxVecNrm(zTol.undflw, adUxV, N);
    if (hxVecPtL(zTol.undflw, pzCircle->origin, adPoint, adDir, adFoot, pdDist) != 0)
        return zb::Fail(acName, 2, "hxVecPtL");
    // This is how far the foot lies off the plane of the circle. For a centre at (5,0,0) and the z
    // axis, d is (-5,0,0): a normal of (0,1,0) gives 0, and one of (0.6,0.8,0) gives 3.
    Sub(adFoot, pzCircle->origin, d);
    *pdOffset = std::fabs(Dot(d, N));
    return 0;
}

// Circular profiles: a sphere when three of them share their centre on the
// axis, a torus when their centres keep one distance from it in planes
// through it.
int JudgeSphereOrTorus(const ZB_TOL& zTol, double dTol, const IsoTable& zProfiles, const double* adPoint,
                       const double* adDir, int* piType)
{
    const char* const acName = "ap_JudgeSphereOrTorus";
    const int n = zProfiles.Count();
    if (n == 0 || zProfiles.Curve(0) == nullptr)
        return zb::Fail(acName, 4, "NUll iso curve");
    // A degenerate first profile ends here as well, since Classify gave it the general type.
    if (zProfiles.Curve(0)->type != NW_TYPE_CIRCLE) {
        *piType = NF_TYPE_REVOLUTION;
        return 0;
    }
    // The first, middle and last profiles stand for the whole table, for example entries 0, 4 and
    // 8 of 9. With only two profiles the last one is used twice.
    const int aiEntry[3] = {0, n / 2, n - 1};
    for (const int i : aiEntry) {
        // Unlike NF_TYPE_REVOLUTION above, this result makes nfApNfRv2 report that the surface is
        // no revolution.
        if (zProfiles.Degenerate(i) || zProfiles.Curve(i) == nullptr) {
            *piType = NF_TYPE_GENERAL;
            return 0;
        }
    }
    double aadFoot[3][3], adDist[3], adOffset[3];
    for (int k = 0; k < 3; ++k) {
        const NW_CIRCLE* pzCircle = CircleOf(zProfiles.Curve(aiEntry[k]));
        if (pzCircle == nullptr)
            return zb::Fail(acName, 2, "Curve must have analytic expression");
        if (CheckEachCircle(zTol, pzCircle, adPoint, adDir, aadFoot[k], &adDist[k], &adOffset[k]) != 0)
            return zb::Fail(acName, 3, "st_CheckEachCircle");
    }
    bool bSame = true;
    // The pairs 0-1, 1-2 and 2-0 are compared, so no two of the three can drift apart by more than
    // dTol. With shared feet and zero offsets, centre distances of 10, 10 and 10 give a torus, and
    // 0, 0 and 0 a sphere.
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        bSame = bSame && std::fabs(adDist[a] - adDist[b]) <= dTol && Dist(aadFoot[a], aadFoot[b]) <= dTol &&
                adOffset[a] <= dTol;
    }
    *piType = !bSame ? NF_TYPE_GENERAL : adDist[0] < dTol ? NF_TYPE_SPHERE : NF_TYPE_TORUS;
    return 0;
}

// Do the straight profiles lie in planes through the axis? Lines skew to it
// (the rulings of a hyperboloid) sweep no cylinder or cone, though the end
// circles alone cannot tell.
bool LinesMeetAxis(const ZB_TOL& zTol, double dTol, const IsoTable& zProfiles, const double* adPoint,
                   const double* adDir)
{
    for (int i = 0; i < zProfiles.Count(); ++i) {
        const NW_CURVE* pz = zProfiles.Curve(i);
        if (zProfiles.Degenerate(i) || pz == nullptr || pz->type != NW_TYPE_LINE || pz->cvgeom == nullptr)
            continue;
        const NW_LINE* pzLine = static_cast<const NW_LINE*>(pz->cvgeom);
        double adNormal[3], adUnit[3], d[3];
        // The normal is square to both the line and the axis, so the offset between them measured
        // along it is their shortest distance. With the z axis, a line through (3,0,0) along
        // (0,1,1) has the normal (1,0,0) and distance 3, so it is skew. Along (-1,0,1) the normal
        // is (0,1,0) and the distance 0, as for a cone.
        Cross(pzLine->dirvec, adDir, adNormal);
        if (hxVecNrm(zTol.undflw, adNormal, adUnit) < 1e-9 * Norm(pzLine->dirvec))
            continue;  // parallel to the axis: always in a plane through it
        Sub(pzLine->origin, adPoint, d);
        if (std::fabs(Dot(d, adUnit)) > dTol)
            return false;
    }
    return true;
}

// Two results are easily confused: NF_TYPE_REVOLUTION is a revolution of no special kind, while
// NF_TYPE_GENERAL means none at all. On success only circular profiles can lead to the second.
int ap_JudgeRevType(const ZB_TOL& zTol, double dTol, const IsoTable& zCircles, const IsoTable& zProfiles,
                 const Revolution& zRev, int* piType)
{
    const char* const acName = "ap_JudgeRevType";
    if (piType == nullptr)
        return zb::Fail(acName, 1, "illegal inputs ( rev_type_p )");
    *piType = NF_TYPE_GENERAL;
    if (zRev.iOtherType == kTableGeneral) {
        *piType = NF_TYPE_REVOLUTION;
        return 0;
    }
    if (zRev.iOtherType == kTableLines) {
        // This has to precede the cone and cylinder test, which looks at the end circles alone.
        if (!LinesMeetAxis(zTol, dTol, zProfiles, zRev.adPoint, zRev.adDir)) {
            *piType = NF_TYPE_REVOLUTION;
            return 0;
        }
        if (ap_JudgeConeOrCyl(dTol, zCircles, piType) != 0)
            return zb::Fail(acName, 2, "ap_JudgeConeOrCyl");
        return 0;
    }
    // Only circular profiles get this far, because an undecided table is never uniform and
    // nfApNfRv2 has returned by then.
    if (JudgeSphereOrTorus(zTol, dTol, zProfiles, zRev.adPoint, zRev.adDir, piType) != 0)
        return zb::Fail(acName, 3, "ap_JudgeSphereOrTorus");
    return 0;
}

} // namespace

// adPair holds the point tolerance and the underflow limit, in that order. *ppForm is written only
// on success, and the record then belongs to the caller.
extern "C" int ap_CalcRevData(const double adPair[2], int iType, int iRotDir, NF_SURFACE* pzSrf, int bSweep,
                              void** ppForm, int* piNrmDir)
{
    const char* const acName = "ap_CalcRevData";
    if (ppForm == nullptr)
        return zb::Fail(acName, 1, "illegal inputs ( revp )");
    // Each calculation hands out its own record kind; the caller sees it by
    // its form code.
    int iRc = 0;
    const char* acCalc = "";
    void* pForm = nullptr;
    switch (iType) {
    case NF_TYPE_CYLINDER: {
        NF_CYLINDER* pz = nullptr;
        iRc = nfClNfCy(adPair, pzSrf, iRotDir, bSweep, &pz, piNrmDir);
        pForm = pz;
        acCalc = "nfClNfCy";
        break;
    }
    case NF_TYPE_CONE: {
        NF_CONE* pz = nullptr;
        iRc = nfClNfCn(adPair, pzSrf, iRotDir, bSweep, &pz, piNrmDir);
        pForm = pz;
        acCalc = "nfClNfCn";
        break;
    }
    case NF_TYPE_SPHERE: {
        NF_SPHERE* pz = nullptr;
        iRc = nfClNfSp(adPair, pzSrf, iRotDir, bSweep, &pz, piNrmDir);
        pForm = pz;
        acCalc = "nfClNfSp";
        break;
    }
    case NF_TYPE_TORUS: {
        NF_TORUS* pz = nullptr;
        iRc = nfClNfTr(adPair, pzSrf, iRotDir, bSweep, &pz, piNrmDir);
        pForm = pz;
        acCalc = "nfClNfTr";
        break;
    }
    case NF_TYPE_REVOLUTION: {
        NF_REVOLUTION* pz = nullptr;
        iRc = nfClNfRv(adPair, pzSrf, iRotDir, bSweep, &pz, piNrmDir);
        pForm = pz;
        acCalc = "nfClNfRv";
        break;
    }
    // NF_TYPE_GENERAL has no case here, so callers must sort it out beforehand, as nfApNfRv2 does.
    default:
        return zb::Fail(acName, 7, "Internal error");
    }
    if (iRc != 0)
        nfFreGeo(&pForm);  // nothing is handed out on failure
    else
        *ppForm = pForm;
    if (iRc < 0) {
        erPush(acName, static_cast<uint32_t>(iRc), "not revolution");
        return -1;
    }
    // The kind is returned in place of the calculation's own code, which survives only in the
    // pushed entry next to the calculation's name.
    if (iRc > 0) {
        erPush(acName, static_cast<uint32_t>(iRc), acCalc);
        return iType;
    }
    return 0;
}

extern "C" int nfApNfRv2(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int bUniform, int* pbYes,
                         int* piType, void** ppForm, int* piRotDir, int* piNrmDir)
{
    if (pbYes == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( ysno )");
    if (piType == nullptr)
        return zb::Fail(kName, 2, "illegal inputs ( type )");
    *pbYes = 0;
    *piType = -1;
    // Order 2 and at least as many control points as the order guarantee two or more entries per
    // table, which MakeIso needs for its step width.
    if (pzSrf == nullptr || pzTol == nullptr || pzSrf->uknot == nullptr || pzSrf->vknot == nullptr ||
        pzSrf->cpnt == nullptr || pzSrf->uord < 2 || pzSrf->vord < 2 || pzSrf->ucpnt < pzSrf->uord ||
        pzSrf->vcpnt < pzSrf->vord)
        return zb::Fail(kName, 3, "illegal inputs ( surf )");
    const ZB_TOL& zTol = *pzTol;
    IsoTable azTable[2];
    int aiType[2] = {kTableUndecided, kTableUndecided};
    const int anCpt[2] = {pzSrf->ucpnt, pzSrf->vcpnt};  // points along the curves of each table
    // Tables whose curves can be circles first; two-point rows are lines and
    // only matter once some circles were found.
    for (int iPass = 0; iPass < 2; ++iPass) {
        for (int iDir = 0; iDir < 2; ++iDir) {
            // Pass 0 takes the directions whose curves have three or more control points, pass 1
            // the others. With ucpnt 9 and vcpnt 2, direction 0 is examined first and direction 1
            // only if direction 0 turned out to be circles.
            if ((iPass == 0) != (anCpt[iDir] >= 3))
                continue;
            int bUniformRows = 0;
            if (ap_CheckIsoLine(zTol, dTol, pzSrf, iDir, &aiType[iDir], &azTable[iDir], &bUniformRows) != 0)
                return zb::Fail(kName, 4, "ap_CheckIsoLine");
            // A mixed table in either direction rules out a revolution, so the other direction
            // need not be examined.
            if (bUniformRows != 1)
                return 0;
        }
        // A patch of 2 by 2 points skips both directions in pass 0, leaves both types undecided
        // and ends here.
        if (iPass == 0 && aiType[0] != kTableCircles && aiType[1] != kTableCircles)
            return 0;
    }
    Revolution zRev;
    // Both tables are now filled and uniform and at least one holds circles, which is what
    // ap_IsRevolution requires of its input.
    if (ap_IsRevolution(zTol, dTol, azTable[0], azTable[1], aiType[0], aiType[1], bUniform, &zRev) != 0)
        return zb::Fail(kName, 5, "ap_IsRevolution");
    if (!zRev.bYes)
        return 0;
    int iType = NF_TYPE_GENERAL;
    // The circle table goes first and the profiles second. Swapping them would compare the radii
    // of the wrong curves.
    if (ap_JudgeRevType(zTol, dTol, azTable[zRev.iRotDir], azTable[1 - zRev.iRotDir], zRev, &iType) != 0)
        return zb::Fail(kName, 6, "ap_JudgeRevType");
    if (iType == NF_TYPE_GENERAL)
        return 0;
    void* pForm = nullptr;
    int iNrmDir = -1;
    // When neither output is wanted, the kind rests on the iso curves alone. It can then differ
    // from that of a call that asks for the record, since the fallback below cannot change it.
    if (ppForm != nullptr || piNrmDir != nullptr) {
        const double adPair[2] = {zTol.pnttol, zTol.undflw};
        const int32_t nMark = zb::ErrorMark();
        int iRc = ap_CalcRevData(adPair, iType, zRev.iRotDir, pzSrf, bUniform, &pForm, &iNrmDir);
        // The calculation itself denies the revolution. That overrules the iso curves and becomes
        // a plain no, without leaving entries behind.
        if (iRc < 0) {
            nfFreGeo(&pForm);
            zb::DropErrorsTo(nMark);
            return 0;
        }
        if (iRc > 0) {
            nfFreGeo(&pForm);
            // The general calculation has nothing left to fall back on, so its failure is an
            // error.
            if (iType == NF_TYPE_REVOLUTION)
                return zb::Fail(kName, 7, "ap_CalcRevData");
            // The specific calculation could not build its record: the
            // general one still describes the surface.
            zb::DropErrorsTo(nMark);
            // The reported kind changes along with the record: a cone whose calculation fails
            // comes out as 6 instead of 3.
            iType = NF_TYPE_REVOLUTION;
            // Unlike in the first attempt, a negative result counts as a failure here too and
            // returns 7.
            if (ap_CalcRevData(adPair, iType, zRev.iRotDir, pzSrf, bUniform, &pForm, &iNrmDir) != 0) {
                nfFreGeo(&pForm);
                return zb::Fail(kName, 7, "ap_CalcRevData");
            }
        }
    }
    *pbYes = 1;
    *piType = iType;
    // The optional outputs are written only from here on, so an earlier return leaves them
    // untouched.
    Put(piRotDir, zRev.iRotDir);
    Put(piNrmDir, iNrmDir);
    // A record that was built only to learn the normal direction has no taker and is freed.
    if (ppForm != nullptr)
        *ppForm = pForm;
    else
        nfFreGeo(&pForm);
    return 0;
}

// Circles about one axis that sweep 90 and 120 degrees are refused through this entry, while
// nfApNfRv2 with bUniform 0 lets them pass the axis test.
extern "C" int nfApNfRv(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int* pbYes, int* piType, void** ppForm,
                        int* piRotDir, int* piNrmDir)
{
    return nfApNfRv2(pzTol, dTol, pzSrf, 1, pbYes, piType, ppForm, piRotDir, piNrmDir);
}
