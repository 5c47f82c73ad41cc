// Thickness of a body measured by spheres: a sphere touches a face at a
// point from the inside and grows until it touches the triangles of the
// meshes of other faces; the distance from the point to that contact is the
// thickness there. Over a group of faces, sample points spread by a length
// density give the thinnest and the thickest spot.
#ifndef AX_CHECK_THICKNESS_BETWEEN_FACES_H
#define AX_CHECK_THICKNESS_BETWEEN_FACES_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// One triangle of a face mesh: its face, the (u, v) and the point of each
// corner.
struct AxThicknessTriangle {
    AX_ELEMENT* pzFace;
    double aadUv[3][2];
    double aadPoint[3][3];
};
static_assert(sizeof(AxThicknessTriangle) == 128, "triangle records are 128 bytes");

// Minimum x, y, z, then maximum x, y, z; empty: +inf minima, -inf maxima,
// set when its minimum x is below +inf.
using AxMinMaxBox = std::array<double, 6>;
inline AxMinMaxBox ax_EmptyMinMaxBox()
{
    const double d = std::numeric_limits<double>::infinity();
    return {d, d, d, -d, -d, -d};
}

// ---- Sample points ----

// The sample points of a face by a length density: about one per step x
// step of its area (ax_GenerateSamplingPointsOnFace3), raised for a face
// narrower than a step when narrow faces are corrected, and limited to
// nMaxCount (when 1 or more) and to 1000000 points in any case; *pbLimited
// 1 and *pdSpacing the spacing that the limit allows when a limit applied.
// With bSetUvCurves the face's UV curves are computed first (a failure is
// logged). Reduction (even thinning in space) when nReductionLimit < 0 or
// the count is below it. The arrays (3 and 2 doubles a point, ax_free)
// pass to the caller; every output may be null. 0; 1 a null face, or a step
// that is not positive or whose square is not above the underflow tolerance
// ("step"); 99 a failed step (logged), nothing handed out.
int st_GenerateSamplePointsOnFaceByLengthDensity(const double adTol[3], const double adMeshTol[2], AX_ELEMENT* pzFace,
                                                 double dStep, int nMaxCount, int bNarrowCorrection, int bSetUvCurves,
                                                 int iGridOption, int nReductionLimit, int* pnPoint,
                                                 double** ppdPoint, double** ppdUv, int* pbLimited,
                                                 double* pdSpacing);
// No count limit, narrow faces corrected, UV curves computed, reduction
// below 1000 points.
int ax_GenerateSamplePointsOnFaceByLengthDensity(const double adTol[3], const double adMeshTol[2], AX_ELEMENT* pzFace,
                                                 double dStep, int* pnPoint, double** ppdPoint, double** ppdUv);
int ax_GenerateSamplePointsOnFaceByLengthDensity2(const double adTol[3], const double adMeshTol[2],
                                                  AX_ELEMENT* pzFace, double dStep, int nMaxCount, int bSetUvCurves,
                                                  int* pnPoint, double** ppdPoint, double** ppdUv, int* pbLimited,
                                                  double* pdSpacing);

// Raises *pnSamplePoint to floor(L / step + 1), L the longest iso-line of
// the face's UV box on its surface, when the face is narrower than a step
// in a parameter direction. 0; 99 (logged).
int st_AddSamplePointForNarrowFace(const double adTol[3], AX_ELEMENT* pzFace, double dStep, int* pnSamplePoint);

// ---- Meshes ----

// Meshes every face (ax_PrepareMeshForFace) and fills *pvBox (one box a
// face, empty for a face without mesh) and extends *pzOverall by the boxes
// that are set. A face that cannot be meshed is logged and keeps an empty
// box. 0; 99 (logged).
int st_PrepareMeshForFaces(const double adTol[3], const double adMeshTol[2], int nFace, AX_ELEMENT* const* apzFace,
                           std::vector<AxMinMaxBox>* pvBox, AxMinMaxBox* pzOverall);
// The triangle records of each face's mesh (the first three corners of a
// polygon): *panTriInMesh one count a face, *paazTriangle one record array
// a face (null for none); all from ax_calloc, freed with
// st_FreeMeshDataForFaces. A face that cannot be meshed, or has no mesh, is
// logged and gets none. Failures are logged and raised again.
int st_PrepareMeshDataForFaces(const double adMeshTol[2], int nFace, AX_ELEMENT* const* apzFace,
                               uint32_t** panTriInMesh, AxThicknessTriangle*** paazTriangle);
void st_FreeMeshDataForFaces(int nFace, uint32_t** panTriInMesh, AxThicknessTriangle*** paazTriangle);

// All faces of the volume that holds the first face (array from ax_calloc).
// 0; 99 (logged) for no face ("no face"), a face in no volume or a failed
// look-up.
int st_CollectAllFaceInVolume(int nFace, AX_ELEMENT* const* apzFace, int* pnFaceAll, AX_ELEMENT*** ppzFaceAll);

