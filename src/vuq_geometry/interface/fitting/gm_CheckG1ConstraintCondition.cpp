/*
 * Tests whether curves that constrain a surface to G1 or G2 continuity ask for compatible things,
 * and collects the points that fail. Each curve is sampled into its own point table against a
 * private copy of the surface, and the tables are joined into one. Curve-end samples that meet at
 * a place are then grouped into clusters, and each member is compared with the cluster's mean. The
 * comparison works through flags on the points, which the final count and copy read. The
 * clustering is written once as templates; G1 and G2 supply their own add and visit steps.
 */
#include "vuq_geometry/interface/fitting/gm_CheckG1ConstraintCondition.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"
#include "vuq_geometry/interface/fitting/st_CreateAllConstraintPointTableG1G2.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstring>

namespace {

double st_Dist(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(hxVecDot(d, d));
}

// Running mean: m = (k m + v) / (k + 1).
void st_Mean(int32_t k, const double v[3], double m[3])
{
    // With k = 2, m = 3 and v = 6 the new mean is (6 + 6) / 3 = 4. For k = 0 the result is v
    // itself, so the first member needs no special case.
    for (int i = 0; i < 3; ++i)
        m[i] = (k * m[i] + v[i]) / (k + 1);
}

// The count is the index of the next member, so a negative one is refused as well as a full
// cluster.
template <typename Cluster>
bool st_HasRoom(const Cluster* pz)
{
    return pz->count >= 0 && pz->count < GM_CONSTRAINT_CLUSTER_SIZE;
}

// The clustering shared by G1 and G2: every curve-end sample joins each
// cluster whose mean lies within the point tolerance, or opens one.
template <typename Cluster, typename Add>
int st_BuildClusters(const char* acName, const double adTol[3], GM_CONSTRAINT_POINT_TABLE* pzTable, Add add,
                     Cluster** ppzClusters, int32_t* pnCluster)
{
    // A sample opens at most one cluster, so the number of curve ends is enough room for them all.
    int32_t nEnd = 0;
    for (int32_t i = 0; i < pzTable->count; ++i)
        nEnd += gm_IsConstraintFlagSet(pzTable->points[i].flags, GM_CPT_FLAG_CURVE_END) ? 1 : 0;
    Cluster* az = nullptr;
    if (!st_Alloc(static_cast<size_t>(nEnd), &az))
        return ax_Fail(acName, 10, "ax_calloc");
    int32_t nCluster = 0;
    for (int32_t i = 0; i < pzTable->count; ++i) {
        const GM_CONSTRAINT_POINT& p = pzTable->points[i];
        if (!gm_IsConstraintFlagSet(p.flags, GM_CPT_FLAG_CURVE_END))
            continue;
        bool bJoined = false;
        // There is no break after a match, so a sample may join several clusters. The distance is
        // taken to the moving mean: with tolerance 1 and points at 0, 0.8 and 1.2, the mean of the
        // first two is 0.4 and the third joins, though it is 1.2 from the first. The result thus
        // depends on the order of the table.
        for (int32_t c = 0; c < nCluster; ++c) {
            // Written as a negated "less than", the test also turns away a distance that is not a
            // number.
            if (!(st_Dist(p.point, az[c].point) < adTol[0]))
                continue;
            if (const int iRc = add(adTol, i, &p, &az[c])) {
                st_Free(&az);
                ax_ErrorPush(acName, iRc, "st_AddOneConstraintPointToCluster", __FILE__, __LINE__);
                return 20;
            }
            bJoined = true;
        }
        if (!bJoined) {
            // The new cluster must start with count 0, because the add step reads it as the weight
            // of the old mean. nCluster grows only after the add has succeeded.
            if (const int iRc = add(adTol, i, &p, &az[nCluster])) {
                st_Free(&az);
                ax_ErrorPush(acName, iRc, "st_AddOneConstraintPointToCluster", __FILE__, __LINE__);
                return 21;
            }
            ++nCluster;
        }
    }
    *ppzClusters = az;
    *pnCluster = nCluster;
    return 0;
}

// After the targets changed: the largest measure 1 over the agreeing points.
void st_RecomputeLargest(GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    // If no point agrees, the largest measure stays -1 and its parameters 0, 0.
    double dMax = -1.0, adUv[2] = {0.0, 0.0};
    for (int32_t i = 0; i < pzTable->count; ++i) {
        const GM_CONSTRAINT_POINT& p = pzTable->points[i];
        if (gm_IsConstraintFlagSet(p.flags, GM_CPT_FLAG_DISAGREE) || !(p.measure[0] > dMax))
            continue;
        dMax = p.measure[0];
        adUv[0] = p.uv[0];
        adUv[1] = p.uv[1];
    }
    pzTable->largestMeasure1 = dMax;
    pzTable->largestUv[0] = adUv[0];
    pzTable->largestUv[1] = adUv[1];
}

// The curve-end pass shared by G1 and G2: visit marks (and when applying
// moves) every member of every cluster, returning its failure code; all but
// a cluster's first member are duplicate ends.
template <typename Cluster, typename Add, typename Visit>
int st_ProcessClusters(const char* acName, const double adTol[3], int iMode, GM_CONSTRAINT_POINT_TABLE* pzTable,
                       Add add, Visit visit)
{
    // An empty table may have a null point array; it gives no clusters.
    if (adTol == nullptr || pzTable == nullptr || (pzTable->count > 0 && pzTable->points == nullptr))
        return ax_Fail(acName, 1, "NULL input");
    Cluster* az = nullptr;
    int32_t nCluster = 0;
    // On failure st_BuildClusters has already freed its array, so there is nothing to release
    // here.
    if (const int iRc = st_BuildClusters(acName, adTol, pzTable, add, &az, &nCluster))
        return iRc;
    // The means are final before the first visit, so moving one member does not change what later
    // members of that cluster are compared with. A point in several clusters is visited once for
    // each, and no later visit clears a flag set by an earlier one.
    for (int32_t c = 0; c < nCluster; ++c) {
        const Cluster& zc = az[c];
        for (int32_t m = 0; m < zc.count; ++m) {
            GM_CONSTRAINT_POINT& p = pzTable->points[zc.members[m]];
            if (const int iRc = visit(zc, p)) {
                st_Free(&az);
                return iRc;
            }
            if (m > 0)
                gm_SetConstraintFlag(&p.flags, GM_CPT_FLAG_DUPLICATE_END, true);
        }
    }
    st_Free(&az);
    // Detecting changes flags only, so the table's largest measure is left as it was.
    if (iMode == GM_CURVE_END_APPLY)
        st_RecomputeLargest(pzTable);
    return 0;
}

// Sets one flag of one direction to -1. The setter's own code goes to the error stack, while the
// caller gets iCode, which tells the four uses apart.
int st_ResetFlag(const char* acName, int iCode, int (*pfSet)(NF_SURFACE*, int, int), NF_SURFACE* pz, int iDir,
                 const char* acCallee)
{
    if (const int iRc = pfSet(pz, iDir, -1)) {
        ax_ErrorPush(acName, iRc, acCallee, __FILE__, __LINE__);
        return iCode;
    }
    return 0;
}

} // namespace

