// Face division parameters of the plane validation items.
#include "vuq_simplify/cuboid_utilities/plane_validation/st_DetermineDividingParameter.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/construction/nw_line_step.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcDistByOrgShape.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

using namespace vuq;
using namespace vuq::pvd;

namespace {

// Owns one curve. Moving empties the source, so a curve pushed into a vector is freed once, by the
// object that holds it last.
struct StCurve {
    NW_CURVE* pz = nullptr;
    StCurve() = default;
    StCurve(StCurve&& z) noexcept : pz(z.pz) { z.pz = nullptr; }
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

// Owns one plane form. nfFreGeo takes the address of a void pointer, hence the local copy in the
// destructor.
struct StPlaneForm {
    NF_PLANE* pz = nullptr;
    StPlaneForm() = default;
    StPlaneForm(const StPlaneForm&) = delete;
    StPlaneForm& operator=(const StPlaneForm&) = delete;
    ~StPlaneForm()
    {
        void* pv = pz;
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

// Measurements of the iso-curves of one family. Family 0 fixes the first parameter, so its curves
// run in direction 1, and family 1 the reverse. The -1 starts lie below a real length or range, so
// the first measured curve replaces them.
struct StIsoFamily {
    std::vector<StCurve> vCurve;
    double dLengthMax = -1.0;
    double dExtent = -1.0;
    bool bIncreasing = false;
    bool bBack = false;
};

} // namespace

// Creates two planes normal to eAxis, at the lower and upper limit of aadBox along it, while
// aadFaceBox gives their centre and size in the other two axes. Boxes hold three minima, then
// three maxima: with eAxis 0, aadBox[0] = 2 and aadBox[3] = 5 the planes stand at x = 2 and x = 5.
int st_CalculateDivPlane(int eAxis, const double aadBox[6], const double aadFaceBox[6], NF_PLANE** ppzLo,
                         NF_PLANE** ppzHi)
{
    return KXU_GUARD_RC("st_CalculateDivPlane", 99, [&] {
        AX_CHECK(aadBox != nullptr && aadFaceBox != nullptr && ppzLo != nullptr && ppzHi != nullptr);
        st_CheckAxis(eAxis);
        const int u = st_PlaneUAxis(eAxis), v = st_PlaneVAxis(eAxis);
        double adM[3], adH[3], adU[3], adV[3], adN[3];
        for (int k = 0; k < 3; ++k) {
            adM[k] = (aadFaceBox[k] + aadFaceBox[3 + k]) / 2;
            adH[k] = (aadFaceBox[3 + k] - aadFaceBox[k]) / 2;
        }
        st_AxisVector(u, adU);
        st_AxisVector(v, adV);
        st_AxisVector(eAxis, adN);
        for (int iSide = 0; iSide < 2; ++iSide) {
            double adO[3] = {adM[0], adM[1], adM[2]};
            adO[eAxis] = aadBox[3 * iSide + eAxis];
            NF_PLANE** ppz = iSide == 0 ? ppzLo : ppzHi;
            if (ac_CreatePlane(adO, adU, adV, adN, -adH[u], adH[u], -adH[v], adH[v], ppz) != 0)
                AX_RAISE("ac_CreatePlane");
        }
        return 0;
    });
}

// Moves a lone dividing parameter that lies outside the face's range, or within adTol[1] of an
// end, to a tenth of the range inside that end. With a range of 0 to 10 and a tolerance of 0.01,
// 0.005 becomes 1, 12 becomes 9 and 0.5 stays.
int st_AdjustTerminalBreakParam(AX_ELEMENT* pzFace, int eUv, int nDiv, double adDivParam[])
{
    return KXU_GUARD_RC("st_AdjustTerminalBreakParam", 99, [&] {
        if (nDiv != 1)
            return 0;
        AX_CHECK(adDivParam != nullptr);
        double adTol[3];
        st_Tol(adTol);
        double dMid = 0.0, dLo = 0.0, dHi = 0.0;
        if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, eUv, &dMid, &dLo, &dHi) != 0)
            AX_RAISE("sp_GetDivParamFromMinMaxBox");
        if (adDivParam[0] < dLo + adTol[1])
            adDivParam[0] = 0.9 * dLo + 0.1 * dHi;
        else if (adDivParam[0] > dHi - adTol[1])
            adDivParam[0] = 0.1 * dLo + 0.9 * dHi;
        return 0;
    });
}

// Finds where to cut pzFace against zOther: the parameter direction, the number of values (0 to 2)
// and the values. It measures how sampled iso-curves run along eAxis, then tries the cases in
// order: level face, curves that double back, and a rule by the type of zOther. The first two
// depend on the face and axis alone. Entries of adDivParam past *pnDiv are not written.
int st_DetermineDividingParameter(AX_ELEMENT* pzFace, int eAxis, const ST_PLANE_VALIDATION_DATA& zOther,
                                  bool bOtherAbove, int iDivMode, bool bMidIfNone, int* peUv, int* pnDiv,
                                  double adDivParam[2])
{
    static const char* const s_acName = "st_DetermineDividingParameter";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(peUv && pnDiv && adDivParam);
        *peUv = -1;
        *pnDiv = 0;
        st_CheckAxis(eAxis);
        double adTol[3];
        st_Tol(adTol);
        const double t1 = adTol[1], t2 = adTol[2];
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int32_t aiOrder[2] = {0, 0};
        if (nfGetInt(pzSurface, &aiOrder[0], &aiOrder[1], nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("nfGetInt");
        int32_t anSample[2] = {0, 0};
        double* apdSample[2] = {nullptr, nullptr};
        if (st_SamplePointsOnSurfaceInLoopArea(adTol, pzFace, &anSample[0], &apdSample[0], &anSample[1],
                                               &apdSample[1]) != 0)
            AX_RAISE("gm_SamplePointsOnSurface");
        StFreeOnExit zSampleU(apdSample[0]), zSampleV(apdSample[1]);
        // Mid reads the first and last sample of a direction, so an empty direction would index
        // before its array.
        AX_CHECK(anSample[0] > 0 && anSample[1] > 0);
        // Middle of the sampled parameters, not of the surface's full range: samples 0.2, 0.5 and
        // 0.6 give 0.4.
        const auto Mid = [&](int iDir) { return (apdSample[iDir][0] + apdSample[iDir][anSample[iDir] - 1]) / 2; };

        StIsoFamily azFamily[2];
        for (int k = 0; k < 2; ++k) {
            StIsoFamily& z = azFamily[k];
            for (int i = 0; i < anSample[k]; ++i) {
                StCurve zCurve;
                const double dFixed = apdSample[k][i];
                if (nfNbsUvv(&zTol, k == 0 ? 1 : 2, k == 0 ? dFixed : 0.0, k == 0 ? 0.0 : dFixed, pzSurface,
                             &zCurve.pz) != 0 ||
                    zCurve.pz == nullptr)
                    AX_RAISE("nfNbsUvv");
                double dLength = 0.0;
                if (ax_CalculateCurveLengthByPassPoints(adTol, zCurve.pz, &dLength) != 0)
                    AX_RAISE("ax_CalculateCurveLengthByPassPoints");
                z.dLengthMax = std::max(z.dLengthMax, dLength);
                int nParam = 0;
                double* adParam = nullptr;
                if (gm_SamplePointsOnCurve(t1, zCurve.pz, 1, &nParam, &adParam) != 0)
                    AX_RAISE("gm_SamplePointsOnCurve");
                StFreeOnExit zParam(adParam);
                double dMin = 0, dMax = 0, dFirst = 0, dLast = 0;
                for (int j = 0; j < nParam; ++j) {
                    double adP[3];
                    if (ax_gtptvc(adTol, 0, adParam[j], zCurve.pz, adP, nullptr, nullptr) != 0)
                        AX_RAISE("ax_gtptvc");
                    const double c = adP[eAxis];
                    if (j == 0)
                        dMin = dMax = dFirst = c;
                    dMin = std::min(dMin, c);
                    dMax = std::max(dMax, c);
                    dLast = c;
                }
                const double dRange = dMax - dMin, dNet = std::fabs(dLast - dFirst);
                // A curve without samples would count as range 0 and overwrite the -1 start, so it
                // is kept out.
                if (nParam > 0 && dRange > z.dExtent) {
                    z.dExtent = dRange;
                    z.bIncreasing = dLast > dFirst;
                }
                // A curve doubles back when its net change is under 30% of its range. Heights 0,
                // 10, 1 have range 10 and net 1, so 3 > 1 marks the family; heights 0, 10, 5 do
                // not. A level curve gives 0 on both sides and is not marked.
                if (0.3 * dRange > dNet)
                    z.bBack = true;
                z.vCurve.push_back(std::move(zCurve));
            }
        }
        // Both families stay within t2 along eAxis, so nothing is divided: the direction stays -1
        // and the count 0.
        if (t2 > azFamily[0].dExtent && t2 > azFamily[1].dExtent)
            return 0;
        // One direction is cut per call, so just the family with the larger range keeps its mark;
        // on equal ranges that is family 1.
        if (azFamily[0].bBack && azFamily[1].bBack) {
            if (azFamily[0].dExtent > azFamily[1].dExtent)
                azFamily[1].bBack = false;
            else
                azFamily[0].bBack = false;
        }
        // Curves of family 0 run in direction 1, so a cut at the middle of that direction parts
        // the way out from the way back.
        if (azFamily[0].bBack) {
            *peUv = 1;
            *pnDiv = 1;
            adDivParam[0] = Mid(1);
            return 0;
        }
        if (azFamily[1].bBack) {
            *peUv = 0;
            *pnDiv = 1;
            adDivParam[0] = Mid(0);
            return 0;
        }
        double adFaceBox[6];
        st_FaceBox(pzFace, adFaceBox);
        // d is the family that changes most along eAxis, 1 on a tie. Its curves run in direction 1
        // - d, so the cuts below are parameters of that direction.
        int d = azFamily[0].dExtent <= azFamily[1].dExtent ? 1 : 0;
        double dDiag = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double dSide = zOther.m_aadOrgBndBox[1][c] - zOther.m_aadOrgBndBox[0][c];
            dDiag += dSide * dSide;
        }
        dDiag = std::sqrt(dDiag);
        // k is the family with the longest curve. It replaces d on a face that is long and narrow
        // beside the diagonal of zOther's original box, unless aiOrder is 2 at index 1 - k and
        // higher at k. With a diagonal of 10, longest curves of 20 and 60 switch (25 > 20, 60 >
        // 50), but 30 and 60 do not.
        const int k = azFamily[0].dLengthMax <= azFamily[1].dLengthMax ? 1 : 0;
        if (!(aiOrder[1 - k] == 2 && aiOrder[k] > 2) && 2.5 * dDiag > azFamily[1 - k].dLengthMax &&
            azFamily[k].dLengthMax > 5.0 * dDiag)
            d = k;
        // Sign of a parameter step that leads away from zOther along eAxis. With zOther above and
        // increasing curves, -1 goes down; with zOther below and decreasing curves, -1 goes up.
        // The direction comes from the widest-ranging curve and serves the whole family.
        const double s = bOtherAbove == azFamily[d].bIncreasing ? -1.0 : 1.0;
        const int iType = zOther.GetType();
        if (iType == ST_PVD_TYPE_SFACE && iDivMode == 1) {
            *peUv = 1 - d;
            *pnDiv = 1;
            adDivParam[0] = Mid(1 - d);
            return 0;
        }
        if (iType == ST_PVD_TYPE_SFACE) {
            double adIB[6];
            // The four planes stand at the limits of the box common to zOther's original box and
            // the face, along the two axes of the tested plane.
            st_hxBoxInt(zOther.m_aadOrgBndBox[0], adFaceBox, adIB);
            StPlaneForm azPlane[4];
            if (st_CalculateDivPlane(st_PlaneUAxis(eAxis), adIB, adFaceBox, &azPlane[0].pz, &azPlane[1].pz) != 0 ||
                st_CalculateDivPlane(st_PlaneVAxis(eAxis), adIB, adFaceBox, &azPlane[2].pz, &azPlane[3].pz) != 0)
                AX_RAISE("st_CalculateDivPlane");
            const ZB_TOL zStepTol{0.1, t1, adTol[2]};
            std::set<double> setParam;
            for (const StCurve& zCurve : azFamily[d].vCurve) {
                double a = 0.0, b = 0.0;
                if (gm_GetCurveParamRange(zCurve.pz, &a, &b) != 0)
                    AX_RAISE("gm_GetCurveParamRange");
                for (const StPlaneForm& zPlane : azPlane) {
                    int32_t nHit = 0, iInPlane = 0;
                    IT_PLANE_CURVE_POINT* azHit = nullptr;
                    if (const int iRc = itPlnCrv(&zTol, zPlane.pz, zCurve.pz, &nHit, &azHit, &iInPlane)) {
                        ax_ErrorClear(s_acName, iRc, "itPlnCrv", __FILE__, __LINE__);
                        std::free(azHit);
                        continue;
                    }
                    for (int32_t j = 0; j < nHit; ++j) {
                        const double t = azHit[j].t;
                        double dStep = 0.0;
                        // Without a step, or within t1 of an end of the curve, the hit itself is
                        // kept unshifted.
                        if (nwStEPST(&zStepTol, t, zCurve.pz, &dStep) != 0 || std::fabs(a - t) < t1 ||
                            std::fabs(b - t) < t1) {
                            setParam.insert(t);
                            continue;
                        }
                        // Shift by at least t1, but stay on the curve. With range 0 to 1, s = -1
                        // and a step of 0.02, t = 0.5 gives 0.48 and t = 0.01 gives 0.
                        dStep = std::max(dStep, t1);
                        setParam.insert(std::min(b, std::max(a, t + s * dStep)));
                    }
                    std::free(azHit);
                }
            }
            *peUv = 1 - d;
            if (setParam.empty()) {
                if (bMidIfNone) {
                    *pnDiv = 1;
                    adDivParam[0] = Mid(1 - d);
                }
            } else if (setParam.size() == 1) {
                *pnDiv = 1;
                adDivParam[0] = *setParam.begin();
            } else {
                *pnDiv = 2;
                // The set is sorted, so only the outermost cuts survive: 0.2, 0.35 and 0.8 give
                // 0.2 and 0.8.
                adDivParam[0] = *setParam.begin();
                adDivParam[1] = *setParam.rbegin();
            }
            return 0;
        }
        if (iType == ST_PVD_TYPE_SEDGE) {
            const auto& zSEdgeItem = static_cast<const ST_PLANE_VALIDATION_DATA_SEDGE&>(zOther);
            *peUv = 1 - d;
            double adFa[3], adUva[2];
            if (st_ProjectPoint2NbfAlongAxis(zOther.m_adPnt, pzSurface, eAxis, adFa, adUva, nullptr) != 0)
                AX_RAISE("st_ProjectPoint2NbfAlongAxis");
            StElementArray zSTEdge;
            if (ax_GetSEdgeAllSTEdge(zSEdgeItem.m_pzSEdge, &zSTEdge.n, &zSTEdge.apz) != 0)
                AX_RAISE("ax_GetSEdgeAllSTEdge");
            // The shift below compares two neighbours; with another number of ST-edges the
            // projected point's own parameter is used.
            if (zSTEdge.n != 2) {
                *pnDiv = 1;
                adDivParam[0] = adUva[1 - d];
                return 0;
            }
            double aadL[2][3];
            int aeAxisDir[2] = {-1, -1};
            for (int i = 0; i < 2; ++i) {
                AX_ELEMENT* pzNeighbor = nullptr;
                if (ax_GetSTEdgeNeighborSFace(zSTEdge.apz[i], nullptr, &pzNeighbor) != 0 || pzNeighbor == nullptr)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                if (st_GetSFacePlaneData(pzNeighbor, aadL[i], nullptr, &aeAxisDir[i], nullptr) != 0)
                    AX_RAISE("st_GetSFacePlaneData");
            }
            // The neighbours' heights are compared along one axis, so both planes must share it.
            if (!(aeAxisDir[0] == aeAxisDir[1]))
                throw KxuRuntimeError("aeAxisDir[0]==aeAxisDir[1]", __FILE__, __LINE__);
            const int w = aeAxisDir[0];
            st_CheckAxis(w);
            st_CheckAxis(zOther.m_eAxis);
            // The sign of the shift relies on aadL[0] being the lower neighbour along the item's
            // axis.
            if (aadL[0][zOther.m_eAxis] > aadL[1][zOther.m_eAxis])
                std::swap(aadL[0], aadL[1]);
            const double g = 0.25 * std::fabs(zOther.m_adPnt[w] - adFa[w]);
            double adQ[3] = {zOther.m_adPnt[0], zOther.m_adPnt[1], zOther.m_adPnt[2]};
            // Shift toward the neighbour whose plane is farther from the face along w. With the
            // point at 0, the face at 8 and neighbours at 1 and 3, both comparisons hold and the
            // point moves by -2, toward aadL[0].
            adQ[zOther.m_eAxis] += (adFa[w] > zOther.m_adPnt[w]) == (aadL[1][w] > aadL[0][w]) ? -g : g;
            double adFb[3], adUvb[2];
            if (st_ProjectPoint2NbfAlongAxis(adQ, pzSurface, eAxis, adFb, adUvb, nullptr) != 0)
                AX_RAISE("st_ProjectPoint2NbfAlongAxis");
            *pnDiv = 1;
            adDivParam[0] = adUvb[1 - d];
        }
        return 0;
    });
}

