// The steps of the G1 fit shared by its source files: measuring G0 and G1
// continuity, refining and re-knotting the work surface, sampling the
// constraints and moving a block of control points by a least-squares solve.
// Curve forms take caller-given curves and neighbour surfaces; face forms the
// edges of a face. Not part of the kernel interface.
#ifndef HL_FIT_SURF_TO_G1_CONSTRAINTS_INTERNAL_H
#define HL_FIT_SURF_TO_G1_CONSTRAINTS_INTERNAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace hl_g1fit {

// A block from ax_calloc or a callee, freed and cleared.
template <typename T>
void FreeBlock(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

// A surface's orders, counts, control points and knots as the geometry
// reader hands them out, freed on every way out.
struct NbfGeometry {
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nuk = 0, nvk = 0;
    double* cpnt = nullptr;
    double* uknot = nullptr;
    double* vknot = nullptr;
    NbfGeometry() = default;
    NbfGeometry(const NbfGeometry&) = delete;
    NbfGeometry& operator=(const NbfGeometry&) = delete;
    ~NbfGeometry()
    {
        FreeBlock(&cpnt);
        FreeBlock(&uknot);
        FreeBlock(&vknot);
    }
};

// The arrays of one G1 sampling call, freed on every way out.
struct G1Samples {
    int32_t count = 0;
    double* params = nullptr;
    double* points = nullptr;
    double* uv1 = nullptr;
    double* foot1 = nullptr;
    double* uv2 = nullptr;
    double* foot2 = nullptr;
    G1Samples() = default;
    G1Samples(const G1Samples&) = delete;
    G1Samples& operator=(const G1Samples&) = delete;
    ~G1Samples()
    {
        FreeBlock(&params);
        FreeBlock(&points);
        FreeBlock(&uv1);
        FreeBlock(&foot1);
        FreeBlock(&uv2);
        FreeBlock(&foot2);
    }
};


// Fit tolerances: G0 distance, G1 angle (degrees), upper angle limit
// (degrees; angles at or above it are creases, never fitted).
enum { FIT_G0 = 0, FIT_G1 = 1, FIT_UPPER = 2 };

// G1 counts that were not measured.
constexpr int G1_NOT_COUNTED = 1000000;

constexpr double RAD_TO_DEG = 57.29577951;

struct G1Curve {
    NW_CURVE* curve;        // borrowed
    NF_SURFACE* neighbour;  // borrowed
    unsigned char active;
};
using G1CurveList = std::vector<G1Curve>;

struct G1Edge {
    AX_ELEMENT* edge;
    unsigned char active;
};
using G1EdgeList = std::vector<G1Edge>;

// (u, v) pairs.
struct Uv {
    double u = 0, v = 0;
};

// One sample of the control-point move.
struct SamplePoint {
    unsigned char kind = 0;  // 0 G0, 1 G1
    NF_SURFACE* neighbour = nullptr;
    double param = 0;
    double target[3] = {0, 0, 0};
    Uv uv;
    std::vector<double> basis;  // one per control point, index i * nv + j
    Uv nbUv;
    double normal[3] = {0, 0, 0};
    double nbNormal[3] = {0, 0, 0};
    double tu[3] = {0, 0, 0};
    double tv[3] = {0, 0, 0};
    std::vector<double> basisDu;
    std::vector<double> basisDv;
};
using SampleList = std::vector<SamplePoint>;

// Continuity state of a surface against its constraints.
struct Continuity {
    double g0Gap = 0;
    double g1Angle = 0;
    Uv g0Worst;
    Uv g1Worst;
    int g0Count = 0;
    int g1Count = 0;
    unsigned char continuous = 0;
};

inline double Dot3(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Unit normal Su x Sv; false where it degenerates (shorter than the
// underflow tolerance).
inline bool UnitNormal(const double adTol[3], const double adSu[3], const double adSv[3], double adN[3])
{
    const double c[3] = {adSu[1] * adSv[2] - adSu[2] * adSv[1], adSu[2] * adSv[0] - adSu[0] * adSv[2],
                         adSu[0] * adSv[1] - adSu[1] * adSv[0]};
    const double d = std::sqrt(Dot3(c, c));
    if (d < adTol[1])
        return false;
    for (int k = 0; k < 3; ++k)
        adN[k] = c[k] / d;
    return true;
}

// Degrees between two unit normals whatever their sense.
inline double NormalAngle(const double adTol[3], const double adN1[3], const double adN2[3])
{
    double d = std::fabs(Dot3(adN1, adN2));
    if (d > 1.0 - adTol[1])
        d = 1.0;
    return std::acos(d) * RAD_TO_DEG;
}

// Samples of a curve projected onto a surface (gm_PrepareProjectedPoints):
// curve parameters, feet and their (u, v); freed with the holder.
struct ProjectedSamples {
    int32_t count = 0;
    int32_t* tags = nullptr;
    double* params = nullptr;
    double* feet = nullptr;
    double* uvs = nullptr;
    ProjectedSamples() = default;
    ProjectedSamples(const ProjectedSamples&) = delete;
    ProjectedSamples& operator=(const ProjectedSamples&) = delete;
    ~ProjectedSamples();
};
// 0, or the projection's code.
int st_ProjectCurveSamples(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double* pdStartUv,
                           ProjectedSamples* pzOut);

// ---- surface flags, refinement and knots

int st_GetNbfFlags_2(const NF_SURFACE* pzSurface, int aiFlags[4]);
int st_GetNbfFlags(AX_ELEMENT* pzFace, int aiFlags[4]);
int st_SetNbfFlags_2(const double adTol[3], NF_SURFACE* pzSurface, const int aiFlags[4]);
int st_SetNbfFlags(const double adTol[3], AX_ELEMENT* pzFace, const int aiFlags[4]);
int st_ReplaceFaceSurfaceGeometry(AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface);
int st_RefineBaseSurface_2(const double adTol[3], NF_SURFACE** ppzSurface, int bApprox, int* pbPolynomial);
int st_RefineBaseSurface(const double adTol[3], AX_ELEMENT* pzFace, int bApprox, int* pbPolynomial);
int st_RemoveKnots_2(const double adTol[3], int iRound, int* pnRemovedKnots, NF_SURFACE** ppzSurface,
                     int* pnURemoved, int* pnVRemoved);
int st_RemoveKnots(const double adTol[3], int iRound, int* pnRemovedKnots, AX_ELEMENT* pzFace, int* pnURemoved,
                   int* pnVRemoved);
int st_GetTerminalKnotsBySegmId(const NF_SURFACE* pzSurface, int iSpan, int iDir, double* pdStart, double* pdEnd);
int st_CalcInsertionValue(const NF_SURFACE* pzSurface, int iDir, int iSpan, double* pdValue);
int st_InsertKnots2(const double adTol[3], const double adFitTol[3], NF_SURFACE** ppzSurface, double dG0Gap,
                    double dG1Angle, const Uv& zG0Worst, const Uv& zG1Worst);
int st_InsertKnots(const double adTol[3], const double adFitTol[3], AX_ELEMENT* pzFace, double dG0Gap,
                   double dG1Angle, const Uv& zG0Worst, const Uv& zG1Worst);

// ---- continuity measurement

int st_GetG1Curves(int nCurve, NW_CURVE* const* apzCurve, NF_SURFACE* const* apzNeighbour, G1CurveList* pzList);
int st_GetG1Edges(AX_ELEMENT* pzFace, G1EdgeList* pzList);
void st_PrepareCurves(const G1CurveList& zList, int bAll, std::vector<NW_CURVE*>* pzOut);
void st_PrepareEdges(const G1EdgeList& zList, int bAll, std::vector<AX_ELEMENT*>* pzOut);

int st_CheckG0Continuity_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int nCurve,
                           NW_CURVE* const* apzCurve, double* pdGap, Uv* pzWorst, int* pnCount);
int st_CheckFacesG1Con2(const double adTol[3], NF_SURFACE* pzSurface, const double adAngleTol[3],
                        const G1Curve& zEntry, int bStop, unsigned char* pbBand, double* pdAngle, double* pdParam);
int st_CheckG1Continuity1_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int bStopAtFirst,
                            G1CurveList* pzList, int bFine, int* piStatus, double* pdAngle, double* pdParam,
                            NW_CURVE** ppzWorst, Uv* pzWorst, int* pnCount);
int st_CheckG1Continuity2_2(const double adTol[3], const double adFitTol[3], const NF_SURFACE* pzSurface,
                            G1CurveList* pzList, int bFine, int* piStatus, double* pdAngle, Uv* pzWorst);
int st_CheckG1Continuity_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface,
                           G1CurveList* pzList, int bFine, int* piStatus, double* pdAngle, Uv* pzWorst,
                           int* pnCount);
