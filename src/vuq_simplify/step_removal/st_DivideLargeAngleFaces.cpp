/*
 * Works out where each face has to be cut, breaks it there and finds the pieces again.
 * st_DivideLargeAngleFaces marks the edges and faces with their own ids, asks st_CalcDivParam4Face
 * for the cut parameters of a face and hands them to ax_BreakFace2. st_CalcDivParam4Face samples
 * the surface into a grid of points and unit derivatives, from which st_CalcDivNum4OneParam
 * derives one cut count per direction. The marks and the largest ids must be taken before the
 * first break, because Survivors needs both to recognize the pieces afterwards.
 */
#include "vuq_simplify/step_removal/st_DivideLargeAngleFaces.h"

#include "vuq_simplify/step_removal/st_FaceApproximationSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_uv/ax_trmsrf.h"
#include "nurbs/zb/zb_construct.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <set>

namespace {

using apx::Must;

// The turning that accounts for one cut, in radians: 50 * pi / 180.
constexpr double kFiftyDegrees = 0.8726646259971648;

// The elements of the id set that still exist, then the newer elements
// whose stored id is in the set, each in ascending id order.
std::vector<AX_ELEMENT*> Survivors(const char* acName, _AX_BODY* pzBody, char cType, int iType,
                                   const std::set<int32_t>& setId, int32_t iMaxBefore)
{
    // Ids up to iMaxBefore are looked up directly; higher ids appeared after the marking and are
    // matched by their stored id. With the set {4, 9}, iMaxBefore 20 and face 9 replaced by 21 and
    // 22 that both store 9, the result is 4, 21, 22.
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId : setId) {
        AX_ELEMENT* pz = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, cType, iId, &pz) == 0 && pz != nullptr)
            v.push_back(pz);
    }
    int32_t iMaxNow = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, iType, &iMaxNow), "ax_GetBodyMaxElementIndex");
    for (int32_t iId = iMaxBefore + 1; iId <= iMaxNow; ++iId) {
        AX_ELEMENT* pz = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, cType, iId, &pz) != 0 || pz == nullptr)
            continue;
        int32_t iStored = 0;
        const int iRc = ax_GetElementStoredId(pz, &iStored);
        // Only a positive code is worth a warning; a negative one silently leaves the element out.
        if (iRc > 0)
            ax_Warn(acName, iRc, "ax_GetElementStoredId");
        if (iRc == 0 && setId.count(iStored) != 0)
            v.push_back(pz);
    }
    return v;
}

// A kernel array of the elements; null for none.
AX_ELEMENT** Hand(const std::vector<AX_ELEMENT*>& v)
{
    // An empty list gives null, so the caller has an array to free only when the count is above 0.
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    Must(ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv), "ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::copy(v.begin(), v.end(), apz);
    return apz;
}

} // namespace