namespace vuq {

namespace {

// Adds the dividing parameters of every face against zOther to the map; a
// face that cannot be studied is logged and skipped.
void st_StoreFaces2Divide(const char* acName, const ST_PLANE_VALIDATION_DATA& zThis,
                          const std::vector<AX_ELEMENT*>& vFace, const ST_PLANE_VALIDATION_DATA& zOther, int iDivMode,
                          ST_FACE_DIV_MAP* pzMap, bool bMidIfNone, bool bSEdgeItem)
{
    st_CheckAxis(zThis.m_eAxis);
    const bool bOtherAbove = zOther.m_adPnt[zThis.m_eAxis] > zThis.m_adPnt[zThis.m_eAxis];
    for (AX_ELEMENT* pzFace : vFace) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        int eUv = -1, nDiv = 0;
        double adParam[2] = {0, 0};
        if (const int iRc = st_DetermineDividingParameter(pzFace, zThis.m_eAxis, zOther, bOtherAbove, iDivMode,
                                                          bMidIfNone, &eUv, &nDiv, adParam)) {
            ax_ErrorClear(acName, iRc, "st_DetermineDividingParameter", __FILE__, __LINE__);
            continue;
        }
        // Against an S-edge, an S-face item gets a lone parameter moved in from the rim of the
        // face; S-edge items keep the computed value.
        if (!bSEdgeItem && zOther.GetType() == ST_PVD_TYPE_SEDGE &&
            st_AdjustTerminalBreakParam(pzFace, eUv, nDiv, adParam) != 0)
            AX_RAISE("st_AdjustTerminalBreakParam");
        for (int j = 0; j < nDiv; ++j)
            pzMap->emplace(iId, std::make_pair(eUv, adParam[j]));
        // Set even when the face got no parameter, but not when its study failed, because that
        // path has already moved on.
        if (bSEdgeItem)
            st_SetFaceInterferenceAxis(pzFace, zThis.m_eAxis);
    }
}

} // namespace

