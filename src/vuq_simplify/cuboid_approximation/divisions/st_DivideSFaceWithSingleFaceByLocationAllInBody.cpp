#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByLocationAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByPlanes.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_RepairConflictingNormalBetween2SidesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreatePlanesWithoutFillingHole.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_HandleAttributesOfAllNewEntitiesInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MarkNonFilletFace2BeNonFilletAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreAdditionalPlaneData4DividingFace.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_STEP = "st_DivideSFaceWithSingleFaceByLocationAllInBody";

enum : int { ST_KIND_EDGE = 2, ST_KIND_FACE = 6, ST_NBF_CONE = 3 };
// More positions than this on one axis of one S-face is a failure, not a
// division.
const double ST_MAX_INITIAL_POSITIONS = 100000.0;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

void Warn(const char* acName, int iRc, const char* acCallee)
{
    ax_ErrorClear(acName, iRc, acCallee, ST_FILE, __LINE__);
}

ST_PLANE_VALIDATION_DATA_SFACE* AsSFaceItem(ST_PLANE_VALIDATION_DATA* p)
{
    return p != nullptr && p->GetType() == ST_PVD_TYPE_SFACE ? static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(p)
                                                             : nullptr;
}

// The in-plane coordinate of the k-th set of dividing positions.
int InPlaneAxis(int eAxis, int k) { return k == 0 ? st_PlaneUAxis(eAxis) : st_PlaneVAxis(eAxis); }

// The slopes of an S-face along its in-plane axes from its two lean
// angles. A lean is measured against one in-plane axis, its sine the
// normal's part along that axis; a face leaning both ways rises along one
// axis by that part over the normal's part on the S-face's own axis, more
// than the tangent of the lean alone gives. Leans that leave the own axis
// no part stand the face on edge.
std::array<double, 2> SlopesFromLeans(const double adAngle[2])
{
    const double adSin[2] = {std::sin(adAngle[0]), std::sin(adAngle[1])};
    const double dOwn2 = 1.0 - adSin[0] * adSin[0] - adSin[1] * adSin[1];
    std::array<double, 2> adSlope{};
    for (int i = 0; i < 2; ++i) {
        const double dSin = std::fabs(adSin[i]);
        adSlope[static_cast<size_t>(i)] =
            dSin == 0.0 ? 0.0 : dOwn2 > 0.0 ? dSin / std::sqrt(dOwn2) : std::numeric_limits<double>::infinity();
    }
    return adSlope;
}

// Whether every face of the S-face lies on one plane: the control points of
// their surfaces (weights divided out) within the coincidence tolerance of
// the plane through three of them spread the widest.
bool IsFlatSFace(AX_ELEMENT* pzSFace)
{
    vuq::StOwnedArray<AX_ELEMENT*> zFace;
    Must(ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.ap, nullptr), "ax_GetSFaceAllFace");
    double adTol[3] = {0, 0, 0};
    Must(ax_GetTol(adTol), "ax_GetTol");
    std::vector<std::array<double, 3>> vPoint;
    for (AX_ELEMENT* pzFace : zFace) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return false;
        const bool bRational = pzSurface->uratflg != 0 || pzSurface->vratflg != 0;
        const int n = pzSurface->ucpnt * pzSurface->vcpnt;
        for (int i = 0; i < n; ++i) {
            const double* a = pzSurface->cpnt + 4 * static_cast<ptrdiff_t>(i);
            const double w = bRational ? a[3] : 1.0;
            if (!(std::fabs(w) > 0.0))
                return false;
            vPoint.push_back({a[0] / w, a[1] / w, a[2] / w});
        }
    }
    if (vPoint.size() < 3)
        return false;
    const auto Minus = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::array<double, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    };
    const auto Dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    const auto Cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    const std::array<double, 3>& p0 = vPoint[0];
    std::array<double, 3> d1{}, n{};
    for (const auto& p : vPoint)
        if (Dot(Minus(p, p0), Minus(p, p0)) > Dot(d1, d1))
            d1 = Minus(p, p0);
    for (const auto& p : vPoint) {
        const std::array<double, 3> c = Cross(d1, Minus(p, p0));
        if (Dot(c, c) > Dot(n, n))
            n = c;
    }
    const double dLength = std::sqrt(Dot(n, n));
    if (!(dLength > 0.0))
        return false;
    for (const auto& p : vPoint)
        if (std::fabs(Dot(Minus(p, p0), n)) / dLength > adTol[0])
            return false;
    return true;
}