int st_CheckContinuityOriginal_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int nCurve,
                                 NW_CURVE* const* apzCurve, G1CurveList* pzList, int* pnG0Count, int* pnG1Count,
                                 unsigned char* pbContinuous);
int st_CheckContinuity_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int nCurve,
                         NW_CURVE* const* apzCurve, G1CurveList* pzList, int bFine, Continuity* pzState);
int st_CheckFineG1_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, G1CurveList* pzList,
                     unsigned char* pbContinuous, double* pdAngle, Uv* pzWorst, int* pnCount);
int st_GetCurvesCloseToDiscontinuity(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface,
                                     int nCurve, NW_CURVE* const* apzCurve, int nG1, NW_CURVE* const* apzG1,
                                     double dG0Gap, double dG1Angle, const Uv& zG0Worst, const Uv& zG1Worst,
                                     std::vector<NW_CURVE*>* pzNear);

// ---- control-point move

int st_CalcCptMoveIndex(const double adTol[3], const double adFitTol[3], double dG0Gap, double dG1Angle,
                        const Uv& zG0Worst, const Uv& zG1Worst, const NF_SURFACE* pzSurface, int aiSpan[2],
                        std::vector<int>* pzMove, int* pbG1);
bool st_IsCloseCurve(const NW_CURVE* pzCurve, const std::vector<NW_CURVE*>& zNear);
int st_StoreG0SamplePoints2(const double adTol[3], NF_SURFACE* pzSurface, const int aiSpan[2], NW_CURVE* pzCurve,
                            int bDense, SampleList* pzSamples);