// Studies the S-face's own faces, then those in m_setFace2Divide.
// UpdateSFacePlaneRangeByConnectingSFacePlane fills that set, so it has to run first for them to
// be included.
int ST_PLANE_VALIDATION_DATA_SFACE::StoreFace2Divide(const ST_PLANE_VALIDATION_DATA& zOther, int iDivMode,
                                                     ST_FACE_DIV_MAP* pzMap, bool bMidIfNone)
{
    static const char* const s_acName = "ST_PLANE_VALIDATION_DATA_SFACE::StoreFace2Divide";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(pzMap != nullptr);
        StElementArray zFace;
        if (ax_GetSFaceAllFace(m_pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        std::vector<AX_ELEMENT*> vFace(zFace.apz, zFace.apz + zFace.n);
        vFace.insert(vFace.end(), m_setFace2Divide.begin(), m_setFace2Divide.end());
        st_StoreFaces2Divide(s_acName, *this, vFace, zOther, iDivMode, pzMap, bMidIfNone, false);
        return 0;
    });
}

// Studies the faces of the S-faces at the S-edge. The final true turns off the inward adjustment
// and records this item's axis on the faces.
int ST_PLANE_VALIDATION_DATA_SEDGE::StoreFace2Divide(const ST_PLANE_VALIDATION_DATA& zOther, int iDivMode,
                                                     ST_FACE_DIV_MAP* pzMap, bool bMidIfNone)
{
    static const char* const s_acName = "ST_PLANE_VALIDATION_DATA_SEDGE::StoreFace2Divide";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(pzMap != nullptr);
        std::vector<AX_ELEMENT*> vFace;
        for (AX_ELEMENT* pzSFace : st_SEdgeSFaces(m_pzSEdge)) {
            StElementArray zFace;
            if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            vFace.insert(vFace.end(), zFace.apz, zFace.apz + zFace.n);
        }
        st_StoreFaces2Divide(s_acName, *this, vFace, zOther, iDivMode, pzMap, bMidIfNone, true);
        return 0;
    });
}

