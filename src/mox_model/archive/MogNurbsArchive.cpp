/*
 * Turns curve, surface and volume records into archive fields and back. A curve or surface is a
 * version number followed by two sized blocks, the first with the spline data and the second with
 * its analytic form, if it has one; a volume is a version and a single block. The readers must
 * take the fields in exactly the order the writers put them. For curves and surfaces the version
 * decides which fields and forms are expected. A record being read is held by a freeing pointer
 * and passes to the caller only once it is complete.
 */
#include "mox_model/archive/MogNurbsArchive.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <memory>
#include <cmath>
#include <vector>

// Every library call is checked; a failing one throws its own name. The
// sphere and helix forms are read from their records and every form is made
// as a library copy of a filled record, for want of the library's all-value
// getters and form constructors.

namespace mox {

namespace {

// One number serves curves, surfaces and volumes. The readers below compare it with 1 to 4 to
// decide what a record holds, so those thresholds must stay as they are when it is raised.
const uint16_t NURBS_RECORD_VERSION = 5;

// Small enumerations travel as U16; anything outside 0..iMax is -1 (0xFFFF).
uint16_t st_MapCode(int32_t iValue, int32_t iMax)
{
    // With iMax 1, a value of 1 is stored as 1, while 2 or -3 is stored as 0xFFFF.
    return (0 <= iValue && iValue <= iMax) ? static_cast<uint16_t>(iValue) : static_cast<uint16_t>(0xFFFF);
}

int32_t st_UnmapCode(uint16_t uCode, int32_t iMax)
{
    // 0xFFFF widens to 65535, which is above the limits used here, and so comes back as -1. A code
    // of 3 with iMax 2 also gives -1 and does not fail the read.
    return static_cast<int32_t>(uCode) <= iMax ? static_cast<int32_t>(uCode) : -1;
}

void st_WriteDoubles(KxmArchive& ar, const double* ad, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        ar.WriteDouble(ad[i]);
    }
}

void st_ReadDoubles(KxmArchive& ar, double* ad, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        ad[i] = ar.ReadDouble();
    }
}

// The cast undoes the one in st_WriteS32, so a negative number survives the trip as its 32-bit
// pattern and is left for the range checks to refuse.
int32_t st_ReadS32(KxmArchive& ar)
{
    return static_cast<int32_t>(ar.ReadCompactUInt32());
}

void st_WriteS32(KxmArchive& ar, int32_t i)
{
    ar.WriteCompactUInt32(static_cast<uint32_t>(i));
}

// Orders and counts read from an archive are checked before they size
// anything: orders within the library's range, counts not below their order.
void st_CheckOrderAndCount(int32_t iOrder, int32_t nCount)
{
    // The two tests together also rule out zero and negative counts: the smallest pair that passes
    // is order 2 with count 2. Callers can then cast both to size_t without a negative number
    // turning into a huge one.
    KXU_ASSERT(2 <= iOrder && iOrder <= ZB_MAXORD);
    KXU_ASSERT(iOrder <= nCount);
}

// The library's free functions take the address of a pointer. The deleters give them the address
// of their own parameter, so the pointer inside the unique_ptr is not written to.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct st_VolumeFree {
    void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};
using st_CurvePtr = std::unique_ptr<NW_CURVE, st_CurveFree>;
using st_SurfacePtr = std::unique_ptr<NF_SURFACE, st_SurfaceFree>;
using st_VolumePtr = std::unique_ptr<NV_VOLUME, st_VolumeFree>;

// A form gets the same owner as the curve or surface it is about to be attached to, and starts out
// marked dirty. The reader calls this before the library copy is made, so that the copy is made
// from a filled header.
void st_InitFormHeader(ZB_CHANGE_HEADER& zHeader, const ZB_CHANGE_HEADER& zOwnerHeader)
{
    zHeader.owner = zOwnerHeader.owner;
    zHeader.dirty = 1;
}

// ---- library calls, each checked under its own name ----

// A knot vector the geometry routines can walk: finite and never
// decreasing. (A record made but not yet filled holds zeros: it stays.)
void st_CheckKnots(const std::vector<double>& vd)
{
    for (size_t i = 0; i < vd.size(); ++i) {
        // The order test alone would let an infinite last knot through, or a NaN standing alone.
        // Knots 0, 0, 1, 1 pass, since equal neighbours are allowed; 0, 1, 0.5 stops at the third.
        KXU_ASSERT(std::isfinite(vd[i]));
        KXU_ASSERT(i == 0 || vd[i - 1] <= vd[i]);
    }
}

void st_Check(int iCode, const char* acFunction)
{
    // Zero is the library's success code. The thrown text is the bare function name; the code
    // itself is not kept.
    if (iCode != 0) {
        KXU_THROW(acFunction);
    }
}

void st_GetCurveInt(const NW_CURVE* pzNbs, int32_t* piOrder, int32_t* pnCount)
{
    // The library insists on reporting the knot count as well. It is dropped, because the writer
    // takes order plus count instead.
    int32_t nKnots = 0;
    st_Check(nwGetInt(pzNbs, piOrder, pnCount, &nKnots), "nwGetInt");
}

// Taking the getter as a pointer lets a checked value be used inside an expression, such as an
// argument of st_MapCode. The name must be passed along, since the pointer can't supply it for the
// error.
int st_GetCurveValue(int (*pfGet)(const NW_CURVE*, int*), const NW_CURVE* pzNbs, const char* acFunction)
{
    int iValue = 0;
    st_Check(pfGet(pzNbs, &iValue), acFunction);
    return iValue;
}

