/*
 * Decides whether a face is round by testing if its surface's iso curves in one parameter
 * direction are circles, and measures their diameters and end centres. sp_IsCircularFace tries
 * direction 0, then 1; each try sets up tolerances, trims the face's parameter box to its loops,
 * samples the iso curves inside it and tells a hole wall from a boss by the side the face points
 * to. The orientation and diameter limits are applied last. Diameters and end centres can
 * therefore be filled for a rejected face, so test the flag before using them.
 */
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Sampling of the iso check: two samples per span.
const int ST_SAMPLES_PER_SPAN = 2;

// Frees an ax_calloc array on every way out.
struct st_Doubles {
    // Null until the iso check allocates the array through this pointer.
    double* pd = nullptr;
    ~st_Doubles()
    {
        // ax_free takes the address of a void pointer, so a copy is passed instead of casting the
        // address of pd.
        void* pv = pd;
        ax_free(&pv);
    }
};

// The face's box holds its UV curves' control points, which reach beyond a
// curved rim (a hole drilled into a curved wall): the first and the last
// circle, and with them the axis, would lie past the hole. The box is
// narrowed to what the UV curves themselves reach; a loop whose curves
// cannot be measured leaves it as it is.
void st_NarrowToLoops(const double adCalcTol[3], AX_ELEMENT* pzFace, double adBox[4])
{
    AX_ELEMENT** apzLoop = nullptr;
    int nLoop = 0;
    // Narrowing is optional, so a face without readable loops keeps its box, and the error is
    // cleared so that it does not surface later.
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, &apzLoop) != 0 || apzLoop == nullptr || nLoop < 1) {
        void* pv = apzLoop;
        ax_free(&pv);
        erClear();
        return;
    }
    // u-min, v-min, u-max, v-max.
    double adReach[4] = {1e10, 1e10, -1e10, -1e10};
    bool bMeasured = true;
    for (int i = 0; i < nLoop && bMeasured; ++i) {
        double adLoop[4] = {};
        // One loop that cannot be measured gives up the whole narrowing: a box made from the other
        // loops could cut off part of the face.
        if (ax_CalculateUVMinMaxOfLoop2(adCalcTol, apzLoop[i], 0, adLoop) != 0) {
            bMeasured = false;
            break;
        }
        // Grows the reach to cover all loops; the starting values are reversed, so the first loop
        // replaces them.
        for (int k = 0; k < 2; ++k) {
            adReach[k] = std::min(adReach[k], adLoop[k]);
            adReach[k + 2] = std::max(adReach[k + 2], adLoop[k + 2]);
        }
    }
    void* pv = apzLoop;
    ax_free(&pv);
    if (!bMeasured) {
        erClear();
        return;
    }
    // Intersects box and reach, so the box can only shrink: a u range of 0 to 10 with a reach of 2
    // to 12 becomes 2 to 10. The index forms differ because adBox holds u-min, u-max, v-min,
    // v-max, while adReach holds both minima first.
    for (int k = 0; k < 2; ++k) {
        const double dLow = std::max(adBox[2 * k], adReach[k]);
        const double dHigh = std::min(adBox[2 * k + 1], adReach[k + 2]);
        // An empty overlap keeps the old range; u and v are decided separately.
        if (dLow < dHigh) {
            adBox[2 * k] = dLow;
            adBox[2 * k + 1] = dHigh;
        }
    }
}