int ST_PLANE_VALIDATION_DATA_SFACE::StoreDividingPlaneData(double, const ST_PLANE_VALIDATION_DATA& zOther,
                                                           const double ad2DBox[4])
{
    return KXU_GUARD_RC("StoreDividingPlaneData", 99, [&] {
        AX_CHECK(ad2DBox != nullptr);
        double adAngle[2];
        if (st_GetSFaceData4InterferenceCheck(m_pzSFace, nullptr, adAngle, nullptr) != 0)
            AX_RAISE("st_GetSFaceData4InterferenceCheck");
        const double dDist = st_CalcDistByOrgShape(*this, zOther);
        for (int i = 0; i < 2; ++i) {
            const double dTan = std::tan(std::fabs(adAngle[i]));
            for (int j = 0; j < 2; ++j) {
                const double q = ad2DBox[2 * j + i];
                const double e1 = std::fabs(q - m_aad2DBox[2 * j + i]);
                const double e2 = std::fabs(q - m_aad2DBox[2 * (1 - j) + i]);
                // The limit must lie far enough from both ends of this item's own range for the
                // tilt to outgrow dDist. With a tangent of 0.5, a distance of 2 and a range of 0
                // to 20, q = 8 passes (3 and 5 exceed 2) and q = 5 fails (1.5).
                if (dTan * e1 - dTan * dDist > dDist && dTan * e2 - dTan * dDist > dDist)
                    m_asetDivParam[i].insert(q);
            }
        }
        return 0;
    });
}

} // namespace vuq
