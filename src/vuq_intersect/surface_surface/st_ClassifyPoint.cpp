/*
 * Classifies points, curves and the boundaries of a patch as on, to the positive side of, to the
 * negative side of, or undetermined against a reference surface. st_ClassifyPoint does the basic
 * work by projecting a point and comparing its offset with the surface normal; surface points,
 * vertices and curve samples all go through it. A curve's sample classes are then condensed into
 * one class, or into a request to subdivide. st_ClassifyPatchBoundaries takes four such classes
 * and gathers them into runs around the patch.
 */
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vuq {

namespace {

using PC = KitSsi2Vertex::PointClass;

// A projection fails only with a positive code.
void st_RaiseIfPositive(const char* acName, const char* acCallee, int iRc)
{
    if (iRc > 0)
        st_RaiseCall(acName, iRc, acCallee, __FILE__, __LINE__);
}

// True only between undetermined and a side, in either order. A step between on and undetermined,
// or from one side to the other, is not covered and counts as a full change.
bool st_IsSideChange(int iA, int iB)
{
    return (iA == PC::PC_UNDETERMINED && (iB == PC::PC_POSITIVE || iB == PC::PC_NEGATIVE)) ||
           (iB == PC::PC_UNDETERMINED && (iA == PC::PC_POSITIVE || iA == PC::PC_NEGATIVE));
}

// Changes of class along the samples; with bSkipUndetermined a change
// between undetermined and a side only sets *pbUndetermined.
int st_CountChanges(const std::vector<int>& viClass, bool bSkipUndetermined, bool* pbUndetermined)
{
    int nChange = 0;
    for (size_t i = 1; i < viClass.size(); ++i) {
        if (viClass[i] == viClass[i - 1])
            continue;
        // Compares direct neighbours only, so positive, undetermined, negative gives 0 changes
        // here although the side flips. The caller therefore counts again without skipping when
        // both sides occur.
        if (bSkipUndetermined && st_IsSideChange(viClass[i], viClass[i - 1])) {
            if (pbUndetermined != nullptr)
                *pbUndetermined = true;
            continue;
        }
        ++nChange;
    }
    return nChange;
}

// Owns the parameter array that gm_SamplePointsOnCurve allocates, so it is released on a throw as
// well. Copying is disabled because two owners would free it twice.
struct ParamBuffer {
    double* p = nullptr;
    ParamBuffer() = default;
    ParamBuffer(const ParamBuffer&) = delete;
    ParamBuffer& operator=(const ParamBuffer&) = delete;
    ~ParamBuffer()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

// Returns one number for both directions, 0 to 8: each digit is 0 away from the bounds, 1 at the
// lower and 2 at the upper, with v weighted by 3. Upper u and lower v give 2 + 3 * 1 = 5.
int st_CalcUvSurfBoundaryPos(const KitSsi2Option& zOption, const double adUv[2], NF_SURFACE* pzNbf)
{
    static const char* const acName = "st_CalcUvSurfBoundaryPos";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(adUv != nullptr && pzNbf != nullptr);
        double adRange[4];
        KitSsi2Util::GetSurfParamRange(pzNbf, adRange);
        int aiPos[2] = {0, 0};
        for (int d = 0; d < 2; ++d) {
            const double dMid = 0.5 * (adRange[d] + adRange[2 + d]);
            // Only the bound in the nearer half is tested, so a range narrower than the tolerance
            // still gives one digit.
            const bool bMax = adUv[d] >= dMid;
            const double dBound = bMax ? adRange[2 + d] : adRange[d];
            if (KitSsi2Util::IsParamNearUv(zOption, pzNbf, d, dBound, adUv))
                aiPos[d] = bMax ? 2 : 1;
        }
        return aiPos[0] + 3 * aiPos[1];
    });
}

int st_ClassifyPoint(const KitSsi2Option& zOption, double dScale, const double adP[3], const double* adStartUv,
                     NF_SURFACE* pzRefNbf, bool bIsSpiral, double* adFootUv, int* piBoundaryPos)
{
    static const char* const acName = "st_ClassifyPoint";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_ASSERT(adP != nullptr && pzRefNbf != nullptr);
        const double* adTol = zOption.m_adTol;
        // A dScale of zero or less means the plain tolerance; callers pass -1.0 for that.
        const double dTol = dScale > 0.0 ? zOption.m_dTol * dScale : zOption.m_dTol;
        int iType = 0;
        ST_KIT_SSI2_CALL(acName, "ac_GetNbfType", ac_GetNbfType(pzRefNbf, &iType));
        double adFoot[3] = {0, 0, 0}, adUv[2] = {0, 0}, dDist = 0.0;
        int iBoundary = 0;
        if (bIsSpiral) {
            double dExtra = 0.0;
            ST_KIT_SSI2_CALL(acName, "ax_scstpt", ax_scstpt(adTol, adP, pzRefNbf, adFoot, &adUv[0], &adUv[1], &dExtra));
            st_RaiseIfPositive(acName, "nfSfPrp1",
                               nfSfPrp1(pzRefNbf, adP, adUv[0], adUv[1], adFoot, &adUv[0], &adUv[1], &dDist,
                                        &iBoundary));
        } else if (iType == 1 || iType == 2 || iType == 4 || iType == 6 || adStartUv == nullptr) {
            // These surface types, and calls without a start, use a projection that takes no
            // starting parameters. For these types a given adStartUv is ignored.
            st_RaiseIfPositive(acName, "gm_AttachAnalyticSurface",
                               st_AttachAnalyticSurface(adTol, zOption.m_dTolAngleDeg, pzRefNbf));
            int iStatus = 0;
            st_RaiseIfPositive(acName, "nfSfPrp0",
                               nfSfPrp0(pzRefNbf, adP, adFoot, &adUv[0], &adUv[1], &dDist, &iStatus));
        } else {
            st_RaiseIfPositive(acName, "nfSfPrp1",
                               nfSfPrp1(pzRefNbf, adP, adStartUv[0], adStartUv[1], adFoot, &adUv[0], &adUv[1], &dDist,
                                        &iBoundary));
        }
        // A foot on the seam of a closed direction may be where a local
        // search stopped rather than the foot: the search from the seam's
        // other side tells.
        if (!bIsSpiral) {
            double adRange[4];
            KitSsi2Util::GetSurfParamRange(pzRefNbf, adRange);
            for (int iDir = 0; iDir < 2; ++iDir) {
                int iFlag = 0;
                if (ac_GetNbfOpnCls(pzRefNbf, iDir, &iFlag) != 0 || (iFlag != 1 && iFlag != 2))
                    continue;
                const double lo = adRange[iDir], hi = adRange[2 + iDir];
                const double dTolP = std::max(adTol[1], 1e-9 * (hi - lo));
                const bool bLo = adUv[iDir] - lo <= dTolP, bHi = hi - adUv[iDir] <= dTolP;
                if (!bLo && !bHi)
                    continue;
                double adStart[2] = {adUv[0], adUv[1]}, adFoot2[3], adUv2[2], dDist2 = 0.0;
                // Restarts from the opposite bound and keeps the other parameter. If both bounds
                // are within tolerance, the search starts from the upper one.
                adStart[iDir] = bLo ? hi : lo;
                int iBoundary2 = 0;
                if (nfSfPrp1(pzRefNbf, adP, adStart[0], adStart[1], adFoot2, &adUv2[0], &adUv2[1], &dDist2,
                             &iBoundary2) > 0) {
                    // This second search is only a check, so its failure is cleared and the first
                    // foot stays.
                    erClear();
                    continue;
                }
                // Foot, parameters and distance change together, because the side test below
                // combines them. On a tie the first foot is kept.
                if (dDist2 < dDist) {
                    std::copy(adFoot2, adFoot2 + 3, adFoot);
                    adUv[0] = adUv2[0];
                    adUv[1] = adUv2[1];
                    dDist = dDist2;
                }
            }
        }
        if (adFootUv != nullptr) {
            adFootUv[0] = adUv[0];
            adFootUv[1] = adUv[1];
        }
        if (piBoundaryPos != nullptr)
            *piBoundaryPos = st_CalcUvSurfBoundaryPos(zOption, adUv, pzRefNbf);
        // Must come before the side test, since an offset of almost no length has no usable
        // direction. A distance equal to dTol is already off the surface.
        if (dDist < dTol)
            return PC::PC_ON;
        double adNormal[3] = {0, 0, 0};
        // Without a usable normal there is no side to name, so the point becomes undetermined and
        // the call does not throw.
        if (const int iRc = gm_GetVectorsOnSrf(adTol, pzRefNbf, adUv, nullptr, nullptr, nullptr, adNormal)) {
            KxuErrorLog::ErrorClear(acName, iRc, "gm_GetVectorsOnSrf", __FILE__, __LINE__);
            return PC::PC_UNDETERMINED;
        }
        if (const int iRc = hxVecUnt(adTol[1], adNormal, adNormal)) {
            KxuErrorLog::ErrorClear(acName, iRc, "hxVecUnt", __FILE__, __LINE__);
            return PC::PC_UNDETERMINED;
        }
        const double adOffset[3] = {adP[0] - adFoot[0], adP[1] - adFoot[1], adP[2] - adFoot[2]};
        const double d = hxVecDot(adOffset, adNormal);
        // The offset must lie within 60 degrees of the normal or its reverse to count as a side,
        // as can fail where the foot sits on the surface's edge. At distance 2 the limit is 1: an
        // offset 45 degrees from the normal gives 1.41, positive; at 80 degrees it gives 0.35,
        // undetermined.
        const double h = 0.5 * dDist;
        if (d > h)
            return PC::PC_POSITIVE;
        if (d < -h)
            return PC::PC_NEGATIVE;
        return PC::PC_UNDETERMINED;
    });
}