int st_GetSurfaceValue(int (*pfGet)(const NF_SURFACE*, int*), const NF_SURFACE* pzNbf, const char* acFunction)
{
    int iValue = 0;
    st_Check(pfGet(pzNbf, &iValue), acFunction);
    return iValue;
}

// As above for getters that work per direction: iUV is 0 for u and 1 for v.
int st_GetSurfaceUV(int (*pfGet)(const NF_SURFACE*, int, int*), const NF_SURFACE* pzNbf, int iUV,
                    const char* acFunction)
{
    int iValue = 0;
    st_Check(pfGet(pzNbf, iUV, &iValue), acFunction);
    return iValue;
}

// A form that its record refuses is freed before the failure passes on.
void st_AttachForm(int iCode, void* pForm, int (*pfFree)(void**), const char* acFunction)
{
    // Callers pass the setter call itself as iCode, so the attach has already been tried on entry.
    // On success the form belongs to the record and must not be freed here. On failure the
    // caller's pointer is stale after the free, but the throw keeps it from being used.
    if (iCode != 0) {
        pfFree(&pForm);
        KXU_THROW(acFunction);
    }
}

// ---- curve record ----

void st_SerializeNwCurve(KxmArchive& ar, const NW_CURVE* pzNbs)
{
    // Field order: order, count, dimension, rational, open/closed, type, planar flag, knots,
    // points. st_DeserializeNwCurve reads the same sequence, so a change here needs a matching one
    // there, guarded by the version.
    int32_t iOrder = 0;
    int32_t nCount = 0;
    st_GetCurveInt(pzNbs, &iOrder, &nCount);
    st_WriteS32(ar, iOrder);
    st_WriteS32(ar, nCount);
    // Only 2 and 3 are ever stored: a dimension other than 2 is written as 3, and the reader folds
    // it the same way.
    const uint16_t uDimCode = st_GetCurveValue(&ac_GetNbcDimension, pzNbs, "ac_GetNbcDimension") == 2 ? 2 : 3;
    // The raw value is kept beside its mapped code, because the point loop below tests it against
    // 0.
    const int iRational = st_GetCurveValue(&ac_GetNbcRational, pzNbs, "ac_GetNbcRational");
    ar.WriteCompactUInt16(uDimCode);
    ar.WriteCompactUInt16(st_MapCode(iRational, 1));
    ar.WriteCompactUInt16(st_MapCode(st_GetCurveValue(&ac_GetNbcOpnCls, pzNbs, "ac_GetNbcOpnCls"), 2));
    ar.WriteCompactUInt16(st_MapCode(st_GetCurveValue(&ac_GetNbcType, pzNbs, "ac_GetNbcType"), 6));
    ar.WriteCompactUInt16(st_MapCode(st_GetCurveValue(&ac_GetNbcPlnflg, pzNbs, "ac_GetNbcPlnflg"), 1));
    // The knot count is derived and not stored: order 4 with 7 control points gives 11 knots.
    for (int32_t i = 0; i < iOrder + nCount; ++i) {
        double dKnot = 0.0;
        st_Check(ac_GetNbcKnot(pzNbs, i, &dKnot), "ac_GetNbcKnot");
        ar.WriteDouble(dKnot);
    }
    // A rational flag outside 0 and 1 still counts as rational.
    for (int32_t i = 0; i < nCount; ++i) {
        // The weight sits in slot 3 even for a plane curve. A 2D rational point therefore writes
        // slots 0, 1 and 3, and a 3D one without weights writes slots 0, 1 and 2.
        double adPoint[4];
        st_Check(ac_GetNbcCptHom(pzNbs, i, adPoint), "ac_GetNbcCptHom");
        ar.WriteDouble(adPoint[0]);
        ar.WriteDouble(adPoint[1]);
        if (uDimCode == 3) {
            ar.WriteDouble(adPoint[2]);
        }
        if (iRational != 0) {
            ar.WriteDouble(adPoint[3]);
        }
    }
}

// Writes a type code and, for a line or circle, the parameters of the form. Code 0 stands for a
// curve without a form. The other types write their code alone, so the reader gets the spline data
// but no form for them.
void st_SerializeAnalyticCurve(KxmArchive& ar, const NW_CURVE* pzNbs)
{
    const bool bHasForm = st_GetCurveValue(&ac_CheckNbcAnalytic, pzNbs, "ac_CheckNbcAnalytic") != 0;
    const uint16_t uType = bHasForm ? st_MapCode(st_GetCurveValue(&ac_GetNbcType, pzNbs, "ac_GetNbcType"), 6) : 0;
    ar.WriteCompactUInt16(uType);
    if (uType == NW_TYPE_LINE) {
        // A form of another kind under the type counts as missing.
        void* pForm = nullptr;
        ac_GetNbcConstLine(pzNbs, &pForm);
        const NW_LINE* pzLine = static_cast<const NW_LINE*>(pForm);
        // The getter's return code is not looked at; this null test is what stops the write when
        // the form is missing.
        KXU_ASSERT(pzLine != NULL);
        double adOrigin[3], adDir[3], dBegin = 0.0, dEnd = 0.0;
        st_Check(ac_GetLineParam(pzLine, adOrigin, adDir, &dBegin, &dEnd), "ac_GetLineParam");
        st_WriteDoubles(ar, adOrigin, 3);
        st_WriteDoubles(ar, adDir, 3);
        ar.WriteDouble(dBegin);
        ar.WriteDouble(dEnd);
    } else if (uType == NW_TYPE_CIRCLE) {
        void* pForm = nullptr;
        ac_GetNbcConstCircle(pzNbs, &pForm);
        const NW_CIRCLE* pzCircle = static_cast<const NW_CIRCLE*>(pForm);
        KXU_ASSERT(pzCircle != NULL);
        double adOrigin[3], adU[3], adV[3], dRad = 0.0, dBegin = 0.0, dEnd = 0.0;
        st_Check(ac_GetCircleParam(pzCircle, adOrigin, adU, adV, &dRad, &dBegin, &dEnd), "ac_GetCircleParam");
        // Order matters: origin, u and v vectors, radius, begin, end, just as
        // st_DeserializeAnalyticCurve fills its circle.
        st_WriteDoubles(ar, adOrigin, 3);
        st_WriteDoubles(ar, adU, 3);
        st_WriteDoubles(ar, adV, 3);
        ar.WriteDouble(dRad);
        ar.WriteDouble(dBegin);
        ar.WriteDouble(dEnd);
    }
}

