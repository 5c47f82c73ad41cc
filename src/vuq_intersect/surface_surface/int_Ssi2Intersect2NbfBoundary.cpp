/*
 * Finds where the boundary curves of two surfaces meet the other surface, and returns the
 * crossings as parameters on the divided surface, together with the stretches of those curves that
 * lie on the other surface. Crossing parameters are gathered per curve, sorted, thinned to records
 * and then used to walk the curve piece by piece. The entry function does this for the boundary
 * curves and again for the trimming curves, and adds corner and face points by projection. Curves
 * stay in owning holders on the way, and the caller's outputs are filled last.
 */
#include "vuq_intersect/surface_surface/int_Ssi2Intersect2NbfBoundary.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/it/itSrfCrv.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace vuq;

namespace {

// A boundary parameter and where it came from (1 a curve-curve crossing,
// 0 a crossing with the other surface).
struct ParamRecord {
    // Parameter on the curve whose list holds the record, not on a surface.
    double t;
    unsigned char bFromCurve;
};
using ParamList = std::vector<ParamRecord>;

// The segment boxes itSrfCrv needs for one surface, freed on every way out.
class KxmAutoItSurfAllSegMMBoxPtr {
public:
    // A null surface leaves the box null, and Get() then returns null. The boxes are built once
    // per surface and serve all the curves cut with it.
    explicit KxmAutoItSurfAllSegMMBoxPtr(const NF_SURFACE* pzSurf)
    {
        static const char* const acName = "KxmAutoItSurfAllSegMMBoxPtr";
        if (pzSurf != nullptr)
            ST_KIT_SSI2_CALL(acName, "itInitializeSurfAllSegMMBoxForItSrfCrv",
                             itInitializeSurfAllSegMMBoxForItSrfCrv(pzSurf, &m_pzBox));
    }
    ~KxmAutoItSurfAllSegMMBoxPtr() { itFreeSurfAllSegMMBoxForItSrfCrv(&m_pzBox); }
    // A copy would hold the same box, and both destructors would free it.
    KxmAutoItSurfAllSegMMBoxPtr(const KxmAutoItSurfAllSegMMBoxPtr&) = delete;
    KxmAutoItSurfAllSegMMBoxPtr& operator=(const KxmAutoItSurfAllSegMMBoxPtr&) = delete;
    IT_SURF_ALL_SEG_MMBOX* Get() const { return m_pzBox; }

private:
    IT_SURF_ALL_SEG_MMBOX* m_pzBox = nullptr;
};

// Writes the two corners as adBox[0..2] and adBox[3..5], the single block of six that hxBoxInc and
// hxBoxInt take. acName is the caller's name, so a failure is raised under the function that asked
// for the box.
void st_SurfBox(const char* acName, const KitSsi2Option& zOption, const NF_SURFACE* pzSurf, double adBox[6])
{
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    ST_KIT_SSI2_CALL(acName, "nfBoxNbf2", nfBoxNbf2(&zTol, pzSurf, &adBox[0], &adBox[3]));
}

void st_CurveBox(const char* acName, const KitSsi2Option& zOption, const NW_CURVE* pzCurve, double adBox[6])
{
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    ST_KIT_SSI2_CALL(acName, "nwBoxNbs2", nwBoxNbs2(&zTol, pzCurve, 3, &adBox[0], &adBox[3]));
}

// Evaluates the point of pzSurf at adUv and tells whether it lies nearer than dTol to pzOther.
// adUvOnOther receives the foot's parameters only when the box test is passed, and they mean a hit
// only when the result is true, so callers read them in that case alone.
bool st_IsNearUvPntOntoAnotherNbf(const KitSsi2Option& zOption, double dTol, const double adUv[2],
                                  NF_SURFACE* pzSurf, NF_SURFACE* pzOther, const double adOtherBox[6],
                                  double adUvOnOther[2])
{
    static const char* const acName = "st_IsNearUvPntOntoAnotherNbf";
    return KXU_GUARD(acName, [&] {
        // A face's boundary point can lie outside its surface's range by
        // rounding (a seam at 2 pi): it is taken at the nearest parameters.
        double adRange[4];
        // The order is u min, v min, u max, v max, so a direction's two bounds stand two places
        // apart.
        KitSsi2Util::GetSurfParamRange(pzSurf, adRange);
        const double u = std::min(std::max(adUv[0], adRange[0]), adRange[2]);
        const double v = std::min(std::max(adUv[1], adRange[1]), adRange[3]);
        double adPoint[3];
        ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzSurf, u, v, 0, adPoint, nullptr, nullptr));
        // The box encloses the other surface, so a point outside it by more than dTol cannot be
        // near the surface. This spares the projection, the costly step, for far points.
        if (hxBoxInc(dTol, adPoint, adOtherBox) == 0)
            return false;
        const int iRcAttach = st_AttachAnalyticSurface(zOption.m_adTol, zOption.m_dTolAngleDeg, pzOther);
        if (iRcAttach > 0)
            st_RaiseCall(acName, iRcAttach, "gm_AttachAnalyticSurface", __FILE__, __LINE__);
        double adFoot[3], dDist = 0.0;
        // Only a return above zero is an error; negative ones go on to the distance test, which is
        // strict: a distance of exactly dTol is not near.
        const int iRc = nfSfPrp0(pzOther, adPoint, adFoot, &adUvOnOther[0], &adUvOnOther[1], &dDist, nullptr);
        if (iRc > 0)
            st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
        return dDist < dTol;
    });
}

