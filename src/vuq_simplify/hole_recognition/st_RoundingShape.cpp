/*
 * Decides whether the normals sampled along a closed run of edges turn round an axis like the wall
 * of a hole, or make a half turn that belongs to a through slot. st_IsRoundingFaceGroupBoundary
 * drives the work: it fills an ST_ROUND_SHAPE_CHECK, has
 * st_EvaluateNormalVectors2JudgeRoundingShape derive a verdict from it, and lets
 * st_DetectThroughSlot confirm or reject a verdict of -3. The check data is also working storage,
 * because the evaluation writes local normals, and after a full turn local points, back into its
 * samples. Return codes report errors only; verdicts leave through pointer arguments.
 */
#include "vuq_simplify/hole_recognition/st_RoundingShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

const double ST_DEG = M_PI / 180.0;
// Compared with the local z component of a unit normal, which is the sine of its tilt out of the
// local xy plane. Above about 0.985 the normal lies within 10 degrees of the z axis.
const double ST_ALONG_AXIS = std::sin(80.0 * ST_DEG);
const double ST_CAP_START = 45.0 * ST_DEG;
const double ST_FULL_TURN = 345.0 * ST_DEG;
// Allowed deviation from 180 degrees, so a span strictly between 135 and 225 degrees counts as a
// half turn.
const double ST_HALF_TURN_SLACK = 45.0 * ST_DEG;
// About 0.259: the normal tilts at most 15 degrees out of the local xy plane.
const double ST_FLAT = std::sin(15.0 * ST_DEG);
const double ST_USABLE = 0.5;
const double ST_PARALLEL = 15.0 * ST_DEG;
// A cap reached after this turn, with two cap samples dropped, is a cap
// closing a rounding shape rather than a stray one.
const double ST_CAP_AFTER_TURN = 135.0 * ST_DEG;

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The angle unwrapped against the previous one: the offset moves by a full
// turn where the angle jumped across the cut of atan2.
void st_Unwrap(double dTheta, double dPrevious, double* pdOffset)
{
    // From 170 to -170 degrees the raw difference is -340, so the offset grows by 360 and the
    // angle continues at 190 instead of jumping back.
    if (dTheta < dPrevious - M_PI)
        *pdOffset += 2.0 * M_PI;
    else if (dTheta > dPrevious + M_PI)
        *pdOffset -= 2.0 * M_PI;
}