// Reads and checks the plain numbers first, and only then has the library allocate a record and
// fill it. A bad count or knot thus throws before there is a record to free.
st_CurvePtr st_DeserializeNwCurve(KxmArchive& ar, uint16_t uVersion)
{
    const int32_t iOrder = st_ReadS32(ar);
    const int32_t nCount = st_ReadS32(ar);
    st_CheckOrderAndCount(iOrder, nCount);
    const int32_t iDim = ar.ReadCompactUInt16() == 2 ? 2 : 3;
    const int32_t iRational = st_UnmapCode(ar.ReadCompactUInt16(), 1);
    const uint16_t uOpenClose = ar.ReadCompactUInt16();
    const int32_t iType = st_UnmapCode(ar.ReadCompactUInt16(), 6);
    const int32_t iPlanar = st_UnmapCode(ar.ReadCompactUInt16(), 1);

    const size_t nKnots = static_cast<size_t>(iOrder) + static_cast<size_t>(nCount);
    // Compares the count with what the archive still holds before the vector is sized, so a
    // damaged count cannot cause a huge allocation. Order 4 with 7 points needs 11 doubles, or 88
    // bytes.
    ar.CheckRemaining(nKnots, sizeof(double));
    std::vector<double> vdKnots(nKnots);
    st_ReadDoubles(ar, vdKnots.data(), nKnots);
    st_CheckKnots(vdKnots);

    // An unmapped flag of -1 counts as rational, matching the writer's test against 0. If the two
    // disagreed, every value after the first point would be read from the wrong place.
    const bool bWeights = iRational != 0;
    // Doubles per point: 2 for a plane curve without weights, 3 with either z or weight, 4 with
    // both. A 3D rational point thus takes 32 bytes.
    const uint64_t nStored = 2 + (iDim == 3 ? 1 : 0) + (bWeights ? 1 : 0);
    ar.CheckRemaining(static_cast<uint64_t>(nCount), nStored * sizeof(double));
    std::vector<double> vdPoints(static_cast<size_t>(nCount) * 4);
    for (int32_t i = 0; i < nCount; ++i) {
        double* q = &vdPoints[static_cast<size_t>(i) * 4];
        q[0] = ar.ReadDouble();
        q[1] = ar.ReadDouble();
        // Absent coordinates get neutral values, z 0 and weight 1, so that each point has four
        // doubles in the buffer whatever was stored.
        q[2] = iDim == 3 ? ar.ReadDouble() : 0.0;
        q[3] = bWeights ? ar.ReadDouble() : 1.0;
    }

    NW_CURVE* pRaw = nullptr;
    if (nwAlcNbs2(iOrder, nCount, iDim, iRational, &pRaw) != 0 || pRaw == nullptr) {
        KXU_THROW("nwAlcNbs2");
    }
    // From here on a failing setter frees the record through this pointer.
    st_CurvePtr pzNbs(pRaw);
    st_Check(nwSetDbl(pzNbs.get(), vdPoints.data(), vdKnots.data()), "nwSetDbl");
    // Older readers knew no periodic code: 2 is taken as closed first, and
    // the stored code is kept only from version 3 on.
    const int32_t iOpenClose = st_UnmapCode(uOpenClose, 2);
    st_Check(ac_SetNbcOpnCls(pzNbs.get(), iOpenClose == 2 ? 1 : iOpenClose), "ac_SetNbcOpnCls");
    st_Check(ac_SetNbcType(pzNbs.get(), iType), "ac_SetNbcType");
    st_Check(ac_SetNbcPlnflg(pzNbs.get(), iPlanar), "ac_SetNbcPlnflg");
    if (uVersion >= 3) {
        st_Check(ac_SetNbcOpnCls(pzNbs.get(), iOpenClose), "ac_SetNbcOpnCls");
    }
    return pzNbs;
}

