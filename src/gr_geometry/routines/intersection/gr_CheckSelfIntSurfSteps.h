// Private to the surface self-intersection check: the sampled mesh of the
// surface, the grid check over it and the corner test. Not for other callers.
#ifndef GR_CHECK_SELF_INT_SURF_STEPS_H
#define GR_CHECK_SELF_INT_SURF_STEPS_H

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

class GrgGeometryRoutines;

namespace gr_selfint {

// Source name in the error reports of every step.
inline const char* const kFile = "gr_geometry/gr_CheckSelfIntSurf";

// A mesh beyond these is refused (code kRcMeshTooLarge) rather than built:
// more lines than the 65535 cells of the integer boxes tell nothing more.
constexpr int32_t kMaxMeshLines = 65535;
constexpr int64_t kMaxMeshPoints = int64_t(1) << 20;
constexpr int kRcMeshTooLarge = 41;

using grh::SurfaceHolder;

struct MeshPoint {
    double u, v;
    double p[3];
    double su[3];
    double sv[3];
};

struct MeshGrid {
    MeshPoint* corner[4]; // (i, j), (i, j + 1), (i + 1, j), (i + 1, j + 1); not owned
    int32_t box[6];       // integer box: minimum x, y, z, maximum x, y, z
    NF_SURFACE* piece;    // made on demand, owned
};

// Zero-filled by the caller, freed with st_FreeMeshedSurfData on every path.
struct MeshedSurfData {
    NF_SURFACE* surf;  // the given surface with interior knots at multiplicity order - 1
    int32_t closedU, closedV;
    int32_t poleU, poleV;
    double box[6];
    double cell[3];
    int32_t nu, nv;
    MeshPoint** points; // nu x nv, (i, j) at i nv + j
    MeshGrid* grids;    // (nu - 1) x (nv - 1), (i, j) at i (nv - 1) + j

    MeshPoint* Point(int32_t i, int32_t j) const { return points[int64_t(i) * nv + j]; }
    MeshGrid& Grid(int32_t i, int32_t j) const { return grids[int64_t(i) * (nv - 1) + j]; }
};

// 0 when an nu x nv mesh may be built (counted in 64 bits), else
// kRcMeshTooLarge.
int st_CheckMeshSize(int32_t nu, int32_t nv);
int st_SetMeshedSurfData(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int iKeepPole,
                         MeshedSurfData* pzMesh);
void st_FreeMeshedSurfData(MeshedSurfData* pzMesh);
int st_SetMeshPoint(const NF_SURFACE* pzSurface, double u, double v, MeshPoint** ppzPoint);
int st_RemoveNarrowGrid(const double adTol[3], double dDist, const NF_SURFACE* pzSurface, int32_t* pnU,
                        double* adU, int32_t* pnV, double* adV);
// Block boundaries b[0] = 0 < ... < b[count] = n; count = size - 1 (an empty
// list for fewer than 2 indices). 0, or 2 without memory.
int st_GetSampleIndex(int32_t n, std::vector<int32_t>& vBounds);
int st_MakeModifiedSurf(const GrgGeometryRoutines* pzCtx, const double adTol[3], const MeshedSurfData* pzMesh,
                        NF_SURFACE** ppzSurface);
int st_MakeOBB(const double adTol[3], double dDist, int32_t n, const double (*aadPts)[3], int32_t nSelected,
               const unsigned char* abSelected, VM_OBB* pzObb);
int st_GetPartSurface(const double adTol[3], MeshedSurfData* pzMesh, int32_t iRow, int32_t iCol,
                      NF_SURFACE** ppzPiece);
int st_ExtractBezierSurf(const double adTol[3], MeshedSurfData* pzMesh, const NF_SURFACE* pzDecomposed,
                         int32_t iRow, int32_t iCol, NF_SURFACE** ppzPiece);
int st_HasNarrowBoundary(double dDist, const MeshedSurfData* pzMesh);

// The grid check (pnFailed, optional, counts the sub-tests that failed and
// were taken as "no hit"). 0, -1 interrupted, or a callee's code.
int st_CheckSelfIntSurf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                        NF_SURFACE* pzSurface, int iKeepPole, int bStrict, int* piFound, double* adPlace,
                        int* pnFailed);

// The corner test. 0, 11 pole flags, 12 a corner test failed.
int st_CheckReversedNormalVectorAtCorner(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                                         NF_SURFACE* pzSurface, int* piFound, double* adPlace, int* pnFailed);

} // namespace gr_selfint

#endif