// The full-turn decision: the normals at the near side of the outline
// must point to its far side.
int st_JudgeFullTurn(ST_ROUND_SHAPE_CHECK* pzData)
{
    std::vector<ST_ROUND_SHAPE_CHECK_FOR_EDGE>& vRecord = pzData->m_zEdges;
    const size_t n = vRecord.size();
    // Records may have different local axes. Measuring from a sample where the parent changes
    // gives that point the local coordinates 0, 0, 0 in every frame, so the frames agree there.
    // With a single parent the global origin is kept.
    double adOrigin[3] = {0, 0, 0};
    if (pzData->m_iNumParent > 1) {
        for (size_t r = 0; r < n; ++r) {
            if (vRecord[r].m_pzParentSFace == vRecord[(r + 1) % n].m_pzParentSFace)
                continue;
            // A record without samples leaves the origin; it moves all
            // local points alike and does not change the judgement.
            if (!vRecord[r].m_zSamples.empty())
                std::copy(vRecord[r].m_zSamples.back().m_adPoint, vRecord[r].m_zSamples.back().m_adPoint + 3, adOrigin);
            break;
        }
    }
    for (ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : vRecord)
        for (ST_ROUND_SHAPE_SAMPLE& s : zRecord.m_zSamples) {
            const double ad[3] = {s.m_adPoint[0] - adOrigin[0], s.m_adPoint[1] - adOrigin[1],
                                  s.m_adPoint[2] - adOrigin[2]};
            for (int k = 0; k < 3; ++k)
                s.m_adPointLocal[k] = st_Dot(ad, zRecord.GetLocalAxis(k));
        }
    // Least x, least y, greatest x, greatest y.
    const ST_ROUND_SHAPE_SAMPLE* apzExtreme[4];
    // The first sample seeds all four extremes without the ST_USABLE test the others must pass. It
    // can therefore survive with a weak normal, which is why the chosen value is tested again at
    // the end.
    const ST_ROUND_SHAPE_SAMPLE* pzFirst = &vRecord.at(0).m_zSamples.at(0);
    std::fill(apzExtreme, apzExtreme + 4, pzFirst);
    for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : vRecord)
        for (const ST_ROUND_SHAPE_SAMPLE& s : zRecord.m_zSamples) {
            if (&s == pzFirst)
                continue;
            for (int e = 0; e < 4; ++e) {
                // Even e looks at local x and odd e at local y, the first two for the least and
                // the last two for the greatest value. The comparison is strict, so the earlier of
                // two equal samples stays.
                const int k = e % 2;
                const bool bLeast = e < 2;
                const double d = s.m_adPointLocal[k];
                const double dExtreme = apzExtreme[e]->m_adPointLocal[k];
                if ((bLeast ? d < dExtreme : d > dExtreme) && std::fabs(s.m_adNormalLocal[k]) > ST_USABLE)
                    apzExtreme[e] = &s;
            }
        }
    // Of the four extremes the one whose normal points most squarely along its own axis decides,
    // since its sign is the most reliable.
    int iBest = 0;
    for (int e = 1; e < 4; ++e)
        if (std::fabs(apzExtreme[e]->m_adNormalLocal[e % 2]) > std::fabs(apzExtreme[iBest]->m_adNormalLocal[iBest % 2]))
            iBest = e;
    const double v = apzExtreme[iBest]->m_adNormalLocal[iBest % 2];
    if (std::fabs(v) < ST_USABLE)
        return -1;
    // On the least side the far side lies towards greater values, so a component of 0.9 gives 1
    // and -0.9 gives -1. On the greatest side the signs swap.
    if (iBest < 2)
        return v > 0 ? 1 : -1;
    return v < 0 ? 1 : -1;
}

} // namespace