// Rebuilds the form on the stack, has the library copy it and attaches the copy to the curve.
// pzNbs must already be filled, since the form takes its owner from the curve's header.
void st_DeserializeAnalyticCurve(KxmArchive& ar, uint16_t uVersion, NW_CURVE* pzNbs)
{
    const uint16_t uType = ar.ReadCompactUInt16();
    if (uType == NW_TYPE_LINE) {
        // Empty braces zero the fields that the archive does not supply.
        NW_LINE zLine{};
        zLine.type = NW_TYPE_LINE;
        st_ReadDoubles(ar, zLine.origin, 3);
        st_ReadDoubles(ar, zLine.dirvec, 3);
        zLine.tbgn = ar.ReadDouble();
        zLine.tend = ar.ReadDouble();
        st_InitFormHeader(zLine.chghdr, pzNbs->chghdr);
        NW_LINE* pLine = nullptr;
        // A failed copy is reported as ac_CreateLine2, and the circle's as ac_CreateCircle2, not
        // under the name of the copy function.
        if (nwCpyLin(&zLine, &pLine) != 0 || pLine == nullptr) {
            KXU_THROW("ac_CreateLine2");
        }
        st_AttachForm(ac_SetNbcLine(pzNbs, pLine), pLine, &nwFreGeo, "ac_SetNbcLine");
    } else if (uType == NW_TYPE_CIRCLE && uVersion >= 1) {
        NW_CIRCLE zCircle{};
        zCircle.type = NW_TYPE_CIRCLE;
        st_ReadDoubles(ar, zCircle.origin, 3);
        st_ReadDoubles(ar, zCircle.u_vec, 3);
        st_ReadDoubles(ar, zCircle.v_vec, 3);
        zCircle.rad = ar.ReadDouble();
        zCircle.bgnang = ar.ReadDouble();
        zCircle.endang = ar.ReadDouble();
        st_InitFormHeader(zCircle.chghdr, pzNbs->chghdr);
        NW_CIRCLE* pCircle = nullptr;
        if (nwCpyCir(&zCircle, &pCircle) != 0 || pCircle == nullptr) {
            KXU_THROW("ac_CreateCircle2");
        }
        st_AttachForm(ac_SetNbcCircle(pzNbs, pCircle), pCircle, &nwFreGeo, "ac_SetNbcCircle");
    }
    // Any other form is passed over with the block.
}

// ---- surface record ----

void st_SerializeNfSurface(KxmArchive& ar, const NF_SURFACE* pzNbf)
{
    // Field order: orders, counts, rational, closed and pole flags for u then v, type, u knots, v
    // knots, points, rotation, normal. st_DeserializeNfSurface depends on it.
    int32_t iOrderU = 0, iOrderV = 0, nCountU = 0, nCountV = 0, nKnotsU = 0, nKnotsV = 0;
    st_Check(nfGetInt(pzNbf, &iOrderU, &iOrderV, &nCountU, &nCountV, &nKnotsU, &nKnotsV), "nfGetInt");
    st_WriteS32(ar, iOrderU);
    st_WriteS32(ar, iOrderV);
    st_WriteS32(ar, nCountU);
    st_WriteS32(ar, nCountV);
    for (int iUV = 0; iUV < 2; ++iUV) {
        ar.WriteCompactUInt16(st_MapCode(st_GetSurfaceUV(&ac_GetNbfRational, pzNbf, iUV, "ac_GetNbfRational"), 1));
    }
    for (int iUV = 0; iUV < 2; ++iUV) {
        ar.WriteCompactUInt16(st_MapCode(st_GetSurfaceUV(&ac_GetNbfOpnCls, pzNbf, iUV, "ac_GetNbfOpnCls"), 2));
    }
    int iPoleU = 0;
    int iPoleV = 0;
    st_Check(ac_GetNbfPoleFlags(pzNbf, &iPoleU, &iPoleV), "ac_GetNbfPoleFlags");
    ar.WriteCompactUInt16(st_MapCode(iPoleU, 3));
    ar.WriteCompactUInt16(st_MapCode(iPoleV, 3));
    ar.WriteCompactUInt16(st_MapCode(st_GetSurfaceValue(&ac_GetNbfType, pzNbf, "ac_GetNbfType"), 9));
    // Derived as for curves, so the counts reported by nfGetInt go unused. Orders 4 and 3 with
    // counts 5 and 6 give 9 u knots followed by 9 v knots.
    const int32_t anKnots[2] = {iOrderU + nCountU, iOrderV + nCountV};
    for (int iUV = 0; iUV < 2; ++iUV) {
        for (int32_t i = 0; i < anKnots[iUV]; ++i) {
            double dKnot = 0.0;
            st_Check(ac_GetNbfKnot(pzNbf, iUV, i, &dKnot), "ac_GetNbfKnot");
            ar.WriteDouble(dKnot);
        }
    }
    // u outermost, v innermost, always homogeneous.
    for (int32_t i = 0; i < nCountU; ++i) {
        for (int32_t j = 0; j < nCountV; ++j) {
            double adPoint[4];
            st_Check(ac_GetNbfCntrolPoint(pzNbf, i, j, adPoint), "ac_GetNbfCntrolPoint");
            st_WriteDoubles(ar, adPoint, 4);
        }
    }
    // These two are read only from version 2 on. Because they come last in the block, a record
    // without them still has its other fields in the same places.
    ar.WriteCompactUInt16(
        st_MapCode(st_GetSurfaceValue(&ac_GetNbfRotationParam, pzNbf, "ac_GetNbfRotationParam"), 1));
    ar.WriteCompactUInt16(
        st_MapCode(st_GetSurfaceValue(&ac_GetNbfNormalDirection, pzNbf, "ac_GetNbfNormalDirection"), 1));
}

// Shared by plane, sphere and helix. st_ReadFrame mirrors it, so the order of the four triples
// must change in both or in neither.
void st_WriteFrame(KxmArchive& ar, const double* adOrigin, const double* adU, const double* adV, const double* adN)
{
    st_WriteDoubles(ar, adOrigin, 3);
    st_WriteDoubles(ar, adU, 3);
    st_WriteDoubles(ar, adV, 3);
    st_WriteDoubles(ar, adN, 3);
}