// Picks the longest usable grid line, counts cuts by its length and falls back to its turning when
// the length gives none. *pnCut is zeroed before the grids are examined, so a return of -1 leaves
// 0 there.
int st_CalcDivNum4OneParam(const std::vector<std::vector<ST_VEC3>>& vvPoint,
                           const std::vector<std::vector<ST_VEC3>>& vvDerivative, int iDir, int nGroup,
                           double dRepresentativeLength, double dDiagonal, int* pnCut)
{
    static const char* const acName = "st_CalcDivNum4OneParam";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnCut != nullptr && vvPoint.size() == vvDerivative.size());
        *pnCut = 0;
        if (vvPoint.empty())
            return -1;
        const size_t nRow = vvPoint.size(), nCol = vvPoint.front().size();
        // Ragged grids are refused here because the accessor below indexes both grids without a
        // bounds check.
        for (size_t r = 0; r < nRow; ++r)
            AX_CHECK(vvPoint[r].size() == nCol && vvDerivative[r].size() == nCol);
        const size_t n = iDir == 0 ? nRow : nCol, nLine = iDir == 0 ? nCol : nRow;
        // At least three samples per line are needed; with two there is no interior sample.
        if (n <= 2)
            return -1;
        const auto At = [&](const std::vector<std::vector<ST_VEC3>>& vv, size_t iLine, size_t k) -> const ST_VEC3& {
            return iDir == 0 ? vv[k][iLine] : vv[iLine][k];
        };
        const apx::Tol zTol;
        long iBest = -1;
        double dBest = 0;
        for (size_t l = 0; l < nLine; ++l) {
            bool bUsable = true;
            double dSum = 0;
            for (size_t k = 0; k < n; ++k) {
                // A vanishing derivative at the last sample is tolerated, as where a line ends in
                // a pole. At any earlier sample it drops the line, and the first one has to be
                // usable because the turning is measured against it.
                if (k + 1 < n && apx::Len(At(vvDerivative, l, k)) < zTol.Zero())
                    bUsable = false;
                if (k > 0)
                    dSum += apx::Len(apx::Sub(At(vvPoint, l, k), At(vvPoint, l, k - 1)));
            }
            // The strict comparison keeps the first of several equally long lines.
            if (bUsable && (iBest < 0 || dSum > dBest)) {
                iBest = static_cast<long>(l);
                dBest = dSum;
            }
        }
        if (iBest < 0)
            return -1;
        int nCut = 0;
        // With an edge length of 0.1 a single group steps by 0.5 and more groups by 0.25, so a
        // line of length 3.1 gets 6 or 12 cuts.
        const double dStep = dRepresentativeLength * (nGroup == 1 ? 5.0 : 2.5);
        // The cap is applied while the value is still a double, since a tiny step could give a
        // quotient too large for int. A step of 0 skips the length rule and avoids the division.
        if (dStep > 0)
            nCut = static_cast<int>(std::min(std::floor(dBest / dStep), double(ST_MAX_DIVISION_CUTS)));
        // The turning rule also needs a line longer than a tenth of the diagonal: a length of 3.1
        // passes for a diagonal of 10 (limit 1) but not for 40 (limit 4).
        if (nCut == 0 && dBest > 0.1 * dDiagonal) {
            const size_t l = static_cast<size_t>(iBest);
            const ST_VEC3& ref = At(vvDerivative, l, 0);
            bool bTurned = false;
            double dTurn = 0;
            ST_VEC3 turn{};
            for (size_t k = 1; k < n; ++k) {
                const ST_VEC3& d = At(vvDerivative, l, k);
                double dAngle = 0;
                if (!bTurned) {
                    // Nothing is recorded until a derivative lies more than 90 degrees from the
                    // first one, so an exact quarter turn gives no cut although 90 / 50 would
                    // round down to 1.
                    if (!apx::Angle(zTol.Zero(), d, ref, &dAngle) || dAngle <= M_PI / 2)
                        continue;
                    bTurned = true;
                    dTurn = dAngle;
                    // This product is the part of d across ref, scaled. It fixes the sense of the
                    // turning at the first sample past 90 degrees, and hxVecRad2 receives it for
                    // all later samples of the line.
                    turn = apx::Cross(apx::Cross(ref, d), ref);
                    continue;
                }
                if (hxVecRad2(zTol.Zero(), d.data(), ref.data(), turn.data(), &dAngle) != 0) {
                    ax_Warn(acName, 0, "hxVecRad2");
                    continue;
                }
                // The largest angle counts, so a line that turns back towards its start keeps its
                // cuts.
                dTurn = std::max(dTurn, dAngle);
            }
            // A half turn gives 180 / 50 = 3.6 and therefore 3 cuts.
            if (bTurned)
                nCut = static_cast<int>(std::min(std::floor(dTurn / kFiftyDegrees), double(ST_MAX_DIVISION_CUTS)));
        }
        *pnCut = nCut;
        return 0;
    });
}