// Appends the given points that lie on the other surface as well, always as parameters on the
// divided surface. A point of the divided surface goes out with the parameters it came with; one
// of the reference surface goes out with those of its foot on the divided surface.
void st_Add2NbfIntPointUvOnDiv(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                               int nDivPoint, const double (*aadDivPoint)[2], int nRefPoint,
                               const double (*aadRefPoint)[2], KitSsi2UvPointList* pvzOutputUv)
{
    static const char* const acName = "st_Add2NbfIntPointUvOnDiv";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzOutputUv != NULL);
        double aadBox[2][6];
        NF_SURFACE* apzSurf[2] = {pzDivSurf, pzRefSurf};
        for (int i = 0; i < 2; ++i) {
            // A failed preparation does not stop the work: the error is cleared and the boxes and
            // projections are still made.
            if (const int iRc = ac_PrepareNbfPolynomial(apzSurf[i]))
                KxuErrorLog::ErrorClear(acName, iRc, "ac_PrepareNbfPolynomial", __FILE__, __LINE__);
            st_SurfBox(acName, zOption, apzSurf[i], aadBox[i]);
        }
        double adOther[2];
        // Each set is tested against the opposite surface and its box, index 1 for points of the
        // divided surface and index 0 for the others.
        for (int i = 0; i < nDivPoint; ++i)
            if (st_IsNearUvPntOntoAnotherNbf(zOption, zOption.m_dTol, aadDivPoint[i], pzDivSurf, pzRefSurf, aadBox[1],
                                             adOther))
                pvzOutputUv->emplace_back(aadDivPoint[i][0], aadDivPoint[i][1]);
        for (int i = 0; i < nRefPoint; ++i)
            if (st_IsNearUvPntOntoAnotherNbf(zOption, zOption.m_dTol, aadRefPoint[i], pzRefSurf, pzDivSurf, aadBox[0],
                                             adOther))
                pvzOutputUv->emplace_back(adOther[0], adOther[1]);
    });
}