void Destroy(StPlaneItems& z)
{
    for (auto& v : z.av) {
        for (ST_PLANE_VALIDATION_DATA* p : v)
            delete p;
        v.clear();
    }
}

// Targets share their positions with the targets close to them: each
// group (the closure over the closest-plane sets) gets the cluster means of
// all its members' positions, each member those inside its own box.
void SharePositions(ST_PLANE_ITEMS& v, const std::vector<char>& vTarget, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    std::vector<char> vDone(v.size(), 0);
    for (uint64_t i = 0; i < v.size(); ++i) {
        if (AsSFaceItem(v[i]) == nullptr || !vTarget[i] || vDone[i])
            continue;
        std::set<uint64_t> setGroup{i};
        std::set<uint64_t> setFrontier = v[i]->m_setClosestPlane;
        while (!setFrontier.empty()) {
            setGroup.insert(setFrontier.begin(), setFrontier.end());
            std::set<uint64_t> setNext;
            for (const uint64_t j : setFrontier)
                if (j < v.size())
                    for (const uint64_t m : v[j]->m_setClosestPlane)
                        if (setGroup.count(m) == 0)
                            setNext.insert(m);
            setFrontier.swap(setNext);
        }
        std::set<double> asetMerged[2];
        for (const uint64_t j : setGroup) {
            if (j >= v.size())
                continue;
            vDone[j] = 1;
            if (ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(v[j]))
                for (int k = 0; k < 2; ++k)
                    asetMerged[k].insert(q->m_asetDivParam[k].begin(), q->m_asetDivParam[k].end());
        }
        std::set<double> asetSimple[2];
        for (int k = 0; k < 2; ++k)
            if (const int iRc =
                    st_SimplifyDividingParameter(asetMerged[k], 0.5 * pzOpt->m_dTolDeviation, &asetSimple[k])) {
                Warn(ST_STEP, iRc, "st_SimplifyDividingParameter");
                asetSimple[k].insert(asetMerged[k].begin(), asetMerged[k].end());
            }
        for (const uint64_t j : setGroup) {
            ST_PLANE_VALIDATION_DATA_SFACE* q = j < v.size() ? AsSFaceItem(v[j]) : nullptr;
            if (q == nullptr)
                continue;
            for (int k = 0; k < 2; ++k) {
                const int c = InPlaneAxis(q->m_eAxis, k);
                q->m_asetDivParam[k].clear();
                for (const double p : asetSimple[k])
                    if (q->m_aadBndBox[0][c] + pzOpt->m_dParamB < p && p < q->m_aadBndBox[1][c] - pzOpt->m_dParamB)
                        q->m_asetDivParam[k].insert(p);
            }
        }
    }
}

} // namespace

bool st_IsSpecialHandlingCase(AX_ELEMENT* pzSFace)
{
    static const char* const s_acName = "st_IsSpecialHandlingCase";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* ai = nullptr;
    const int iList = ax_GetSFaceAllFace(pzSFace, &n, &apz, &ai);
    const std::vector<AX_ELEMENT*> vFace = st_Take(n, apz);
    void* pv = ai;
    ax_free(&pv);
    if (iList != 0) {
        Warn(s_acName, iList, "ax_GetSFaceAllFace");
        return false;
    }
    for (AX_ELEMENT* pzFace : vFace) {
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr) {
            Warn(s_acName, iRc, "ax_GetFaceSurfGeometryPtr");
            return false;
        }
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType)) {
            Warn(s_acName, iRc, "ac_GetNbfType");
            return false;
        }
        if (iType != ST_NBF_CONE)
            return false;
    }
    return true;
}

