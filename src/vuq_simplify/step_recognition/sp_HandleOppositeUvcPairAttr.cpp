/*
 * Stores two facing uv-curves as a body attribute and measures the gap between them. Everything
 * lives in keyed properties of the attribute: the uv-curves, four terminal parameters, and the
 * widths once measured. A pair is created without parameters, so the caller sets all four before
 * swapping, cutting curves or taking a first measurement. Set them before measuring, because a
 * cached width is answered without looking at them again. Each entry point runs inside a guard
 * that turns a raised failure into 99, while -1 is returned directly where a missing parameter is
 * an expected answer.
 */
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"

#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

const char* const UVC_KEY[2] = {"$OUPUvc0", "$OUPUvc1"};

mox::KxmAttribute* st_Qox3(AX_ELEMENT* pzAttr)
{
    // A null result counts as a failure too, so callers use the returned pointer without a test of
    // their own.
    mox::KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pz;
}

std::string st_ParamKey(int iId, int eCon)
{
    // Both checks come before the key is built, so a wrong side or terminal code fails instead of
    // naming another property. Side 1 with SP_OUP_TERMINAL_END gives "$OUPParam1E".
    AX_CHECK(iId == 0 || iId == 1);
    AX_CHECK(eCon == SP_OUP_TERMINAL_START || eCon == SP_OUP_TERMINAL_END);
    return std::string("$OUPParam") + (iId == 0 ? "0" : "1") + (eCon == SP_OUP_TERMINAL_START ? "S" : "E");
}

AX_ELEMENT* st_ReadUvc(mox::KxmAttribute* pzQox3, const char* acKey)
{
    int n = 0;
    mox::KxmElement** apz = nullptr;
    const int iRc = q3_GetAttributeElementProperty(pzQox3, acKey, &n, &apz);
    // The holder takes the array before any of the checks below can raise, so it is released on
    // those paths as well. On a negative code the array is not taken over.
    StAxArrayHolder<mox::KxmElement*> zHold(iRc < 0 ? nullptr : apz);
    if (iRc > 0)
        AX_RAISE("q3_GetAttributeElementProperty");
    // A negative code, an empty list and a list of two or more elements all end in this same
    // error: a side names exactly one uv-curve.
    if (iRc < 0 || n != 1 || apz == nullptr)
        AX_RAISE("NUmber of related element shall be 1");
    AX_ELEMENT* const pzUvc = vuq::KacElementCast::GetQox2PointerForAttrUse(mox::KxmSmartPtr<mox::KxmElement>(apz[0]));
    AX_CHECK(pzUvc != nullptr);
    return pzUvc;
}

const char* const ST_KEY_WIDTH = "$OUPWidth";
const char* const ST_KEY_WIDTH_MIN = "$OUPWidthMin";
const char* const ST_KEY_WIDTH_POS[2] = {"$OUPWidthPos0", "$OUPWidthPos1"};

struct CurveFree {
    // nwFreNbs wants the address of a pointer, so it is given the local copy held by the deleter's
    // parameter.
    void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The four terminal parameters [side][start, end]; false when one is
// missing.
bool st_ReadTerminals(mox::KxmAttribute* pzQox3, double aad[2][2])
{
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k) {
            const std::string strKey = st_ParamKey(i, k == 0 ? SP_OUP_TERMINAL_START : SP_OUP_TERMINAL_END);
            // Stops at the first missing key, which leaves the array partly filled; callers use
            // the values only when the result is true.
            if (!pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(strKey.c_str()), &aad[i][k]))
                return false;
        }
    return true;
}

// The piece of the curve between the two parameters in increasing order.
CurvePtr st_Trim(const double adTol[3], double dA, double dB, NW_CURVE* pzCurve)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    // The bounds are sorted here because a side may be stored with its start above its end. The
    // direction is lost by this, and a caller that needs it has to reverse the piece itself.
    if (nwTrmNbs(&zTol, std::min(dA, dB), std::max(dA, dB), pzCurve, &pz) != 0 || pz == nullptr) {
        nwFreNbs(&pz);
        AX_RAISE("nwTrmNbs");
    }
    return CurvePtr(pz);
}