int st_StoreG1SamplePoints2(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE* pzNeighbour,
                            const int aiSpan[2], NW_CURVE* pzCurve, int bDense, SampleList* pzSamples);
int st_GetSamplePntData_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface,
                          const int aiSpan[2], int nCurve, NW_CURVE* const* apzCurve, const G1CurveList& zList,
                          const std::vector<NW_CURVE*>& zActive, const std::vector<NW_CURVE*>& zNear,
                          SampleList* pzSamples);
int st_GetBasisFuncValOnSamplePnts(const double adTol[3], const NF_SURFACE* pzSurface, SampleList* pzSamples);
int st_GetProjVectors(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, SampleList* pzSamples,
                      Uv* pzLargest, double* pdLargest);
void st_GetLenSqProjVec(const SampleList& zSamples, std::vector<double>* pzTu, std::vector<double>* pzTv);
int st_GetCptNew(int nCpt, const double* adSolution, double** ppdCpt);
int st_MatrixComputations2(const double adTol[3], const double adFitTol[3], const int aiSpan[2],
                           const std::vector<int>& zMove, NF_SURFACE* pzSurface, SampleList* pzSamples, double dA,
                           double dB, double** ppdResult);
int st_MoveControlPoints_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int bG1,
                           const int aiSpan[2], const std::vector<int>& zMove, int nCurve, NW_CURVE* const* apzCurve,
                           const G1CurveList& zList, const std::vector<NW_CURVE*>& zNear, NF_SURFACE** ppzNew);

} // namespace hl_g1fit

#endif