// The iso-curve check of one direction: whether the iso curves are circles,
// their radii, the first and last centre, and whether the face curves round
// them as a hole wall (the face's outward side towards the centres).
int st_CheckNbfHasCircularIso(const double adTol[3], AX_ELEMENT* pzFace, int iSide, int* pbIsoCircular,
                              double* pdMinRadius, double* pdMaxRadius, double adTerminal[6], int* pbHoleLike)
{
    static const char* const acName = "st_CheckNbfHasCircularIso";
    if (pbHoleLike == nullptr || pbIsoCircular == nullptr || pdMinRadius == nullptr || pdMaxRadius == nullptr ||
        adTerminal == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHoleLike = 0;
    *pbIsoCircular = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    double adCalcTol[3] = {};
    if (ax_GetTol(adCalcTol) != 0)
        return ax_Fail(acName, 21, "ax_GetTol");
    double adBox[4] = {};
    if (ax_CalculateUVMinMaxOfFace2(adCalcTol, pzFace, AX_UVMM_MODE_NO_MARGIN, &adBox[0], &adBox[1], &adBox[2],
                                    &adBox[3]) != 0)
        return ax_Fail(acName, 22, "ax_CalculateUVMinMaxOfFace2");
    // Has to come before the iso check, which samples inside this box and whose first and last
    // centres become the end points.
    st_NarrowToLoops(adCalcTol, pzFace, adBox);
    int iNormalSide = 0, nSample = 0;
    // The destructors release all four arrays at each return below, including the one taken when
    // the check itself fails.
    st_Doubles zCentres, zParams, zRadii, zAngles;
    // The circle flag and the radii are set here. The early returns further down leave them as
    // they are and only keep *pbHoleLike at 0.
    if (gm_CheckNbfCircularIsoWithDirCheck(adTol, pzSurface, iSide, ST_SAMPLES_PER_SPAN, adBox, pbIsoCircular,
                                           nullptr, pdMinRadius, pdMaxRadius, nullptr, &iNormalSide, &nSample,
                                           &zCentres.pd, &zParams.pd, &zRadii.pd, &zAngles.pd) != 0)
        return ax_Fail(acName, 23, "gm_CheckNbfCircularIsoWithDirCheck");
    if (nSample > 0 && zCentres.pd != nullptr) {
        const double* const adFirst = zCentres.pd;
        // Each centre takes three doubles: with 5 samples the last one starts at index 12.
        const double* const adLast = zCentres.pd + 3 * (nSample - 1);
        std::copy(adFirst, adFirst + 3, adTerminal);
        std::copy(adLast, adLast + 3, adTerminal + 3);
        // Compares each pair of neighbouring centres, i and i + 1, with the line from first to
        // last. With 5 samples the pairs are 1-2, 2-3 and 3-4; with 2 samples there is nothing to
        // compare.
        for (int i = 1; i + 1 < nSample; ++i) {
            double dDistance = 0.0;
            // First and last centres that coincide give no line, so the call fails and the face is
            // treated like one with bent centres. This happens when all circles share one centre,
            // as on a flat ring.
            if (st_CheckDistBetweenTwoLines(adTol[1], adTerminal, zCentres.pd + 3 * i, &dDistance) != 0 ||
                dDistance > adTol[2]) {
                // The centres bend away from one line: not a hole wall.
                erClear();
                return 0;
            }
        }
    }
    // No side was determined, so the face is not reported as hole-like.
    if (iNormalSide == 0)
        return 0;
    AX_ELEMENT* pzUse = nullptr;
    // Stays 1 for a face without a TFace, which then keeps the surface's own side.
    int iDirection = 1;
    if (ax_GetFaceFirstTFace(pzFace, &pzUse) != 0)
        return ax_Fail(acName, 31, "ax_GetFaceFirstTFace");
    if (pzUse != nullptr && ax_GetTFaceDirection(pzUse, &iDirection) != 0)
        return ax_Fail(acName, 32, "ax_GetTFaceDirection");
    // A TFace running against its face swaps the sides: side 1 with direction -1 becomes -1, which
    // is hole-like.
    const int iSign = iDirection == -1 ? -iNormalSide : iNormalSide;
    *pbHoleLike = iSign == -1 ? 1 : 0;
    return 0;
}

} // namespace

// Takes adPoint as two points and answers the larger of their distances from the line through the
// two points of adLine. No point between the two lies farther off, so this covers the whole
// segment. On failure *pdDistance is left alone.
int st_CheckDistBetweenTwoLines(double dLengthTol, const double adLine[6], const double adPoint[6],
                                double* pdDistance)
{
    static const char* const acName = "st_CheckDistBetweenTwoLines";
    if (pdDistance == nullptr || adLine == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double adDir[3] = {adLine[3] - adLine[0], adLine[4] - adLine[1], adLine[5] - adLine[2]};
    // The floor keeps a zero or negative tolerance from letting a line of no length through the
    // test below.
    const double dTol = std::max(dLengthTol, 1e-15);
    // Two points closer together than the tolerance give no usable direction.
    if (std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]) < dTol)
        return ax_Fail(acName, 11, "hxVecPtL");
    double dLargest = 0.0;
    for (int k = 0; k < 2; ++k) {
        double adFoot[3] = {}, dDistance = 0.0;
        if (hxVecPtL(dTol, adPoint + 3 * k, adLine, adDir, adFoot, &dDistance) != 0)
            return ax_Fail(acName, 11, "hxVecPtL");
        dLargest = std::max(dLargest, dDistance);
    }
    *pdDistance = dLargest;
    return 0;
}