// The point of the curve at t.
std::array<double, 3> st_Point(const double adTol[3], double t, NW_CURVE* pzCurve)
{
    std::array<double, 3> a = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t, pzCurve, a.data(), nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    return a;
}

double st_Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// One facing piece: its curve, or a point where the piece is shorter in
// parameter than the tolerance.
struct Piece {
    // Set for a point as well, as a line of no length, so that a point can still take the part of
    // piece A and be evaluated like any other piece.
    CurvePtr pzCurve;
    bool bPoint = false;
    std::array<double, 3> p = {0, 0, 0};
};

// The largest distance from piece A to piece B with the parameter on each.
// Nothing can be projected onto a point: the farthest point of A from it
// is searched by sampling A and refining between the samples.
void st_MaxDistance(const double adTol[3], double dThreshold, const Piece& zA, const Piece& zB, double* pdDist,
                    double* ptA, double* ptB)
{
    // With a real curve as B the library does the search. Piece A may be a point here, since its
    // zero-length line is a valid curve to measure from.
    if (!zB.bPoint) {
        if (gm_CalcDistBetweenTwoNbc3(adTol, dThreshold, 1, zA.pzCurve.get(), zB.pzCurve.get(), GM_DIST_MAXIMUM,
                                      pdDist, ptA, ptB, nullptr) != 0)
            AX_RAISE("gm_CalcDistBetweenTwoNbc3");
        return;
    }
    *ptB = zB.pzCurve->knot[0];
    NW_CURVE* const pzA = zA.pzCurve.get();
    // The valid range of a NURBS curve lies between these two knots. For order 2 with two control
    // points and knots 0, 0, 1, 1 they are knot[1] = 0 and knot[2] = 1.
    const double t0 = pzA->knot[pzA->mord - 1], t1 = pzA->knot[pzA->ncpnt];
    auto dist = [&](double t) { return st_Dist(st_Point(adTol, t, pzA), zB.p); };
    const int nSample = 64;
    int iBest = 0;
    // Starting below zero lets the first sample win even at distance 0. The strict comparison in
    // the loop keeps the earliest of equal samples.
    double dBest = -1.0;
    for (int i = 0; i <= nSample; ++i) {
        const double d = dist(t0 + (t1 - t0) * i / nSample);
        if (d > dBest)
            dBest = d, iBest = i;
    }
    // The bracket reaches one sample to either side of the best one and is clamped at the ends. On
    // the range 0 to 1 with iBest = 32 it is 31/64 to 33/64; with iBest = 0 it is 0 to 1/64.
    double dLo = t0 + (t1 - t0) * std::max(iBest - 1, 0) / nSample;
    double dHi = t0 + (t1 - t0) * std::min(iBest + 1, nSample) / nSample;
    double tBest = t0 + (t1 - t0) * iBest / nSample;
    // Each pass drops the third next to the smaller distance, keeping two thirds of the bracket.
    // This assumes a single peak inside it. Sixty passes shrink it by a factor of about 3e-11, and
    // the count also ends the loop should the tolerance not be reached.
    for (int k = 0; k < 60 && dHi - dLo > adTol[1]; ++k) {
        const double a = dLo + (dHi - dLo) / 3, b = dHi - (dHi - dLo) / 3;
        if (dist(a) < dist(b))
            dLo = a;
        else
            dHi = b;
    }
    const double tMid = 0.5 * (dLo + dHi), dMid = dist(tMid);
    // The refined value replaces the sample only when it is larger. This matters when the farthest
    // point is an end of the curve: the middle of the bracket stays just short of the end, and the
    // sample at the end is the better answer.
    if (dMid > dBest)
        dBest = dMid, tBest = tMid;
    *pdDist = dBest;
    *ptA = tBest;
}

} // namespace