// Verdicts: 0 when faces were put into the set, 1 for a full turn with normals facing across the
// outline, -1 for no rounding shape, -2 for a failed shape whose cap came late in the turn, and -3
// for a half turn that the caller still has to confirm. The samples in pzData are changed.
int st_EvaluateNormalVectors2JudgeRoundingShape(const double adTol[3], ST_ROUND_SHAPE_CHECK* pzData,
                                                bool bDropDownwardCapSamples, int* pfIsRounding,
                                                st_ElementIdSet* pSetFace)
{
    return KXU_GUARD_RC("st_EvaluateNormalVectors2JudgeRoundingShape", 99, [&] {
        AX_CHECK(pfIsRounding);
        *pfIsRounding = 0;
        AX_CHECK(adTol && pzData);
        std::vector<ST_ROUND_SHAPE_CHECK_FOR_EDGE>& vRecord = pzData->m_zEdges;
        // Raises "Index is out of range" on data without a first sample.
        (void)pzData->GetAngle(0, 0);
        for (ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : vRecord)
            for (ST_ROUND_SHAPE_SAMPLE& s : zRecord.m_zSamples)
                for (int k = 0; k < 3; ++k)
                    s.m_adNormalLocal[k] = st_Dot(s.m_adNormal, zRecord.GetLocalAxis(k));

        st_ElementIdSet setOwn;
        st_ElementIdSet& setFace = pSetFace != nullptr ? *pSetFace : setOwn;
        // Cleared first, so a caller's set holds only faces found by this call.
        setFace.clear();
        std::vector<std::vector<bool>> vvDropped(vRecord.size());
        int nDropped = 0;
        // Start values outside the range of a unit normal's component, so the first sample
        // replaces both.
        double dMaxZ = -100.0, dMinZ = 100.0;
        for (size_t r = 0; r < vRecord.size(); ++r) {
            ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord = vRecord[r];
            vvDropped[r].assign(zRecord.m_zSamples.size(), false);
            for (size_t i = 0; i < zRecord.m_zSamples.size(); ++i) {
                ST_ROUND_SHAPE_SAMPLE& s = zRecord.m_zSamples[i];
                const double z = s.m_adNormalLocal[2];
                // Taken before a sample can be dropped, so a dropped one still counts. Its z is
                // below -0.985, which rules out the half-turn verdict further down.
                dMaxZ = std::max(dMaxZ, z);
                dMinZ = std::min(dMinZ, z);
                if (std::fabs(z) <= ST_ALONG_AXIS)
                    continue;
                if (bDropDownwardCapSamples && z < 0 && s.m_bOnCapFace && !zRecord.m_bNoDownwardExclusion) {
                    // A zeroed normal has no direction in the xy plane. Unless exactly two samples
                    // were dropped, the walk below meets it and ends with -1.
                    std::fill(s.m_adNormalLocal, s.m_adNormalLocal + 3, 0.0);
                    vvDropped[r][i] = true;
                    ++nDropped;
                } else if (!zRecord.m_bCapFace && zRecord.m_pzFace != nullptr) {
                    setFace.insert(zRecord.m_pzFace);
                }
            }
        }
        // A face whose normal runs along the axis settles the matter before any turning is
        // measured; the verdict stays 0 and the set names the faces.
        if (!setFace.empty())
            return 0;

        // With exactly two samples dropped the walk passes over them (the
        // cap's own downward samples), so that a cap closing the turn can
        // be told from a failed one.
        const bool bPassDropped = nDropped == 2;
        bool bFirst = true, bCapAfterTurn = false;
        double dTheta0 = 0.0, p = 0.0, dOffset = 0.0;
        double dUMax = -3.0 * M_PI, dUMin = 3.0 * M_PI;
        ST_ROUND_SHAPE_SAMPLE zUMax, zUMin;
        for (size_t r = 0; r < vRecord.size(); ++r)
            for (size_t i = 0; i < vRecord[r].m_zSamples.size(); ++i) {
                const ST_ROUND_SHAPE_SAMPLE& s = vRecord[r].m_zSamples[i];
                if (bPassDropped && vvDropped[r][i])
                    continue;
                // Without a part in the xy plane the normal has no usable angle, so the turn
                // cannot be followed.
                if (std::hypot(s.m_adNormalLocal[0], s.m_adNormalLocal[1]) <= adTol[1]) {
                    *pfIsRounding = -1;
                    return 0;
                }
                const double dTheta = pzData->GetAngle(static_cast<int>(r), static_cast<int>(i));
                if (bFirst) {
                    dTheta0 = p = dTheta;
                    bFirst = false;
                }
                // The turn up to the previous sample, so it must be computed before st_Unwrap
                // moves the offset for the current one. At the first sample it is 0, hence a walk
                // that begins on a cap face ends with -1.
                const double dReached = dOffset + p - dTheta0;
                st_Unwrap(dTheta, p, &dOffset);
                if (s.m_bOnCapFace) {
                    if (std::fabs(dReached) <= ST_CAP_START) {
                        *pfIsRounding = -1;
                        return 0;
                    }
                    if (std::fabs(dReached) > ST_CAP_AFTER_TURN)
                        bCapAfterTurn = true;
                }
                // Continuous turn since the first sample: with a start at 170 degrees and a sample
                // at -170, the offset is 360 and u is 20. The samples at both ends of the range
                // are copied for the half-turn test.
                const double u = dTheta + dOffset - dTheta0;
                if (u > dUMax) {
                    dUMax = u;
                    zUMax = s;
                }
                if (u < dUMin) {
                    dUMin = u;
                    zUMin = s;
                }
                p = dTheta;
            }
        // Fails when the two dropped samples were the only ones, leaving nothing to walk.
        AX_CHECK(!bFirst);
        // Closes the loop from the last sample back to the first. The total is then a whole number
        // of turns, so the test against 345 degrees separates 0 from 360 or more.
        st_Unwrap(dTheta0, p, &dOffset);
        int iJudgement = -1;
        if (std::fabs(dTheta0 + dOffset - dTheta0) > ST_FULL_TURN) {
            iJudgement = st_JudgeFullTurn(pzData);
        } else if (std::fabs(std::fabs(dUMax - dUMin) - M_PI) < ST_HALF_TURN_SLACK && dMaxZ <= ST_FLAT &&
                   dMinZ >= -ST_FLAT) {
            // The vector runs from the sample at the smallest angle to the one at the greatest.
            // The two end normals must point towards each other, as on the facing walls of a slot;
            // walls facing outwards fail.
            const double d[3] = {zUMax.m_adPoint[0] - zUMin.m_adPoint[0], zUMax.m_adPoint[1] - zUMin.m_adPoint[1],
                                 zUMax.m_adPoint[2] - zUMin.m_adPoint[2]};
            if (st_Dot(zUMin.m_adNormal, d) > 0 && st_Dot(zUMax.m_adNormal, d) < 0)
                iJudgement = -3;
        }
        // Only a failure is refined to -2; a verdict of 1 or -3 is left alone.
        if (iJudgement == -1 && bPassDropped && bCapAfterTurn)
            iJudgement = -2;
        *pfIsRounding = iJudgement;
        return 0;
    });
}