void st_ReadFrame(KxmArchive& ar, double* adOrigin, double* adU, double* adV, double* adN)
{
    st_ReadDoubles(ar, adOrigin, 3);
    st_ReadDoubles(ar, adU, 3);
    st_ReadDoubles(ar, adV, 3);
    st_ReadDoubles(ar, adN, 3);
}

// Works like its curve counterpart: a type code, 0 without a form, then parameters for a plane,
// sphere or helix only. Surfaces of other types keep just their code here.
void st_SerializeAnalyticSurface(KxmArchive& ar, const NF_SURFACE* pzNbf)
{
    const bool bHasForm = st_GetSurfaceValue(&ac_CheckNbfAnalytic, pzNbf, "ac_CheckNbfAnalytic") != 0;
    const uint16_t uType =
        bHasForm ? st_MapCode(st_GetSurfaceValue(&ac_GetNbfType, pzNbf, "ac_GetNbfType"), 9) : 0;
    ar.WriteCompactUInt16(uType);
    if (uType == NF_TYPE_PLANE) {
        // A form of another kind under the type counts as missing.
        const NF_PLANE* pzPlane = nullptr;
        ac_GetNbfConstPlane(pzNbf, &pzPlane);
        KXU_ASSERT(pzPlane != NULL);
        double adOrigin[3], adU[3], adV[3], adN[3], ad[4];
        // The four trailing values go back into ubgn, uend, vbgn and vend of the plane on reading.
        st_Check(ac_GetPlaneAll(pzPlane, adOrigin, adU, adV, adN, &ad[0], &ad[1], &ad[2], &ad[3]), "ac_GetPlaneAll");
        st_WriteFrame(ar, adOrigin, adU, adV, adN);
        st_WriteDoubles(ar, ad, 4);
    } else if (uType == NF_TYPE_SPHERE) {
        const NF_SPHERE* pzSphere = nullptr;
        ac_GetNbfConstSphere(pzNbf, &pzSphere);
        KXU_ASSERT(pzSphere != NULL);
        st_WriteFrame(ar, pzSphere->origin, pzSphere->u_vec, pzSphere->v_vec, pzSphere->n_vec);
        // The begin and end angles come before top and bottom here, whereas the helix below stores
        // its top and bottom parameters first. The reader follows each order separately.
        const double ad[5] = {pzSphere->rad, pzSphere->bgnang, pzSphere->endang, pzSphere->topang,
                              pzSphere->botang};
        st_WriteDoubles(ar, ad, 5);
    } else if (uType == NF_TYPE_HELIX) {
        const NF_HELIX* pzHelix = nullptr;
        ac_GetNbfConstHelix(pzNbf, &pzHelix);
        KXU_ASSERT(pzHelix != NULL);
        st_WriteFrame(ar, pzHelix->origin, pzHelix->u_vec, pzHelix->v_vec, pzHelix->n_vec);
        // The profile is a complete curve record with its own version and blocks, nested in the
        // surface's block. The helix scalars follow it.
        MogSerializeNwCurve(ar, pzHelix->prfcrv);
        const double ad[5] = {pzHelix->topprm, pzHelix->botprm, pzHelix->bgnang, pzHelix->endang,
                              pzHelix->pitch};
        st_WriteDoubles(ar, ad, 5);
    }
}