int sp_CreateOppositeUvcPairAttr(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateOppositeUvcPairAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzUvc0 && pzUvc1);
        _AX_BODY* pzBody = nullptr;
        // The pair belongs to the body of the first uv-curve; the body of the second is not looked
        // up or compared.
        if (ax_GetElementBody(pzUvc0, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        // Holds the new attribute until both uv-curves are stored. Release comes last, so a
        // failure in between does not hand the caller a pair with only one side.
        spbridge::NewAttribute zNew(acName);
        if (ax_CreateAttribute(iMaxId + 1, AX_SP_OPPOSITE_UVC_PAIR, pzOwner, &zNew.pzAttr) != 0 ||
            zNew.pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        mox::KxmAttribute* const pzQox3 = st_Qox3(zNew.pzAttr);
        AX_ELEMENT* const apzUvc[2] = {pzUvc0, pzUvc1};
        for (int i = 0; i < 2; ++i) {
            // Elements are stored in the form this cast gives for use in attributes; st_ReadUvc
            // makes the way back when the pair is read.
            mox::KxmSmartPtr<mox::KxmElement> pzUse = vuq::KacElementCast::GetElementForAttrUse(apzUvc[i], true);
            if (pzUse.IsNull() ||
                q3_SetAttributeElementProperty(pzQox3, KEL_PROPTYPE_ELEMENT, UVC_KEY[i], pzUse.Get()) != 0)
                AX_RAISE("q3_SetAttributeElementProperty");
        }
        AX_ELEMENT* const pzAttr = zNew.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int sp_GetInfoOppositeUvcPairAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc0, AX_ELEMENT** ppzUvc1)
{
    return KXU_GUARD_RC("sp_GetInfoOppositeUvcPairAttr", 99, [&] {
        AX_CHECK(pzAttr != nullptr);
        int eAttrType = 0;
        if (ax_GetAttrType(pzAttr, &eAttrType) != 0)
            AX_RAISE("ax_GetAttrType");
        // An attribute of another type fails here, before its properties are read. The swap, the
        // cutting and an uncached measurement fetch their uv-curves through this function and so
        // get the same check.
        AX_CHECK(eAttrType == AX_SP_OPPOSITE_UVC_PAIR);
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzAttr);
        AX_ELEMENT** const appzOut[2] = {ppzUvc0, ppzUvc1};
        // A side whose output is null is not read at all, so a problem with its property goes
        // unreported.
        for (int i = 0; i < 2; ++i)
            if (appzOut[i] != nullptr)
                *appzOut[i] = st_ReadUvc(pzQox3, UVC_KEY[i]);
        return 0;
    });
}

int sp_SetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double dParam)
{
    return KXU_GUARD_RC("sp_SetOppositeUvcPairTerminalParam", 99, [&] {
        const std::string strKey = st_ParamKey(iId, eCon);
        // Overwrites an earlier value and leaves cached widths untouched.
        st_Qox3(pzAttr)->SetFloatingPointProperty(mox::KxmPropertyKey(strKey.c_str()), dParam);
        return 0;
    });
}

int sp_GetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double* pdParam)
{
    return KXU_GUARD_RC("sp_GetOppositeUvcPairTerminalParam", 99, [&] {
        // The output is set to -1.0 before the side and terminal codes are checked, so it holds
        // that value after a failure there too. Tell a missing parameter by the return code, not
        // by the number.
        AX_CHECK(pdParam);
        *pdParam = -1.0;
        const std::string strKey = st_ParamKey(iId, eCon);
        double d = 0.0;
        if (!st_Qox3(pzAttr)->GetFloatingPointProperty(mox::KxmPropertyKey(strKey.c_str()), &d))
            return -1;
        *pdParam = d;
        return 0;
    });
}

int sp_GetRelatedOppositeUvcPairAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("sp_GetRelatedOppositeUvcPairAttr", 99, [&] {
        AX_CHECK(pnAttr != nullptr);
        ststep::HandOut(ststep::RelatedOfType(pzElement, AX_SP_OPPOSITE_UVC_PAIR), pnAttr, papzAttr);
        return 0;
    });
}

int sp_SwapOppositeUvcPairSide(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("sp_SwapOppositeUvcPairSide", 99, [&] {
        AX_ELEMENT *pzUvc0 = nullptr, *pzUvc1 = nullptr;
        if (sp_GetInfoOppositeUvcPairAttr(pzAttr, &pzUvc0, &pzUvc1) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzAttr);
        // All four parameters first: a pair without them is left as it was.
        double aad[2][2] = {};
        if (!st_ReadTerminals(pzQox3, aad))
            return -1;
        // With the same uv-curve on both sides there is nothing to exchange. Otherwise each call
        // below works on one key, so the second replacement does not undo the first.
        if (pzUvc0 != pzUvc1) {
            AX_ELEMENT* apz0[1] = {pzUvc0};
            AX_ELEMENT* apz1[1] = {pzUvc1};
            if (ax_ReplaceElementPropertyWithKey(pzAttr, UVC_KEY[0], 1, apz0, 1, apz1) != 0 ||
                ax_ReplaceElementPropertyWithKey(pzAttr, UVC_KEY[1], 1, apz1, 1, apz0) != 0)
                AX_RAISE("ax_ReplaceElementPropertyWithKey");
        }
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k) {
                const std::string strKey = st_ParamKey(i, k == 0 ? SP_OUP_TERMINAL_START : SP_OUP_TERMINAL_END);
                // The values come from the copy read above, so writing side 0 does not spoil the
                // source for side 1. Start and end keep their roles: 0, 1 and 0.75, 0.25 become
                // 0.75, 0.25 and 0, 1.
                pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(strKey.c_str()), aad[1 - i][k]);
            }
        double aadPos[2][3] = {};
        bool abPos[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            // Both points are read and removed before either is written back. If only one was
            // present, neither returns, and the next request for the points measures again because
            // it needs both.
            abPos[i] = pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_WIDTH_POS[i]), aadPos[i]);
            pzQox3->RemoveProperty(mox::KxmPropertyKey(ST_KEY_WIDTH_POS[i]));
        }
        if (abPos[0] && abPos[1])
            for (int i = 0; i < 2; ++i)
                pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_WIDTH_POS[i]), aadPos[1 - i],
                                                  mox::KXM_PROPTYPE_3D_COORD);
        return 0;
    });
}