// Samples the face's surface and derives the cut parameters of both directions from the same grid.
// A direction that cannot be judged gets 0 cuts and a warning, so the other one can still be cut.
int st_CalcDivParam4Face(AX_ELEMENT* pzFace, int nGroup, double dRepresentativeLength, double dDiagonal, int* pnU,
                         std::vector<double>* pvU, int* pnV, std::vector<double>* pvV)
{
    static const char* const acName = "st_CalcDivParam4Face";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnU != nullptr && pvU != nullptr && pnV != nullptr && pvV != nullptr);
        *pnU = *pnV = 0;
        pvU->clear();
        pvV->clear();
        Must(ax_trmsrf(pzFace), "ax_trmsrf");
        NF_SURFACE* pzSurf = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
        int32_t iOrderU = 0, iOrderV = 0;
        Must(nfGetInt(pzSurf, &iOrderU, &iOrderV, nullptr, nullptr, nullptr, nullptr), "nfGetInt");
        const apx::Tol zTol;
        int32_t nSu = 0, nSv = 0;
        double *adU = nullptr, *adV = nullptr;
        const int iRc = gm_SamplePointsOnSurface(zTol.Zero(), pzSurf, iOrderU, iOrderV, &nSu, &adU, &nSv, &adV);
        // The samples are copied and the kernel arrays freed before iRc is checked, so a failed
        // sampling does not leak them.
        const std::vector<double> vSu(adU != nullptr && nSu > 0 ? adU : nullptr,
                                      adU != nullptr && nSu > 0 ? adU + nSu : nullptr);
        const std::vector<double> vSv(adV != nullptr && nSv > 0 ? adV : nullptr,
                                      adV != nullptr && nSv > 0 ? adV + nSv : nullptr);
        void* pv = adU;
        ax_free(&pv);
        pv = adV;
        ax_free(&pv);
        Must(iRc, "gm_SamplePointsOnSurface");
        std::vector<std::vector<ST_VEC3>> vvP, vvDu, vvDv;
        for (double u : vSu) {
            std::vector<ST_VEC3> vP, vDu, vDv;
            bool bComplete = true;
            for (double v : vSv) {
                const double adUv[2] = {u, v};
                ST_VEC3 p{}, su{}, sv{};
                if (gm_GetVectorsOnSrf(zTol.ad, pzSurf, adUv, p.data(), su.data(), sv.data(), nullptr) != 0) {
                    ax_Warn(acName, 0, "gm_GetVectorsOnSrf");
                    // One failed point drops the whole u row, because st_CalcDivNum4OneParam
                    // accepts only rectangular grids.
                    bComplete = false;
                    break;
                }
                ST_VEC3 du{}, dv{};
                // A derivative too short to normalize is stored as zero, which
                // st_CalcDivNum4OneParam recognizes when it looks for unusable lines.
                if (!apx::Unit(zTol.Zero(), su, &du))
                    du = ST_VEC3{0, 0, 0};
                if (!apx::Unit(zTol.Zero(), sv, &dv))
                    dv = ST_VEC3{0, 0, 0};
                vP.push_back(p);
                vDu.push_back(du);
                vDv.push_back(dv);
            }
            if (!bComplete)
                continue;
            vvP.push_back(vP);
            vvDu.push_back(vDu);
            vvDv.push_back(vDv);
        }
        int nU = 0, nV = 0;
        if (st_CalcDivNum4OneParam(vvP, vvDu, 0, nGroup, dRepresentativeLength, dDiagonal, &nU) != 0) {
            ax_Warn(acName, 0, "st_CalcDivNum4OneParam");
            nU = 0;
        }
        if (st_CalcDivNum4OneParam(vvP, vvDv, 1, nGroup, dRepresentativeLength, dDiagonal, &nV) != 0) {
            ax_Warn(acName, 0, "st_CalcDivNum4OneParam");
            nV = 0;
        }
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        Must(gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1), "gm_GetSurfParamRange");
        // The cuts lie strictly inside the surface's range: 3 cuts over 0 to 1 fall at 0.25, 0.5
        // and 0.75.
        for (int j = 1; j <= nU; ++j)
            pvU->push_back(u0 + (u1 - u0) * j / (nU + 1));
        for (int j = 1; j <= nV; ++j)
            pvV->push_back(v0 + (v1 - v0) * j / (nV + 1));
        *pnU = nU;
        *pnV = nV;
        return 0;
    });
}