int st_SimplifyDividingParameter(const std::set<double>& setPositions, double dTolerance,
                                 std::set<double>* psetSimplified)
{
    return KxuLogReturn("st_SimplifyDividingParameter", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(psetSimplified);
        bool bOpen = false;
        double dFirst = 0.0, dSum = 0.0;
        int n = 0;
        for (const double d : setPositions) {
            if (bOpen && d - dFirst <= dTolerance) {
                dSum += d;
                ++n;
                continue;
            }
            if (bOpen)
                psetSimplified->insert(dSum / n);
            bOpen = true;
            dFirst = dSum = d;
            n = 1;
        }
        if (bOpen)
            psetSimplified->insert(dSum / n);
        return 0;
    });
}

int st_StoreInitialDividingPosByLocation(ST_PLANE_VALIDATION_DATA* pzPlaneData, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_StoreInitialDividingPosByLocation", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzPlaneData != nullptr && pzOpt != nullptr);
        ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(pzPlaneData);
        if (q == nullptr || st_IsSpecialHandlingCase(q->m_pzSFace))
            return 0;
        AX_CHECK(q->m_eAxis >= 0 && q->m_eAxis < 3);
        // The steepest lean, not the mean one: on a curved S-face the mean
        // spaces the cuts so widely that the strips at its steep end grow
        // deeper than the tolerance. A plane leans alike everywhere.
        double adAngle[2] = {0, 0};
        Must(st_GetSFaceData4InterferenceCheck(q->m_pzSFace, nullptr, adAngle, nullptr),
             "st_GetSFaceData4InterferenceCheck");
        double dZero = 0.0;
        Must(ax_GetTolByIndex(1, &dZero), "ax_GetTolByIndex");
        const double dTol = pzOpt->m_dTolDeviation;
        // One plane serves an S-face it stands within the tolerance of over
        // the whole depth (its point lies in the middle of the box unless the
        // run puts it at a side): cut, such an S-face only gains steps whose
        // corners crowd the neighbours' planes. Where the neighbours' planes
        // meet it, their corner stands off the edge between by both planes'
        // offsets at once. A flat S-face leans through its plane, so that its
        // rim lies on both sides and the end check holds the corners; a round
        // one bows away from its plane towards all its rim, where the corner
        // of two such planes stands out by the square root of two times
        // their offset (a quarter of a cylinder of radius 1, 0.15 from its
        // plane, left a corner 0.2 off): it keeps one plane only within the
        // tolerance over that root.
        const double dPos = q->m_adPnt[q->m_eAxis];
        const double dDepth = std::max(dPos - q->m_aadBndBox[0][q->m_eAxis], q->m_aadBndBox[1][q->m_eAxis] - dPos);
        if (dDepth <= dTol && (dDepth <= dTol / std::sqrt(2.0) || IsFlatSFace(q->m_pzSFace)))
            return 0;
        const std::array<double, 2> adSlope = SlopesFromLeans(adAngle);
        for (int i = 0; i < 2; ++i) {
            const int k = InPlaneAxis(q->m_eAxis, i);
            const double dMin = q->m_aadBndBox[0][k], dMax = q->m_aadBndBox[1][k];
            const double dSlope = adSlope[static_cast<size_t>(i)];
            const double dRise = dSlope * (dMax - dMin);
            if (!(dRise >= dTol) || dSlope < dZero)
                continue;
            // Down, never up: a strip wider than the tolerance over the
            // slope rises farther than the tolerance.
            double dStep = st_FloorToStep(dTol / dSlope, pzOpt->m_dParamB);
            if (dStep < dTol)
                dStep = dTol;
            if (!(dStep > 0.0) || !std::isfinite(dStep) || !std::isfinite(dMin) || !std::isfinite(dMax) ||
                (dMax - dMin) / dStep > ST_MAX_INITIAL_POSITIONS)
                AX_RAISE("too many dividing positions");
            const double dBase = std::floor(dMin / dStep) * dStep;
            for (int n = 1;; ++n) {
                const double p = dBase + n * dStep;
                if (!(p < dMax))
                    break;
                q->m_asetDivParam[i].insert(p);
            }
        }
        return 0;
    });
}