// Answers true only if the S-faces of the given faces have a single boundary loop, convex outside
// edges, concave inside edges, a general hole parent each, and parents with nearly parallel axes.
// Edges of unknown convexity are tolerated in both places. A failed condition returns 0 with the
// flag still false.
int st_DetectThroughSlot(int nFace, AX_ELEMENT* const* apzFace, const ST_ROUND_SHAPE_CHECK& zData,
                         bool* pbIsThroughSlot)
{
    static const char* const acName = "st_DetectThroughSlot";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsThroughSlot);
        *pbIsThroughSlot = false;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        st_ElementIdSet setSFace;
        for (int i = 0; i < nFace; ++i) {
            // A fillet face or corner patch lies in no S-face (a negative
            // answer) and is left out.
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetFaceSFace(apzFace[i], &pzSFace) > 0)
                AX_RAISE("ax_GetFaceSFace");
            if (pzSFace != nullptr)
                setSFace.insert(pzSFace);
        }
        std::vector<AX_ELEMENT*> vSFace(setSFace.begin(), setSFace.end());
        if (vSFace.empty())
            return 0;

        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        const int iRc = ax_GetBoundaySEdgeLoopsOfConnectedSFaces(static_cast<int>(vSFace.size()), vSFace.data(),
                                                                 &nLoop, &anSize, &aapzLoop);
        std::vector<std::vector<AX_ELEMENT*>> vvLoop;
        for (int i = 0; i < nLoop && aapzLoop != nullptr; ++i)
            vvLoop.push_back(st_Take(iRc == 0 && anSize != nullptr ? anSize[i] : 0, aapzLoop[i]));
        // Both arrays are released before the return code is tested, because raising leaves the
        // function and would skip the ax_free calls.
        void* pv = aapzLoop;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        if (iRc != 0)
            AX_RAISE("ax_GetBoundaySEdgeLoopsOfConnectedSFaces");
        // More than one loop, such as the two rims of a tube, rules out a slot.
        if (vvLoop.size() != 1)
            return 0;

        auto convexity = [](AX_ELEMENT* pzSEdge) {
            int eType = AX_SEDGE_CONVEXITY_UNKNOWN;
            if (ax_GetSEdgeConvexityType(pzSEdge, &eType) != 0)
                AX_RAISE("ax_GetSEdgeConvexityType");
            return eType;
        };
        const std::set<AX_ELEMENT*> setBoundary(vvLoop[0].begin(), vvLoop[0].end());
        for (AX_ELEMENT* pzSEdge : vvLoop[0]) {
            const int e = convexity(pzSEdge);
            if (e != AX_SEDGE_CONVEXITY_CONVEX && e != AX_SEDGE_CONVEXITY_UNKNOWN)
                return 0;
        }
        const std::vector<AX_ELEMENT*> vAll =
            st_Collect("ax_CollectAllSEdgeInSFaces", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectAllSEdgeInSFaces(static_cast<int>(vSFace.size()), vSFace.data(), pn, papz);
            });
        bool bConcave = false;
        for (AX_ELEMENT* pzSEdge : vAll) {
            if (setBoundary.count(pzSEdge) != 0)
                continue;
            const int e = convexity(pzSEdge);
            if (e != AX_SEDGE_CONVEXITY_CONCAVE && e != AX_SEDGE_CONVEXITY_UNKNOWN)
                return 0;
            bConcave = bConcave || e == AX_SEDGE_CONVEXITY_CONCAVE;
        }
        // At least one inside edge must be known to be concave; a lone S-face without inside
        // edges, or one with only unknown edges, does not qualify.
        if (!bConcave)
            return 0;

        for (AX_ELEMENT* pzSFace : vSFace) {
            const std::vector<AX_ELEMENT*> vParent =
                st_Collect("st_GetSFaceGeneralHoleParent", [&](int* pn, AX_ELEMENT*** papz) {
                    return st_GetSFaceGeneralHoleParent(pzSFace, pn, papz);
                });
            if (vParent.empty())
                return 0;
        }

        // A later record of a parent overwrites an earlier one.
        std::map<AX_ELEMENT*, const double*, KelCompareIdElementPtr> mapNormal;
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& zRecord : zData.m_zEdges)
            if (zRecord.m_pzParentSFace != nullptr)
                mapNormal[zRecord.m_pzParentSFace] = zRecord.m_adLocalAxisZ;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The first parent serves as reference and is also compared with itself, giving angle 0.
        // Without parents the loop does not run, so the null pointer is not used and the answer is
        // true.
        const double* adReference = mapNormal.empty() ? nullptr : mapNormal.begin()->second;
        for (const auto& zEntry : mapNormal) {
            double dAngle = 0.0;
            if (hxVecRad(adTol[1], adReference, zEntry.second, &dAngle) != 0)
                AX_RAISE("hxVecRad");
            dAngle = std::fabs(dAngle);
            // Opposite directions count as parallel: 10 and 170 degrees pass, 90 fails.
            if (dAngle > ST_PARALLEL && dAngle < M_PI - ST_PARALLEL)
                return 0;
        }
        *pbIsThroughSlot = true;
        return 0;
    });
}