// Turns the parameters of one curve into records holding the curve point and its foot on pzOther.
// vzParam must be sorted, because a parameter is compared only with the last record kept. The two
// output vectors run in parallel: entry i of *pvbFlag tells the origin of record i.
void st_CalcIntPointFromCurveParameters(const KitSsi2Option& zOption, NW_CURVE* pzCurve, const ParamList& vzParam,
                                        NF_SURFACE* pzOther, std::vector<IT_INT_PNT>* pvzRecord,
                                        std::vector<unsigned char>* pvbFlag)
{
    static const char* const acName = "st_CalcIntPointFromCurveParameters";
    KXU_GUARD(acName, [&] {
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        pvzRecord->clear();
        pvbFlag->clear();
        pvzRecord->reserve(vzParam.size());
        pvbFlag->reserve(vzParam.size());
        for (const ParamRecord& zParam : vzParam) {
            if (!pvzRecord->empty()) {
                // One record per crossing: parameters a short piece apart
                // name the same point.
                int bShort = 0;
                // The comparison is with the last record kept, not the last parameter seen. At
                // unit speed and tolerance 0.001, of t = 0, 0.0006 and 0.0012 the second is
                // dropped and the third, 0.0012 from the first, is kept. If the check itself
                // fails, the parameter is kept.
                const int iRc = gm_IsShortCurve(zOption.m_adTol, zOption.m_dTol, pzCurve, 0, pvzRecord->back().t,
                                                zParam.t, &bShort, nullptr, nullptr);
                if (iRc != 0)
                    KxuErrorLog::ErrorClear(acName, iRc, "gm_IsShortCurve", __FILE__, __LINE__);
                else if (bShort != 0)
                    continue;
            }
            IT_INT_PNT zRecord{};
            zRecord.t = zParam.t;
            ST_KIT_SSI2_CALL(acName, "nwGtPtVc", nwGtPtVc(&zTol, 0, zParam.t, pzCurve, zRecord.pnt, nullptr, nullptr));
            double adFoot[3], dDist = 0.0;
            // The point stays the one on the curve; only the foot's u and v go into the record,
            // and they are parameters of pzOther.
            const int iRc = nfSfPrp0(pzOther, zRecord.pnt, adFoot, &zRecord.u, &zRecord.v, &dDist, nullptr);
            if (iRc > 0)
                st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
            pvzRecord->push_back(zRecord);
            pvbFlag->push_back(zParam.bFromCurve);
        }
    });
}

// A record's u and v belong to pzFootSurf. When that is the divided surface they are the answer;
// otherwise the record's point is projected once more, onto the divided surface.
std::pair<double, double> st_GetIntPntUvOnDivNbf(const IT_INT_PNT& zRecord, const NF_SURFACE* pzFootSurf,
                                                 NF_SURFACE* pzDivSurf)
{
    static const char* const acName = "st_GetIntPntUvOnDivNbf";
    return KXU_GUARD(acName, [&] {
        if (pzFootSurf == pzDivSurf)
            return std::make_pair(zRecord.u, zRecord.v);
        double adFoot[3], u = 0.0, v = 0.0, dDist = 0.0;
        const int iRc = nfSfPrp0(pzDivSurf, zRecord.pnt, adFoot, &u, &v, &dDist, nullptr);
        if (iRc > 0)
            st_RaiseCall(acName, iRc, "nfSfPrp0", __FILE__, __LINE__);
        return std::make_pair(u, v);
    });
}

