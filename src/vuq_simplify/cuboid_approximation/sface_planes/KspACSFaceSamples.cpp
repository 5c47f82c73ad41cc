/*
 * Turns the faces of an S-face into sample points with normals, filed into direction classes whose
 * summed weights tell how strongly the S-face points each way. Each face is sampled at its mesh
 * nodes or on a grid over its parameter box; unless the last sampled face came from a mesh, points
 * along the trimming curves are added. Ambiguous points are then adjusted, and the class totals
 * are summed last so that they match the final point lists. Failures inside the helpers are raised
 * and become return code 99 at the public functions.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSamplePoints.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <map>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// The helpers below log under this name too, since they run on behalf of that public function.
const char* const ST_NAME = "st_CreateClassifiedSamplePointsOnSFace";

// Steps of the parameter grid per direction: 5 x 5 points.
enum : int { ST_GRID_STEPS = 4, ST_GRID_SIZE = (ST_GRID_STEPS + 1) * (ST_GRID_STEPS + 1) };
// The mesh of a face sampled at its nodes: chord distance and angle.
const double ST_MESH_TOL[2] = {0.1, 10.0};
// One sample point per knot span of a boundary curve.
enum : int { ST_CURVE_SAMPLE_MODE = 1 };
// Only a 2D curve that is present is sampled; boundary flag 0 is an
// ordinary trimming curve.
enum : int { ST_UVC_GEOMETRY_PRESENT = 1, ST_UVC_NOT_ON_BOUNDARY = 0 };
const double ST_SAMPLE_WEIGHT = 1.0;

// For calls the sampling cannot do without: a non-zero code raises with the callee's name, and the
// KxuLogReturn around the public function turns that into 99. A single sample point that fails
// goes through ax_ErrorClear instead, so it costs one point and not the whole S-face.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The faces of an S-face with their directions, both freed on every way out.
struct StSFaceFaces {
    // Also used for the UV curves of an ST-edge, which come as the same pair of parallel arrays.
    // Count() gives 0 unless both arrays are there, so a loop up to it may index either one.
    int n = 0;
    qfarr::AxArray<AX_ELEMENT*> a;
    qfarr::AxArray<int> aiDir;
    int Count() const { return a.Get() != nullptr && aiDir.Get() != nullptr && n > 0 ? n : 0; }
};

// Adds the grid points of one face, each with weight 1. The grid spans the parameter box and the
// surface is evaluated without the face's loops, so points beyond the trimming curves count as
// well.
void st_SampleFaceByGrid(const double adTol[3], AX_ELEMENT* pzFace, int iDir, vuq::ST_PLANE_CALC_DATA* azClass)
{
    int nSample = 0;
    double(*aadUV)[2] = nullptr;
    Must(st_GenerateSampleUVOnFace(adTol, pzFace, &nSample, &aadUV), "st_GenerateSampleUVOnFace");
    // Takes ownership of the grid at once, so it is freed even when the surface query below
    // raises.
    qfarr::AxArray<double[2]> zUV;
    *zUV.Out() = aadUV;
    NF_SURFACE* pzSurface = nullptr;
    Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
    for (int i = 0; i < nSample; ++i)
        if (vuq::st_AddOneSamplePoint(adTol, pzSurface, iDir, aadUV[i], azClass, ST_SAMPLE_WEIGHT) > 0)
            ax_ErrorClear(ST_NAME, 99, "st_AddOneSamplePoint", ST_FILE, __LINE__);
}

// Samples along the trimming curves of the S-face's own faces; a point two
// consecutive curves share is sampled once.
void st_SampleBoundaries(const double adTol[3], AX_ELEMENT* pzSFace, const std::map<AX_ELEMENT*, int>& mapFaceDir,
                         vuq::ST_PLANE_CALC_DATA* azClass)
{
    qfarr::ElementList zSLoop;
    Must(ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, zSLoop.a.Out()), "ax_GetSFaceAllSLoop");
    for (int i = 0; i < zSLoop.Count(); ++i) {
        qfarr::ElementList zSTEdge;
        Must(ax_GetSLoopAllSTEdge(zSLoop.a[i], &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSLoopAllSTEdge");
        for (int j = 0; j < zSTEdge.Count(); ++j) {
            // An ST-edge can carry UV curves of several faces, including faces of the neighbouring
            // S-face.
            StSFaceFaces zUvc;
            Must(ax_GetSTEdgeAllUVCrvWithDirection(zSTEdge.a[j], &zUvc.n, zUvc.a.Out(), zUvc.aiDir.Out()),
                 "ax_GetSTEdgeAllUVCrvWithDirection");
            for (int k = 0; k < zUvc.Count(); ++k) {
                AX_ELEMENT* pzUvc = zUvc.a[k];
                int iStatus = 0;
                NW_CURVE* pzCurve = nullptr;
                Must(ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve), "ax_GetUvc2DCurveGeometryPtr");
                int iBnd = 0;
                Must(ax_GetUvcBndFlag(pzUvc, &iBnd), "ax_GetUvcBndFlag");
                if (iStatus != ST_UVC_GEOMETRY_PRESENT || pzCurve == nullptr || iBnd != ST_UVC_NOT_ON_BOUNDARY)
                    continue;
                int nParam = 0;
                qfarr::AxArray<double> zParam;
                Must(gm_SamplePointsOnCurve(adTol[1], pzCurve, ST_CURVE_SAMPLE_MODE, &nParam, zParam.Out()),
                     "gm_SamplePointsOnCurve");
                int iLoopDir = 0;
                Must(ax_getdir(pzUvc, &iLoopDir), "ax_getdir");
                AX_ELEMENT* pzFace = nullptr;
                Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
                // Curves on faces outside this S-face are passed over; otherwise the neighbour's
                // normals would add weight to the wrong class. The map also supplies the face's
                // direction within the S-face, which the sample needs for its outward normal.
                const auto it = mapFaceDir.find(pzFace);
                if (it == mapFaceDir.end() || zParam.Get() == nullptr || nParam < 1)
                    continue;
                NF_SURFACE* pzSurface = nullptr;
                Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
                // One end of each curve is left out, so that a corner shared by consecutive curves
                // is not counted twice. Equal directions drop the first parameter, unequal ones
                // the last: with 5 parameters, indices 1 to 4 or 0 to 3 are sampled. A curve with
                // a single parameter adds nothing.
                const bool bSkipFirst = iLoopDir == zUvc.aiDir[k];
                const int iFrom = bSkipFirst ? 1 : 0;
                const int iTo = bSkipFirst ? nParam : nParam - 1;
                for (int m = iFrom; m < iTo; ++m) {
                    double adUv[3] = {0, 0, 0};
                    Must(ax_gtptvc(adTol, 0, zParam[m], pzCurve, adUv, nullptr, nullptr), "ax_gtptvc");
                    if (vuq::st_AddOneSamplePoint(adTol, pzSurface, it->second, adUv, azClass, ST_SAMPLE_WEIGHT) > 0)
                        ax_ErrorClear(ST_NAME, 99, "st_AddOneSamplePoint", ST_FILE, __LINE__);
                }
            }
        }
    }
}

} // namespace

int st_GenerateSampleUVOnFace(const double adTol[3], AX_ELEMENT* pzFace, int* pnSample, double (**paadUV)[2])
{
    return KxuLogReturn("st_GenerateSampleUVOnFace", 99, ST_FILE, __LINE__, [&] {
        if (pnSample == nullptr || paadUV == nullptr)
            AX_RAISE("pnSample && paadUV");
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        Must(ax_CalculateUVMinMaxOfFace(adTol, pzFace, &u0, &u1, &v0, &v1), "ax_CalculateUVMinMaxOfFace");
        void* pv = nullptr;
        Must(ax_calloc(ST_GRID_SIZE, sizeof(double[2]), &pv), "ax_calloc");
        double(*aad)[2] = static_cast<double(*)[2]>(pv);
        // The factor 0.25 belongs to ST_GRID_STEPS = 4 and must change with it, or the grid no
        // longer ends on the box's far corner. For u from 0 to 8, du is 2 and the columns lie at
        // 0, 2, 4, 6 and 8.
        const double du = (u1 - u0) * 0.25;
        const double dv = (v1 - v0) * 0.25;
        for (int i = 0; i <= ST_GRID_STEPS; ++i)
            for (int j = 0; j <= ST_GRID_STEPS; ++j) {
                aad[i * (ST_GRID_STEPS + 1) + j][0] = u0 + i * du;
                aad[i * (ST_GRID_STEPS + 1) + j][1] = v0 + j * dv;
            }
        *pnSample = ST_GRID_SIZE;
        *paadUV = aad;
        return 0;
    });
}

int st_CreateClassifiedSamplePointsOnSFace(AX_ELEMENT* pzSFace, vuq::ST_PLANE_CALC_DATA* azClass,
                                           std::vector<vuq::ST_DIV_DATA>* pvFilletBoundary,
                                           bool* pbIsClosedDegSFace, bool bUseMesh)
{
    (void)pvFilletBoundary;
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        if (azClass == nullptr || pbIsClosedDegSFace == nullptr)
            AX_RAISE("azPlaneCalcData && pbIsClosedDegSFace");
        *pbIsClosedDegSFace = false;
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        // Axis and sign are set here, but the point lists are not emptied. Points left from an
        // earlier call would be counted in the totals, so pass fresh records.
        for (int i = 0; i < vuq::ST_PLANE_CALC_CLASS_COUNT; ++i) {
            azClass[i].m_eAxis = vuq::st_PlaneCalcClassAxis(i);
            azClass[i].m_iSign = vuq::st_PlaneCalcClassSign(i);
        }
        StSFaceFaces zFace;
        Must(ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), zFace.aiDir.Out()), "ax_GetSFaceAllFace");

        // Tells whether the last sampled face came from its mesh. It decides what happens to a
        // later face that cannot be meshed, and whether the boundaries are sampled after the loop.
        bool bLastFromMesh = false;
        for (int i = 0; i < zFace.Count(); ++i) {
            AX_ELEMENT* pzFace = zFace.a[i];
            const int iDir = zFace.aiDir[i];
            if (bUseMesh && ax_PrepareMeshForFace(ST_MESH_TOL, pzFace, nullptr) == 0) {
                if (st_CalcSamplePointsFromMesh(pzFace, iDir, azClass) == 0) {
                    bLastFromMesh = true;
                    continue;
                }
                // The mesh exists but gave no usable samples: log it, reset the flag and fall
                // through to the grid for this face.
                ax_ErrorClear(ST_NAME, 99, "st_CalcSamplePointsFromMesh", ST_FILE, __LINE__);
                bLastFromMesh = false;
            } else if (bLastFromMesh) {
                // A face after a meshed one that cannot be meshed adds
                // nothing.
                continue;
            }
            st_SampleFaceByGrid(adTol, pzFace, iDir, azClass);
        }

        if (!bLastFromMesh) {
            if (zFace.Count() > 0) {
                std::map<AX_ELEMENT*, int> mapFaceDir;
                for (int i = 0; i < zFace.Count(); ++i)
                    mapFaceDir[zFace.a[i]] = zFace.aiDir[i];
                st_SampleBoundaries(adTol, pzSFace, mapFaceDir, azClass);
            } else {
                AX_ELEMENT* pzSGeometry = nullptr;
                Must(ax_GetSFaceSGeometry(pzSFace, &pzSGeometry), "ax_GetSFaceSGeometry");
                int eType = AX_SGEOM_TYPE_NONE;
                Must(ax_GetSGeometryType(pzSGeometry, &eType), "ax_GetSGeometryType");
                // This return comes before the totals are summed, so with -1 the classes have axis
                // and sign but m_dValue is as the caller left it.
                if (eType != AX_SGEOM_TYPE_DEGENERATED)
                    return -1;
                // The fillet sides of a degenerate S-face come from its
                // neighbour query, which is not built yet.
                AX_RAISE("st_GetNeighborSFaceOfDegenerateSFace");
            }
        }

        // A failed adjustment is logged and the classes are still summed. It has to run before the
        // summing, because it is handed the whole class array and may change what the totals must
        // reflect.
        if (st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection(pzSFace, azClass) != 0)
            ax_ErrorClear(ST_NAME, 99, "st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection", ST_FILE, __LINE__);
        // Overwrites m_dValue rather than adding to it. Grid and boundary points weigh 1 each, so
        // a class holding 25 grid points and 8 boundary points gets 33.
        for (int i = 0; i < vuq::ST_PLANE_CALC_CLASS_COUNT; ++i) {
            double dSum = 0.0;
            for (const vuq::ST_SAMPLE_POINT& z : azClass[i].m_vecPoint)
                dSum += z.m_dWeight;
            azClass[i].m_dValue = dSum;
        }
        return 0;
    });
}

int st_GetWeekestDirectionOfVector(const double adVec[3])
{
    return KXU_GUARD_RC("st_GetWeekestDirectionOfVector", 0, [&] {
        AX_CHECK(adVec != nullptr);
        const double a = std::fabs(adVec[0]);
        const double b = std::fabs(adVec[1]);
        const double c = std::fabs(adVec[2]);
        // Both comparisons are strict, which keeps the lower axis on a tie. For (3, -1, 1) the
        // first picks axis 1, and 1 > 1 fails, so the result is 1; for (0.7, 0.68, 0.2) axis 1
        // gives way to axis 2.
        int e = a > b ? 1 : 0;
        if ((e == 1 ? b : a) > c)
            e = 2;
        return e;
    });
}