// Follows the curve reader: check the numbers, read knots and points, build the record, then set
// the flags. Points always have four doubles here, so no flag affects how many are read.
st_SurfacePtr st_DeserializeNfSurface(KxmArchive& ar, uint16_t uVersion)
{
    const int32_t iOrderU = st_ReadS32(ar);
    const int32_t iOrderV = st_ReadS32(ar);
    const int32_t nCountU = st_ReadS32(ar);
    const int32_t nCountV = st_ReadS32(ar);
    // Each order is checked against the count of its own direction before either is used as a
    // size.
    st_CheckOrderAndCount(iOrderU, nCountU);
    st_CheckOrderAndCount(iOrderV, nCountV);
    const int32_t iRationalU = st_UnmapCode(ar.ReadCompactUInt16(), 1);
    const int32_t iRationalV = st_UnmapCode(ar.ReadCompactUInt16(), 1);
    const int32_t iClosedU = st_UnmapCode(ar.ReadCompactUInt16(), 2);
    const int32_t iClosedV = st_UnmapCode(ar.ReadCompactUInt16(), 2);
    const int32_t iPoleU = st_UnmapCode(ar.ReadCompactUInt16(), 3);
    const int32_t iPoleV = st_UnmapCode(ar.ReadCompactUInt16(), 3);
    const int32_t iType = st_UnmapCode(ar.ReadCompactUInt16(), 9);

    const size_t nKnotsU = static_cast<size_t>(iOrderU) + nCountU;
    const size_t nKnotsV = static_cast<size_t>(iOrderV) + nCountV;
    // Both knot vectors are checked in one go, before either is allocated.
    ar.CheckRemaining(nKnotsU + nKnotsV, sizeof(double));
    std::vector<double> vdKnotsU(nKnotsU);
    std::vector<double> vdKnotsV(nKnotsV);
    st_ReadDoubles(ar, vdKnotsU.data(), nKnotsU);
    st_ReadDoubles(ar, vdKnotsV.data(), nKnotsV);
    st_CheckKnots(vdKnotsU);
    st_CheckKnots(vdKnotsV);
    // Widened to 64 bits before multiplying: two counts of 100000 make 10000000000 points, which
    // 32 bits cannot hold.
    const uint64_t nPoints = static_cast<uint64_t>(nCountU) * static_cast<uint64_t>(nCountV);
    ar.CheckRemaining(nPoints, 4 * sizeof(double));
    std::vector<double> vdPoints(static_cast<size_t>(nPoints) * 4);
    st_ReadDoubles(ar, vdPoints.data(), vdPoints.size());

    NF_SURFACE* pRaw = nullptr;
    st_Check(nfStNURB(iOrderU, iOrderV, nCountU, nCountV, vdPoints.data(), vdKnotsU.data(), vdKnotsV.data(), &pRaw),
             "nfStNURB");
    // Owns the record from here on, so a setter that fails does not leak it.
    st_SurfacePtr pzNbf(pRaw);
    st_Check(ac_SetNbfType(pzNbf.get(), iType), "ac_SetNbfType");
    st_Check(ac_SetNbfRationalFlag(pzNbf.get(), 0, iRationalU), "ac_SetNbfRationalFlag");
    st_Check(ac_SetNbfRationalFlag(pzNbf.get(), 1, iRationalV), "ac_SetNbfRationalFlag");
    // As for curves, a periodic code 2 is first set as closed, 1, and restored below for version 3
    // and later. A version 2 record therefore ends up closed, not periodic.
    st_Check(ac_SetNbfCloseFlag(pzNbf.get(), 0, iClosedU == 2 ? 1 : iClosedU), "ac_SetNbfCloseFlag");
    st_Check(ac_SetNbfCloseFlag(pzNbf.get(), 1, iClosedV == 2 ? 1 : iClosedV), "ac_SetNbfCloseFlag");
    st_Check(ac_SetNbfPoleFlag(pzNbf.get(), 0, iPoleU), "ac_SetNbfPoleFlag");
    st_Check(ac_SetNbfPoleFlag(pzNbf.get(), 1, iPoleV), "ac_SetNbfPoleFlag");
    // Read conditionally, since in older records nothing follows the points; reading on would run
    // past the block's fields.
    if (uVersion >= 2) {
        const int32_t iRotation = st_UnmapCode(ar.ReadCompactUInt16(), 1);
        const int32_t iNormal = st_UnmapCode(ar.ReadCompactUInt16(), 1);
        st_Check(ac_SetNbfRotationParam(pzNbf.get(), iRotation), "ac_SetNbfRotationParam");
        st_Check(ac_SetNbfNormalDirection(pzNbf.get(), iNormal), "ac_SetNbfNormalDirection");
    }
    if (uVersion >= 3) {
        st_Check(ac_SetNbfCloseFlag(pzNbf.get(), 0, iClosedU), "ac_SetNbfCloseFlag");
        st_Check(ac_SetNbfCloseFlag(pzNbf.get(), 1, iClosedV), "ac_SetNbfCloseFlag");
    }
    return pzNbf;
}

// Surface counterpart of st_DeserializeAnalyticCurve. Planes are accepted from any version,
// spheres from 1 and helices from 4; otherwise the surface keeps its spline data without a form.
void st_DeserializeAnalyticSurface(KxmArchive& ar, uint16_t uVersion, NF_SURFACE* pzNbf)
{
    const uint16_t uType = ar.ReadCompactUInt16();
    if (uType == NF_TYPE_PLANE) {
        NF_PLANE zPlane{};
        zPlane.type = NF_TYPE_PLANE;
        st_ReadFrame(ar, zPlane.origin, zPlane.u_vec, zPlane.v_vec, zPlane.n_vec);
        zPlane.ubgn = ar.ReadDouble();
        zPlane.uend = ar.ReadDouble();
        zPlane.vbgn = ar.ReadDouble();
        zPlane.vend = ar.ReadDouble();
        st_InitFormHeader(zPlane.chghdr, pzNbf->chghdr);
        NF_PLANE* pPlane = nullptr;
        if (nfCpyPln(&zPlane, &pPlane) != 0 || pPlane == nullptr) {
            KXU_THROW("ac_CreatePlane2");
        }
        // The surface's forms are released with nfFreGeo, the curve's with nwFreGeo; the free
        // function has to match the library that made the copy.
        st_AttachForm(ac_SetNbfPlane(pzNbf, pPlane), pPlane, &nfFreGeo, "ac_SetNbfPlane");
    } else if (uType == NF_TYPE_SPHERE && uVersion >= 1) {
        NF_SPHERE zSphere{};
        zSphere.type = NF_TYPE_SPHERE;
        st_ReadFrame(ar, zSphere.origin, zSphere.u_vec, zSphere.v_vec, zSphere.n_vec);
        zSphere.rad = ar.ReadDouble();
        zSphere.bgnang = ar.ReadDouble();
        zSphere.endang = ar.ReadDouble();
        zSphere.topang = ar.ReadDouble();
        zSphere.botang = ar.ReadDouble();
        st_InitFormHeader(zSphere.chghdr, pzNbf->chghdr);
        NF_SPHERE* pSphere = nullptr;
        if (nfCpySph(&zSphere, &pSphere) != 0 || pSphere == nullptr) {
            KXU_THROW("ac_CreateSphere2");
        }
        st_AttachForm(ac_SetNbfSphere(pzNbf, pSphere), pSphere, &nfFreGeo, "ac_SetNbfSphere");
    } else if (uType == NF_TYPE_HELIX && uVersion >= 4) {
        NF_HELIX zHelix{};
        zHelix.type = NF_TYPE_HELIX;
        st_ReadFrame(ar, zHelix.origin, zHelix.u_vec, zHelix.v_vec, zHelix.n_vec);
        // Never skipped, whatever the caller asked for: this code runs only when the surface is
        // being read, and the helix needs its profile.
        st_CurvePtr pzProfile(MogDeserializeNwCurve(ar, false));
        // Lent, not handed over: pzProfile stays the owner and must outlive the copy below. It
        // also frees the curve if one of the reads in between throws.
        zHelix.prfcrv = pzProfile.get();
        zHelix.topprm = ar.ReadDouble();
        zHelix.botprm = ar.ReadDouble();
        zHelix.bgnang = ar.ReadDouble();
        zHelix.endang = ar.ReadDouble();
        zHelix.pitch = ar.ReadDouble();
        st_InitFormHeader(zHelix.chghdr, pzNbf->chghdr);
        // The copy takes its own profile curve; ours goes with pzProfile.
        NF_HELIX* pHelix = nullptr;
        if (nfCpyHelix(&zHelix, &pHelix) != 0 || pHelix == nullptr) {
            KXU_THROW("ac_CreateHelix2");
        }
        st_AttachForm(ac_SetNbfHelix(pzNbf, pHelix), pHelix, &nfFreGeo, "ac_SetNbfHelix");
    }
}