// Walks the curve through its records: the pieces lying on the other
// surface go to *pvpzPiece, the crossings and the pieces' ends to the list.
void st_CalcNbcIntersectionDataFromIntPoint(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzOther,
                                            const std::vector<IT_INT_PNT>& vzRecord,
                                            const std::vector<unsigned char>& vbFlag, NF_SURFACE* pzDivSurf,
                                            KitSsi2UvPointList* pvzIntPntOnDivNbf, na::CurveVector* pvpzPiece)
{
    static const char* const acName = "st_CalcNbcIntersectionDataFromIntPoint";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzIntPntOnDivNbf != NULL);
        double adBox[6];
        st_SurfBox(acName, zOption, pzOther, adBox);
        const int n = static_cast<int>(vzRecord.size());
        // Owns the remainder once a search has cut something off. Until then pzRest is the
        // caller's curve, which must be neither freed nor changed.
        na::CurveHolder zOwnedRest;
        NW_CURVE* pzRest = pzCurve;
        // Index of the first record not yet passed. The positions from the search count from here,
        // so record k of a search is vzRecord[iFirst + k].
        int iFirst = 0;
        // Each search moves the rest of the curve beyond a record, so n + 2
        // searches always suffice.
        for (int iSearch = 0; pzRest != nullptr && iSearch < n + 2; ++iSearch) {
            const int nLeft = n - iFirst;
            const IT_INT_PNT* azLeft = nLeft > 0 ? vzRecord.data() + iFirst : nullptr;
            const unsigned char* abLeft = nLeft > 0 ? vbFlag.data() + iFirst : nullptr;
            // Read below in three ways: negative means no stretch on the surface, 0 to nLeft - 1
            // names the record where the stretch ends, and nLeft or more means it reaches the
            // curve's end.
            int iOnEnd = -1;
            NW_CURVE* pzBeyond = nullptr;
            const int iStop = KitSsi2Util::FindSegmentEnd(zOption, pzOther, adBox, pzRest, nLeft, azLeft, abLeft,
                                                          false, &iOnEnd, &pzBeyond);
            // Taken into a holder at once, so the remainder is freed on every way out, including
            // the breaks below.
            na::CurveHolder zBeyond(pzBeyond);
            // Limited to the records that are left, so iFirst can neither go back nor run beyond
            // n. A positive value also implies nLeft > 0, hence azLeft is not null in the next
            // test.
            const int nPassed = std::max(0, std::min(iStop, nLeft));
            // A later search starts at the record where the last one
            // stopped: a crossing of the curve with the surface.
            if (iSearch > 0 && nPassed > 0)
                pvzIntPntOnDivNbf->push_back(st_GetIntPntUvOnDivNbf(azLeft[0], pzOther, pzDivSurf));
            if (0 <= iOnEnd && iOnEnd < nLeft) {
                NW_CURVE* pzBefore = nullptr;
                // The records' parameters are applied to each remainder unchanged, so a remainder
                // has to keep the parameters of the original curve. That is why only split-off
                // pieces are normalized, and the remainder not before it becomes the last piece.
                KitSsi2Util::BreakNbc(zOption, pzRest, azLeft[iOnEnd].t, &pzBefore, nullptr);
                na::CurveHolder zPiece(pzBefore);
                if (zPiece.Get() != nullptr) {
                    ST_KIT_SSI2_CALL(acName, "ax_NormalizeCurve", st_NormalizeCurve(zOption.m_adTol, zPiece.Get()));
                    pvpzPiece->v.push_back(zPiece.Release());
                    // Only the piece's end is added here. Its start, when it is a record, was
                    // added as the first record of a later search.
                    pvzIntPntOnDivNbf->push_back(st_GetIntPntUvOnDivNbf(azLeft[iOnEnd], pzOther, pzDivSurf));
                }
            } else if (iOnEnd >= nLeft) {
                // On the surface to its end: the whole rest is the last piece.
                na::CurveHolder zPiece;
                // No remainder is owned yet, so the whole curve lies on the surface and still
                // belongs to the caller: the piece has to be a copy. An owned remainder is handed
                // over without copying.
                if (zOwnedRest.Get() == nullptr) {
                    ST_KIT_SSI2_CALL(acName, "nwCpyNbs", nwCpyNbs(pzRest, zPiece.Out()));
                } else {
                    zPiece.Reset(zOwnedRest.Release());
                    ST_KIT_SSI2_CALL(acName, "ax_NormalizeCurve", st_NormalizeCurve(zOption.m_adTol, zPiece.Get()));
                }
                pvpzPiece->v.push_back(zPiece.Release());
                break;
            }
            iFirst += nPassed;
            // With no records at all, n = 0 ends the loop after one search, which is enough to
            // tell whether the whole curve lies on the surface.
            if (iFirst >= n)
                break;
            // Frees the previous remainder and takes the new one. A null remainder ends the loop.
            zOwnedRest.Reset(zBeyond.Release());
            pzRest = zOwnedRest.Get();
        }
    });
}