int st_DivideLargeAngleFaces(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                             int nGroup, double dRepresentativeLength, double dDiagonal, int* pnFaceMod,
                             AX_ELEMENT*** papzFaceMod, int* pnDivEdgeMod, AX_ELEMENT*** papzDivEdgeMod)
{
    static const char* const acName = "st_DivideLargeAngleFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnFaceMod && papzFaceMod && pnDivEdgeMod);
        AX_CHECK(papzDivEdgeMod);
        *pnFaceMod = *pnDivEdgeMod = 0;
        *papzFaceMod = *papzDivEdgeMod = nullptr;
        AX_CHECK(nFace > 0 && apzFace != nullptr && nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        // Every element of interest carries its own index as identification,
        // which the pieces of a break keep.
        std::set<int32_t> setEdgeId, setFaceId;
        for (int e = 0; e < nEdge; ++e) {
            setEdgeId.insert(apx::IdOf(apzEdge[e]));
            Must(ax_SetIndexAsIdentification(apzEdge[e]), "ax_SetIndexAsIdentification");
        }
        std::vector<int32_t> viFaceId;
        for (int f = 0; f < nFace; ++f) {
            // The vector keeps the caller's order for the breaking loop, while the set serves the
            // later search for pieces.
            viFaceId.push_back(apx::IdOf(apzFace[f]));
            setFaceId.insert(viFaceId.back());
            Must(ax_SetIndexAsIdentification(apzFace[f]), "ax_SetIndexAsIdentification");
        }
        _AX_BODY* pzBody = nullptr;
        Must(ax_GetElementBody(apzFace[0], &pzBody), "ax_GetElementBody");
        // Read before the first break, so that a higher id afterwards marks an element created by
        // the breaking.
        int32_t iMaxEdge = 0, iMaxFace = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace), "ax_GetBodyMaxElementIndex");
        for (int32_t iId : viFaceId) {
            AX_ELEMENT* pzFace = nullptr;
            // The face is looked up by id because breaking an earlier face may have replaced it;
            // one that is gone is skipped.
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            int nU = 0, nV = 0;
            std::vector<double> vU, vV;
            if (st_CalcDivParam4Face(pzFace, nGroup, dRepresentativeLength, dDiagonal, &nU, &vU, &nV, &vV) != 0) {
                // A face whose cuts cannot be computed stays whole, and the loop goes on with the
                // next.
                ax_Warn(acName, 0, "st_CalcDivParam4Face");
                continue;
            }
            if (nU <= 0 && nV <= 0)
                continue;
            int nPiece = 0;
            AX_ELEMENT** apzPiece = nullptr;
            const int iRc = ax_BreakFace2(pzFace, nU, vU.data(), nV, vV.data(), &nPiece, &apzPiece);
            // The piece array is taken over even when the break failed. Its contents are not used,
            // since the pieces are found through their stored ids.
            st_Take(nPiece, apzPiece);
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_BreakFace2");
        }
        if (nEdge > 0) {
            // Collected only after the last break, because breaking a face can also split the
            // edges of interest.
            const std::vector<AX_ELEMENT*> v = Survivors(acName, pzBody, AX_TYPE_EDGE, AX_TYPE_EDGE, setEdgeId, iMaxEdge);
            *papzDivEdgeMod = Hand(v);
            *pnDivEdgeMod = static_cast<int>(v.size());
        }
        const std::vector<AX_ELEMENT*> v = Survivors(acName, pzBody, AX_TYPE_FACE, AX_TYPE_FACE, setFaceId, iMaxFace);
        *papzFaceMod = Hand(v);
        *pnFaceMod = static_cast<int>(v.size());
        return 0;
    });
}