// Adds one sample to a G1 cluster by updating the running means of position and unit normal. All
// steps that can fail come before the first write, so a refused sample leaves the cluster
// unchanged.
int st_AddOneG1ConstraintPointToCluster(const double adTol[3], int32_t iIndex, const GM_CONSTRAINT_POINT* pzPoint,
                                        GM_G1_CONSTRAINT_POINT_CLUSTER* pzCluster)
{
    static const char* const acName = "st_AddOneG1ConstraintPointToCluster";
    if (adTol == nullptr || pzPoint == nullptr || pzCluster == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    if (!st_HasRoom(pzCluster))
        return ax_Fail(acName, 2, "cluster is full");
    // Normalising works on a copy, so the sample's own target3 is untouched. A vector no longer
    // than the underflow tolerance is not normalised and enters the mean as it is.
    double adN[3];
    std::memcpy(adN, pzPoint->target3, sizeof adN);
    if (std::sqrt(hxVecDot(adN, adN)) > adTol[1] && hxVecUnt(adTol[1], adN, adN) != 0)
        return ax_Fail(acName, 21, "hxVecUnt");
    const int32_t k = pzCluster->count;
    pzCluster->members[k] = iIndex;
    st_Mean(k, pzPoint->point, pzCluster->point);
    st_Mean(k, adN, pzCluster->normal);
    // The count goes up last, as both means above need the old one as their weight.
    pzCluster->count = k + 1;
    return 0;
}

// Unlike the G1 version, this averages all three targets as they stand, without normalising, so
// differences in length count as well as in direction.
int st_AddOneG2ConstraintPointToCluster(const double adTol[3], int32_t iIndex, const GM_CONSTRAINT_POINT* pzPoint,
                                        GM_G2_CONSTRAINT_POINT_CLUSTER* pzCluster)
{
    static const char* const acName = "st_AddOneG2ConstraintPointToCluster";
    if (adTol == nullptr || pzPoint == nullptr || pzCluster == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    if (!st_HasRoom(pzCluster))
        return ax_Fail(acName, 2, "cluster is full");
    const int32_t k = pzCluster->count;
    pzCluster->members[k] = iIndex;
    st_Mean(k, pzPoint->point, pzCluster->point);
    st_Mean(k, pzPoint->target1, pzCluster->target1);
    st_Mean(k, pzPoint->target2, pzCluster->target2);
    st_Mean(k, pzPoint->target3, pzCluster->target3);
    pzCluster->count = k + 1;
    return 0;
}

// Flags a sample whose normal leaves the cluster's mean by more than dG1Tol and, when applying,
// turns its targets onto the common tangent plane. The sharing of clusters and flags is left to
// st_ProcessClusters.
int st_ProcessG1ConstraintPointAtCurveEnd(const double adTol[3], double dG1Tol, double /*dG2Tol*/, int iMode,
                                          GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    static const char* const acName = "st_ProcessG1ConstraintPointAtCurveEnd";
    // These lines run before st_ProcessClusters checks adTol, hence the guard against null. dG1Tol
    // is in degrees: 1 becomes about 0.01745 radians.
    const double z = adTol != nullptr ? adTol[1] : 0.0, dLimit = dG1Tol * M_PI / 180.0;
    // The targets are vectors, not positions, so they are projected onto the plane through the
    // origin.
    const double adO[3] = {0.0, 0.0, 0.0};
    const auto visit = [&](const GM_G1_CONSTRAINT_POINT_CLUSTER& zc, GM_CONSTRAINT_POINT& p) {
        // The angle must be taken first, since applying overwrites target3 with the mean
        // direction.
        if (hxVecAng(z, p.target3, zc.normal) > dLimit)
            gm_SetConstraintFlag(&p.flags, GM_CPT_FLAG_DISAGREE, true);
        if (iMode != GM_CURVE_END_APPLY)
            return 0;
        // The projections need a unit normal; the mean of unit normals is
        // shorter where they part.
        double adUnit[3];
        const bool bUnit = hxVecUnt(z, zc.normal, adUnit) == 0;
        // The target is both input and foot, which gm_CalPlanePoint allows. With normal (0, 0, 1)
        // the vector (1, 0, 0.1) becomes (1, 0, 0). A mean that cannot be normalised ends with the
        // same code 40.
        if (!bUnit || gm_CalPlanePoint(p.target1, adO, adUnit, p.target1, nullptr) != 0)
            return ax_Fail(acName, 40, "gm_CalPlanePoint");
        if (gm_CalPlanePoint(p.target2, adO, adUnit, p.target2, nullptr) != 0)
            return ax_Fail(acName, 41, "gm_CalPlanePoint");
        std::memcpy(p.target3, adUnit, sizeof adUnit);
        return 0;
    };
    return st_ProcessClusters<GM_G1_CONSTRAINT_POINT_CLUSTER>(acName, adTol, iMode, pzTable,
                                                              st_AddOneG1ConstraintPointToCluster, visit);
}

int st_ProcessG2ConstraintPointAtCurveEnd(const double adTol[3], double /*dG1Tol*/, double dG2Tol, int iMode,
                                          GM_CONSTRAINT_POINT_TABLE* pzTable)
{
    const auto visit = [&](const GM_G2_CONSTRAINT_POINT_CLUSTER& zc, GM_CONSTRAINT_POINT& p) {
        // The three deviations are added before the test: 0.01, 0.02 and 0.03 make 0.06 and break
        // a limit of 0.05, though each alone is within it. A cluster's only member equals the mean
        // and gives 0.
        const double dSum =
            st_Dist(p.target1, zc.target1) + st_Dist(p.target2, zc.target2) + st_Dist(p.target3, zc.target3);
        if (dG2Tol < dSum)
            gm_SetConstraintFlag(&p.flags, GM_CPT_FLAG_DISAGREE, true);
        if (iMode == GM_CURVE_END_APPLY) {
            std::memcpy(p.target1, zc.target1, sizeof zc.target1);
            std::memcpy(p.target2, zc.target2, sizeof zc.target2);
            std::memcpy(p.target3, zc.target3, sizeof zc.target3);
        }
        return 0;
    };
    return st_ProcessClusters<GM_G2_CONSTRAINT_POINT_CLUSTER>("st_ProcessG2ConstraintPointAtCurveEnd", adTol, iMode,
                                                              pzTable, st_AddOneG2ConstraintPointToCluster, visit);
}

// Sets the close and pole flags of both directions to -1 and then has gm_CheckNbfFlagAll work on
// the surface. It writes to the surface, so a caller that holds a const one must pass a copy.
int st_CheckSurfaceAllFlags(const double adTol[3], NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_CheckSurfaceAllFlags";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // The model tolerance is fetched before any flag is touched, so a failure here leaves the
    // surface as it was.
    double dTol0 = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dTol0)) {
        ax_ErrorPush(acName, iRc, "ax_GetModelTolerance", __FILE__, __LINE__);
        return iRc;
    }
    if (const int iRc = st_ResetFlag(acName, 20, ac_SetNbfCloseFlag, pzSurface, 0, "ac_SetNbfCloseFlag"))
        return iRc;
    if (const int iRc = st_ResetFlag(acName, 21, ac_SetNbfCloseFlag, pzSurface, 1, "ac_SetNbfCloseFlag"))
        return iRc;
    if (const int iRc = st_ResetFlag(acName, 22, ac_SetNbfPoleFlag, pzSurface, 0, "ac_SetNbfPoleFlag"))
        return iRc;
    if (const int iRc = st_ResetFlag(acName, 23, ac_SetNbfPoleFlag, pzSurface, 1, "ac_SetNbfPoleFlag"))
        return iRc;
    if (const int iRc = gm_CheckNbfFlagAll(adTol, dTol0, pzSurface)) {
        ax_ErrorPush(acName, iRc, "gm_CheckNbfFlagAll", __FILE__, __LINE__);
        return 30;
    }
    return 0;
}