// Adds the image of a point that lies on a seam. The bound nearer in parameter is tested, and if
// the point is within dTol of it, the image gets the opposite bound exactly: with u from 0 to
// 6.28, a point at the upper end yields u = 0 with v unchanged. Points away from the seam add
// nothing.
void st_CalcCorrespondingPointOverSeam(const KitSsi2Option& zOption, double dTol, NF_SURFACE* pzSurf,
                                       const double adRange[4], const std::pair<double, double>& zPoint, int iDir,
                                       std::vector<std::pair<double, double>>* pvzOut)
{
    const double adUv[2] = {zPoint.first, zPoint.second};
    const double dMin = adRange[iDir], dMax = adRange[iDir + 2];
    // A parameter exactly halfway counts to the upper bound.
    const bool bNearMin = adUv[iDir] < 0.5 * (dMin + dMax);
    const double dBound = bNearMin ? dMin : dMax;
    if (!KitSsi2Util::IsParamNearUv(zOption.m_adTol, dTol, pzSurf, iDir, dBound, adUv))
        return;
    double adImage[2] = {adUv[0], adUv[1]};
    adImage[iDir] = bNearMin ? dMax : dMin;
    pvzOut->emplace_back(adImage[0], adImage[1]);
}

// One image per closed direction, so a point near both seams yields two, each moved in one
// direction only. The images go to a separate list for the caller to append.
void st_CalcUvPntsCorrespondingPointOverSeam(const KitSsi2Option& zOption, const KitSsi2UvPointList& vzPoint,
                                             NF_SURFACE* pzDivSurf, const int aiClosed[2],
                                             KitSsi2UvPointList* pvzOut)
{
    KXU_GUARD("st_CalcUvPntsCorrespondingPointOverSeam", [&] {
        // The output is emptied before the input is read, so the two must not be the same list.
        pvzOut->clear();
        if (aiClosed[0] == 0 && aiClosed[1] == 0)
            return;
        double adRange[4];
        KitSsi2Util::GetSurfParamRange(pzDivSurf, adRange);
        for (const std::pair<double, double>& zPoint : vzPoint)
            for (int iDir = 0; iDir < 2; ++iDir)
                if (aiClosed[iDir] != 0)
                    st_CalcCorrespondingPointOverSeam(zOption, zOption.m_dTol, pzDivSurf, adRange, zPoint, iDir,
                                                      pvzOut);
    });
}

void st_ReadClosedFlags(const KitSsi2Option& zOption, const NF_SURFACE* pzSurf, int aiClosed[2])
{
    bool abClosed[2] = {false, false};
    KitSsi2Util::GetNbfClosedFlags(zOption, pzSurf, abClosed);
    for (int iUV = 0; iUV < 2; ++iUV)
        aiClosed[iUV] = abClosed[iUV] ? 1 : 0;
}