int st_DivideSFaceWithSingleFaceByLocationAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                    const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn(ST_STEP, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt);
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr);
        AX_ELEMENT* pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        AX_ELEMENT* pzApxElm = reinterpret_cast<AX_ELEMENT*>(pzApxBody);
        int32_t nMaxEdge = 0, nMaxFace = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_EDGE, &nMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &nMaxFace), "ax_GetBodyMaxElementIndex");

        StPlaneItems zItems;
        Must(st_CreatePlanesWithoutFillingHole(pzBodyElm, pzApxElm, pzOpt, zItems.av),
             "st_CreatePlanesWithoutFillingHole");
        bool bRepaired = false;
        if (const int iRc = st_RepairConflictingNormalBetween2SidesAllInBody(pzBody, pzApxBody, pzOpt,
                                                                             pzOpt->m_dTolDeviation, zItems.av,
                                                                             &bRepaired)) {
            Warn(ST_STEP, iRc, "st_RepairConflictingNormalBetween2SidesAllInBody");
            bRepaired = false;
        }
        if (bRepaired) {
            Must(st_ClearAllEntitiesInBody(pzApxElm), "st_ClearAllEntitiesInBody");
            Must(st_ClearStoredEntityIdInSBrepAll(pzBodyElm), "st_ClearStoredEntityIdInSBrepAll");
            Destroy(zItems);
            Must(st_CreatePlanesWithoutFillingHole(pzBodyElm, pzApxElm, pzOpt, zItems.av),
                 "st_CreatePlanesWithoutFillingHole");
        }
        for (AX_ELEMENT* pzSFace : st_Collect("ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetBodyAllSFace(pzBodyElm, pn, papz);
             }))
            if (const int iRc = st_StoreAdditionalPlaneData4DividingFace(pzSFace, pzApxBody))
                Warn(ST_STEP, iRc, "st_StoreAdditionalPlaneData4DividingFace");

        for (int a = 0; a < 3; ++a) {
            ST_PLANE_ITEMS& v = zItems.av[a];
            std::stable_sort(v.begin(), v.end(), st_IsLowerPlane);
            std::vector<char> vTarget(v.size(), 0);
            for (uint64_t i = 0; i < v.size(); ++i) {
                ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(v[i]);
                if (q == nullptr || q->m_eAxis < 0 || q->m_eAxis > 2)
                    continue;
                if (!(q->m_aadBndBox[1][q->m_eAxis] - q->m_aadBndBox[0][q->m_eAxis] >= pzOpt->m_dTolDeviation))
                    continue;
                vTarget[i] = 1;
                if (const int iRc = st_StoreInitialDividingPosByLocation(q, pzOpt))
                    Warn(ST_STEP, iRc, "st_StoreInitialDividingPosByLocation");
            }
            Must(st_StoreClosestPlaneInfo(pzOpt->m_dTolDeviation, false, v, 0, false, false, false),
                 "st_StoreClosestPlaneInfo");
            for (ST_PLANE_VALIDATION_DATA* p : v)
                for (auto it = p->m_setClosestPlane.begin(); it != p->m_setClosestPlane.end();)
                    it = *it < vTarget.size() && vTarget[*it] ? std::next(it) : p->m_setClosestPlane.erase(it);
            SharePositions(v, vTarget, pzOpt);
        }
        for (auto& v : zItems.av)
            for (ST_PLANE_VALIDATION_DATA* p : v)
                if (ST_PLANE_VALIDATION_DATA_SFACE* q = AsSFaceItem(p))
                    if (const int iRc = st_DivideSFaceByPlanes(pzBody, pzOpt, q, false))
                        Warn(ST_STEP, iRc, "st_DivideSFaceByPlanes");
        if (const int iRc = st_MarkNonFilletFace2BeNonFilletAllInBody(pzBody, pzOpt))
            Warn(ST_STEP, iRc, "st_MarkNonFilletFace2BeNonFilletAllInBody");
        Must(st_HandleAttributesOfAllNewEntitiesInBody(pzBody, pzOpt, nMaxEdge, nMaxFace, true),
             "st_HandleAttributesOfAllNewEntitiesInBody");
        Must(st_ClearStoredEntityIdInSBrepAll(pzBodyElm), "st_ClearStoredEntityIdInSBrepAll");
        Must(st_ClearAllEntitiesInBody(pzApxElm), "st_ClearAllEntitiesInBody");
        return 0;
    });
}