int sp_GetOppositeUvcPairCorrespondingNbc(AX_ELEMENT* pzAttr, NW_CURVE* apzNbc[2])
{
    return KXU_GUARD_RC("sp_GetOppositeUvcPairCorrespondingNbc", 99, [&] {
        AX_CHECK(apzNbc != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (sp_GetInfoOppositeUvcPairAttr(pzAttr, &apzUvc[0], &apzUvc[1]) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        // Owns the finished pieces until the end, so when side 1 fails the piece of side 0 is
        // freed and the caller's array is still untouched.
        CurvePtr apzMade[2];
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr ||
                ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double dS = 0.0, dE = 0.0;
            // Unlike the swap and the width measurement, a missing parameter is an error here,
            // because any result other than 0 raises.
            if (sp_GetOppositeUvcPairTerminalParam(pzAttr, i, SP_OUP_TERMINAL_START, &dS) != 0 ||
                sp_GetOppositeUvcPairTerminalParam(pzAttr, i, SP_OUP_TERMINAL_END, &dE) != 0)
                AX_RAISE("sp_GetOppositeUvcPairTerminalParam");
            if (std::fabs(dE - dS) < adTol[1])
                continue;
            CurvePtr pzPiece = st_Trim(adTol, dS, dE, pzCurve);
            // The trimmed piece runs in increasing parameter, so a side stored backwards is turned
            // round. For 0.75 to 0.25 the piece 0.25 to 0.75 is cut and reversed, and then begins
            // at the point for 0.75. The reset frees the unreversed piece.
            if (dS > dE) {
                NW_CURVE* pzRev = nullptr;
                if (nwRevNbs(pzPiece.get(), &pzRev) != 0 || pzRev == nullptr) {
                    nwFreNbs(&pzRev);
                    AX_RAISE("nwRevNbs");
                }
                pzPiece.reset(pzRev);
            }
            apzMade[i] = std::move(pzPiece);
        }
        // Handed out only when both sides are done.
        for (int i = 0; i < 2; ++i)
            if (apzMade[i])
                apzNbc[i] = apzMade[i].release();
        return 0;
    });
}

int sp_CalcOppositeUvcPairMaxWidth(AX_ELEMENT* pzAttr, double dThreshold, double* pdMaxWidth, double aadPos[2][3],
                                   double* pdMinWidth)
{
    return KXU_GUARD_RC("sp_CalcOppositeUvcPairMaxWidth", 99, [&] {
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzAttr);
        // Asking for the points alone also needs the largest width, since they are the two places
        // where it is reached.
        const bool bWantMax = pdMaxWidth != nullptr || aadPos != nullptr;
        // 1. The caches.
        bool bMaxSettled = false, bMinFromCache = false;
        double dCached = 0.0;
        if (bWantMax && pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(ST_KEY_WIDTH), &dCached)) {
            if (pdMaxWidth != nullptr)
                *pdMaxWidth = dCached;
            bMaxSettled = true;
            if (aadPos != nullptr) {
                // Both points are read into a local array first, so the caller does not receive
                // one cached point without the other. If either is missing, the maximum counts as
                // open and is measured again together with its points.
                double aad[2][3] = {};
                if (pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_WIDTH_POS[0]), aad[0]) &&
                    pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_WIDTH_POS[1]), aad[1]))
                    std::copy(&aad[0][0], &aad[0][0] + 6, &aadPos[0][0]);
                else
                    bMaxSettled = false;
            }
        }
        if (pdMinWidth != nullptr && pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(ST_KEY_WIDTH_MIN), &dCached)) {
            *pdMinWidth = dCached;
            bMinFromCache = true;
        }
        // 2. Nothing more to measure.
        if (bMaxSettled && (pdMinWidth == nullptr || bMinFromCache))
            return 0;
        // 3. The two sides.
        double adTol[3] = {0, 0, 0}, dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (sp_GetInfoOppositeUvcPairAttr(pzAttr, &apzUvc[0], &apzUvc[1]) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        int aiClosed[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            if (ax_GetUvc3DCurveGeometryPtr(apzUvc[i], &apzCurve[i]) != 0 || apzCurve[i] == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            if (gm_CheckNbcOpnCls(adTol, dTol0, apzCurve[i], &aiClosed[i]) != 0)
                AX_RAISE("gm_CheckNbcOpnCls");
        }
        double aadParam[2][2] = {};
        // Read only after the caches have been tried, so a cached answer needs no parameters. The
        // minimum needs them as well, for its starting distance in step 5.
        if (!st_ReadTerminals(pzQox3, aadParam))
            return -1;
        // 4. The largest width between the facing pieces.
        if (!bMaxSettled && bWantMax) {
            Piece azPiece[2];
            for (int i = 0; i < 2; ++i) {
                // The direction of a side has no influence on a distance, so only the sorted range
                // is used from here on.
                const double dLo = std::min(aadParam[i][0], aadParam[i][1]);
                const double dHi = std::max(aadParam[i][0], aadParam[i][1]);
                if (dHi - dLo < adTol[1]) {
                    // A point: a line of two equal control points.
                    azPiece[i].bPoint = true;
                    azPiece[i].p = st_Point(adTol, dLo, apzCurve[i]);
                    const std::array<double, 3>& p = azPiece[i].p;
                    const double adCpnt[8] = {p[0], p[1], p[2], 1.0, p[0], p[1], p[2], 1.0};
                    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
                    NW_CURVE* pz = nullptr;
                    // Order 2 with two control points of weight 1, both at p, over the parameter
                    // range 0 to 1. Each parameter gives p, so a parameter found on this line can
                    // be evaluated like one on a trimmed piece.
                    if (nwStNURB(2, 2, adCpnt, adKnot, &pz) != 0 || pz == nullptr) {
                        nwFreNbs(&pz);
                        AX_RAISE("nwStNURB");
                    }
                    azPiece[i].pzCurve.reset(pz);
                } else {
                    azPiece[i].pzCurve = st_Trim(adTol, dLo, dHi, apzCurve[i]);
                }
            }
            double dMax = 0.0, adT[2] = {0.0, 0.0};
            st_MaxDistance(adTol, dThreshold, azPiece[0], azPiece[1], &dMax, &adT[0], &adT[1]);
            // The farthest distance from one piece to the other depends on which one it starts
            // from, so for two open curves both directions are measured and the larger wins. If
            // from side 0 it is 2 and from side 1 about 2.83, the width is 2.83. When either curve
            // is closed, only the direction from side 0 counts.
            if (aiClosed[0] == 0 && aiClosed[1] == 0) {
                double dBack = 0.0, adBack[2] = {0.0, 0.0};
                // The pieces trade places in this call, so the parameter outputs do too: adBack[0]
                // still belongs to side 0 and adBack[1] to side 1.
                st_MaxDistance(adTol, dThreshold, azPiece[1], azPiece[0], &dBack, &adBack[1], &adBack[0]);
                if (dBack > dMax) {
                    dMax = dBack;
                    adT[0] = adBack[0];
                    adT[1] = adBack[1];
                }
            }
            // Evaluated on the pieces and not on the full curves, because the parameters were
            // found there; for a point they refer to the small line over 0 to 1.
            const std::array<double, 3> ap[2] = {st_Point(adTol, adT[0], azPiece[0].pzCurve.get()),
                                                  st_Point(adTol, adT[1], azPiece[1].pzCurve.get())};
            if (pdMaxWidth != nullptr)
                *pdMaxWidth = dMax;
            if (aadPos != nullptr)
                for (int i = 0; i < 2; ++i)
                    std::copy(ap[i].begin(), ap[i].end(), aadPos[i]);
            // A measurement that may have stopped early at the threshold
            // is not the width: only a refined one is kept.
            if (dThreshold <= 0.0 || dMax <= dThreshold) {
                pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(ST_KEY_WIDTH), dMax);
                for (int i = 0; i < 2; ++i)
                    pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(ST_KEY_WIDTH_POS[i]), ap[i].data(),
                                                      mox::KXM_PROPTYPE_3D_COORD);
            }
        }
        // 5. The smallest distance between the two whole curves.
        if (pdMinWidth != nullptr) {
            const std::array<double, 3> a = st_Point(adTol, aadParam[0][0], apzCurve[0]);
            const std::array<double, 3> b = st_Point(adTol, aadParam[1][0], apzCurve[1]);
            // Both start points lie on their curves, so this distance cannot be smaller than the
            // minimum. It is passed where the maximum search takes its threshold.
            const double d = st_Dist(a, b);
            double dMin = 0.0;
            if (gm_CalcDistBetweenTwoNbc3(adTol, d, 0, apzCurve[0], apzCurve[1], GM_DIST_MINIMUM, &dMin, nullptr,
                                          nullptr, nullptr) != 0)
                AX_RAISE("gm_CalcDistBetweenTwoNbc3");
            *pdMinWidth = dMin;
            // Stored without a condition, as the caller's threshold plays no part in the minimum.
            pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(ST_KEY_WIDTH_MIN), dMin);
        }
        return 0;
    });
}
