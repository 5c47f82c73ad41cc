// Whether two faces interfere: whether their triangle meshes cross or come
// closer than a distance, and, in the crossing modes, whether the surfaces
// really cross there rather than graze, overlap, or meet where two
// neighbouring faces share an edge, a vertex or a face.
//
// dToInt: the distance to interference; below the zero tolerance nothing
// interferes. Mesh tolerance pair (distance, angle): null, or a value not
// above 0, means (0.05, 5.0). Check mode: 0 or less rough (mesh test only,
// the distance widened by twice the mesh distance tolerance), 1 and more
// crossing (triangles must cross, then the surfaces are asked), 2 crossing
// that also passes over candidates near a free edge.
#ifndef AX_CHECK_FACES_INTERFERE_H
#define AX_CHECK_FACES_INTERFERE_H

#include "hdr/ax_ElementRecord.h"

// What two faces of one shell share: edges, vertices, and the faces that
// touch both. Built by the caller; each array may be null with count 0.
struct TempDataFor2Faces {
    AX_ELEMENT* pzFaceA = nullptr;
    AX_ELEMENT* pzFaceB = nullptr;
    int nCommonEdge = 0;
    AX_ELEMENT** apzCommonEdge = nullptr;
    int nCommonVertex = 0;
    AX_ELEMENT** apzCommonVertex = nullptr;
    int nCommonFace = 0;
    AX_ELEMENT** apzCommonFace = nullptr;
};

// Samples of edge curves for the near-edge test (gm_IsPointNearFromCurve):
// per sampled edge its handle, sample count, parameters, points, first
// derivatives and one further table, passed through unchanged. With a
// positive count every array must be given.
struct KtpEdgeSamples {
    int nEdge = 0;
    AX_ELEMENT* const* apzEdge = nullptr;
    const int* anSample = nullptr;
    const double* const* apdParam = nullptr;
    const double* const* apdPoint = nullptr;
    const double* const* apdTangent = nullptr;
    const void* const* apReserved = nullptr;
};

// The full form. dNearEdge (-1 unused): a larger distance within which a
// point near a common edge is excused when the two surfaces meet near it.
// *pbInterfere is required; pdDist and the uv points (two doubles each) may
// be null and are written on every exit with the last recorded pair (zeros
// when nothing was recorded). 0 (also for dToInt below the zero tolerance,
// logged "invalid input (dToInt < 0)"); 1 "NULL output pointer"; 5
// tolerances; 11, 13 preparing the meshes of A, B; 12, 14 reading them;
// 21 the mesh test; 33 the user interrupted.
int ax_CheckFacesInterfere2(double dToInt, const double* adMeshTol, double dNearEdge, AX_ELEMENT* pzFaceA,
                            AX_ELEMENT* pzFaceB, int iCheckMode, const TempDataFor2Faces* pzData, int nEdgeSample,
                            AX_ELEMENT* const* apzSampledEdge, const int* anSample, const double* const* apdParam,
                            const double* const* apdPoint, const double* const* apdTangent,
                            const void* const* apReserved, int* pbInterfere, double* pdDist, double adUvA[2],
                            double adUvB[2]);
// Near-edge distance -1 and no edge samples; the sample arguments are
// accepted and not used.
int ax_CheckFacesInterfere3(double dToInt, const double* adMeshTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                            int iCheckMode, const TempDataFor2Faces* pzData, int nEdgeSample,
                            AX_ELEMENT* const* apzSampledEdge, const int* anSample, const double* const* apdParam,
                            const double* const* apdPoint, const double* const* apdTangent,
                            const void* const* apReserved, int* pbInterfere, double* pdDist, double adUvA[2],
                            double adUvB[2]);
// The short form: without edge samples.
int ax_CheckFacesInterfere2(double dToInt, const double* adMeshTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                            int iCheckMode, const TempDataFor2Faces* pzData, int* pbInterfere, double* pdDist,
                            double adUvA[2], double adUvB[2]);
// Default mesh tolerances, the rough mode, no contact data.
int ax_CheckFacesInterfere(double dToInt, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, int* pbInterfere, double* pdDist,
                           double adUvA[2], double adUvB[2]);

// The rough mesh test on two trimmed surfaces (meshes of (0.05, 5.0)). 0; 1
// null arguments; 2 tolerances; 11, 13 preparing the meshes; 12, 14
// reading them; 21 the mesh test.
int ax_CheckSurfacesInterfere(double dToInt, AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, int* pbInterfere,
                              double* pdDist, double adUvA[2], double adUvB[2]);

// Whether one candidate pair (a uv point on face A of the contact data and
// one on face B) is a real interference: *pbValid (set to 1 by the caller)
// is cleared when a point lies near a common edge or vertex, or the pair is
// a corner formed with a common neighbouring face. adTol: calculation
// tolerances. 0; 1 null arguments; 2 "sample points should be stored for
// edges"; 3 "invalid input (dTolInt)"; codes of the failing steps.
int ax_CheckValidityOfInterferingPoint(const double adTol[3], double dToInt, int bRough, double dNearEdge,
                                       const TempDataFor2Faces* pzData, const KtpEdgeSamples* pzSamples,
                                       const double adUvA[2], const double adUvB[2], int* pbValid);
// The corner test with the distance dDist: *pbValid cleared when the way
// from P over a common neighbouring face F to Q is no longer than the arc
// about the corner (|PQ| pi / 2). 0; 3 "invalid input (dTolInt)"; 255
// "invalid interfering point" when |PQ| exceeds dDist; codes of the failing
// steps.
int ax_CheckValidityOfInterferingAboutNearFaces(const double adTol[3], double dDist, AX_ELEMENT* pzFaceA,
                                                AX_ELEMENT* pzFaceB, const double adUvA[2], const double adUvB[2],
                                                int nCommonFace, AX_ELEMENT* const* apzCommonFace, int* pbValid);

#endif
