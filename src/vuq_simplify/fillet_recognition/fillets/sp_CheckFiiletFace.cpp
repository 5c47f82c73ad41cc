/*
 * Decides whether one face is a fillet, records the answer as attributes or in a probe record, and
 * measures the convexity of faces already recorded. A single check filters the face, runs the
 * shared condition object on it and turns the resulting status into attributes. The presumption
 * repeats that check, and one relaxation object holds the current parameters and loosens them
 * together after each miss. The convexity search uses the same relaxation, but only along the
 * recorded direction. The recognition settings are shared state, so the presumption saves them
 * before its first change and puts them back when it returns.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFiiletFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceCondition.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/st_FilletFaceCheckSupport.h"
#include "vuq_simplify/framework/sp_FilletRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>

using spfillet::StCondition;
using spfillet::st_CountLoops;

// Makes one check with fixed parameters. The return code reports failures only; the answer is in
// *piStatus: 0 no fillet, 1 fillet, 2 fillet corner, 3 fillet that also gets the G2 mark. The
// filters that depend on attributes run only without probe, so a probe judges the geometry of a
// face even when it is already recorded or marked.
int st_CheckFilletFace2(AX_ELEMENT* pzFace, int iKind, double dTol, double dMaxRadius, double dAngleTol,
                        double dSideFactor, double dSweepTol, int iDirSelector, int bOptionG2, int bOptionFreeEdges,
                        int bProbe, int* piStatus, SP_FILLET_PROBE_RECORD* pzRecord)
{
    static const char* const acName = "st_CheckFilletFace2";
    // Tested outside the guarded block, so that the answer can be zeroed before anything else
    // fails; a caller who ignores the code then still reads 0.
    if (piStatus == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piStatus = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        if (iKind != SP_KIND_FILLET_FACE && iKind != SP_KIND_EXTENDED_FILLET_FACE)
            return ax_Fail(acName, 2, "Illegal attribute type");
        if (!bProbe) {
            // A face recorded in the kind asked for is not recorded twice.
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
                return ax_Fail(acName, 3, "sp_GetRelatedFilletFaceAttr");
            // An extended request also accepts an ordinary fillet-face record found just above.
            // The reverse does not hold: a request for the ordinary kind does not look at extended
            // records.
            if (pzAttr == nullptr && iKind == SP_KIND_EXTENDED_FILLET_FACE &&
                sp_GetRelatedExtendedFilletFaceAttr(pzFace, &pzAttr) != 0)
                return ax_Fail(acName, 3, "sp_GetRelatedExtendedFilletFaceAttr");
            if (pzAttr != nullptr) {
                *piStatus = 1;
                return 0;
            }
        }
        int nLoop = 0;
        if (st_CountLoops(pzFace, &nLoop) != 0)
            return ax_Fail(acName, 4, "ax_GetFaceAllLoop");
        // More than one loop means the face has a hole or closes on itself, which ends the check
        // with status 0 before the costlier condition runs.
        if (nLoop > 1)
            return 0;
        if (!bProbe) {
            AX_ELEMENT* pzCorner = nullptr;
            if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
                return ax_Fail(acName, 5, "sp_GetRelatedFilletCornerAttr");
            // A face already recorded as a corner gives 0 here, although the call that recorded it
            // gave 2.
            if (pzCorner != nullptr)
                return 0;
            int bInvalid = 0;
            if (sp_IsInvalidFilletFace(pzFace, &bInvalid) != 0)
                return ax_Fail(acName, 6, "sp_IsInvalidFilletFace");
            if (bInvalid)
                return 0;
            int bForced = 0;
            // Unlike the queries before it, a failure here is only a warning, and the face is then
            // checked as if it were not excluded.
            if (sp_IsForcedNonFilletFace(pzFace, &bForced) != 0)
                ax_Warn(acName, 7, "sp_IsForcedNonFilletFace");
            else if (bForced)
                return 0;
        }
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        // A face without a usable surface leaves with code 11 or 12 here, before the condition is
        // evaluated.
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");

        StCondition z;
        // The last argument is 1 only for neighbour check mode 0; every other mode passes 0.
        z.Run(adTol, dTol, dMaxRadius, dAngleTol, dSideFactor, dSweepTol, pzFace, iDirSelector, bOptionG2,
              bOptionFreeEdges, 0, sp_GetFilletNeighborCheckMode() == 0 ? 1 : 0);
        // Both statuses describe a fillet and share the attribute or record below; 3 adds the G2
        // mark. The other statuses create no fillet-face attribute.
        if (z.iStatus == 1 || z.iStatus == 3) {
            if (!bProbe) {
                int iRc = 0;
                if (iKind == SP_KIND_FILLET_FACE)
                    iRc = sp_CreateFilletFaceAttr(pzFace, z.iDirection, z.dMinRadius, z.dMaxRadius, z.dMaxAngle,
                                                  z.dDisplacement1, z.dDisplacement2, z.Side1Count(), z.apzSide1,
                                                  z.Side2Count(), z.apzSide2, z.apzEnd, z.iConvexity, nullptr);
                else
                    iRc = sp_CreateExtendedFilletFaceAttr(
                        pzFace, z.iDirection, z.dMinRadius, z.dMaxRadius, z.adMinPoint, z.adMaxPoint, z.dMinAngle,
                        z.dMaxAngle, z.dDisplacement1, z.dDisplacement2, z.Side1Count(), z.apzSide1, z.Side2Count(),
                        z.apzSide2, z.apzEnd, z.iConvexity, nullptr);
                if (iRc != 0)
                    return ax_Fail(acName, 31, iKind == SP_KIND_FILLET_FACE ? "sp_CreateFilletFaceAttr"
                                                                            : "sp_CreateExtendedFilletFaceAttr");
                // The mark comes after the fillet attribute. *piStatus is set only after both
                // writes, so it is still 0 when code 31 or 32 is returned.
                if (z.iStatus == 3 && sp_CreateFilletFaceG2ContinuousAttr(pzFace) != 0)
                    return ax_Fail(acName, 32, "sp_CreateFilletFaceG2ContinuousAttr");
            } else if (pzRecord != nullptr) {
                // Filled for status 1 or 3 only; a probe that ends with 0 or 2 leaves the caller's
                // record as it was.
                pzRecord->iStatus = z.iStatus;
                pzRecord->iConvexity = z.iConvexity;
                pzRecord->iDirection = z.iDirection;
                pzRecord->dMinRadius = z.dMinRadius;
                pzRecord->dMaxRadius = z.dMaxRadius;
                std::copy(z.adMinPoint, z.adMinPoint + 3, pzRecord->adMinRadiusPoint);
                std::copy(z.adMaxPoint, z.adMaxPoint + 3, pzRecord->adMaxRadiusPoint);
                pzRecord->dMinArcAngle = z.dMinAngle;
                pzRecord->dMaxArcAngle = z.dMaxAngle;
                pzRecord->dDisplacement1 = z.dDisplacement1;
                pzRecord->dDisplacement2 = z.dDisplacement2;
                // Each side part takes two consecutive pointers, so three parts copy six entries.
                // The vectors take their own copies of the pointers, not of the elements behind
                // them.
                pzRecord->vpzSide1Uvc.assign(z.apzSide1, z.apzSide1 + 2 * z.Side1Count());
                pzRecord->vpzSide2Uvc.assign(z.apzSide2, z.apzSide2 + 2 * z.Side2Count());
                pzRecord->pzEndEdge1 = z.apzEnd[0];
                pzRecord->pzEndEdge2 = z.apzEnd[1];
            }
            *piStatus = z.iStatus;
        } else if (z.iStatus == 2) {
            if (!bProbe && sp_CreateFilletCornerAttr(pzFace, nullptr) != 0)
                return ax_Fail(acName, 33, "sp_CreateFilletCornerAttr");
            *piStatus = 2;
        } else if (z.iStatus == 4 && !bProbe) {
            // Status 4 marks the face together with its end edges, but the caller still sees 0,
            // the same answer as for a face that is no fillet. A probe writes no mark.
            if (sp_MarkInvalidFilletFaceWithEndEdge(pzFace, z.apzEnd, nullptr) != 0)
                ax_Warn(acName, 34, "sp_MarkInvalidFilletFaceWithEndEdge");
        }
        return 0;
    });
}


namespace {

// The relaxation of the presumption and the convexity search: each value
// moves towards its limit, and a value that cannot move (not positive, or
// not finite) counts as finished from the start, so the attempts always end.
class StRelaxation {
public:
    StRelaxation(double a, double dMaxA, double b, double c, bool bDisplacement, double v)
        : m_a(a), m_dMaxA(dMaxA), m_b(b), m_c(c), m_v(v), m_bDisplacement(bDisplacement)
    {
        // NaN never compares greater than a limit, and 0 or a negative value never grows past one
        // by doubling. Without these flags such a start value would keep Finished() false for
        // good.
        m_bFinA = !Movable(m_a);
        m_bFinB = !Movable(m_b);
        m_bFinC = !Movable(m_c);
        m_bFinV = !bDisplacement || !Movable(m_v);
    }
    // Loosens every value that can still move by one notch and clamps it afterwards. A radius
    // limit of 400 goes to 800, then to 1600, which is cut to 1000 and finished. A start value
    // above its limit is pulled down to it in the first step.
    void Step(double dMaxN)
    {
        if (!m_bFinB)
            m_b *= 2.0;
        if (!m_bFinA)
            m_a *= 2.0;
        if (!m_bFinC)
            m_c *= 2.0;
        // The side factor is the one value that is relaxed downwards: 2.0, 1.6, 1.28 and so on.
        // The ninth step would give 0.268, so it is set to 0.3 and finished.
        if (!m_bFinM)
            m_M *= 0.8;
        if (m_bDisplacement && !m_bFinV)
            m_v *= 2.0;
        // Shortens the distance to a right angle by a fifth per step: from 60 degrees to 66, then
        // 70.8. It approaches 90 degrees without reaching it; the cap dMaxN is applied last.
        m_N = 0.5 * M_PI - (0.5 * M_PI - m_N) * 0.8;
        // The limits are applied to finished values too. That leaves a negative value or NaN
        // unchanged, while an infinite radius or angle becomes its limit.
        Limit(&m_b, 1000.0, false, &m_bFinB);
        Limit(&m_a, m_dMaxA, false, &m_bFinA);
        Limit(&m_c, 180.0, false, &m_bFinC);
        Limit(&m_M, 0.3, true, &m_bFinM);
        if (m_bDisplacement)
            Limit(&m_v, 1000.0, false, &m_bFinV);
        m_N = std::min(m_N, dMaxN);
    }
    // N is left out because it has no end flag of its own. As the side factor needs nine steps, a
    // search without a hit makes at least nine.
    bool Finished() const { return m_bFinA && m_bFinB && m_bFinC && m_bFinM && (m_bFinV || !m_bDisplacement); }
    double A() const { return m_a; }
    double B() const { return m_b; }
    double C() const { return m_c; }
    double M() const { return m_M; }
    double N() const { return m_N; }

private:
    static bool Movable(double d) { return std::isfinite(d) && d > 0.0; }
    static void Limit(double* pd, double dLimit, bool bLower, bool* pbFin)
    {
        // The comparison is strict: a value that lands exactly on its limit is finished one step
        // later, when it overshoots and is cut back.
        if (bLower ? *pd < dLimit : *pd > dLimit) {
            *pd = dLimit;
            *pbFin = true;
        }
    }
    // A is the tolerance and m_dMaxA its upper limit, B the radius limit, C the angle tolerance in
    // degrees.
    double m_a, m_dMaxA, m_b, m_c, m_v;
    // M is the side factor and N the sweep tolerance in radians. Their start values are the same
    // for every search and do not come from the caller.
    double m_M = 2.0;
    double m_N = M_PI / 3.0;
    bool m_bDisplacement;
    bool m_bFinA = false, m_bFinB = false, m_bFinC = false, m_bFinM = false, m_bFinV = false;
};

// Puts back, on every way out, what the presumption changes.
class StPresumptionSettings {
public:
    // Has to be built before the first setter call, because the values read here are the ones put
    // back.
    StPresumptionSettings()
        : m_dMaxAngle(sp_GetFilletMaxAngle()),
          m_dMinRadius(sp_GetFilletMinRadius()),
          m_dDisplacementLimit(sp_GetFilletDisplacementLimit()),
          m_iNeighborAngle(sp_GetFilletNeighborAngle())
    {
    }
    // A copy would restore the same settings a second time, at the end of another scope.
    StPresumptionSettings(const StPresumptionSettings&) = delete;
    StPresumptionSettings& operator=(const StPresumptionSettings&) = delete;
    ~StPresumptionSettings()
    {
        // The displacement limit is written back only while its check is switched on and the saved
        // limit is positive, the same condition under which the relaxation takes it into account.
        if (sp_GetSwitchToCheckFilletDisplacement() == 1 && m_dDisplacementLimit > 0.0)
            sp_SetFilletDisplacementLimit(m_dDisplacementLimit);
        sp_SetFilletMaxAngle(m_dMaxAngle);
        sp_SetFilletMinRadius(m_dMinRadius);
        sp_SetFilletNeighborAngle(m_iNeighborAngle);
    }

private:
    double m_dMaxAngle, m_dMinRadius, m_dDisplacementLimit;
    int m_iNeighborAngle;
};

// Half the face's smaller width that exceeds the third tolerance; false
// when neither does. Codes of sp_CalcWidthOfNbf.
int st_HalfWidth(const double adTol[3], AX_ELEMENT* pzFace, bool* pbHasWidth, double* pdHalf)
{
    *pbHasWidth = false;
    double w0 = 0, w1 = 0;
    if (const int iRc = sp_CalcWidthOfNbf(adTol, pzFace, 0, &w0))
        return iRc;
    if (const int iRc = sp_CalcWidthOfNbf(adTol, pzFace, 1, &w1))
        return iRc;
    // With a tolerance of 0.01, widths 0.6 and 0.8 give 0.3, while 0.005 and 0.8 give 0.4: a width
    // below the tolerance is ignored and does not drag the result down. If both are below it,
    // *pdHalf is not written.
    const double t3 = adTol[2];
    if (w0 < t3 && w1 < t3)
        return 0;
    *pbHasWidth = true;
    *pdHalf = 0.5 * (w0 < t3 ? w1 : w1 < t3 ? w0 : std::min(w0, w1));
    return 0;
}

}  // namespace

// Checks the face with the caller's values first and relaxes only after a miss, so the reported
// parameters belong to the first attempt that succeeded. Any non-zero status ends the search, a
// corner (2) included. Outputs for tolerance, radius and angle are optional and stay untouched
// when nothing is found.
int st_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int iDirSelector,
                             int bOptionG2, int bOptionFreeEdges, double dMaxFilletAngle, int iKind, int bProbe,
                             int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut,
                             SP_FILLET_PROBE_RECORD* pzRecord)
{
    static const char* const acName = "st_PresumeFaceToBeFillet";
    // Stands outside the guarded block, so its destructor runs after the block has ended, whether
    // by an error code or by an exception the guard turned into 99.
    const StPresumptionSettings zRestore;
    return KXU_GUARD_RC(acName, 99, [&] {
        // The setting is an integer, so 10.7 becomes 10. The range test comes first because
        // converting NaN or a value too large for int is undefined; those give -1.
        sp_SetFilletNeighborAngle(std::isfinite(dAngleTol) && std::fabs(dAngleTol) < 1e9
                                      ? static_cast<int>(dAngleTol)
                                      : -1);
        if (piIsFillet == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piIsFillet = 0;
        if (iKind != SP_KIND_FILLET_FACE && iKind != SP_KIND_NON_TARGET_FILLET_FACE &&
            iKind != SP_KIND_EXTENDED_FILLET_FACE)
            return ax_Fail(acName, 2, "Illegal attribute type");
        if (sp_SetFilletMaxAngle(dMaxFilletAngle) != 0)
            ax_Warn(acName, 5, "sp_SetFilletMaxAngle");
        // During the presumption the minimum radius is 0 whatever the caller has set, and zRestore
        // brings the caller's value back.
        sp_SetFilletMinRadius(0.0);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 3, "ax_GetTol");
        double dModelAngle = 0;
        if (ax_GetTolByIndex(3, &dModelAngle) != 0)
            return ax_Fail(acName, 4, "ax_GetTolByIndex");
        // The sweep tolerance must stay below a right angle by the model's angle tolerance, which
        // is in degrees: 1 degree gives a cap of 89 degrees, in radians.
        const double dMaxN = 0.5 * M_PI - dModelAngle * M_PI / 180.0;
        const bool bDisplacement = sp_GetSwitchToCheckFilletDisplacement() == 1 && sp_GetFilletDisplacementLimit() > 0.0;
        bool bHasWidth = false;
        double dMaxA = 0;
        if (st_HalfWidth(adTol, pzFace, &bHasWidth, &dMaxA) != 0)
            return ax_Fail(acName, 11, "sp_CalcWidthOfNbf");
        // A face narrower than the tolerance in both directions is answered with 0 and no error,
        // since there is no width to bound the tolerance with.
        if (!bHasWidth)
            return 0;
        // The tolerance in use: a value <= 0 stands for the third one.
        StRelaxation z(dTol > 0.0 ? dTol : adTol[2], dMaxA, dMaxRadius, dAngleTol, bDisplacement,
                       sp_GetFilletDisplacementLimit());
        // Holds z by reference, so each call sees the values after the latest step. The non-target
        // check takes the side factor but not the sweep tolerance.
        const auto Check = [&](int* piStatus) {
            if (iKind == SP_KIND_NON_TARGET_FILLET_FACE)
                return sp_CheckNonTargetFilletFace(pzFace, z.A(), z.B(), z.C(), z.M(), iDirSelector, bOptionG2,
                                                   bOptionFreeEdges, 0, piStatus);
            return st_CheckFilletFace2(pzFace, iKind, z.A(), z.B(), z.C(), z.M(), z.N(), iDirSelector, bOptionG2,
                                       bOptionFreeEdges, bProbe, piStatus, pzRecord);
        };
        int iStatus = 0;
        if (Check(&iStatus) != 0)
            return ax_Fail(acName, 12, "sp_CheckFilletFace");
        // Finished() is asked after each check, so the values at their limits are still tried once
        // before the search gives up.
        while (iStatus == 0 && !z.Finished()) {
            z.Step(dMaxN);
            // A failure at the caller's own values is an error, code 12 above. A failure at
            // relaxed values only ends the search with a warning, and *piIsFillet is still 0.
            if (Check(&iStatus) != 0) {
                ax_Warn(acName, 12, "sp_CheckFilletFace");
                return 0;
            }
        }
        *piIsFillet = iStatus;
        if (iStatus != 0) {
            if (pdTolOut != nullptr)
                *pdTolOut = z.A();
            if (pdMaxRadiusOut != nullptr)
                *pdMaxRadiusOut = z.B();
            if (pdAngleTolOut != nullptr)
                *pdAngleTolOut = z.C();
        }
        return 0;
    });
}



int sp_PresumeFaceToBeExtendedFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                     int iDirSelector, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut,
                                     double* pdMaxRadiusOut, double* pdAngleTolOut)
{
    // Fixes the G2 option at 0 and the maximum fillet angle at -1, and does not probe, so a hit is
    // written to the face as an extended fillet attribute.
    return st_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, iDirSelector, 0, bOptionFreeEdges, -1.0,
                                    SP_KIND_EXTENDED_FILLET_FACE, 0, piIsFillet, pdTolOut, pdMaxRadiusOut,
                                    pdAngleTolOut, nullptr);
}

int sp_CheckFilletFaceConvexityType(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFilletFaceAttr,
                                    int* piConvexity)
{
    static const char* const acName = "sp_CheckFilletFaceConvexityType";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Raised inside the guarded block, which turns it into return code 99.
        if (piConvexity == nullptr)
            AX_RAISE("0 != pfConvexity");
        *piConvexity = 0;
        AX_ELEMENT* pzFace = nullptr;
        int iDirection = 0;
        double dMaxRadius = 0;
        if (sp_GetInfoFilletFaceAttr(pzFilletFaceAttr, &pzFace, &iDirection, nullptr, &dMaxRadius, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
        // Measures along the recorded direction alone and writes the sign straight into
        // *piConvexity. It may therefore leave a value there even when the face is not found
        // circular, which is why the code below resets it.
        const auto Measure = [&](double a, double b, double c, double M, int* pbCircular) {
            double dMin = 0, dMax = 0, dAngle = 0;
            int iStatus = 0;
            return st_CheckFilletFaceConditionAboutOneDirection(
                adTol, a, b, c, M, -1.0, pzFace, iDirection, 0, 0, 0, 0, 1, pbCircular, &dMin, &dMax, nullptr,
                nullptr, nullptr, &dAngle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, &iStatus, piConvexity);
        };
        int bCircular = 0;
        // The limit lies a tenth above the recorded radius, so that the face does not fail on its
        // own radius through rounding: 0.4 is measured against 0.44.
        if (Measure(-1.0, 1.1 * dMaxRadius, dAngleTol, 2.0, &bCircular) != 0)
            return ax_Fail(acName, 12, "st_CheckFilletFaceConditionAboutOneDirection");
        if (bCircular)
            return 0;
        bool bHasWidth = false;
        double dMaxA = 0;
        if (st_HalfWidth(adTol, pzFace, &bHasWidth, &dMaxA) != 0)
            return ax_Fail(acName, 13, "sp_CalcWidthOfNbf");
        *piConvexity = 0;
        if (!bHasWidth)
            return 0;
        const bool bDisplacement = sp_GetSwitchToCheckFilletDisplacement() == 1 && sp_GetFilletDisplacementLimit() > 0.0;
        // The radius limit starts at no less than 1.0. A face of radius 0.4 thus begins at 1.0
        // instead of 0.44, and a recorded radius of 0 still gives a value that can be doubled.
        StRelaxation z(adTol[2], dMaxA, std::max(1.1 * dMaxRadius, 1.0), dAngleTol, bDisplacement,
                       sp_GetFilletDisplacementLimit());
        while (!z.Finished()) {
            z.Step(M_PI / 3.0);
            bCircular = 0;
            const int iRc = Measure(z.A(), z.B(), z.C(), z.M(), &bCircular);
            if (iRc != 0) {
                ax_Warn(acName, 21, "st_CheckFilletFaceConditionAboutOneDirection");
                // A sign is kept only if the failing measure had already found the face circular;
                // otherwise the answer is 0. In both cases the function returns success.
                if (!bCircular)
                    *piConvexity = 0;
                return 0;
            }
            if (bCircular)
                return 0;
        }
        *piConvexity = 0;
        return 0;
    });
}
