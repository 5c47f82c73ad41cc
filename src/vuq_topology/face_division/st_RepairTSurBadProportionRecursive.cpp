#include "vuq_topology/face_division/st_RepairTSurBadProportionRecursive.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/construction/nwPosLen.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_RepairTSurBadAspectRecursive";

// Fewer distinct knots than this in both directions: a light surface that
// the knot gate divides only for a face with an edge gap.
constexpr int ST_KNOT_GATE_COUNT = 40;
// The most divisions one level makes.
constexpr double ST_MAX_DIVISIONS = 1000.0;

template <class T>
struct CallocArray {
    T* p = nullptr;
    CallocArray() = default;
    CallocArray(const CallocArray&) = delete;
    CallocArray& operator=(const CallocArray&) = delete;
    ~CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// A list of trimmed surfaces handed out by a break or a deeper level. The
// handles are elements of the model: only the array is freed.
struct PieceList {
    int n = 0;
    CallocArray<AX_ELEMENT*> z;
};

struct CurveHolder {
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// *pbGap 1 when some UV curve of the face lies farther than dTol from its
// edge; a UV curve that cannot be measured is passed over (logged). 0; 11
// loops; 12 UV curves.
int st_CheckFaceGap(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int* pbGap)
{
    static const char* const acName = "st_CheckFaceGap";
    (void)adTol;
    *pbGap = 0;
    int nLoop = 0;
    CallocArray<AX_ELEMENT*> zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.p) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    for (int i = 0; i < nLoop && zLoops.p != nullptr; ++i) {
        int nUvc = 0;
        CallocArray<AX_ELEMENT*> zUvcs;
        if (ax_GetLoopAllUVc(zLoops.p[i], &nUvc, &zUvcs.p) != 0)
            return ax_Fail(acName, 12, "ax_GetLoopAllUVc");
        for (int j = 0; j < nUvc && zUvcs.p != nullptr; ++j) {
            int bGap = 0;
            if (ax_CheckGapBetweenEdgeAndUv(zUvcs.p[j], dTol, &bGap, nullptr, nullptr, nullptr) != 0) {
                ax_Warn(acName, 0, "ax_CheckGapBetweenEdgeAndUv");
                continue;
            }
            if (bGap) {
                *pbGap = 1;
                return 0;
            }
        }
    }
    return 0;
}

// The n parameters that cut the curve into n + 1 pieces of equal arc
// length, increasing. 0; 11, 12 the range; 13 the length; 14 a parameter.
int st_GetDivParam(const double adTol[3], const NW_CURVE* pzCurve, int n, std::vector<double>* pvParam)
{
    static const char* const acName = "st_GetDivParam";
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    if (!(t1 > t0))
        return ax_Fail(acName, 12, "gm_GetCurveParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dLen = 0;
    if (nwLenNbs(&zTol, t0, t1, pzCurve, &dLen) != 0)
        return ax_Fail(acName, 13, "nwLenNbs");
    for (int i = 1; i <= n; ++i) {
        double t = 0;
        if (nwPosLen(&zTol, t0, i * dLen / (n + 1), pzCurve, &t) != 0)
            return ax_Fail(acName, 14, "nwPosLen");
        pvParam->push_back(t);
    }
    return 0;
}

} // namespace

int st_RepairTSurBadAspectRecursive(AX_ELEMENT* pzTSur, double dLimit, int bKnotGate, int* piStatus, int* pnTSur,
                                    AX_ELEMENT*** pppzTSur, int iDepth)
{
    if (pnTSur != nullptr)
        *pnTSur = 0;
    if (pppzTSur != nullptr)
        *pppzTSur = nullptr;
    if (piStatus == nullptr)
        return ax_Fail(NAME, 1, "invalid pointer");
    *piStatus = 0;
    if (iDepth <= 0)
        return ax_Fail(NAME, ST_BAD_PROPORTION_TOO_DEEP, "Too many calls");
    if (!(dLimit >= 2.0))
        return ax_Fail(NAME, 2, "invalid limit value");

    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (pzTSur == nullptr || ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 5, "ax_GetTSurGeometryPtr");

    bool bGate = false;
    if (bKnotGate) {
        int nU = 0, nV = 0;
        CallocArray<double> zU, zV;
        if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &nU, &zU.p) != 0)
            return ax_Fail(NAME, 7, "gm_GetNbfKnots");
        if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &nV, &zV.p) != 0)
            return ax_Fail(NAME, 8, "gm_GetNbfKnots");
        bGate = nU < ST_KNOT_GATE_COUNT && nV < ST_KNOT_GATE_COUNT;
    }

    int iStatus = 0, bLongInU = 0;
    double r = 0, adSpot[2] = {0, 0};
    if (gm_CheckNbfBadAspect(adTol, pzSurface, dLimit, &iStatus, &bLongInU, &r, adSpot) != 0)
        return ax_Fail(NAME, 11, "gm_CheckNbfBadAspect");
    if (iStatus == 0)
        return 0;
    if (iStatus == 2) {
        *piStatus = 2;
        return ST_BAD_PROPORTION_NOT_TO_DIVIDE;
    }
    *piStatus = 1;
    if (r < adTol[1])
        return ST_BAD_PROPORTION_RATIO_VANISHES;

    if (bGate) {
        int nFace = 0;
        if (ax_GetTSurAllFace(pzTSur, &nFace, nullptr) != 0)
            return ax_Fail(NAME, 15, "ax_GetTSurAllFace");
        if (nFace != 1)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME, 16, "ax_GetTSurFirstFace");
        double dTol0 = 0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            return ax_Fail(NAME, 17, "ax_GetModelTolerance");
        int bGap = 0;
        if (st_CheckFaceGap(adTol, dTol0, pzFace, &bGap) != 0)
            return ax_Fail(NAME, 18, "st_CheckFaceGap");
        if (!bGap)
            return 0;
    }

    // A surface so long that it would need more pieces than this at once
    // is left as it is rather than cut into slivers.
    const double dDivisions = std::floor((1.0 / r) / dLimit);
    if (!(dDivisions >= 1.0) || dDivisions > ST_MAX_DIVISIONS)
        return ST_BAD_PROPORTION_NO_DIVISION;
    const int n = static_cast<int>(dDivisions);

    // The pieces are to be of equal length along the long direction: the
    // iso-curve through the spot runs along it (fixed v when long in u).
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurveHolder zIso;
    if (nfNbsUvv(&zTol, bLongInU ? 2 : 1, adSpot[0], adSpot[1], pzSurface, &zIso.p) != 0 || zIso.p == nullptr)
        return ax_Fail(NAME, 21, "nfNbsUvv");
    std::vector<double> vParam;
    if (st_GetDivParam(adTol, zIso.p, n, &vParam) != 0)
        return ax_Fail(NAME, 22, "st_GetDivParam");

    // Breaking may delete the trimmed surface: its id is read before.
    int32_t iId = -1;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 5, "ax_getidx");
    PieceList zPieces;
    const int nParam = static_cast<int>(vParam.size());
    if (ax_BreakTSur(pzTSur, bLongInU ? nParam : 0, bLongInU ? vParam.data() : nullptr, bLongInU ? 0 : nParam,
                     bLongInU ? nullptr : vParam.data(), &zPieces.n, &zPieces.z.p) != 0)
        return ax_Fail(NAME, 31, "ax_BreakTSur");
    // Pieces that share a trimmed surface are repaired once.
    std::vector<AX_ELEMENT*> vPiece;
    for (int i = 0; i < zPieces.n && zPieces.z.p != nullptr; ++i) {
        AX_ELEMENT* pz = zPieces.z.p[i];
        if (pz != nullptr && std::find(vPiece.begin(), vPiece.end(), pz) == vPiece.end())
            vPiece.push_back(pz);
    }
    if (vPiece.empty())
        return ST_BAD_PROPORTION_NO_PIECE;
    // The surface itself back: nothing was broken. A face trimmed down to
    // itself may come back on a new trimmed surface, perhaps where the old
    // one was freed: ids decide, not handles.
    int32_t iPieceId = -2;
    if (vPiece.size() == 1 && ax_getidx(vPiece[0], &iPieceId) == 0 && iPieceId == iId)
        return ST_BAD_PROPORTION_NOT_BROKEN;

    std::vector<AX_ELEMENT*> vOut;
    for (AX_ELEMENT* pzPiece : vPiece) {
        int iSub = 0;
        PieceList zSub;
        const int iRc =
            st_RepairTSurBadAspectRecursive(pzPiece, dLimit, bKnotGate, &iSub, &zSub.n, &zSub.z.p, iDepth - 1);
        // A piece that cannot be divided further stays as it is; only a
        // failure or a division that runs too deep fails the level.
        if (iRc != 0 && !(iRc >= ST_BAD_PROPORTION_NOT_BROKEN && iRc <= ST_BAD_PROPORTION_NOT_TO_DIVIDE))
            return ax_Fail(NAME, 42, "st_RepairTSurBadAspectRecursive");
        if (zSub.n <= 0 || zSub.z.p == nullptr)
            vOut.push_back(pzPiece);
        else
            vOut.insert(vOut.end(), zSub.z.p, zSub.z.p + zSub.n);
    }
    if (pppzTSur != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(vOut.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(NAME, 41, "ax_calloc");
        std::copy(vOut.begin(), vOut.end(), static_cast<AX_ELEMENT**>(pv));
        *pppzTSur = static_cast<AX_ELEMENT**>(pv);
    }
    if (pnTSur != nullptr)
        *pnTSur = static_cast<int>(vOut.size());
    return 0;
}