int st_ClassifyPointOnSrf(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, const double adUv[2],
                          NF_SURFACE* pzRefNbf, bool bIsSpiral, double* adFootUv, int* piBoundaryPos)
{
    static const char* const acName = "st_ClassifyPointOnSrf";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != nullptr && adUv != nullptr);
        double adP[3];
        ST_KIT_SSI2_CALL(acName, "nfSfVect", nfSfVect(pzNbf, adUv[0], adUv[1], 0, adP, nullptr, nullptr));
        return st_ClassifyPoint(zOption, -1.0, adP, nullptr, pzRefNbf, bIsSpiral, adFootUv, piBoundaryPos);
    });
}

// Keeps the point's own parameters, and the foot's parameters and boundary position on the
// reference surface. The class comes from the same unscaled test as the curve samples, which lets
// a curve starting here reuse it.
KitSsi2VertexPtr st_CreateSsi2Vertex(const KitSsi2Option& zOption, const NF_SURFACE* pzDivNbf, const double adUv[2],
                                     NF_SURFACE* pzRefNbf, bool bIsSpiral)
{
    static const char* const acName = "st_CreateSsi2Vertex";
    return KXU_GUARD(acName, [&] {
        double adFootUv[2] = {0, 0};
        int iPos = 0;
        const int iClass = st_ClassifyPointOnSrf(zOption, pzDivNbf, adUv, pzRefNbf, bIsSpiral, adFootUv, &iPos);
        return KitSsi2Vertex::Create(iClass, adUv, adFootUv, iPos);
    });
}