// Collects the crossings of both curve sets, then turns each curve's parameters into points and
// pieces. Index 0 is the divided and 1 the reference side throughout. *pvpzKept must come in
// empty, because the boxes used to recognise repeated pieces are gathered only from here on and
// must match it entry by entry.
void st_Intersect2NbfAtTrimmingCurves(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, int nDivCurve,
                                      NW_CURVE* const* apzDivCurve, NF_SURFACE* pzRefSurf,
                                      NF_SURFACE* pzTrimmedRefSurf, int nRefCurve, NW_CURVE* const* apzRefCurve,
                                      KitSsi2UvPointList* pvzIntPntOnDivNbf, na::CurveVector* pvpzKept)
{
    static const char* const acName = "st_Intersect2NbfAtTrimmingCurves";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(nDivCurve >= 0 && nRefCurve >= 0);
        KXU_ASSERT((nDivCurve == 0 || apzDivCurve != nullptr) && (nRefCurve == 0 || apzRefCurve != nullptr));
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        NF_SURFACE* apzSurf[2] = {pzDivSurf, pzRefSurf};
        int aaiClosed[2][2];
        for (int i = 0; i < 2; ++i) {
            // A failure here is cleared and the intersection goes on.
            if (nfSetMMB(&zTol, apzSurf[i]) != 0)
                erClear();
            st_ReadClosedFlags(zOption, apzSurf[i], aaiClosed[i]);
        }
        // Poles are looked for on the divided surface only; the reference surface's trimmed form
        // is passed in by the caller.
        int iUPole = 0, iVPole = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfPole", gm_CheckNbfPole(zOption.m_adTol, pzDivSurf, &iUPole, &iVPole));
        na::SurfaceHolder zTrimmedDiv;
        if (iUPole != 0 || iVPole != 0) {
            int bTrimmed = 0;
            ST_KIT_SSI2_CALL(acName, "itTrimNbfNearPole",
                             itTrimNbfNearPole(&zTol, pzDivSurf, iUPole, iVPole, &bTrimmed, zTrimmedDiv.Out()));
        }
        // Read only after the trimming has filled the holder. Without a pole entry 0 is null, and
        // the holder has to outlive the loops that use it.
        NF_SURFACE* apzTrimmed[2] = {zTrimmedDiv.Get(), pzTrimmedRefSurf};
        const int anCurve[2] = {nDivCurve, nRefCurve};
        NW_CURVE* const* aapzCurve[2] = {apzDivCurve, apzRefCurve};
        // First index the side, second the curve on that side.
        std::vector<ParamList> avvParam[2] = {std::vector<ParamList>(static_cast<size_t>(nDivCurve)),
                                              std::vector<ParamList>(static_cast<size_t>(nRefCurve))};

        for (int i = 0; i < nDivCurve; ++i)
            for (int k = 0; k < nRefCurve; ++k) {
                int nPair = 0;
                double* pdPair = nullptr;
                ST_KIT_SSI2_CALL(acName, "IntersectCurveCurve",
                                 IntersectCurveCurve(zOption.m_adTol, zOption.m_dTol, zOption.m_dTol, apzDivCurve[i],
                                                     apzRefCurve[k], &nPair, &pdPair));
                for (int j = 0; j < nPair; ++j) {
                    // The array holds two parameters per crossing, first on the divided curve,
                    // then on the reference curve: crossing 1 is at pdPair[2] and pdPair[3]. Both
                    // curves get an entry for the same crossing.
                    avvParam[0][static_cast<size_t>(i)].push_back({pdPair[2 * j], 1});
                    avvParam[1][static_cast<size_t>(k)].push_back({pdPair[2 * j + 1], 1});
                }
                ax_free(reinterpret_cast<void**>(&pdPair));
            }

        for (int s = 0; s < 2; ++s) {
            // The curves of side s are cut with the surface of the other side.
            NF_SURFACE* pzOther = apzSurf[1 - s];
            double adOtherBox[6];
            st_SurfBox(acName, zOption, pzOther, adOtherBox);
            const KxmAutoItSurfAllSegMMBoxPtr zSegBox(pzOther);
            for (int i = 0; i < anCurve[s]; ++i) {
                double adCurveBox[6];
                st_CurveBox(acName, zOption, aapzCurve[s][i], adCurveBox);
                // A curve whose box stays farther than the tolerance from the surface is not cut
                // with it. Crossings found with other curves remain in its list.
                if (hxBoxInt(zOption.m_dTol, adCurveBox, adOtherBox) == 0)
                    continue;
                int32_t nPoint = 0;
                IT_INT_PNT* pzPoint = nullptr;
                const int iRc = itSrfCrv(&zTol, pzOther, apzTrimmed[1 - s], aapzCurve[s][i], -1, &nPoint, &pzPoint,
                                         zSegBox.Get());
                // One failed curve does not end the run: it keeps the parameters already found by
                // the curve-curve step. The point array is freed on this path too.
                if (iRc != 0) {
                    KxuErrorLog::ErrorClear(acName, iRc, "itSrfCrv", __FILE__, __LINE__);
                    std::free(pzPoint);
                    continue;
                }
                // Only the parameter is taken. Point and foot are worked out later for the merged
                // list, so both kinds of crossing are treated alike.
                for (int32_t j = 0; j < nPoint; ++j)
                    avvParam[s][static_cast<size_t>(i)].push_back({pzPoint[j].t, 0});
                std::free(pzPoint);
            }
        }

        KitSsi2UvPointList vzPoint;
        // Box i belongs to pvpzKept->v[i]; a piece and its box have to be added together.
        std::vector<std::array<double, 6>> vaBox;
        for (int s = 0; s < 2; ++s) {
            NF_SURFACE* pzOther = apzSurf[1 - s];
            for (int i = 0; i < anCurve[s]; ++i) {
                ParamList& vzParam = avvParam[s][static_cast<size_t>(i)];
                // The walk needs rising parameters. Stability matters for equal ones: curve-curve
                // crossings were entered first, stay first, and so their flag 1 survives when the
                // duplicate is dropped.
                std::stable_sort(vzParam.begin(), vzParam.end(),
                                 [](const ParamRecord& a, const ParamRecord& b) { return a.t < b.t; });
                std::vector<IT_INT_PNT> vzRecord;
                std::vector<unsigned char> vbFlag;
                st_CalcIntPointFromCurveParameters(zOption, aapzCurve[s][i], vzParam, pzOther, &vzRecord, &vbFlag);
                na::CurveVector zPieces;
                st_CalcNbcIntersectionDataFromIntPoint(zOption, aapzCurve[s][i], pzOther, vzRecord, vbFlag, pzDivSurf,
                                                       &vzPoint, &zPieces);
                // A reference, so that a piece which is kept can be nulled in zPieces; the others
                // are freed with zPieces.
                for (NW_CURVE*& pzPiece : zPieces.v) {
                    std::array<double, 6> aBox{};
                    st_CurveBox(acName, zOption, pzPiece, aBox.data());
                    // Compares the piece with those kept so far in this run. The same stretch can
                    // turn up twice, once from a curve of each side.
                    const bool bNew = KitSsi2Util::IsNewNbc(
                        zOption, static_cast<int>(pvpzKept->v.size()), pvpzKept->v.data(),
                        reinterpret_cast<const double(*)[6]>(vaBox.data()), pzPiece, aBox.data(), false);
                    if (!bNew)
                        continue;
                    pvpzKept->v.push_back(pzPiece);
                    // Ownership has moved to *pvpzKept; left in place, the pointer would be freed
                    // twice.
                    pzPiece = nullptr;
                    vaBox.push_back(aBox);
                }
            }
        }

        // Only the divided surface's closed directions count, because all the points are
        // parameters on it.
        if (aaiClosed[0][0] != 0 || aaiClosed[0][1] != 0) {
            KitSsi2UvPointList vzImage;
            st_CalcUvPntsCorrespondingPointOverSeam(zOption, KitSsi2UvPointList(vzPoint), pzDivSurf, aaiClosed[0],
                                                    &vzImage);
            vzPoint.insert(vzPoint.end(), vzImage.begin(), vzImage.end());
        }
        // Replaces whatever the list held. A null pointer means the points are not wanted, while
        // the pieces are still delivered.
        if (pvzIntPntOnDivNbf != nullptr)
            pvzIntPntOnDivNbf->swap(vzPoint);
    });
}

} // namespace