// Samples all curves, detects disagreeing ends and returns the number of points that are not
// clean, with the points themselves if asked for.
int gm_CheckG1ConstraintCondition(int iKind, const double adTol[3], double dDistTol, double dG1Tol, double dG2Tol,
                                  const NF_SURFACE* pzSurface, int nCount, const GM_CONSTRAINT_CURVE* azCurves,
                                  int32_t* pnViolating, GM_CONSTRAINT_POINT** ppzPoints)
{
    static const char* const acName = "gm_CheckG1ConstraintCondition";
    if (iKind != GM_CONSTRAINT_KIND_G1 && iKind != GM_CONSTRAINT_KIND_G2)
        return ax_Fail(acName, 1, "Not for G1 or G2 continuation");
    // No curves is a success that ends here, before the outputs are written; they keep what the
    // caller put in them.
    if (nCount == 0)
        return 0;
    GM_CONSTRAINT_POINT_TABLE zAll;
    if (st_InitializeConstraintPointTable(&zAll) != 0)
        return ax_Fail(acName, 10, "st_InitializeConstraintPointTable");
    if (adTol == nullptr || pzSurface == nullptr || nCount < 0 || azCurves == nullptr || pnViolating == nullptr)
        return ax_Fail(acName, 30, "NULL input");
    GM_CONSTRAINT_POINT_TABLE* azTable = nullptr;
    GM_G1_SAMPLING_DATA_CACHE** apzCache = nullptr;
    NF_SURFACE* pzCopy = nullptr;
    GM_CONSTRAINT_POINT* azOut = nullptr;
    // The common exit from here on: it releases whatever exists so far, on success as well as on
    // failure. This works at every stage because the pointers start as null and are set only by
    // the steps below.
    const auto Done = [&](int iCode, const char* acCallee) {
        if (azTable != nullptr)
            for (int i = 0; i < nCount; ++i)
                st_ClearConstraintPointTable(&azTable[i]);
        if (apzCache != nullptr)
            for (int i = 0; i < nCount; ++i)
                if (apzCache[i] != nullptr) {
                    st_ClearG1SamplingDataCache(apzCache[i]);
                    st_Free(&apzCache[i]);
                }
        st_Free(&azTable);
        st_Free(&apzCache);
        st_ClearConstraintPointTable(&zAll);
        if (pzCopy != nullptr)
            nfFreNbf(&pzCopy);
        st_Free(&azOut);
        return iCode == 0 ? 0 : ax_Fail(acName, iCode, acCallee);
    };
    if (!st_Alloc(static_cast<size_t>(nCount), &azTable))
        return Done(40, "ax_calloc");
    // Every table must be initialised before the next possible exit, because Done clears all
    // nCount of them, including those not yet filled.
    for (int i = 0; i < nCount; ++i)
        st_InitializeConstraintPointTable(&azTable[i]);
    if (!st_Alloc(static_cast<size_t>(nCount), &apzCache))
        return Done(41, "ax_calloc");
    // The flag check below writes to the surface, while the caller's is const.
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
        return Done(42, "nfCpyNbf");
    if (st_CheckSurfaceAllFlags(adTol, pzCopy) != 0)
        return Done(43, "st_CheckSurfaceAllFlags");
    const bool bG1 = iKind == GM_CONSTRAINT_KIND_G1;
    for (int i = 0; i < nCount; ++i) {
        const int iRc =
            bG1 ? st_CreateG1ConstraintPointTableForOneCurve(adTol, dDistTol, pzCopy, &azCurves[i], &apzCache[i],
                                                             &azTable[i])
                : st_CreateG2ConstraintPointTableForOneCurve(adTol, dDistTol, pzCopy, &azCurves[i], &apzCache[i],
                                                             &azTable[i]);
        // The first curve that fails ends the whole check; its own code is replaced by 50.
        if (iRc != 0)
            return Done(50, bG1 ? "st_CreateG1ConstraintPointTableForOneCurve"
                                : "st_CreateG2ConstraintPointTableForOneCurve");
    }
    if (st_ConcatinateConstraintPointTablesG1G2(nCount, azTable, &zAll) != 0)
        return Done(60, "st_ConcatinateConstraintPointTablesG1G2");
    // Detect mode marks disagreeing and duplicate ends but leaves the targets as sampled, so the
    // returned points show the original conflict.
    const int iRc = bG1 ? st_ProcessG1ConstraintPointAtCurveEnd(adTol, dG1Tol, dG2Tol, GM_CURVE_END_DETECT, &zAll)
                        : st_ProcessG2ConstraintPointAtCurveEnd(adTol, dG1Tol, dG2Tol, GM_CURVE_END_DETECT, &zAll);
    if (iRc != 0)
        return Done(61, bG1 ? "st_ProcessG1ConstraintPointAtCurveEnd" : "st_ProcessG2ConstraintPointAtCurveEnd");
    // Count first, then copy: both loops use the same test on unchanged flags, so k ends exactly
    // at nBad.
    int32_t nBad = 0;
    for (int32_t i = 0; i < zAll.count; ++i)
        nBad += gm_IsConstraintPointClean(zAll.points[i].flags) ? 0 : 1;
    if (!st_Alloc(static_cast<size_t>(nBad), &azOut))
        return Done(70, "ax_calloc");
    for (int32_t i = 0, k = 0; i < zAll.count; ++i)
        if (!gm_IsConstraintPointClean(zAll.points[i].flags))
            azOut[k++] = zAll.points[i];
    *pnViolating = nBad;
    // Without ppzPoints only the count is returned, and Done frees the list.
    if (ppzPoints != nullptr) {
        *ppzPoints = azOut;
        // The caller now owns the array; a pointer left in azOut would make Done free it.
        azOut = nullptr;
    }
    return Done(0, nullptr);
}