// ---- Thickness at a point ----

// The probe of the point (u, v) of pzFace against the triangles of nFace
// mesh faces (a face's triangles are skipped when its first one lies on the
// probed face). dContactAngle (degrees) is handed to the touching-sphere
// construction; dStartRadius <= 0 starts at 10, else at half of it; the
// radius doubles up to the diagonal of pzOverall (0 without, so only the
// first radius is tried), to half of dMaxThickness when that is above the
// underflow tolerance, and 64 times at most. The contact is moved onto the
// mate face's surface unless DISABLE_THICKNESS_BREP_CORRECTION holds a
// number of 1 or more. Out: the distance, the mate face, the point and the
// contact (six doubles), the sphere's centre, and when asked the angles in
// degrees between the normal and the touched triangle's normal (90..180),
// at the centre between point and contact, and between the centre's
// direction from the contact and the triangle's normal (0..90).
// 0 a contact; -1 no triangle within reach; -2 no touching sphere; -3 a
// degenerate normal at the point; 99 a failure (logged).
int st_CheckThicknessForPointOnFaceMesh(const double adTol[3], double dContactAngle, double dStartRadius,
                                        double dMaxThickness, AX_ELEMENT* pzFace, const double adUv[2], int nFace,
                                        const uint32_t* anTriInMesh, AxThicknessTriangle* const* aazTriangle,
                                        const AxMinMaxBox* azBox, const AxMinMaxBox* pzOverall, double* pdDist,
                                        AX_ELEMENT** ppzFaceMate, double azPoint[6], double pzCenter[3],
                                        double* pdAngle1, double* pdAngle2, double* pdAngle3);
// The same for mesh faces given as faces: -1 at once for nFace 0.
int ax_CheckThicknessForPointOnFace(const double adTol[3], const double adMeshTol[2], double dContactAngle,
                                    double dStartRadius, double dMaxThickness, AX_ELEMENT* pzFace,
                                    const double adUv[2], int nFace, AX_ELEMENT* const* apzFace,
                                    const AxMinMaxBox* azBox, const AxMinMaxBox* pzOverall, double* pdDist,
                                    AX_ELEMENT** ppzFaceMate, double azPoint[6], double pzCenter[3], double* pdAngle1,
                                    double* pdAngle2, double* pdAngle3);

// ---- Thickness between faces ----

// The thinnest and the thickest spot behind the faces of a group, probed
// from their sample points against the meshes of the mesh faces. A point
// counts as measured when its first (iAngleSelect 0) or second angle
// exceeds dAngleThreshold; the thickest spot is the thickest measured
// point, the thinnest the thinnest of all. abCalculated[0] / [1] tell
// whether the thinnest / thickest spot was found; its outputs are written
// only then. The measured points' arrays (ax_calloc, the caller's) are
// handed out when pnPoint is given, each when asked for: point pairs (6
// doubles), centres (3), face pairs (2 handles), distances. The faces
// whose sample count was limited go to *pnLimited (with faces and
// spacings when asked). Every output after abCalculated may be null.
// Single faces or points that fail are logged and skipped. 0; 99 for
// nMaxSamplePoint < 1, a null abCalculated or a failed preparation.
int ax_CheckThicknessBetweenFaceGroupBySphere(
    const double adTol[3], const double adMeshTol[2], double dContactAngle, double dStep, int nMaxSamplePoint,
    double dMaxThickness, int nFace, AX_ELEMENT* const* apzFace, int nMeshFace, AX_ELEMENT* const* apzMeshFace,
    int bNarrowCorrection, int iAngleSelect, double dAngleThreshold, int abCalculated[2], double* pdMinDist,
    AX_ELEMENT* apzMinPair[2], double adMinPoints[6], double adMinCenter[3], double* pdMaxDist,
    AX_ELEMENT* apzMaxPair[2], double adMaxPoints[6], double adMaxCenter[3], int* pnPoint, double** ppdPointPair,
    double** ppdCenter, AX_ELEMENT*** ppzFacePair, double** ppdDist, int* pnLimited, AX_ELEMENT*** ppzLimitedFace,
    double** ppdSpacing);
// The mesh faces are all faces of the volume of the group's first face;
// narrow faces corrected, every probed point measured.
int ax_CheckThicknessBetweenFacesBySphere(const double adTol[3], const double adMeshTol[2], double dContactAngle,
                                          double dStep, int nMaxSamplePoint, double dMaxThickness, int nFace,
                                          AX_ELEMENT* const* apzFace, int abCalculated[2], double* pdMinDist,
                                          AX_ELEMENT* apzMinPair[2], double adMinPoints[6], double adMinCenter[3],
                                          double* pdMaxDist, AX_ELEMENT* apzMaxPair[2], double adMaxPoints[6],
                                          double adMaxCenter[3], int* pnPoint, double** ppdPointPair);

#endif