// Gathers everything in local lists first and writes the outputs at the end, so a failure on the
// way leaves them as they were. On success the caller receives the pointer array and the curves in
// it. The corner points are added after the seam images were made and get no images themselves.
int int_Ssi2Intersect2NbfBoundary(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                  NF_SURFACE* pzTrimmedRefSurf, int nDivCorner, const double (*aadDivCorner)[2],
                                  int nDivBoundary, NW_CURVE* const* apzDivBoundary, int nRefCorner,
                                  const double (*aadRefCorner)[2], int nRefBoundary, NW_CURVE* const* apzRefBoundary,
                                  int nDivFacePoint, const double (*aadDivFacePoint)[2], int nDivTrim,
                                  NW_CURVE* const* apzDivTrim, int nRefFacePoint, const double (*aadRefFacePoint)[2],
                                  int nRefTrim, NW_CURVE* const* apzRefTrim, KitSsi2UvPointList* pvzIntPntOnDivNbf,
                                  KitSsi2UvPointList* pvzIntPntOnDivFace, int* pnCurve, NW_CURVE*** pppzCurve)
{
    static const char* const acName = "int_Ssi2Intersect2NbfBoundary";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzDivSurf != NULL && pzRefSurf != NULL);
        KXU_ASSERT(pnCurve != NULL && pppzCurve != NULL);
        // The counts of the boundary and trimming curves are not checked here but in
        // st_Intersect2NbfAtTrimmingCurves, for those that reach it.
        KXU_ASSERT(nDivCorner >= 0 && nRefCorner >= 0 && nDivFacePoint >= 0 && nRefFacePoint >= 0);
        KXU_ASSERT((nDivCorner == 0 || aadDivCorner != NULL) && (nRefCorner == 0 || aadRefCorner != NULL));
        KXU_ASSERT((nDivFacePoint == 0 || aadDivFacePoint != NULL) && (nRefFacePoint == 0 || aadRefFacePoint != NULL));
        KitSsi2UvPointList vzFirst, vzSecond;
        // Two separate lists, both starting empty as the intersection step requires. Pieces are
        // compared for repeats within one list, not between the two.
        na::CurveVector zFirst, zSecond;
        st_Intersect2NbfAtTrimmingCurves(zOption, pzDivSurf, nDivBoundary, apzDivBoundary, pzRefSurf,
                                         pzTrimmedRefSurf, nRefBoundary, apzRefBoundary,
                                         pvzIntPntOnDivNbf != nullptr ? &vzFirst : nullptr, &zFirst);
        if (pvzIntPntOnDivNbf != nullptr)
            st_Add2NbfIntPointUvOnDiv(zOption, pzDivSurf, pzRefSurf, nDivCorner, aadDivCorner, nRefCorner,
                                      aadRefCorner, &vzFirst);
        // Needs trimming curves on both sides. If either side has none, the face points are not
        // tested and the caller's face list comes back empty.
        if (nDivTrim > 0 && nRefTrim > 0) {
            st_Intersect2NbfAtTrimmingCurves(zOption, pzDivSurf, nDivTrim, apzDivTrim, pzRefSurf, pzTrimmedRefSurf,
                                             nRefTrim, apzRefTrim,
                                             pvzIntPntOnDivFace != nullptr ? &vzSecond : nullptr, &zSecond);
            if (pvzIntPntOnDivFace != nullptr)
                st_Add2NbfIntPointUvOnDiv(zOption, pzDivSurf, pzRefSurf, nDivFacePoint, aadDivFacePoint,
                                          nRefFacePoint, aadRefFacePoint, &vzSecond);
        }
        const size_t nCurve = zFirst.v.size() + zSecond.v.size();
        NW_CURVE** apzOut = nullptr;
        if (nCurve > 0) {
            void* pBlock = nullptr;
            // The last step that can fail, taken while the holders still own all the curves.
            ST_KIT_SSI2_CALL(acName, "ax_calloc", ax_calloc(nCurve, sizeof(NW_CURVE*), &pBlock));
            apzOut = static_cast<NW_CURVE**>(pBlock);
        }
        // Nothing can fail from here: the outputs are written whole.
        size_t k = 0;
        for (na::CurveVector* pzFrom : {&zFirst, &zSecond})
            for (NW_CURVE*& pzCurve : pzFrom->v) {
                apzOut[k++] = pzCurve;
                // The caller's array owns the curve now; the null keeps the holder from freeing
                // it.
                pzCurve = nullptr;
            }
        if (pvzIntPntOnDivNbf != nullptr)
            pvzIntPntOnDivNbf->swap(vzFirst);
        if (pvzIntPntOnDivFace != nullptr)
            pvzIntPntOnDivFace->swap(vzSecond);
        *pnCurve = static_cast<int>(nCurve);
        // Without curves *pppzCurve is not written, so the caller must go by *pnCurve before
        // reading it.
        if (nCurve > 0)
            *pppzCurve = apzOut;
        return 0;
    });
}