// Samples the curve, classifies each sample and counts the changes of class along it. With at most
// one change the curve gets a single class; with more, a stricter second pass may still settle it.
// Both flags are cleared first and come from the first pass only.
int st_ClassifyNbcBySamplePoints(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzRefNbf,
                                 bool bIsSpiral, bool* pbFoundInterfere, bool* pbMayIntRefSrf,
                                 const KitSsi2Vertex* pzStartVtx)
{
    static const char* const acName = "st_ClassifyNbcBySamplePoints";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_ASSERT(pbFoundInterfere != NULL);
        KXU_ASSERT(pbMayIntRefSrf != NULL);
        *pbFoundInterfere = false;
        *pbMayIntRefSrf = false;
        KXU_ASSERT(pzCurve != nullptr && pzRefNbf != nullptr);
        const double* adTol = zOption.m_adTol;

        int iOrder = 0, iType = 0, bRational = 0;
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcOrder", ac_GetNbcOrder(pzCurve, &iOrder));
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcType", ac_GetNbcType(pzCurve, &iType));
        ST_KIT_SSI2_CALL(acName, "ac_GetNbcRational", ac_GetNbcRational(pzCurve, &bRational));
        // Rational curves of a type other than 1 get three times the samples: order 4 gives 12 per
        // span, otherwise 4.
        const int nPerSpan = (iType != 1 && bRational != 0) ? 3 * iOrder : iOrder;
        int nSample = 0;
        ParamBuffer zParam;
        ST_KIT_SSI2_CALL(acName, "gm_SamplePointsOnCurve",
                         gm_SamplePointsOnCurve(adTol[1], pzCurve, nPerSpan, &nSample, &zParam.p));
        KXU_ASSERT(nSample >= 3);

        // First pass, each sample's projection seeded by the one before.
        const size_t n = static_cast<size_t>(nSample);
        std::vector<std::array<double, 3>> vadPoint(n);
        std::vector<std::array<double, 2>> vadFootUv(n);
        std::vector<int> viClass(n);
        int anClassPoint[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < n; ++i) {
            ST_KIT_SSI2_CALL(acName, "ax_gtptvc",
                             ax_gtptvc(adTol, 0, zParam.p[i], pzCurve, vadPoint[i].data(), nullptr, nullptr));
            int ePoint = 0;
            if (i == 0 && pzStartVtx != nullptr) {
                // The vertex's point is this one, classified the same way.
                ePoint = pzStartVtx->m_iClass;
                vadFootUv[i] = {pzStartVtx->m_adUvRef[0], pzStartVtx->m_adUvRef[1]};
            } else {
                const double* adStart = i > 0 ? vadFootUv[i - 1].data() : nullptr;
                ePoint = st_ClassifyPoint(zOption, -1.0, vadPoint[i].data(), adStart, pzRefNbf, bIsSpiral,
                                          vadFootUv[i].data(), nullptr);
            }
            // The class indexes anClassPoint, and the start vertex supplies one that was not
            // computed here.
            if (ePoint < 0 || ePoint > 3)
                KXU_THROW("invalid ePoint");
            viClass[i] = ePoint;
            ++anClassPoint[ePoint];
        }
        bool bUndetermined = false;
        int nChange = st_CountChanges(viClass, true, &bUndetermined);

        const bool bFirstOn = viClass.front() == PC::PC_ON, bLastOn = viClass.back() == PC::PC_ON;
        if (anClassPoint[PC::PC_ON] > 0) {
            *pbFoundInterfere = true;
            // A curve that is on the surface only at an end merely meets it there. Positive, on,
            // positive sets both flags; on, positive, positive sets only *pbFoundInterfere.
            if (!bFirstOn && !bLastOn)
                *pbMayIntRefSrf = true;
        }
        if (!*pbMayIntRefSrf)
            for (size_t i = 1; i < n; ++i)
                if ((viClass[i - 1] == PC::PC_POSITIVE && viClass[i] == PC::PC_NEGATIVE) ||
                    (viClass[i - 1] == PC::PC_NEGATIVE && viClass[i] == PC::PC_POSITIVE))
                    *pbMayIntRefSrf = true;

        if (bUndetermined) {
            KXU_ASSERT(anClassPoint[3] > 0);
            // Both sides occur, so the undetermined samples cannot be given to either one.
            // Positive, undetermined, negative now counts 2 changes, where the first count had 0.
            if (anClassPoint[1] != 0 && anClassPoint[2] != 0) {
                nChange = st_CountChanges(viClass, false, nullptr);
                bUndetermined = false;
            } else {
                KXU_ASSERT(anClassPoint[1] != 0 || anClassPoint[2] != 0);
                // With a single side present, undetermined samples are taken to lie on it. nChange
                // stays right, since steps between the two were not counted.
                const int iSide = anClassPoint[1] != 0 ? 1 : 2;
                for (int& iClass : viClass)
                    if (iClass == PC::PC_UNDETERMINED)
                        iClass = iSide;
                anClassPoint[iSide] += anClassPoint[3];
                anClassPoint[3] = 0;
            }
        }

        if (nChange > 1) {
            // Worth trying only if the changes are between on and one side. Each sample is
            // projected again from its own foot, and the new count is accepted only if it is below
            // 2.
            if (anClassPoint[3] == 0 && (anClassPoint[1] == 0 || anClassPoint[2] == 0)) {
                // Second pass at 0.8 dTol: a sample that only just touched
                // the surface may now lie off it.
                std::vector<int> viClass2(n);
                for (size_t i = 0; i < n; ++i)
                    viClass2[i] = st_ClassifyPoint(zOption, 0.8, vadPoint[i].data(), vadFootUv[i].data(), pzRefNbf,
                                                   bIsSpiral, nullptr, nullptr);
                const int nChange2 = st_CountChanges(viClass2, bUndetermined, nullptr);
                if (nChange2 < 2)
                    nChange = nChange2;
            }
            // Positive, undetermined, negative ends as CC_UNDETERMINED, because no sample is on
            // the surface. Positive, on, negative asks for a split, and so does positive,
            // negative, positive.
            if (nChange > 1)
                return anClassPoint[PC::PC_ON] == 0 && anClassPoint[3] > 0 ? CC_UNDETERMINED : CC_NEED_SUBDIVIDE;
        }

        const int iFirst = viClass.front(), iLast = viClass.back();
        // The middle sample speaks for the curve. If it is on but the class changes once, an end
        // that is off decides: on, on, positive gives CC_POSITIVE.
        int iClass = viClass[n / 2];
        if (iClass == PC::PC_ON && nChange > 0)
            iClass = iFirst != PC::PC_ON ? iFirst : iLast;
        switch (iClass) {
        case PC::PC_ON:
            return CC_ON;
        case PC::PC_POSITIVE:
            return CC_POSITIVE;
        case PC::PC_NEGATIVE:
            return CC_NEGATIVE;
        default:
            return CC_UNDETERMINED;
        }
    });
}