// Tests a single parameter direction, iSide. The face passes if its iso curves are circles, its
// orientation fits and its largest radius is at most half of dMaxDiameter plus half the model
// tolerance. With a limit of 10 and a tolerance of 0.01, radii up to 5.005 pass, that is diameters
// up to 10.01.
int st_IsCircularFaceWithDirection(AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter, int iOrientation,
                                   int* pbCircular, double adDiameter[2], double adTerminal[6])
{
    static const char* const acName = "st_IsCircularFaceWithDirection";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (pbCircular == nullptr || adDiameter == nullptr || adTerminal == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbCircular = 0;
        double adCalcTol[3] = {}, dAngle = 0.0, dModelTol = 0.0;
        if (ax_GetTol(adCalcTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(0, &dModelTol) != 0)
            return ax_Fail(acName, 3, "ax_GetTolByIndex");
        // The caller's dTol takes the third place, where it limits how far the centres may stray
        // from one line; the other two come from the model.
        const double adTol[3] = {adCalcTol[0], adCalcTol[1], dTol};
        int bIso = 0, bHoleLike = 0;
        double dMinRadius = 0.0, dMaxRadius = 0.0;
        if (st_CheckNbfHasCircularIso(adTol, pzFace, iSide, &bIso, &dMinRadius, &dMaxRadius, adTerminal,
                                      &bHoleLike) != 0)
            return ax_Fail(acName, 21, "st_CheckNbfHasCircularIso");
        // Set before the orientation tests, so a face turned away by them still reports its
        // diameters.
        adDiameter[0] = 2.0 * dMinRadius;
        adDiameter[1] = 2.0 * dMaxRadius;
        // The two tests filter one orientation each; any other iOrientation lets both kinds
        // through.
        if (iOrientation == SP_CIRCULAR_HOLE_LIKE && bHoleLike == 0)
            return 0;
        if (iOrientation == SP_CIRCULAR_BOSS_LIKE && bHoleLike != 0)
            return 0;
        *pbCircular = bIso != 0 && dMaxRadius <= dModelTol * 0.5 + dMaxDiameter * 0.5 ? 1 : 0;
        return 0;
    });
}

// For callers that already know the parameter direction and want hole walls only; a boss gives
// *pbCircular 0 and not an error.
int sp_IsCircularHoleFace(AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter, int* pbCircular,
                          double adDiameter[2], double adTerminal[6])
{
    return st_IsCircularFaceWithDirection(pzFace, iSide, dTol, dMaxDiameter, SP_CIRCULAR_HOLE_LIKE, pbCircular,
                                          adDiameter, adTerminal);
}

// Tries both parameter directions and reports in *piSide which one was round; direction 0 wins if
// both would pass. When neither passes, *pbCircular is 0, *piSide is 1 and the diameters are those
// of direction 1.
int sp_IsCircularFace(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, int iOrientation, int* pbCircular,
                      int* piSide, double adDiameter[2], double adTerminal[6])
{
    static const char* const acName = "sp_IsCircularFace";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        // adDiameter and adTerminal are checked by the inner call, so a null there comes back as
        // 11 and not 1.
        if (pbCircular == nullptr || piSide == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbCircular = 0;
        if (st_IsCircularFaceWithDirection(pzFace, 0, dTol, dMaxDiameter, iOrientation, pbCircular, adDiameter,
                                           adTerminal) != 0)
            return ax_Fail(acName, 11, "st_IsCircularFaceWithDirection");
        *piSide = 0;
        // Stops here because a second try would overwrite the diameters and end points just found.
        if (*pbCircular != 0)
            return 0;
        if (st_IsCircularFaceWithDirection(pzFace, 1, dTol, dMaxDiameter, iOrientation, pbCircular, adDiameter,
                                           adTerminal) != 0)
            return ax_Fail(acName, 12, "st_IsCircularFaceWithDirection");
        *piSide = 1;
        return 0;
    });
}

// A shorter form for callers that need only the answer and the axis; the direction and the
// diameters are dropped.
int sp_IsCircularFace(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter, double dOption, int* pbCircular,
                      double adAxis[6])
{
    // Any negative option means either orientation, even -0.5, which the cast alone would turn
    // into 0. Other values lose their fraction: 1.9 becomes 1.
    const int iOrientation = dOption < 0.0 ? SP_CIRCULAR_ANY : static_cast<int>(dOption);
    int iSide = 0;
    double adDiameter[2] = {};
    return sp_IsCircularFace(pzFace, dTol, dMaxDiameter, iOrientation, pbCircular, &iSide, adDiameter, adAxis);
}