// Memento blocks carry no size, so a skipping reader still reads (and drops) the record there.
bool st_MustRead(const KxmArchive& ar, bool bSkip)
{
    // In memento mode the answer is true even with bSkip set, as reading is the only way to get
    // past the data.
    return !bSkip || ar.IsMementoMode();
}

// ---- volume record ----

} // namespace

// Writes the version ahead of the blocks and not inside them, so a reader knows it before it opens
// either one. The same version covers both the spline data and the form.
void MogSerializeNwCurve(KxmArchive& ar, const NW_CURVE* pzNbs)
{
    KXU_GUARD("MogSerializeNwCurve", [&] {
        KXU_ASSERT(pzNbs != NULL);
        ar.WriteCompactUInt16(NURBS_RECORD_VERSION);
        {
            KxmArchiveSizedBlock zBlock(ar);
            st_SerializeNwCurve(ar, pzNbs);
            zBlock.End();
        }
        {
            KxmArchiveSizedBlock zBlock(ar);
            st_SerializeAnalyticCurve(ar, pzNbs);
            zBlock.End();
        }
    });
}

// Returns a curve that the caller owns and must free, or null when bSkip is set.
NW_CURVE* MogDeserializeNwCurve(KxmArchive& ar, bool bSkip)
{
    return KXU_GUARD("MogDeserializeNwCurve", [&]() -> NW_CURVE* {
        const uint16_t uVersion = ar.ReadCompactUInt16();
        const bool bRead = st_MustRead(ar, bSkip);
        st_CurvePtr pzNbs;
        {
            KxmArchiveSizedBlock zBlock(ar);
            if (bRead) {
                pzNbs = st_DeserializeNwCurve(ar, uVersion);
            }
            // Reached with the content unread when skipping; End then moves on to the next field
            // by the block's size.
            zBlock.End();
        }
        {
            KxmArchiveSizedBlock zBlock(ar);
            if (bRead) {
                // Runs under the same bRead as the first block, so pzNbs is set whenever a form is
                // read.
                st_DeserializeAnalyticCurve(ar, uVersion, pzNbs.get());
            }
            zBlock.End();
        }
        KXU_ASSERT(pzNbs != NULL || bSkip);
        // A curve read only to get past a memento is still held by pzNbs and is freed on return.
        return bSkip ? nullptr : pzNbs.release();
    });
}

// Same layout as a curve: version, spline block, form block. The second block is written even for
// a surface without a form, and then holds only type code 0.
void MogSerializeNfSurface(KxmArchive& ar, const NF_SURFACE* pzNbf)
{
    KXU_GUARD("MogSerializeNfSurface", [&] {
        KXU_ASSERT(pzNbf != NULL);
        ar.WriteCompactUInt16(NURBS_RECORD_VERSION);
        {
            KxmArchiveSizedBlock zBlock(ar);
            st_SerializeNfSurface(ar, pzNbf);
            zBlock.End();
        }
        {
            KxmArchiveSizedBlock zBlock(ar);
            st_SerializeAnalyticSurface(ar, pzNbf);
            zBlock.End();
        }
    });
}

// The same steps and ownership as MogDeserializeNwCurve: the caller frees the result, and bSkip
// gives null.
NF_SURFACE* MogDeserializeNfSurface(KxmArchive& ar, bool bSkip)
{
    return KXU_GUARD("MogDeserializeNfSurface", [&]() -> NF_SURFACE* {
        const uint16_t uVersion = ar.ReadCompactUInt16();
        const bool bRead = st_MustRead(ar, bSkip);
        st_SurfacePtr pzNbf;
        {
            KxmArchiveSizedBlock zBlock(ar);
            if (bRead) {
                pzNbf = st_DeserializeNfSurface(ar, uVersion);
            }
            zBlock.End();
        }
        {
            KxmArchiveSizedBlock zBlock(ar);
            if (bRead) {
                st_DeserializeAnalyticSurface(ar, uVersion, pzNbf.get());
            }
            zBlock.End();
        }
        KXU_ASSERT(pzNbf != NULL || bSkip);
        return bSkip ? nullptr : pzNbf.release();
    });
}