void st_ClassifyPatchBoundaries(const int aeClass[4], bool bDropUndetermined, std::vector<BoundaryGroup>* pvzGroup)
{
    static const char* const acName = "st_ClassifyPatchBoundaries";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvzGroup != NULL);
        KXU_ASSERT(aeClass != nullptr);
        // The order in which the boundaries follow each other around the patch: 0 and 1 are
        // opposite, as are 2 and 3. Runs would be wrong in plain index order.
        static const int c_aiLoop[4] = {0, 3, 1, 2};
        std::vector<BoundaryGroup> vzGroup;
        for (const int iBoundary : c_aiLoop) {
            const int eClass = aeClass[iBoundary];
            if (vzGroup.empty() || vzGroup.back().m_eClass != eClass)
                vzGroup.push_back(BoundaryGroup{eClass, {}});
            vzGroup.back().m_viBoundary.push_back(iBoundary);
        }
        // The loop is cyclic, so equal first and last runs are one. Classes 1, 0, 1, 1 for
        // boundaries 0 to 3 give the runs {0, 3}, {1}, {2}, which become {2, 0, 3}, {1}. A single
        // run must not be joined to itself, hence the size test.
        if (vzGroup.size() >= 3 && vzGroup.back().m_eClass == vzGroup.front().m_eClass) {
            BoundaryGroup zJoined = vzGroup.back();
            zJoined.m_viBoundary.insert(zJoined.m_viBoundary.end(), vzGroup.front().m_viBoundary.begin(),
                                        vzGroup.front().m_viBoundary.end());
            vzGroup.front() = zJoined;
            vzGroup.pop_back();
        }
        if (bDropUndetermined && (vzGroup.size() == 2 || vzGroup.size() == 3)) {
            int anGroup[4] = {0, 0, 0, 0};
            bool bValid = true;
            for (const BoundaryGroup& z : vzGroup) {
                // Such a class would index outside anGroup, so the runs are then left as they are.
                if (z.m_eClass < 0 || z.m_eClass > 3) {
                    bValid = false;
                    break;
                }
                ++anGroup[z.m_eClass];
            }
            // Undetermined is dropped only when it forms one run beside one run of a single side,
            // with or without an on run. Positive and undetermined leave positive; positive,
            // undetermined and negative stay three runs.
            const bool bOneSide = (anGroup[1] == 1 && anGroup[2] == 0) || (anGroup[2] == 1 && anGroup[1] == 0);
            if (bValid && anGroup[3] == 1 && bOneSide) {
                std::vector<BoundaryGroup> vzKept;
                for (const BoundaryGroup& z : vzGroup)
                    if (z.m_eClass != CC_UNDETERMINED)
                        vzKept.push_back(z);
                if (!vzKept.empty())
                    vzGroup.swap(vzKept);
            }
        }
        pvzGroup->swap(vzGroup);
    });
}

} // namespace vuq