// When the samples are reported invalid, the verdict is -1 and the function returns early, leaving
// pzAxis and pSetFace as the caller passed them.
int st_IsRoundingFaceGroupBoundary(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                   bool bAllowTwoParents, int* pfIsRounding, ST_LOCAL_AXIS* pzAxis,
                                   st_ElementIdSet* pSetFace, bool bUsePlane)
{
    static const char* const acName = "st_IsRoundingFaceGroupBoundary";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pfIsRounding);
        *pfIsRounding = 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        ST_ROUND_SHAPE_CHECK zData;
        bool bInvalid = false;
        if (st_GetNormalVectorAlongEdgeArray(adTol, nEdge, apzEdge, nFace, apzFace, bAllowTwoParents, bUsePlane,
                                             &zData, &bInvalid) != 0)
            AX_RAISE("st_GetNormalVectorAlongEdgeArray");
        if (bInvalid) {
            *pfIsRounding = -1;
            return 0;
        }
        int fIsRounding = 0;
        // Passing false means no sample is dropped, so -2 cannot arise here and callers see 0, 1,
        // -1 or a confirmed -3.
        if (st_EvaluateNormalVectors2JudgeRoundingShape(adTol, &zData, false, &fIsRounding, pSetFace) != 0)
            AX_RAISE("st_EvaluateNormalVectors2JudgeRoundingShape");
        if (fIsRounding == -3) {
            bool bThroughSlot = false;
            if (st_DetectThroughSlot(nFace, apzFace, zData, &bThroughSlot) != 0) {
                // An error in the slot test is not passed on: it is cleared and the half turn is
                // treated as no rounding shape.
                ax_ErrorClear(acName, 99, "st_DetectThroughSlot", __FILE__, __LINE__);
                fIsRounding = -1;
            } else if (!bThroughSlot) {
                fIsRounding = -1;
            }
        }
        *pfIsRounding = fIsRounding;
        // The axis is filled in whatever the verdict, including 0 and -1, so callers must check
        // the verdict before relying on it.
        if (pzAxis != nullptr) {
            std::copy(zData.m_adCenter, zData.m_adCenter + 3, pzAxis->m_adOrigin);
            std::copy(zData.m_adAxisX, zData.m_adAxisX + 3, pzAxis->m_adAxisX);
            std::copy(zData.m_adAxisY, zData.m_adAxisY + 3, pzAxis->m_adAxisY);
            std::copy(zData.m_adAxisZ, zData.m_adAxisZ + 3, pzAxis->m_adAxisZ);
        }
        return 0;
    });
}