void MogSerializeNvVolume(KxmArchive& ar, const NV_VOLUME* pzNbv)
{
    KXU_GUARD("MogSerializeNvVolume", [&] {
        KXU_ASSERT(pzNbv != NULL);
        // Slots 0 to 2 hold the orders for u, v and w, slots 3 to 5 the counts. The reader takes
        // them as two groups of three in the same order.
        int32_t aiInt[6];
        st_Check(nvGetInt(pzNbv, &aiInt[0], &aiInt[1], &aiInt[2], &aiInt[3], &aiInt[4], &aiInt[5]), "nvGetInt");
        const size_t nKnotsU = static_cast<size_t>(aiInt[0]) + aiInt[3];
        const size_t nKnotsV = static_cast<size_t>(aiInt[1]) + aiInt[4];
        const size_t nKnotsW = static_cast<size_t>(aiInt[2]) + aiInt[5];
        const size_t nPoints = static_cast<size_t>(aiInt[3]) * aiInt[4] * aiInt[5];
        // The library fills these buffers without being told their length, so they must be sized
        // from the orders and counts first. Counts 4, 4 and 2 make 32 points, or 128 doubles.
        std::vector<double> vdKnotsU(nKnotsU), vdKnotsV(nKnotsV), vdKnotsW(nKnotsW), vdPoints(nPoints * 4);
        st_Check(nvGetDbl(pzNbv, vdPoints.data(), vdKnotsU.data(), vdKnotsV.data(), vdKnotsW.data()), "nvGetDbl");
        // All library calls are done by now, so a failing one throws before anything of the volume
        // has been written.
        ar.WriteCompactUInt16(NURBS_RECORD_VERSION);
        KxmArchiveSizedBlock zBlock(ar);
        for (int32_t i : aiInt) {
            st_WriteS32(ar, i);
        }
        st_WriteDoubles(ar, vdKnotsU.data(), nKnotsU);
        st_WriteDoubles(ar, vdKnotsV.data(), nKnotsV);
        st_WriteDoubles(ar, vdKnotsW.data(), nKnotsW);
        st_WriteDoubles(ar, vdPoints.data(), vdPoints.size());
        zBlock.End();
    });
}

NV_VOLUME* MogDeserializeNvVolume(KxmArchive& ar, bool bSkip)
{
    return KXU_GUARD("MogDeserializeNvVolume", [&]() -> NV_VOLUME* {
        // The version is read only to step over it; a volume's layout does not depend on it.
        ar.ReadCompactUInt16();
        KxmArchiveSizedBlock zBlock(ar);
        // Outside memento mode a skipped volume ends here: closing the block passes over its
        // content.
        if (!st_MustRead(ar, bSkip)) {
            zBlock.End();
            return nullptr;
        }
        int32_t aiOrder[3];
        int32_t anCount[3];
        for (int32_t& i : aiOrder) {
            i = st_ReadS32(ar);
        }
        for (int32_t& n : anCount) {
            n = st_ReadS32(ar);
        }
        for (int k = 0; k < 3; ++k) {
            // Must come before the sums below, where a negative number would widen into a huge
            // unsigned one.
            st_CheckOrderAndCount(aiOrder[k], anCount[k]);
        }
        std::vector<double> avdKnots[3];
        uint64_t nKnotsAll = 0;
        for (int k = 0; k < 3; ++k) {
            nKnotsAll += static_cast<uint64_t>(aiOrder[k]) + static_cast<uint64_t>(anCount[k]);
        }
        // The three knot vectors are checked as one total, before the first is resized.
        ar.CheckRemaining(nKnotsAll, sizeof(double));
        for (int k = 0; k < 3; ++k) {
            avdKnots[k].resize(static_cast<size_t>(aiOrder[k]) + anCount[k]);
            st_ReadDoubles(ar, avdKnots[k].data(), avdKnots[k].size());
        }
        // Three counts below 2^31 each: the product is checked in two steps
        // so that it never overflows.
        const uint64_t nUV = static_cast<uint64_t>(anCount[0]) * static_cast<uint64_t>(anCount[1]);
        // With counts 2, 3 and 4, nUV is 6: the first check asks for 192 bytes, the second for 4
        // times 192, or 768. Once the first has passed, nUV times 32 is known to fit, so the
        // second can use it as an element size.
        ar.CheckRemaining(nUV, 4 * sizeof(double));
        ar.CheckRemaining(static_cast<uint64_t>(anCount[2]), nUV * 4 * sizeof(double));
        std::vector<double> vdPoints(static_cast<size_t>(nUV * anCount[2]) * 4);
        st_ReadDoubles(ar, vdPoints.data(), vdPoints.size());
        // The numbers are all in memory now, so the block can be closed before the library builds
        // the volume from them.
        zBlock.End();

        NV_VOLUME* pRaw = nullptr;
        st_Check(nvStNURB(aiOrder[0], aiOrder[1], aiOrder[2], anCount[0], anCount[1], anCount[2], vdPoints.data(),
                          avdKnots[0].data(), avdKnots[1].data(), avdKnots[2].data(), &pRaw),
                 "nvStNURB");
        st_VolumePtr pzNbv(pRaw);
        // A volume read only to get past a memento is freed by pzNbv here; otherwise the caller
        // becomes its owner.
        return bSkip ? nullptr : pzNbv.release();
    });
}

} // namespace mox
